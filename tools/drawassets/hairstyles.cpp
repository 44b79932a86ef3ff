/*
 * Draws the hair styles that need more than the plain short, long or bald shapes: curly, wavy,
 * braids and bun. isStyledHair reports which styles these are. drawStyledHairBehind paints the
 * mass that lies behind the head and shoulders, and drawStyledHair paints what lies over the face.
 * Each front style starts from, or adds, the shared crown shape from crownOfHair. All coordinates
 * are fixed numbers round the face centre, and outline widths are scaled from the line width
 * passed in.
 */
#include "hairstyles.h"

#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace drawassets {

namespace {

// The hair on top of the head, down to `edge` at the temples.
QPainterPath crownOfHair(qreal edge)
{
    // The path runs from the left temple over the top, its cubic controls at y = -12.5, then back
    // along a hairline through (0, -5.5). The edge is -0.5 for curls, 0.5 for a bun and 1 for wavy
    // hair and braids.
    QPainterPath top;
    top.moveTo(-8.5, edge);
    top.cubicTo(-10, -12.5, 10, -12.5, 8.5, edge);
    top.quadTo(5.5, -5, 0, -5.5);
    top.quadTo(-5.5, -5, -8.5, edge);
    top.closeSubpath();
    return top;
}

void drawCurls(QPainter &painter, const Look &look, qreal line)
{
    QPainterPath curls = crownOfHair(-0.5);
    // Nine curls of radius 2.6 are spaced 20° apart from 190° to 350° on an oval centred at y =
    // -1.8. With y pointing down, i = 0 sits at about (-8.1, -3.3) and i = 4, at 270°, sits on top
    // at (0, -10.4).
    for (int i = 0; i <= 8; ++i) {
        const qreal angle = qDegreesToRadians(190.0 + 160.0 * i / 8);
        curls.addEllipse(QPointF(8.2 * qCos(angle), -1.8 + 8.6 * qSin(angle)), 2.6, 2.6);
    }
    // Merging the curls and the crown gives one outline round the whole mass instead of a ring
    // round each curl.
    fillOutlined(painter, mergedOutline(curls), look.hair, inkFor(look.hair), line);
    // A few ringlets drawn inside the mass.
    QPainterPath rings;
    for (const QPointF &at : {QPointF(-4.5, -7.5), QPointF(0, -9), QPointF(4.5, -7.5)}) {
        rings.moveTo(at + QPointF(-1.2, 0.6));
        rings.quadTo(at + QPointF(0, -1.2), at + QPointF(1.2, 0.6));
    }
    strokePath(painter, rings, look.hair.darker(140), line * 0.7);
}

// A lock falling in waves from the temple to below the shoulder.
QPainterPath wavyLock(qreal side)
{
    // The side is -1 or 1 and mirrors the lock. Its outer edge waves down from (6, -4) to (12,
    // 19), and its inner edge comes back up to the start.
    QPainterPath lock;
    lock.moveTo(side * 6, -4);
    lock.cubicTo(side * 10.5, 0, side * 8, 5, side * 10.5, 9);
    lock.cubicTo(side * 12.8, 12.5, side * 10, 15, side * 12, 19);
    lock.lineTo(side * 8.6, 17.5);
    lock.cubicTo(side * 7.2, 14, side * 9.6, 12, side * 7.4, 8.5);
    lock.cubicTo(side * 5.8, 5.5, side * 8, 1, side * 6, -4);
    lock.closeSubpath();
    return lock;
}

void drawBraid(QPainter &painter, const Look &look, qreal side, qreal line)
{
    // Six plaits step 3.1 down and 0.25 outward, from (7.6, 3) to (8.85, 18.5) on the right. Each
    // is outlined on its own, and each later plait covers the one above.
    for (int i = 0; i < 6; ++i) {
        QPainterPath plait;
        plait.addEllipse(QPointF(side * (7.6 + 0.25 * i), 3 + 3.1 * i), 2.1, 2.2);
        fillOutlined(painter, plait, look.hair, inkFor(look.hair), line * 0.8);
    }
    QPainterPath tie;
    // The tie is centred at x = ±9.1 and starts at y = 19.7, inside the last plait, whose bottom
    // is at 20.7.
    tie.addRect(QRectF(side * 9.1 - 1.4, 19.7, 2.8, 1.2));
    fillOutlined(painter, tie, look.hair.darker(150), inkFor(look.hair), line * 0.6);
}

} // namespace

bool isStyledHair(Hair hair)
{
    // Short, long and bald return false. The four styled values fall through to true, as does any
    // value not listed.
    switch (hair) {
    case Hair::Short:
    case Hair::Long:
    case Hair::Bald:
        return false;
    case Hair::Curly:
    case Hair::Wavy:
    case Hair::Braids:
    case Hair::Bun:
        break;
    }
    return true;
}

void drawStyledHairBehind(QPainter &painter, const Look &look, qreal line)
{
    QPainterPath back;
    switch (look.hairStyle) {
    case Hair::Wavy:
        // The outline is traced clockwise. Four waves go down the right side to y = 22, with x
        // alternating 11.5 and 12.5. It crosses the bottom to (-12, 22), then comes back up the
        // left in mirrored waves, from y = 16.5 to y = 0.
        back.moveTo(-11, 0);
        back.cubicTo(-11, -12, 11, -12, 11, 0);
        for (int i = 0; i < 4; ++i) {
            const qreal y = 5.5 * (i + 1);
            back.quadTo(13.5, y - 2.75, 11.5 + (i % 2), y);
        }
        back.quadTo(0, 26, -12, 22);
        for (int i = 3; i >= 0; --i) {
            const qreal y = 5.5 * i;
            back.quadTo(-13.5, y + 2.75, -11.5 - (i % 2), y);
        }
        back.closeSubpath();
        break;
    case Hair::Braids:
        back.addRoundedRect(QRectF(-10.5, -9, 21, 18), 8, 8);
        break;
    case Hair::Bun:
        // Knotted at the back of the head, peeking out at one side.
        back.addEllipse(QPointF(-8.2, 3.5), 3.8, 3.6);
        break;
    // Curly hair and the plain styles leave nothing behind the head, so nothing is filled.
    default:
        return;
    }
    fillOutlined(painter, back, look.hair, inkFor(look.hair), line);
}

void drawStyledHair(QPainter &painter, const Look &look, qreal line)
{
    const QColor ink = inkFor(look.hair);
    switch (look.hairStyle) {
    case Hair::Curly:
        drawCurls(painter, look, line);
        return;
    case Hair::Wavy:
        for (const qreal side : {-1.0, 1.0})
            fillOutlined(painter, wavyLock(side), look.hair, ink, line);
        fillOutlined(painter, crownOfHair(1), look.hair, ink, line);
        return;
    case Hair::Braids:
        for (const qreal side : {-1.0, 1.0})
            drawBraid(painter, look, side, line);
        fillOutlined(painter, crownOfHair(1), look.hair, ink, line);
        return;
    case Hair::Bun: {
        // The front of a bun is only the crown and two combed lines; the knot itself is drawn by
        // drawStyledHairBehind at the left of the head.
        fillOutlined(painter, crownOfHair(0.5), look.hair, ink, line);
        // Combed back from a parting in the middle.
        QPainterPath combed;
        combed.moveTo(-1, -10.5);
        combed.quadTo(-5, -8.5, -7.5, -3);
        combed.moveTo(1, -10.5);
        combed.quadTo(5, -8.5, 7.5, -3);
        strokePath(painter, combed, look.hair.darker(130), line * 0.7);
        return;
    }
    default:
        return;
    }
}

} // namespace drawassets
