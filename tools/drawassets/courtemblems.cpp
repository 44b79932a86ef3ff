/*
 * Draws the small emblem that tells one court rank from another, in a 100 x 100 design box.
 * drawCourtEmblem sets up that box over the given area, then hands off by rank to one of four
 * painters; any other rank draws nothing. Each painter works in fixed design coordinates and
 * paints back to front, so later shapes cover the roots of earlier ones. The crowns take their
 * metal from the shared gold colours and their jewels from the suit's banner colour, while the cap
 * and horse use the style's frame, banner and ink.
 */
#include "courtemblems.h"

#include "cardidentity.h"
#include "cardstyle.h"
#include "designbox.h"
#include "painthelpers.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace drawassets {

namespace {

// Crowns are gold whatever the suit; only their jewels take the suit colour.
const QColor kGold(0xe8bf3a);
// Highlight end of every gold gradient, and the outline colour used around all gold shapes.
const QColor kGoldLight(0xfff2a8);
const QColor kGoldInk(0x5a4210);

// Runs from light at the top to a slightly darkened gold at the bottom; callers pass the shape's
// own top and bottom so each part spans the whole gradient, e.g. goldShade(64, 82) for the Queen's
// band.
QLinearGradient goldShade(qreal top, qreal bottom)
{
    return linearShade(QPointF(0, top), QPointF(0, bottom), kGoldLight, kGold.darker(115));
}

// The radial gradient reaches 1.4 times the jewel's radius, so the rim never gets to the full
// colour: with rx 5 the gradient ends at 7, leaving the rim about 71% of the way from the
// lightened centre.
void drawJewel(QPainter &painter, QPointF centre, qreal rx, qreal ry, const QColor &colour)
{
    QPainterPath jewel;
    jewel.addEllipse(centre, rx, ry);
    fillOutlined(painter, jewel, radialShade(centre, rx * 1.4, colour.lighter(170), colour),
                 kGoldInk, 1.2);
}

// The plume is painted first so that the crown and band cover its root at (62, 66).
void drawPageCap(QPainter &painter, const CardStyle &style)
{
    // Plume sweeping up and back from the band: soft barbs either side of a
    // curved quill, longest in the middle.
    QPainterPath quill;
    quill.moveTo(62, 66);
    quill.cubicTo(84, 42, 72, 10, 38, 8);
    // t runs from 0.12 at the first barb to 0.98 at the sixteenth, leaving the bare quill base and
    // stopping short of the tip.
    constexpr int kBarbs = 16;
    const QColor barb = style.frame.lighter(150);
    for (int i = 0; i < kBarbs; ++i) {
        const qreal t = 0.12 + 0.86 * i / (kBarbs - 1);
        const QPointF at = quill.pointAtPercent(t);
        // angleAtPercent counts counter-clockwise; the shapes here count clockwise.
        const qreal heading = -quill.angleAtPercent(t);
        // The sine peaks at t = 0.375, giving 16; at t = 0.12 a barb is about 14.2 long and at t =
        // 0.98 about 7.5, so the plume tapers to its tip.
        const qreal length = 7 + 9 * qSin(M_PI * (0.2 + 0.8 * t));
        // One barb on each side, splayed 42 degrees either way from the quill's direction.
        for (const qreal side : {-1.0, 1.0})
            fillOutlined(painter, leafPath(at, length, 3, heading + side * 42), barb, style.ink,
                         0.8);
    }
    // A wide ink stroke under a narrow white one gives the quill a pale shaft with a dark edge.
    strokePath(painter, quill, style.ink, 2.2);
    strokePath(painter, quill, Qt::white, 1);

    QPainterPath crown;
    crown.moveTo(14, 72);
    crown.cubicTo(10, 40, 88, 30, 90, 70);
    crown.closeSubpath();
    fillOutlined(painter, crown,
                 linearShade(QPointF(0, 40), QPointF(0, 72), style.bannerFill.lighter(150),
                             style.bannerFill),
                 style.ink, 1.8);

    QPainterPath band;
    band.addRoundedRect(QRectF(14, 66, 76, 14), 6, 6);
    fillOutlined(painter, band,
                 linearShade(QPointF(0, 66), QPointF(0, 80), style.frame.lighter(130), style.frame),
                 style.ink, 1.8);
    // Placed under the plume's root rather than at the band's centre.
    drawJewel(painter, QPointF(64, 73), 5, 5, style.bannerFill.lighter(140));
}

void drawKnightHorse(QPainter &painter, const CardStyle &style)
{
    QPainterPath head;
    head.moveTo(78, 98);
    head.cubicTo(84, 70, 80, 40, 66, 24);
    head.lineTo(68, 6);
    head.lineTo(56, 19);
    head.cubicTo(44, 19, 32, 26, 26, 38);
    head.cubicTo(20, 48, 10, 58, 10, 66);
    head.cubicTo(10, 74, 20, 78, 30, 74);
    head.cubicTo(38, 71, 46, 68, 52, 60);
    head.cubicTo(48, 74, 42, 86, 40, 98);
    head.closeSubpath();
    fillOutlined(
        painter, head,
        linearShade(QPointF(20, 20), QPointF(80, 90), Qt::white, style.symbolLight.darker(115)),
        style.ink, 2);

    // Mane in the suit's dark colour, in tufts down the back of the neck.
    QPainterPath mane;
    mane.moveTo(64, 20);
    // The tufts zigzag out and back; the return curve reuses the head's rear control points, so
    // the mane sits along the neck's back edge.
    const QPointF tufts[] = {{76, 24}, {72, 32}, {84, 40}, {78, 48}, {88, 58},
                             {82, 66}, {90, 76}, {84, 84}, {90, 96}};
    for (const QPointF &tuft : tufts)
        mane.lineTo(tuft);
    mane.lineTo(79, 97);
    mane.cubicTo(84, 70, 80, 40, 64, 20);
    mane.closeSubpath();
    fillOutlined(painter, mane, style.bannerFill, style.ink, 1.4);

    // Bridle and reins.
    QPainterPath bridle;
    // Two separate straps, one per moveTo; the ink stroke under a narrower frame stroke outlines
    // each.
    bridle.moveTo(24, 72);
    bridle.lineTo(58, 30);
    bridle.moveTo(16, 54);
    bridle.quadTo(30, 58, 40, 48);
    strokePath(painter, bridle, style.ink, 3.6);
    strokePath(painter, bridle, style.frame, 2);
    fillCircle(painter, QPointF(40, 48), 3, style.frame.lighter(120), style.ink, 1);

    fillCircle(painter, QPointF(40, 36), 3.4, style.ink, style.ink, 0);
    // A white highlight set up and left of the eye's centre.
    fillCircle(painter, QPointF(39, 35), 1, Qt::white, Qt::white, 0);
    QPainterPath nostril;
    nostril.addEllipse(QPointF(16, 63), 2.2, 3);
    fillOutlined(painter, nostril, style.ink, style.ink, 0);

    // Saddle cloth where the neck leaves the picture.
    QPainterPath cloth;
    cloth.addRoundedRect(QRectF(36, 88, 52, 12), 3, 3);
    fillOutlined(painter, cloth, style.bannerFill, style.ink, 1.4);
    strokeLine(painter, QPointF(38, 92), QPointF(86, 92), style.frame, 1.6);
}

void drawQueenCrown(QPainter &painter, const CardStyle &style)
{
    // Open circlet: five scalloped points, each carrying a pearl.
    const qreal tips[] = {18, 34, 50, 66, 82};
    const qreal tipHeights[] = {40, 30, 22, 30, 40};
    QPainterPath crown;
    crown.moveTo(16, 70);
    crown.lineTo(tips[0], tipHeights[0]);
    // Each valley's control point lies midway between two tips at y 64, e.g. (26, 64) between the
    // tips at 18 and 34.
    for (int i = 1; i < 5; ++i) {
        const qreal valleyX = (tips[i - 1] + tips[i]) / 2;
        crown.quadTo(valleyX, 64, tips[i], tipHeights[i]);
    }
    crown.lineTo(84, 70);
    crown.closeSubpath();
    fillOutlined(painter, crown, goldShade(22, 70), kGoldInk, 1.8);

    QPainterPath band;
    band.addRoundedRect(QRectF(14, 64, 72, 18), 4, 4);
    fillOutlined(painter, band, goldShade(64, 82), kGoldInk, 1.8);
    // A pearl sits 4 above each tip point, so it overlaps the point rather than floating.
    for (int i = 0; i < 5; ++i)
        fillCircle(painter, QPointF(tips[i], tipHeights[i] - 4), 4.6,
                   radialShade(QPointF(tips[i], tipHeights[i] - 4), 5, Qt::white, QColor(0xcfc8d8)),
                   kGoldInk, 1.2);
    drawJewel(painter, QPointF(30, 73), 4, 4, style.bannerFill.lighter(140));
    // The centre jewel is larger and takes the full banner colour; the side ones are lightened.
    drawJewel(painter, QPointF(50, 73), 6, 5, style.bannerFill);
    drawJewel(painter, QPointF(70, 73), 4, 4, style.bannerFill.lighter(140));
    // Pearls strung along the lower edge.
    for (int i = 0; i < 9; ++i)
        fillCircle(painter, QPointF(18 + i * 8, 86), 2.2, Qt::white, kGoldInk, 0.8);
}

void drawKingCrown(QPainter &painter, const CardStyle &style)
{
    // Closed crown: velvet cap under two arches, orb and cross on top.
    QPainterPath cap;
    cap.moveTo(18, 70);
    cap.cubicTo(18, 28, 82, 28, 82, 70);
    cap.closeSubpath();
    fillOutlined(painter, cap,
                 linearShade(QPointF(0, 32), QPointF(0, 70), style.bannerFill.lighter(140),
                             style.bannerFill.darker(120)),
                 style.ink, 1.6);

    QPainterPath arches;
    arches.moveTo(20, 70);
    arches.cubicTo(20, 36, 44, 30, 50, 30);
    arches.cubicTo(56, 30, 80, 36, 80, 70);
    arches.moveTo(50, 30);
    arches.lineTo(50, 70);
    // The same dark-under-light double stroke as the quill gives the arches a gold bar with an
    // outline.
    strokePath(painter, arches, kGoldInk, 7);
    strokePath(painter, arches, kGold, 4.4);

    // Orb and cross.
    fillCircle(painter, QPointF(50, 24), 6, goldShade(18, 30), kGoldInk, 1.4);
    QPainterPath cross;
    cross.addRect(QRectF(48, 2, 4, 17));
    cross.addRect(QRectF(43, 7, 14, 4));
    // The two overlapping bars go through mergedOutline before they are filled and outlined.
    fillOutlined(painter, mergedOutline(cross), kGold, kGoldInk, 1.2);

    // Front points rising from the band.
    QPainterPath points;
    // Drawn after the arches, so the points cover the arches' feet.
    points.moveTo(12, 66);
    points.lineTo(16, 50);
    points.lineTo(26, 62);
    points.lineTo(38, 46);
    points.lineTo(50, 60);
    points.lineTo(62, 46);
    points.lineTo(74, 62);
    points.lineTo(84, 50);
    points.lineTo(88, 66);
    points.closeSubpath();
    fillOutlined(painter, points, goldShade(46, 66), kGoldInk, 1.6);

    QPainterPath band;
    band.addRoundedRect(QRectF(10, 64, 80, 20), 3, 3);
    fillOutlined(painter, band, goldShade(64, 84), kGoldInk, 1.8);
    // Ermine trim below the band.
    QPainterPath ermine;
    ermine.addRoundedRect(QRectF(8, 84, 84, 10), 5, 5);
    fillOutlined(painter, ermine, Qt::white, style.ink, 1.4);
    // Six spots from x 16 to 84 (16 + 5 × 13.6).
    for (int i = 0; i < 6; ++i)
        fillCircle(painter, QPointF(16 + i * 13.6, 89), 1.6, style.ink, style.ink, 0);

    drawJewel(painter, QPointF(26, 74), 5, 5, style.bannerFill.lighter(140));
    drawJewel(painter, QPointF(50, 74), 7, 6, style.bannerFill);
    drawJewel(painter, QPointF(74, 74), 5, 5, style.bannerFill.lighter(140));
}

} // namespace

// The box stays in scope until the function returns, so every painter draws in its 100 x 100
// units. A rank outside the four court ranks falls to the default and paints nothing.
void drawCourtEmblem(QPainter &painter, int rank, const QRectF &area, const CardStyle &style)
{
    const DesignBox box(painter, area, QSizeF(100, 100));
    switch (rank) {
    case kPage:
        drawPageCap(painter, style);
        break;
    case kKnight:
        drawKnightHorse(painter, style);
        break;
    case kQueen:
        drawQueenCrown(painter, style);
        break;
    case kKing:
        drawKingCrown(painter, style);
        break;
    default:
        break;
    }
}

} // namespace drawassets
