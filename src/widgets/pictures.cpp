#include "pictures.h"

#include <QLabel>

namespace pictures {

QPixmap builtInCoin()
{
    static const QPixmap coin(QStringLiteral(":/vorlin/coin.png"));
    return coin;
}

void show(QLabel *box, const QPixmap &picture)
{
    if (picture.isNull())
        return;
    box->setPixmap(picture);
    box->resize(picture.deviceIndependentSize().toSize());
}

} // namespace pictures
