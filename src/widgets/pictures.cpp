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

QString withLineFeeds(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace pictures
