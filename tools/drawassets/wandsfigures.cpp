#include "wandsfigures.h"

#include "person.h"

#include <QtMath>

namespace drawassets::wands {

Body bentBody(QPointF hips, qreal scale, qreal lean, QPointF leftFoot, QPointF rightFoot)
{
    // The whole figure turns round its anchor; the anchor is put where the
    // hips land in the right place, and the feet are found back in the
    // turned figure's own units so that they stay on the ground.
    constexpr qreal kHipHeight = 34;
    const qreal angle = qDegreesToRadians(lean);
    const auto turn = [](QPointF p, qreal a) {
        return QPointF(p.x() * qCos(a) - p.y() * qSin(a), p.x() * qSin(a) + p.y() * qCos(a));
    };
    Body body = standingBody(QPointF(), scale * 100);
    body.lean = lean;
    body.origin = hips - turn(QPointF(0, -kHipHeight), angle) * scale;
    body.leftFoot = turn((leftFoot - body.origin) / scale, -angle);
    body.rightFoot = turn((rightFoot - body.origin) / scale, -angle);
    return body;
}

} // namespace drawassets::wands
