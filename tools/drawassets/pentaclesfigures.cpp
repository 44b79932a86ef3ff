#include "pentaclesfigures.h"

#include "courtparts.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets::pentacles {

namespace {

const QColor kSkinInk(0x6a4022);

} // namespace

void drawCloudHandWithPentacle(QPainter &painter, QPointF cloud, QPointF pentacle, qreal size,
                               const CardStyle &style)
{
    drawGlow(painter, pentacle, size * 1.05, QColor(0xfff2a0));
    const qreal r = size * 0.46; // the pentacle's radius
    const qreal line = 1;
    const QPointF rest = pentacle + QPointF(0, r); // where the disc stands on the palm

    // The forearm comes up out of the cloud to the wrist.
    const QPointF wrist = rest + QPointF(-r * 0.85, r * 0.22);
    QPainterPath arm;
    arm.moveTo(cloud);
    arm.quadTo((cloud + wrist) / 2 + QPointF(0, r * 0.15), wrist);
    const qreal armWidth = r * 0.42;
    strokePath(painter, arm, kSkinInk, armWidth + 2 * line);

    court::drawPentacleAt(painter, pentacle, size, style);

    // The flat of the hand under the disc, fingers together and their tips
    // curled up against its far side; the thumb stands in front of the rim.
    QPainterPath hand;
    hand.moveTo(wrist + QPointF(0, -r * 0.2));
    hand.cubicTo(rest + QPointF(-r * 0.4, -r * 0.12), rest + QPointF(r * 0.3, -r * 0.06),
                 rest + QPointF(r * 0.62, -r * 0.12));
    hand.quadTo(rest + QPointF(r * 0.78, -r * 0.3), rest + QPointF(r * 0.86, -r * 0.2));
    hand.cubicTo(rest + QPointF(r * 0.95, -r * 0.02), rest + QPointF(r * 0.8, r * 0.2),
                 rest + QPointF(r * 0.4, r * 0.22));
    hand.cubicTo(rest + QPointF(0, r * 0.26), rest + QPointF(-r * 0.4, r * 0.34),
                 wrist + QPointF(0, r * 0.2));
    hand.closeSubpath();
    fillOutlined(painter, hand,
                 linearShade(rest - QPointF(0, r * 0.2), rest + QPointF(0, r * 0.3), kSkin,
                             kSkin.darker(112)),
                 kSkinInk, line);
    for (const qreal x : {0.25, 0.45, 0.62}) {
        QPainterPath crease;
        crease.moveTo(rest + QPointF(r * x, r * 0.2));
        crease.quadTo(rest + QPointF(r * (x + 0.12), r * 0.08),
                      rest + QPointF(r * (x + 0.1), -r * 0.06));
        strokePath(painter, crease, kSkinInk, line * 0.6);
    }
    // The arm's skin goes on over the wrist end of the hand, so the two
    // read as one limb without a seam.
    strokePath(painter, arm, kSkin, armWidth);
    QPainterPath thumb;
    thumb.moveTo(rest + QPointF(-r * 0.55, r * 0.05));
    thumb.quadTo(rest + QPointF(-r * 0.5, -r * 0.3), rest + QPointF(-r * 0.3, -r * 0.42));
    strokePath(painter, thumb, kSkinInk, r * 0.17 + 2 * line);
    strokePath(painter, thumb, kSkin, r * 0.17);

    fillOutlined(painter, cloudPath(cloud, r * 1.6, r * 0.9),
                 linearShade(cloud - QPointF(0, r), cloud + QPointF(0, r * 0.5), QColor(0xfbfcfe),
                             QColor(0xcdd5e0)),
                 QColor(0x7a8ab0), 1);
}

} // namespace drawassets::pentacles

namespace drawassets::pentacles {

void drawPatches(QPainter &painter, const Body &body, const QColor &cloth)
{
    const FigureUnits units(painter, body);
    const qreal line = body.lineWidth();
    // Figure units of a standing body; other poses sit lower on the robe.
    const qreal drop = body.pose == Pose::Standing ? 0 : 30;
    const QRectF patches[] = {QRectF(-9, -66 + drop, 6, 5), QRectF(3, -48 + drop, 7, 6),
                              QRectF(-6, -24 + drop * 0.6, 6, 6)};
    int i = 0;
    for (const QRectF &patch : patches) {
        painter.save();
        painter.translate(patch.center());
        painter.rotate(i % 2 ? 8 : -6);
        QPainterPath square;
        square.addRect(
            QRectF(-patch.width() / 2, -patch.height() / 2, patch.width(), patch.height()));
        const QColor colour = i % 2 ? cloth.lighter(130) : cloth.darker(125);
        fillOutlined(painter, square, colour, inkFor(colour), line * 0.7);
        painter.restore();
        ++i;
    }
}

void drawHeadBandage(QPainter &painter, const Body &body)
{
    const FigureUnits units(painter, body, body.head());
    const qreal line = body.lineWidth();
    QPainterPath band;
    band.moveTo(-8.6, -3.5);
    band.quadTo(0, -7, 8.6, -3.5);
    band.lineTo(8.2, -7.5);
    band.quadTo(0, -11, -8.2, -7.5);
    band.closeSubpath();
    fillOutlined(painter, band, QColor(0xf4f0e6), QColor(0x7a7260), line * 0.8);
    QPainterPath knot;
    knot.moveTo(6, -6);
    knot.lineTo(11, -2);
    knot.lineTo(9, 0);
    knot.closeSubpath();
    fillOutlined(painter, knot, QColor(0xeae4d8), QColor(0x7a7260), line * 0.7);
}

void drawApron(QPainter &painter, const Body &body, const QColor &leather)
{
    const FigureUnits units(painter, body);
    QPainterPath apron;
    apron.moveTo(-10, -16);
    apron.lineTo(10, -16);
    apron.lineTo(13, 24);
    apron.quadTo(0, 26, -13, 24);
    apron.closeSubpath();
    fillOutlined(
        painter, apron,
        linearShade(QPointF(-12, 0), QPointF(12, 0), leather.lighter(115), leather.darker(110)),
        inkFor(leather), body.lineWidth());
}

} // namespace drawassets::pentacles
