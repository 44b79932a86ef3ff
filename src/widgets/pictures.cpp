#include "pictures.h"

#include "largepictures.h"
#include "platform/logging.h"
#include "rawpixels.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QResource>

namespace pictures {

namespace {

// A pipe or a device in a picture's place would block the read, and a
// folder means nothing: only a regular file is read.
QImage readRegularFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return {};
    return QImage(path);
}

// The ordinary picture, which should be there: what keeps it from being
// shown is worth a warning.
QImage readOrdinary(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists()) {
        qCWarning(lcPictures).noquote() << "no picture at" << path;
        return {};
    }
    if (!file.isFile()) {
        qCWarning(lcPictures).noquote() << path << "is not a regular file; not read";
        return {};
    }
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull())
        qCWarning(lcPictures).noquote()
            << "cannot read the picture" << path << "-" << reader.errorString();
    return picture;
}

} // namespace

QPixmap builtInCoin(qreal devicePixelRatio)
{
    // Each size is decoded the first time it is wanted, and only then.
    if (largepictures::wanted(devicePixelRatio)) {
        static const QPixmap large = largepictures::choose(
            {}, builtInPicture(QStringLiteral(":/vorlin/coin@2x.argb")), devicePixelRatio);
        if (!large.isNull())
            return large;
    }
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

QPixmap fromFile(const QString &path, qreal devicePixelRatio)
{
    if (largepictures::wanted(devicePixelRatio)) {
        const QImage large = readRegularFile(largepictures::fileName(path));
        if (!large.isNull())
            return largepictures::choose({}, large, devicePixelRatio);
    }
    return QPixmap::fromImage(readOrdinary(path));
}

void show(QLabel *box, const QPixmap &picture)
{
    if (picture.isNull())
        return;
    box->setPixmap(picture);
    box->resize(picture.deviceIndependentSize().toSize());
}

} // namespace pictures
