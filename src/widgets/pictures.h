#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

class QLabel;

namespace pictures {

// The built-in coin shown before the first toss, 60 x 60.
[[nodiscard]] QPixmap builtInCoin();

// A picture built into the program as raw pixels (rawpixels.h); null when
// the resource is missing or damaged.
[[nodiscard]] QImage builtInPicture(const QString &resourcePath);

// The picture in a file; null when the path is not a regular file (a pipe
// or a device would block the read) or does not hold a readable picture.
[[nodiscard]] QPixmap fromFile(const QString &path);

// Shows the picture at its own size; a null picture leaves the label as it was.
void show(QLabel *box, const QPixmap &picture);

} // namespace pictures
