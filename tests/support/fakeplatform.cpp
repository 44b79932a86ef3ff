#include "fakeplatform.h"

#include <QColor>
#include <QDir>
#include <QImage>

namespace fake {

namespace {

void writeFace(const QString &path, const QColor &colour)
{
    QImage face(60, 60, QImage::Format_RGB32);
    face.fill(colour);
    face.save(path, "JPG");
}

} // namespace

Platform::Platform(bool withPictures)
    : services{dialogs, browser, clock, random, settings, instance, process, folder.path()}
{
    if (withPictures) {
        QDir(folder.path()).mkdir(QStringLiteral("pics"));
        writeFace(picsFolder() + QStringLiteral("/heads.jpg"), Qt::yellow);
        writeFace(picsFolder() + QStringLiteral("/tails.jpg"), Qt::darkRed);
    }
}

void queueLine(Random &random, int value)
{
    const int heads = value - 6; // 6 = three tails ... 9 = three heads
    for (int coin = 0; coin < 3; ++coin)
        random.push({coin < heads ? kHeads : kTails});
}

} // namespace fake
