#include "pictures.h"

#include "rawpixels.h"

#include <QFileInfo>
#include <QLabel>
#include <QResource>

namespace pictures {

QPixmap builtInCoin()
{
    static const QPixmap coin =
        QPixmap::fromImage(builtInPicture(QStringLiteral(":/vorlin/coin.argb")));
    return coin;
}

QImage builtInPicture(const QString &resourcePath)
{
    const QResource resource(resourcePath);
    if (!resource.isValid())
        return {};
    return rawpixels::decode(resource.uncompressedData());
}

QPixmap fromFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return {};
    return QPixmap(path);
}

void show(QLabel *box, const QPixmap &picture)
{
    if (picture.isNull())
        return;
    box->setPixmap(picture);
    box->resize(picture.deviceIndependentSize().toSize());
}

} // namespace pictures
