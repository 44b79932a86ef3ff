/*
 * Writes images to disk as baseline JPEG, PNG or the program's raw pixel format, and checks a JPEG
 * file's frame type. Every saver first creates the target's parent folder and then writes. On any
 * failure it logs the path and reason through reportFailure and returns false. The JPEG saver
 * reads its own output back through isBaselineJpegFile, so output of another frame type still
 * counts as a failure.
 */
#include "imagefiles.h"

#include "widgets/rawpixels.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QtDebug>

namespace drawassets {

namespace {

bool makeParentFolder(const QString &path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath());
}

// This always returns false, so callers can return its result directly.
bool reportFailure(const QString &path, const QString &why)
{
    qCritical().noquote() << "cannot write" << path << ":" << why;
    return false;
}

} // namespace

bool saveBaselineJpeg(const QImage &image, const QString &path)
{
    if (!makeParentFolder(path))
        return reportFailure(path, QStringLiteral("no folder"));
    QImageWriter writer(path, "jpg");
    writer.setQuality(90);
    // Turning off progressive and optimised writing keeps the encoder on a baseline frame; the
    // file check below confirms it.
    writer.setProgressiveScanWrite(false);
    writer.setOptimizedWrite(false);
    // JPEG has no alpha: flatten first so the writer does not pick a colour for us.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        return reportFailure(path, writer.errorString());
    if (!isBaselineJpegFile(path))
        return reportFailure(path, QStringLiteral("not a baseline JPEG"));
    return true;
}

bool savePng(const QImage &image, const QString &path)
{
    if (!makeParentFolder(path))
        return reportFailure(path, QStringLiteral("no folder"));
    QImageWriter writer(path, "png");
    if (!writer.write(image))
        return reportFailure(path, writer.errorString());
    return true;
}

bool saveRawPixels(const QImage &image, const QString &path)
{
    if (!makeParentFolder(path))
        return reportFailure(path, QStringLiteral("no folder"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return reportFailure(path, file.errorString());
    const QByteArray bytes = rawpixels::encode(image);
    // A short write counts as a failure, not only an error reported by write.
    if (file.write(bytes) != bytes.size())
        return reportFailure(path, file.errorString());
    return true;
}

bool isBaselineJpegFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    const auto byteAt = [&data](int i) { return static_cast<unsigned char>(data.at(i)); };
    // The size test runs first and short-circuits, so a file under four bytes is never indexed out
    // of range. The first two bytes must be the start-of-image marker.
    if (data.size() < 4 || byteAt(0) != 0xFF || byteAt(1) != 0xD8)
        return false;

    // Walk the marker segments up to the first scan; the frame header is among them.
    int pos = 2;
    // Each pass needs the two marker bytes and two length bytes in range. A segment's length
    // includes its own two length bytes, so the next marker is at pos + 2 + length; for example, a
    // segment at 2 with length 16 leads to 20.
    while (pos + 4 <= data.size()) {
        if (byteAt(pos) != 0xFF)
            return false;
        const unsigned char marker = byteAt(pos + 1);
        if (marker == 0xFF) { // fill byte
            ++pos;
            continue;
        }
        // Markers C0 to CF are frame headers except C4, C8 and CC, which share that range. Only C0
        // is baseline, so the first header found decides the result.
        const bool isFrameHeader =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrameHeader)
            return marker == 0xC0;
        if (marker == 0xDA) // scan reached without a frame header
            return false;
        const int length = (byteAt(pos + 2) << 8) | byteAt(pos + 3);
        pos += 2 + length;
    }
    // If the data runs out before a frame header or a scan, the file is not treated as baseline.
    return false;
}

} // namespace drawassets
