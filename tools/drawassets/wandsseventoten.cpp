#include "wandsscenes.h"

#include "cardstyle.h"
#include "courtscenery.h"
#include "headwear.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"
#include "suitsymbols.h"
#include "wandsfigures.h"
#include "wandsscenery.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace drawassets::wands {

void drawSeven(QPainter &painter, const CardStyle &style)
{
    // A man on a hilltop braces his feet and fends off, with his one wand,
    // six wands thrust up at him from below the brow of the hill.
    drawSky(painter, QColor(0xbcd6f0), QColor(0xe8f0f6));
    court::drawHills(painter, 132, 10, 4.2, QColor(0xb0c4d8));

    QPainterPath hill;
    hill.moveTo(-2, 170);
    hill.lineTo(-2, 148);
    hill.cubicTo(20, 144, 48, 134, 68, 130);
    hill.cubicTo(82, 126, 94, 125, 102, 125);
    hill.lineTo(102, 170);
    hill.closeSubpath();

    // The six come up from below the brow, where those who wield them are
    // hidden, slanting in at him.
    const qreal wand = 110;
    const QPointF tops[] = {{17, 94}, {27, 84}, {37, 92}, {46, 80}, {55, 88}, {64, 80}};
    const qreal leans[] = {18, 15, 12, 9, 6, 3};
    painter.save();
    QPainterPath above;
    above.addRect(QRectF(-2, -2, 104, 172));
    painter.setClipPath(above.subtracted(hill));
    for (int i = 0; i < 6; ++i) {
        const QPointF down = pointOnCircle(QPointF(0, 0), wand, 90 + leans[i]);
        drawStaff(painter, tops[i] + down, tops[i], kWandThickness, style);
    }
    painter.restore();
    fillOutlined(painter, hill,
                 linearShade(QPointF(0, 126), QPointF(0, 170), QColor(0x9cc070), QColor(0x5a8a3a)),
                 QColor(0x2a4a1a), 1);

    Body body = standingBody(QPointF(82, 127), 96);
    body.leftFoot = QPointF(-12, 1);
    body.rightFoot = QPointF(9, -1);
    Look look;
    look.robe = QColor(0x3a8a4a);
    look.trim = QColor(0xe8bf3a);
    look.garment = Garment::Tunic;
    look.legs = QColor(0xd8c8a0);
    look.hair = QColor(0x8a5a2a);
    look.gaze = QPointF(-0.8, 0.4);
    drawBody(painter, body, look);
    // He holds his wand slantwise across his body in both hands, ready to
    // strike down at the others.
    const QPointF low = body.map(QPointF(12, -52));
    const QPointF high = body.map(QPointF(-17, -84));
    const QPointF along = (high - low) / std::hypot(high.x() - low.x(), high.y() - low.y());
    const QPointF foot = low - along * wand * 0.06;
    drawStaff(painter, foot, foot + along * wand, kWandThickness, style);
    drawArm(painter, body, Side::Right, low, look);
    drawArm(painter, body, Side::Left, high, look);
}

void drawEight(QPainter &, const CardStyle &) {}
void drawNine(QPainter &, const CardStyle &) {}
void drawTen(QPainter &, const CardStyle &) {}

} // namespace drawassets::wands
