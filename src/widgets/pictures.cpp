#include "pictures.h"

#include "rawpixels.h"

#include <QFileInfo>
#include <QLabel>
#include <QResource>

namespace pictures {

namespace {

// The large pictures are drawn at exactly twice the size.
constexpr qreal kLargeRatio = 2;

bool wantsLarge(qreal devicePixelRatio)
{
    return devicePixelRatio > 1;
}

// "pics/heads@2x.jpg" for "pics/heads.jpg".
QString largeName(const QString &path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int folderEnd = path.lastIndexOf(QLatin1Char('/'));
    const QLatin1String large("@2x");
    if (dot <= folderEnd + 1) // no extension (or only a leading dot)
        return path + large;
    return path.left(dot) + large + path.mid(dot);
}

QPixmap builtInAt(const QString &resourcePath, qreal pictureRatio)
{
    QPixmap picture = QPixmap::fromImage(builtInPicture(resourcePath));
    picture.setDevicePixelRatio(pictureRatio);
    return picture;
}

QPixmap readRegularFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return {};
    return QPixmap(path);
}

} // namespace

QPixmap builtInCoin(qreal devicePixelRatio)
{
    // Each size is decoded the first time it is wanted, and only then.
    if (wantsLarge(devicePixelRatio)) {
        static const QPixmap large =
            builtInAt(QStringLiteral(":/vorlin/coin@2x.argb"), kLargeRatio);
        if (!large.isNull())
            return large;
    }
    static const QPixmap coin = builtInAt(QStringLiteral(":/vorlin/coin.argb"), 1);
    return coin;
}

QImage builtInPicture(const QString &resourcePath)
{
    const QResource resource(resourcePath);
    if (!resource.isValid())
        return {};
    return rawpixels::decode(resource.uncompressedData());
}

QPixmap fromFile(const QString &path, qreal devicePixelRatio)
{
    if (wantsLarge(devicePixelRatio)) {
        QPixmap large = readRegularFile(largeName(path));
        if (!large.isNull()) {
            large.setDevicePixelRatio(kLargeRatio);
            return large;
        }
    }
    return readRegularFile(path);
}

void show(QLabel *box, const QPixmap &picture)
{
    if (picture.isNull())
        return;
    box->setPixmap(picture);
    box->resize(picture.deviceIndependentSize().toSize());
}

} // namespace pictures
