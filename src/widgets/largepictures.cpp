#include "largepictures.h"

#include <algorithm>
#include <cstdlib>

namespace largepictures {

namespace {

// The halved large picture and the ordinary one are compared in a grid of
// this many parts each way. Measured on the shipped pictures: a picture and
// its own large drawing lie at most 8 steps apart in any part, heads and
// tails (which differ only in their legends) 17 steps, two cards 44.
constexpr int kParts = 6;
constexpr double kMostAlike = 12;

// The mean difference of colour and alpha, in steps of 255, over one part.
double partDifference(const QImage &a, const QImage &b, const QRect &part)
{
    qint64 sum = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = part.left(); x <= part.right(); ++x) {
            sum += std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x])) +
                   std::abs(qBlue(p[x]) - qBlue(q[x])) + std::abs(qAlpha(p[x]) - qAlpha(q[x]));
        }
    }
    return double(sum) / (4.0 * std::max(1, part.width() * part.height()));
}

} // namespace

bool wanted(qreal devicePixelRatio)
{
    return devicePixelRatio > 1;
}

bool hasLargeSize(const QSize &ordinary, const QSize &large)
{
    return !ordinary.isEmpty() && large == ordinary * kScale;
}

bool isTwiceAsLarge(const QImage &ordinary, const QImage &large)
{
    if (ordinary.isNull() || large.isNull() || !hasLargeSize(ordinary.size(), large.size()))
        return false;
    const auto format = QImage::Format_ARGB32_Premultiplied;
    const QImage a = ordinary.convertToFormat(format);
    const QImage b = large.scaled(ordinary.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(format);
    const int width = a.width(), height = a.height();
    for (int row = 0; row < kParts; ++row) {
        for (int column = 0; column < kParts; ++column) {
            const QRect part(
                QPoint(column * width / kParts, row * height / kParts),
                QPoint((column + 1) * width / kParts - 1, (row + 1) * height / kParts - 1));
            if (part.isValid() && partDifference(a, b, part) > kMostAlike)
                return false;
        }
    }
    return true;
}

QPixmap choose(const QImage &ordinary, const QImage &large, qreal devicePixelRatio)
{
    if (wanted(devicePixelRatio) && isTwiceAsLarge(ordinary, large)) {
        QPixmap picture = QPixmap::fromImage(large);
        picture.setDevicePixelRatio(kScale);
        return picture;
    }
    return QPixmap::fromImage(ordinary);
}

} // namespace largepictures
