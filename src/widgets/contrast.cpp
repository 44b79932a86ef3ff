#include "contrast.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace contrast {

namespace {

// A replaced colour aims a little above the minimum, so that it still
// passes when it is measured again from the screen.
constexpr double kTarget = kMinimum + 0.1;

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

// The text at another lightness, rounded to the 8-bit colour that is painted.
QColor atLightness(const QColor &text, double lightness)
{
    const double hue = std::max(0.0, double(text.hslHueF()));
    const QColor exact = QColor::fromHslF(float(hue), text.hslSaturationF(), float(lightness));
    return QColor(exact.red(), exact.green(), exact.blue());
}

// The lightness nearest to `from`, towards `to`, at which the text reaches
// the target; none when even `to` does not. Luminance grows with lightness
// at a fixed hue and saturation, so halving the interval finds it.
std::optional<double> nearestLegible(const QColor &text, const QColor &ground, double from,
                                     double to)
{
    auto reads = [&](double lightness) {
        return ratio(atLightness(text, lightness), ground) >= kTarget;
    };
    if (!reads(to))
        return std::nullopt;
    double failing = from, passing = to;
    for (int step = 0; step < 24; ++step) {
        const double middle = (failing + passing) / 2;
        (reads(middle) ? passing : failing) = middle;
    }
    return passing;
}

} // namespace

double ratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleOn(const QColor &text, const QColor &ground)
{
    if (ratio(text, ground) >= kMinimum)
        return text;
    // Only one direction can lead there: black reaches the target on grounds
    // of luminance 0.18 and above, white on those of 0.178 and below, so the
    // ground decides whether the text darkens or lightens.
    const double own = text.lightnessF();
    const bool darkens = ratio(QColor(0, 0, 0), ground) >= ratio(QColor(255, 255, 255), ground);
    if (const std::optional<double> legible =
            nearestLegible(text, ground, own, darkens ? 0.0 : 1.0))
        return atLightness(text, *legible);
    // A ground of middle luminance leaves no room for the margin: black or
    // white, whichever reads better, still passes the minimum.
    const QColor black(0, 0, 0), white(255, 255, 255);
    return ratio(black, ground) >= ratio(white, ground) ? black : white;
}

} // namespace contrast
