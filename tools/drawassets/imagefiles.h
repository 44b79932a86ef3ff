#pragma once

#include <QString>

class QImage;

namespace drawassets {

// Writes a plain baseline JPEG (no progressive scan, no optimised Huffman
// tables) so the simplest decoders can read it, then checks the file really
// came out baseline.
bool saveBaselineJpeg(const QImage &image, const QString &path);

bool savePng(const QImage &image, const QString &path);

// The raw pixels the program shows without a decoder (widgets/rawpixels.h).
bool saveRawPixels(const QImage &image, const QString &path);

// True when the file's frame header is SOF0; false for any other frame type.
bool isBaselineJpegFile(const QString &path);

} // namespace drawassets
