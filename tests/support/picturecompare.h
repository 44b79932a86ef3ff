#pragma once

#include <QImage>

#include <algorithm>
#include <cstdlib>

// How far two pictures of the same size lie apart, channel by channel, with
// alpha premultiplied: JPEG files drawn or decoded on another machine differ
// by a few steps at most, a wrong or stale picture by far more.
struct PictureDifference
{
    int largest = -1; // of any channel of any pixel; -1 when they cannot be compared
    double mean = 0;  // over all channels of all pixels
};

inline PictureDifference pictureDifference(const QImage &a, const QImage &b)
{
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return {};
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    PictureDifference result{0, 0};
    qint64 sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column) {
            for (const int d : {std::abs(qRed(p[column]) - qRed(q[column])),
                                std::abs(qGreen(p[column]) - qGreen(q[column])),
                                std::abs(qBlue(p[column]) - qBlue(q[column])),
                                std::abs(qAlpha(p[column]) - qAlpha(q[column]))}) {
                result.largest = std::max(result.largest, d);
                sum += d;
            }
        }
    }
    result.mean = double(sum) / (4.0 * x.width() * x.height());
    return result;
}

// The largest difference a JPEG file may show between two decoders or two
// encoders.
inline constexpr int kJpegTolerance = 8;
