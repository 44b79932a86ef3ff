#pragma once

#include <QColor>

// Contrast between a text colour and the colour behind it, as WCAG 2
// measures it, and the colour a text takes when its own would not read.
namespace contrast {

// The least ratio at which a text counts as legible (WCAG 2, level AA).
inline constexpr double kMinimum = 4.5;

// The ratio of the lighter colour's relative luminance to the darker's,
// each plus 0.05: from 1 (the same) to 21 (black on white).
[[nodiscard]] double ratio(const QColor &a, const QColor &b);

// `text` itself when it reads on `ground`; otherwise the colour of the same
// hue and saturation whose lightness lies nearest to the text's own and
// reads on the ground with a little room to spare.
[[nodiscard]] QColor legibleOn(const QColor &text, const QColor &ground);

} // namespace contrast
