#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

class QLabel;

// Reading and showing the program's pictures. Where the device pixel ratio
// is above 1 the picture drawn twice as large is shown when there is one:
// largepictures.h says which. The ratio is the box's devicePixelRatioF():
// before its window is shown, that of the screens it may appear on.
namespace pictures {

// Every coin, built in or read from pics/, takes this many logical pixels.
inline constexpr QSize kCoinSize(60, 60);

// The built-in coin shown before the first toss.
[[nodiscard]] QPixmap builtInCoin(qreal devicePixelRatio);

// A picture built into the program as raw pixels (rawpixels.h); null when
// the resource is missing or damaged.
[[nodiscard]] QImage builtInPicture(const QString &resourcePath);

// The picture in a file or resource; null when the path is not a regular
// file (a pipe or a device would block the read) or does not hold a readable
// picture. Above a ratio of 1, the large picture beside it: for a file, where
// it is the same picture; for a resource (":/..."), which is built in with
// its large drawing, as it is.
[[nodiscard]] QPixmap fromFile(const QString &path, qreal devicePixelRatio);

// Shows the picture at its own size; a null picture leaves the label as it was.
void show(QLabel *box, const QPixmap &picture);

// Shows a coin in a box of kCoinSize, whatever the size of the picture: a
// picture of another size is scaled to fit. A null picture leaves the label
// as it was.
void showCoin(QLabel *box, const QPixmap &picture);

} // namespace pictures
