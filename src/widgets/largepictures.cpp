#include "largepictures.h"

namespace largepictures {

bool wanted(qreal devicePixelRatio)
{
    return devicePixelRatio > 1;
}

QPixmap choose(const QImage &ordinary, const QImage &large, qreal devicePixelRatio)
{
    if (wanted(devicePixelRatio) && !large.isNull()) {
        QPixmap picture = QPixmap::fromImage(large);
        picture.setDevicePixelRatio(kScale);
        return picture;
    }
    return QPixmap::fromImage(ordinary);
}

} // namespace largepictures
