/*
 * Turns a position from 1 to 78 into a card picture's key, its resource path and its decoded
 * pixmap; outside that range each gives an empty result.
 */
#include "cardpictures.h"

#include "widgets/pictures.h"

namespace cardpictures {

QString keyAt(int position)
{
    if (position < 1 || position > tarot::kCardCount)
        return {};
    // Position 1 gives "r0.jpg", position 78 gives "r77.jpg".
    return QStringLiteral("r%1.jpg").arg(position - 1);
}

QString resourceAt(int position)
{
    const QString key = keyAt(position);
    return key.isEmpty() ? QString() : QStringLiteral(":/cards/") + key;
}

QPixmap pictureAt(int position, qreal devicePixelRatio)
{
    const QString path = resourceAt(position);
    return path.isEmpty() ? QPixmap() : pictures::fromFile(path, devicePixelRatio);
}

} // namespace cardpictures
