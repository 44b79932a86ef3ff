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

void drawFigureFromBehind(QPainter &painter, const Body &body, const Look &look)
{
    // The body as drawn from the front gives the legs and the hem of the
    // robe; cloak and hair then cover the rest.
    Look front = look;
    front.cloak = QColor();
    front.beard = false;
    drawBody(painter, body, front);

    const FigureUnits units(painter, body);
    const qreal line = body.lineWidth();
    const QColor cloak = look.cloak.isValid() ? look.cloak : look.robe;
    QPainterPath back;
    back.moveTo(-6, -82);
    back.quadTo(-14, -81, -15, -72);
    back.quadTo(-19, -48, -20, -20);
    back.quadTo(0, -16, 20, -20);
    back.quadTo(19, -48, 15, -72);
    back.quadTo(14, -81, 6, -82);
    back.closeSubpath();
    fillOutlined(
        painter, back,
        linearShade(QPointF(-21, 0), QPointF(21, 0), cloak.lighter(115), cloak.darker(115)),
        inkFor(cloak), line);
    // Folds hanging straight down from the shoulders.
    for (const qreal x : {-8.0, 0.0, 8.0}) {
        QPainterPath fold;
        fold.moveTo(x * 0.6, -70);
        fold.quadTo(x * 1.1, -45, x * 1.3, -20);
        strokePath(painter, fold, cloak.darker(130), line * 0.8);
    }

    // The back of the head: all hair, the neck showing under it.
    QPainterPath head;
    head.addEllipse(QPointF(0, -88), 8, 8);
    fillOutlined(painter, head,
                 linearShade(QPointF(-8, -96), QPointF(8, -80), look.hair.lighter(125), look.hair),
                 inkFor(look.hair), line);
    for (const qreal x : {-3.5, 0.0, 3.5}) {
        QPainterPath strand;
        strand.moveTo(x * 0.5, -95);
        strand.quadTo(x * 1.2, -88, x, -81.5);
        strokePath(painter, strand, look.hair.darker(135), line * 0.7);
    }
}

} // namespace drawassets::wands
