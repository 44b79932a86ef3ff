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

// Whether a picture file may be read at all: a pipe or a device in its
// place would block the read, and a folder means nothing.
bool mayRead(const QString &path)
{
    if (QFileInfo(path).isFile())
        return true;
    qCWarning(lcPictures).noquote() << path << "is not a regular file; not read";
    return false;
}

QImage read(QImageReader &reader)
{
    const QImage picture = reader.read();
    if (picture.isNull())
        qCWarning(lcPictures).noquote()
            << "cannot read the picture" << reader.fileName() << "-" << reader.errorString();
    return picture;
}

// The ordinary picture, which should be there: whatever keeps it from
// being shown is worth a warning.
QImage readOrdinary(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        qCWarning(lcPictures).noquote() << "no picture at" << path;
        return {};
    }
    if (!mayRead(path))
        return {};
    QImageReader reader(path);
    return read(reader);
}

// The large picture beside `path`, read only when it can be the ordinary one
// at twice the size; an absent one is no fault.
QImage readLarge(const QString &path, const QImage &ordinary)
{
    const QString large = largepictures::fileName(path);
    if (ordinary.isNull() || !QFileInfo::exists(large) || !mayRead(large))
        return {};
    QImageReader reader(large);
    const QSize size = reader.size();
    if (size.isValid() && !largepictures::hasLargeSize(ordinary.size(), size)) {
        qCInfo(lcPictures).noquote()
            << large << "is not twice the size of" << path << "- showing" << path;
        return {};
    }
    return read(reader);
}

// A large picture built into the program, shown as it is. The pictures in
// the resources are drawn in pairs and cannot be replaced, so the check that
// guards the files in pics/ is not needed here (a test holds every pair to
// it).
QPixmap builtInLarge(const QImage &large)
{
    QPixmap shown = QPixmap::fromImage(large);
    shown.setDevicePixelRatio(largepictures::kScale);
    return shown;
}

} // namespace

QPixmap builtInCoin(qreal devicePixelRatio)
{
    // Each size is decoded the first time it is wanted, and only then.
    if (largepictures::wanted(devicePixelRatio)) {
        static const QPixmap large =
            builtInLarge(builtInPicture(QStringLiteral(":/vorlin/coin@2x.argb")));
        if (!large.isNull())
            return large;
    }
    static const QPixmap ordinary =
        QPixmap::fromImage(builtInPicture(QStringLiteral(":/vorlin/coin.argb")));
    return ordinary;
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
    if (path.startsWith(QLatin1Char(':')) && largepictures::wanted(devicePixelRatio)) {
        const QImage large(largepictures::fileName(path));
        if (!large.isNull())
            return builtInLarge(large);
    }
    const QImage ordinary = readOrdinary(path);
    const QImage large =
        largepictures::wanted(devicePixelRatio) ? readLarge(path, ordinary) : QImage();
    if (ordinary.isNull())
        return {};
    QPixmap shown = largepictures::choose(ordinary, large, devicePixelRatio);
    if (!large.isNull() && shown.devicePixelRatio() == 1)
        qCInfo(lcPictures).noquote() << largepictures::fileName(path) << "is not the picture in"
                                     << path << "at twice the size - showing" << path;
    return shown;
}

void show(QLabel *box, const QPixmap &picture)
{
    if (picture.isNull())
        return;
    box->setPixmap(picture);
    box->resize(picture.deviceIndependentSize().toSize());
}

void showCoin(QLabel *box, const QPixmap &picture)
{
    if (picture.isNull())
        return;
    box->resize(kCoinSize);
    box->setAlignment(Qt::AlignCenter);
    if (picture.deviceIndependentSize().toSize() == kCoinSize) {
        box->setPixmap(picture);
        return;
    }
    const qreal ratio = box->devicePixelRatioF();
    QPixmap fitted =
        picture.scaled(kCoinSize * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    box->setPixmap(fitted);
}

} // namespace pictures
