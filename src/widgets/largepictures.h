#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// On a screen with a device pixel ratio above 1 a picture box shows the
// picture drawn twice as large, so that it is as sharp as the text beside it.
// The large picture lives beside the ordinary one, named with "@2x" before
// the extension (pics/heads@2x.jpg beside pics/heads.jpg). Since a user may
// replace either file, the large one is shown only when it is the ordinary
// picture at twice the size; otherwise the ordinary one is.
namespace largepictures {

// The large pictures are drawn at exactly twice the size.
inline constexpr int kScale = 2;

// "pics/heads@2x.jpg" for "pics/heads.jpg", "coin@2x" for "coin". The picture
// generator names its files by the same rule.
[[nodiscard]] inline QString fileName(const QString &path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int folderEnd = path.lastIndexOf(QLatin1Char('/'));
    const QString large = QStringLiteral("@%1x").arg(kScale);
    if (dot <= folderEnd + 1) // no extension, or only a leading dot
        return path + large;
    return path.left(dot) + large + path.mid(dot);
}

// Whether a box shown at this ratio wants the large picture.
[[nodiscard]] bool wanted(qreal devicePixelRatio);

// Whether a picture of this size may be the large one of `ordinary`: it is
// read only then, so that a huge file costs nothing.
[[nodiscard]] bool hasLargeSize(const QSize &ordinary, const QSize &large);

// Whether `large` is `ordinary` drawn at twice the size: twice the width and
// height, and alike in every part once it is halved. Two drawings of one
// picture at two sizes differ by their antialiasing; another picture differs
// by far more in the part where it differs.
[[nodiscard]] bool isTwiceAsLarge(const QImage &ordinary, const QImage &large);

// What a box shown at `devicePixelRatio` displays: `large` where the ratio
// asks for it and it is `ordinary` at twice the size, else `ordinary`.
// `large` may be null. Either way the picture keeps the ordinary one's
// logical size.
[[nodiscard]] QPixmap choose(const QImage &ordinary, const QImage &large, qreal devicePixelRatio);

} // namespace largepictures
