/*
 * Draws headgear onto a figure's head. drawHeadwear sets up head-centred figure units from
 * body.head(), takes the body's line width and calls one drawing function for the chosen kind.
 * Each function gives its shapes as fixed numbers in those units and scales its outline widths
 * from that line. Within each function, later shapes cover earlier ones, so the order of steps
 * sets what shows in front. The gold pieces share one set of colours and the vertical gradient
 * from goldShade.
 */
#include "headwear.h"

#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>

namespace drawassets {

namespace {

// Coordinates below are in figure units round the centre of the head, whose
// radius is 8; the top of the hair is at about y = -9.5.

const QColor kGold(0xe8bf3a);
const QColor kGoldLight(0xfff2a8);
const QColor kGoldInk(0x5a4210);

// The gradient runs from the light gold at y = top to a slightly darker gold at y = bottom.
// Callers pass a shape's own top and bottom, so the queen crown passes -17.5, the height of its
// tallest point, and -7, its base.
QBrush goldShade(qreal top, qreal bottom)
{
    return linearShade(QPointF(0, top), QPointF(0, bottom), kGoldLight, kGold.darker(112));
}

void drawGem(QPainter &painter, QPointF centre, qreal radius, const QColor &colour, qreal line)
{
    // The shade's radius is 1.4 times the gem's, so the brightened centre fades out over more than
    // the gem's own radius.
    fillCircle(painter, centre, radius,
               radialShade(centre, radius * 1.4, colour.lighter(170), colour), kGoldInk,
               line * 0.6);
}

void drawKingCrown(QPainter &painter, const QColor &accent, qreal line)
{
    // The cap goes first so the arches and band cover its edges. Its dome peaks at y ≈ -18.25,
    // that is three quarters of -21 plus a quarter of -10.
    QPainterPath cap;
    cap.moveTo(-7, -10);
    cap.cubicTo(-7, -21, 7, -21, 7, -10);
    cap.closeSubpath();
    fillOutlined(painter, cap, accent, accent.darker(220), line);

    QPainterPath arches;
    arches.moveTo(-7.5, -10);
    arches.cubicTo(-7.5, -18, -2, -20, 0, -20);
    arches.cubicTo(2, -20, 7.5, -18, 7.5, -10);
    arches.moveTo(0, -20);
    arches.lineTo(0, -11);
    // A wide dark stroke and then a narrow gold one over it leave a 0.6-unit dark edge on each
    // side. These widths are fixed and not scaled by the line.
    strokePath(painter, arches, kGoldInk, 2.6);
    strokePath(painter, arches, kGold, 1.4);

    // The orb spans y = -23.5 to -19.5, the same range passed to goldShade. The cross's foot at
    // -22.5 sinks one unit into the orb.
    fillCircle(painter, QPointF(0, -21.5), 2, goldShade(-23.5, -19.5), kGoldInk, line * 0.7);
    QPainterPath cross;
    cross.addRect(QRectF(-0.8, -29, 1.6, 6.5));
    cross.addRect(QRectF(-2.6, -27, 5.2, 1.6));
    // Merging the two bars outlines the cross as one shape, with no line where they meet.
    fillOutlined(painter, mergedOutline(cross), kGold, kGoldInk, line * 0.6);

    // The band has alternating points at y = -14 and -15 above a base at -6.5. It is drawn after
    // the cap and arches so it covers their lower ends at -10 and -11.
    QPainterPath band;
    band.moveTo(-10, -6.5);
    band.lineTo(-10.5, -14);
    band.lineTo(-6.5, -11);
    band.lineTo(-3.5, -15);
    band.lineTo(0, -11.5);
    band.lineTo(3.5, -15);
    band.lineTo(6.5, -11);
    band.lineTo(10.5, -14);
    band.lineTo(10, -6.5);
    band.closeSubpath();
    fillOutlined(painter, band, goldShade(-15, -6.5), kGoldInk, line);
    drawGem(painter, QPointF(0, -8.7), 1.8, accent, line);
    drawGem(painter, QPointF(-6, -8.7), 1.2, accent.lighter(140), line);
    drawGem(painter, QPointF(6, -8.7), 1.2, accent.lighter(140), line);
}

void drawQueenCrown(QPainter &painter, const QColor &accent, qreal line)
{
    const qreal xs[] = {-8.5, -4.3, 0, 4.3, 8.5};
    const qreal tops[] = {-13.5, -16, -17.5, -16, -13.5};
    QPainterPath crown;
    crown.moveTo(-9.5, -7);
    crown.lineTo(xs[0], tops[0]);
    for (int i = 1; i < 5; ++i)
        crown.quadTo((xs[i - 1] + xs[i]) / 2, -10, xs[i], tops[i]);
    crown.lineTo(9.5, -7);
    crown.closeSubpath();
    fillOutlined(painter, crown, goldShade(-17.5, -7), kGoldInk, line);
    // Each pearl is centred 1.2 above its tip with a radius of 1.5, so it overlaps the point it
    // sits on.
    for (int i = 0; i < 5; ++i)
        fillCircle(painter, QPointF(xs[i], tops[i] - 1.2), 1.5, QColor(0xfbf8ff), kGoldInk,
                   line * 0.6);
    drawGem(painter, QPointF(0, -9), 1.6, accent, line);
}

void drawPageCap(QPainter &painter, const QColor &accent, qreal line)
{
    // The plume sweeps back from the band before the cap covers its root.
    QPainterPath quill;
    quill.moveTo(5, -12);
    quill.cubicTo(10, -18, 16, -22, 21, -21);
    for (int i = 0; i < 7; ++i) {
        // t runs from 0.2 to 0.98 in steps of 0.13. angleAtPercent counts degrees
        // counter-clockwise, so it is negated for the heading. Each pair of leaves is set 50°
        // either side of that heading.
        const qreal t = 0.2 + 0.13 * i;
        const QPointF at = quill.pointAtPercent(std::min(t, 1.0));
        const qreal heading = -quill.angleAtPercent(std::min(t, 1.0));
        for (const qreal side : {-1.0, 1.0})
            fillOutlined(painter, leafPath(at, 4.5, 1.4, heading + side * 50), QColor(0xfdfaf0),
                         QColor(0x8a8270), line * 0.5);
    }
    // The shaft is stroked after the leaves so it lies over their roots.
    strokePath(painter, quill, QColor(0x8a8270), 0.8);

    QPainterPath cap;
    cap.moveTo(-10, -4);
    cap.cubicTo(-13, -15, 6, -19, 12, -9);
    cap.quadTo(13, -5, 9.5, -4);
    cap.closeSubpath();
    fillOutlined(painter, cap,
                 linearShade(QPointF(0, -17), QPointF(0, -4), accent.lighter(150), accent),
                 accent.darker(220), line);
    QPainterPath band;
    band.addRoundedRect(QRectF(-9.5, -6.5, 19.5, 3.2), 1.5, 1.5);
    fillOutlined(painter, band, kGold, kGoldInk, line * 0.7);
}

void drawHelmet(QPainter &painter, const QColor &accent, qreal line)
{
    const QColor steel(0xc8ced8);
    // The crest goes first so the helmet covers its root.
    QPainterPath plume;
    plume.moveTo(-1, -11);
    plume.cubicTo(4, -22, 14, -22, 20, -14);
    plume.cubicTo(14, -16, 8, -14, 4, -9);
    plume.closeSubpath();
    fillOutlined(painter, plume,
                 linearShade(QPointF(0, -20), QPointF(0, -9), accent.lighter(160), accent),
                 accent.darker(220), line);

    QPainterPath helmet;
    // One closed outline holds both the outer shell and the inner edge at x = ±7.2, which leaves
    // the face open below about y = -2.5. The fill shades from white at the left to darker steel
    // at the right.
    helmet.moveTo(-9.5, 4);
    helmet.lineTo(-9.5, -3);
    helmet.cubicTo(-9.5, -14.5, 9.5, -14.5, 9.5, -3);
    helmet.lineTo(9.5, 4);
    helmet.lineTo(7.2, 4);
    helmet.lineTo(7.2, -2.5);
    helmet.quadTo(0, -5.5, -7.2, -2.5);
    helmet.lineTo(-7.2, 4);
    helmet.closeSubpath();
    fillOutlined(painter, helmet,
                 linearShade(QPointF(-9.5, 0), QPointF(9.5, 0), Qt::white, steel.darker(125)),
                 QColor(0x2a3038), line);
    strokeLine(painter, QPointF(0, -12), QPointF(0, -4.5), QColor(0x5a6270), 1);
    // The gold rim follows just outside the opening's top edge, at ±7.4 against the opening's
    // ±7.2.
    QPainterPath rim;
    rim.moveTo(-7.4, -2.6);
    rim.quadTo(0, -5.6, 7.4, -2.6);
    strokePath(painter, rim, kGold, 1.2);
}

void drawStarCrown(QPainter &painter, qreal line)
{
    // A thin gold circlet with stars standing round its front half.
    QPainterPath circlet;
    circlet.moveTo(-9.5, -5);
    circlet.quadTo(0, -11, 9.5, -5);
    strokePath(painter, circlet, kGoldInk, 2.4);
    strokePath(painter, circlet, kGold, 1.2);
    // Seven stars stand 30° apart from 180° to 360° on an oval centred at y = -9, from (-10.5, -9)
    // over (0, -15.5) to (10.5, -9). Their colours are fixed, so this crown takes no accent.
    for (int i = 0; i < 7; ++i) {
        const qreal angle = qDegreesToRadians(180.0 + 30 * i);
        const QPointF at(10.5 * qCos(angle), -9 + 6.5 * qSin(angle));
        fillOutlined(painter, starPath(at, 2.9, 1.2, 5), QColor(0xfff070), QColor(0x8a6000),
                     line * 0.5);
    }
}

void drawMoonCrown(QPainter &painter, const QColor &accent, qreal line)
{
    const QColor silver(0xeef1fa);
    const QColor silverInk(0x5a6280);
    QPainterPath band;
    band.addRoundedRect(QRectF(-9, -8.5, 18, 2.6), 1.2, 1.2);
    fillOutlined(painter, band, silver, silverInk, line * 0.7);
    // The two horns mirror each other by side, with tips at (±7, -22). The moon disc of radius 4
    // at (0, -15) is drawn last, between and over them.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath horn;
        horn.moveTo(side * 3, -8);
        horn.cubicTo(side * 10, -10, side * 10, -18, side * 7, -22);
        horn.cubicTo(side * 7.5, -17, side * 6, -12, side * 1, -10);
        horn.closeSubpath();
        fillOutlined(painter, horn, silver, silverInk, line * 0.7);
    }
    fillCircle(painter, QPointF(0, -15), 4, radialShade(QPointF(0, -15), 4, Qt::white, accent),
               silverInk, line * 0.7);
}

void drawTripleCrown(QPainter &painter, const QColor &accent, qreal line)
{
    QPainterPath tiara;
    tiara.moveTo(-8.5, -6);
    tiara.lineTo(8.5, -6);
    tiara.cubicTo(9, -16, 5, -25, 0, -27);
    tiara.cubicTo(-5, -25, -9, -16, -8.5, -6);
    tiara.closeSubpath();
    fillOutlined(painter, tiara,
                 linearShade(QPointF(-8, 0), QPointF(8, 0), Qt::white, QColor(0xd8ccb0)), kGoldInk,
                 line);
    // The tier bands span x = -10 to 10, wider than the tiara, so they are clipped to its outline.
    // restore() ends the clip before the cross is drawn above the tiara.
    painter.save();
    painter.setClipPath(tiara, Qt::IntersectClip);
    // The tiers are 6.5 apart. Their jewels are filled with a transparent, zero-width pen, so they
    // have no outline.
    for (const qreal y : {-9.0, -15.5, -22.0}) {
        QPainterPath tier;
        tier.addRect(QRectF(-10, y - 1.4, 20, 2.8));
        fillOutlined(painter, tier, kGold, kGoldInk, line * 0.5);
        for (const qreal x : {-4.0, 0.0, 4.0})
            fillCircle(painter, QPointF(x, y), 0.8, accent, Qt::transparent, 0);
    }
    painter.restore();
    QPainterPath cross;
    cross.addRect(QRectF(-0.7, -33, 1.4, 6.5));
    cross.addRect(QRectF(-2.3, -31.2, 4.6, 1.4));
    fillOutlined(painter, mergedOutline(cross), kGold, kGoldInk, line * 0.5);
}

void drawLaurel(QPainter &painter, qreal line)
{
    const QColor leaf(0x4a9a46);
    for (const qreal side : {-1.0, 1.0}) {
        for (int i = 0; i < 4; ++i) {
            // The left leaves sit at 200°, 222°, 244° and 266°, and the right ones at -20°, -42°,
            // -64° and -86°. Their tilts, -60 - 12i and -120 + 12i, mirror about the vertical: i =
            // 0 gives leaves at (∓8.46, -7.05).
            const qreal angle = qDegreesToRadians(side < 0 ? 200.0 + 22 * i : -20.0 - 22 * i);
            const QPointF at(9 * qCos(angle), -5 + 6 * qSin(angle));
            fillOutlined(painter, leafPath(at, 5, 1.8, side < 0 ? -60 - 12 * i : -120 + 12 * i),
                         leaf, leaf.darker(220), line * 0.5);
        }
    }
}

void drawBlindfold(QPainter &painter, const QColor &cloth, qreal line)
{
    QPainterPath band;
    band.moveTo(-8.7, -2.2);
    band.quadTo(0, -3.6, 8.7, -2.2);
    // The band spans y = -2.2 to 2.6 over the eyes. Its loose ends hang only at the right side.
    band.lineTo(8.6, 2.6);
    band.quadTo(0, 1.2, -8.6, 2.6);
    band.closeSubpath();
    fillOutlined(painter, band, cloth, cloth.darker(220), line * 0.8);
    // The knot's loose ends hang down beside the head.
    QPainterPath ends;
    ends.moveTo(8.4, 0);
    ends.lineTo(12, 7);
    ends.lineTo(10, 8);
    ends.closeSubpath();
    fillOutlined(painter, ends, cloth.darker(110), cloth.darker(220), line * 0.7);
}

void drawHood(QPainter &painter, const QColor &cloth, qreal line)
{
    QPainterPath cowl;
    cowl.moveTo(-12.5, 13);
    cowl.cubicTo(-13.5, -4, -9, -13.5, 0, -14);
    cowl.cubicTo(9, -13.5, 13.5, -4, 12.5, 13);
    cowl.quadTo(0, 15, -12.5, 13);
    cowl.closeSubpath();
    // The opening shows the face and lets the beard fall through.
    QPainterPath opening;
    opening.moveTo(-7.2, 16);
    opening.lineTo(-7.2, 0);
    opening.cubicTo(-7.2, -10.5, 7.2, -10.5, 7.2, 0);
    opening.lineTo(7.2, 16);
    opening.closeSubpath();
    // The opening runs down to y = 16, past the cowl's lower edge at about y = 14. The subtraction
    // therefore cuts right through the bottom, and no cloth crosses under the chin.
    fillOutlined(
        painter, cowl.subtracted(opening),
        linearShade(QPointF(-12, 0), QPointF(12, 0), cloth.lighter(118), cloth.darker(115)),
        inkFor(cloth), line);
    // Shadow inside the rim of the cowl.
    QPainterPath rim;
    rim.moveTo(-7.2, 6);
    rim.lineTo(-7.2, 0);
    rim.cubicTo(-7.2, -10.5, 7.2, -10.5, 7.2, 0);
    rim.lineTo(7.2, 6);
    // The shadow follows the opening's arch at 1.6 times the line width but stops at y = 6, so it
    // darkens only the top and sides of the face.
    strokePath(painter, rim, cloth.darker(160), line * 1.6);
}

void drawBandage(QPainter &painter, const QColor &linen, qreal line)
{
    const QColor ink = linen.darker(180);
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
    // The two ends are spread 0 and 3 units apart. Each is stroked wide in the ink and then
    // narrower in the linen, which draws an outlined ribbon.
    for (const qreal spread : {0.0, 3.0}) {
        QPainterPath end;
        end.moveTo(9.5, -2);
        end.quadTo(12 + spread, 1, 11 + spread, 5);
        strokePath(painter, end, ink, 2.6);
        strokePath(painter, end, linen, 1.6);
    }
}

} // namespace

void drawHeadwear(QPainter &painter, const Body &body, Headwear kind, const QColor &accent)
{
    // The head-centred units object is a named local that stays in place for the whole switch,
    // which all the drawing functions draw in. The star crown and laurel ignore the accent. The
    // switch has no default, so a value outside the listed kinds draws nothing.
    const FigureUnits units(painter, body, body.head());
    const qreal line = body.lineWidth();
    switch (kind) {
    case Headwear::KingCrown:
        drawKingCrown(painter, accent, line);
        break;
    case Headwear::QueenCrown:
        drawQueenCrown(painter, accent, line);
        break;
    case Headwear::PageCap:
        drawPageCap(painter, accent, line);
        break;
    case Headwear::Helmet:
        drawHelmet(painter, accent, line);
        break;
    case Headwear::StarCrown:
        drawStarCrown(painter, line);
        break;
    case Headwear::MoonCrown:
        drawMoonCrown(painter, accent, line);
        break;
    case Headwear::TripleCrown:
        drawTripleCrown(painter, accent, line);
        break;
    case Headwear::Laurel:
        drawLaurel(painter, line);
        break;
    case Headwear::Blindfold:
        drawBlindfold(painter, accent, line);
        break;
    case Headwear::Hood:
        drawHood(painter, accent, line);
        break;
    case Headwear::Bandage:
        drawBandage(painter, accent, line);
        break;
    }
}

} // namespace drawassets
