#include "pictures.h"

#include <QFileInfo>
#include <QLabel>

namespace pictures {

QPixmap builtInCoin()
{
    static const QPixmap coin(QStringLiteral(":/vorlin/coin.png"));
    return coin;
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
