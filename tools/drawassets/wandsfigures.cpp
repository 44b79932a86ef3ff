#include "wandsfigures.h"

#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace drawassets::wands {

namespace {

const QColor kGoldTrim(0xe8bf3a);

} // namespace

Look tunicLook(const QColor &tunic, const QColor &hose, const QColor &hair, QPointF gaze)
{
    Look look;
    look.robe = tunic;
    look.trim = kGoldTrim;
    look.garment = Garment::Tunic;
    look.legs = hose;
    look.hair = hair;
    look.gaze = gaze;
    return look;
}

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

void drawHeadBandage(QPainter &painter, const Body &body)
{
    const QColor linen(0xf8f6f0);
    const QColor ink(0x8a8478);
    const FigureUnits units(painter, body, body.head());
    const qreal line = body.lineWidth();
    QPainterPath band;
    band.moveTo(-8.9, -4.5);
    band.quadTo(0, -8.5, 8.9, -4.5);
    band.lineTo(8.6, -0.8);
    band.quadTo(0, -4.5, -8.6, -0.8);
    band.closeSubpath();
    fillOutlined(painter, band, linen, ink, line * 0.8);
    // A second turn crossing over the crown.
    QPainterPath turn;
    turn.moveTo(-6.5, -5.5);
    turn.quadTo(-1, -12.5, 5.5, -9.5);
    turn.lineTo(6.5, -7);
    turn.quadTo(0, -10, -4, -5.8);
    turn.closeSubpath();
    fillOutlined(painter, turn, linen, ink, line * 0.8);
    // The knot and its loose ends beside the head.
    fillCircle(painter, QPointF(9, -3), 1.8, linen, ink, line * 0.7);
    for (const qreal spread : {0.0, 3.0}) {
        QPainterPath end;
        end.moveTo(9.5, -2);
        end.quadTo(12 + spread, 1, 11 + spread, 5);
        strokePath(painter, end, ink, 2.6);
        strokePath(painter, end, linen, 1.6);
    }
}

} // namespace drawassets::wands
