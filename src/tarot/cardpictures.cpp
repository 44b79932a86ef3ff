#include "cardpictures.h"

namespace cardpictures {

QString keyAt(int position)
{
    if (position < 1 || position > kCount)
        return {};
    return QStringLiteral("r%1.jpg").arg(position - 1);
}

QString resourceAt(int position)
{
    const QString key = keyAt(position);
    return key.isEmpty() ? QString() : QStringLiteral(":/cards/") + key;
}

QPixmap pictureAt(int position)
{
    const QString path = resourceAt(position);
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

} // namespace cardpictures
