#pragma once

#include "person.h"

#include <QColor>
#include <QPointF>

class QPainter;

// An angel seen from the waist up over a bank of cloud, as on the Lovers and
// Judgement. Sizes are in the units of the major cards' design box.
namespace drawassets::emblems {

struct CloudAngel
{
    QPointF seat; // where the body is cut off by the cloud
    qreal scale = 1;
    Look look;
    QPointF wingRoot; // between the shoulders
    qreal wingSpan = 0;
    qreal wingHeight = 0;
    QColor feather;
    QColor wingTip;
    QPointF cloudCentre;
    qreal cloudWidth = 0;
    qreal cloudHeight = 0;
};

// Wings, upper body and head, then the cloud over the waist. Returns the
// body, for the arms and whatever the angel holds, which go on last.
Body drawCloudAngel(QPainter &painter, const CloudAngel &angel);

} // namespace drawassets::emblems
