#pragma once

#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <cstring>

// Pictures the program shows at start-up are stored as raw pixels, so that
// showing them needs no image decoder and no search for image plugins: the
// four bytes "ARGB", width and height as 32-bit little-endian numbers, then
// the pixels row by row, each a 32-bit little-endian 0xAARRGGBB value
// without premultiplied alpha (QImage::Format_ARGB32). The picture generator
// writes them; the program reads them.
namespace rawpixels {

inline constexpr char kMagic[4] = {'A', 'R', 'G', 'B'};
inline constexpr int kHeaderSize = 12;

[[nodiscard]] inline QByteArray encode(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes(kHeaderSize + 4 * qsizetype(image.width()) * image.height(),
                     Qt::Uninitialized);
    char *out = bytes.data();
    std::memcpy(out, kMagic, 4);
    qToLittleEndian<quint32>(quint32(image.width()), out + 4);
    qToLittleEndian<quint32>(quint32(image.height()), out + 8);
    out += kHeaderSize;
    for (int row = 0; row < image.height(); ++row) {
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(row));
        for (int column = 0; column < image.width(); ++column, out += 4)
            qToLittleEndian<quint32>(pixels[column], out);
    }
    return bytes;
}

// A null image when the bytes are not a whole picture of this kind.
[[nodiscard]] inline QImage decode(const QByteArray &bytes)
{
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.constData(), kMagic, 4) != 0)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(bytes.constData() + 4);
    const quint32 height = qFromLittleEndian<quint32>(bytes.constData() + 8);
    if (width == 0 || height == 0 || width > 4096 || height > 4096 ||
        bytes.size() != kHeaderSize + 4 * qsizetype(width) * height)
        return {};
    QImage image(int(width), int(height), QImage::Format_ARGB32);
    const char *in = bytes.constData() + kHeaderSize;
    for (int row = 0; row < image.height(); ++row) {
        auto *pixels = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int column = 0; column < image.width(); ++column, in += 4)
            pixels[column] = qFromLittleEndian<quint32>(in);
    }
    return image;
}

} // namespace rawpixels
