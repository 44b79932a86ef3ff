/*
 * Paints the Death and Tower cards in coordinates 100 across and 140 down, using shared helpers
 * for figures, the horse, headwear and props. Each card is drawn back to front: ground or sky
 * first, then the main subject, then the figures and their arms, so later parts cover earlier
 * ones. Every translate, rotate and clip is wrapped in a save and restore, so no piece changes the
 * painter for the next. The local drawFallingFigure is used by drawTower.
 */
#include "majoremblemparts.h"

#include "emblemprops.h"
#include "headwear.h"
#include "horse.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets::emblems {

namespace {

const QColor kBone(0xeee6d2);

// Someone thrown from the tower, turning in the air with arms flung out.
void drawFallingFigure(QPainter &painter, QPointF centre, qreal turn, const QColor &robe,
                       bool crowned)
{
    // The figure is built around the origin, then moved and turned as a whole; restore undoes
    // both, so the second figure starts from the same painter state.
    painter.save();
    painter.translate(centre);
    painter.rotate(turn);
    Body body = standingBody(QPointF(0, 17), 36);
    body.leftFoot = QPointF(-12, -4);
    body.rightFoot = QPointF(8, 0);
    const Look look = tunicLook(robe, robe.darker(140), QColor(0x5a3a1a));
    drawBody(painter, body, look);
    if (crowned)
        drawHeadwear(painter, body, Headwear::QueenCrown, QColor(0xc0302a));
    drawArm(painter, body, Side::Left, body.map(QPointF(-26, -92)), look);
    drawArm(painter, body, Side::Right, body.map(QPointF(27, -84)), look);
    painter.restore();
}

} // namespace

void drawDeath(QPainter &painter)
{
    // A skeleton in black armour rides a white horse, bearing a black banner
    // with a white rose.
    fillOutlined(painter, groundAcross(124, 120, 30),
                 linearShade(QPointF(0, 120), QPointF(0, 140), QColor(0x4a5a4a), QColor(0x1a221a)),
                 QColor(0x0a100a), 1);

    // The horse is drawn first and returns its saddle and bit points, which place the rider and
    // the rein.
    const Horse horse =
        drawHorse(painter, QPointF(56, 134), 0.86,
                  {QColor(0xf2f0ea), QColor(0xb8b0a0), QColor(0x2a2a32), QColor(0xc0c0c8)});
    const Body body = ridingBody(horse.saddle, 0.86);
    Look look;
    look.robe = QColor(0x2a2a32);
    look.trim = QColor(0x9a9aa8);
    look.legs = QColor(0x3a3a44);
    look.skin = kBone;
    look.skull = true;
    look.hairStyle = Hair::Bald;
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::Helmet, QColor(0xc02020));

    const QPointF reinHand = body.map(QPointF(0, -8));
    strokeLine(painter, reinHand, horse.bit, QColor(0x5a3418), 1.1);
    const QPointF hand = body.map(QPointF(-24, -30));
    // drawFlag paints the pole and cloth and returns a point half the cloth's width out from the
    // pole top and 0.45 of its height down. Here that is (hand.x + 11, 17), where the rose goes.
    const QPointF rose = drawFlag(painter, hand + QPointF(-1, 16), QPointF(hand.x() - 4, 8),
                                  QSizeF(30, 20), 1, QColor(0x1a1a20));
    drawRose(painter, rose, 4.2);
    // The arms are drawn last, so they lie over the body, the rein and the flag pole.
    drawArm(painter, body, Side::Right, reinHand, look);
    drawArm(painter, body, Side::Left, hand, look);
}

void drawTower(QPainter &painter)
{
    // Lightning strikes the tower, knocks its crown off and sets it ablaze;
    // two people fall headlong from it.
    const QColor storm(0x454a5e);
    fillOutlined(painter, cloudPath(QPointF(22, 8), 40, 14), storm, QColor(0x22252f), 1);
    fillOutlined(painter, cloudPath(QPointF(82, 6), 30, 12), storm, QColor(0x22252f), 1);

    QPainterPath rock;
    rock.moveTo(0, 140);
    rock.lineTo(0, 130);
    rock.lineTo(20, 124);
    rock.lineTo(36, 128);
    rock.lineTo(64, 126);
    rock.lineTo(84, 122);
    rock.lineTo(100, 128);
    rock.lineTo(100, 140);
    rock.closeSubpath();
    fillOutlined(painter, rock, QColor(0x5a4a3a), QColor(0x1e1610), 1);

    QPainterPath tower;
    tower.moveTo(32, 132);
    tower.lineTo(37, 48);
    tower.lineTo(63, 48);
    tower.lineTo(68, 132);
    tower.closeSubpath();
    fillOutlined(painter, tower,
                 linearShade(QPointF(32, 0), QPointF(68, 0), QColor(0xc8c4bc), QColor(0x6a665e)),
                 QColor(0x22201c), 1.4);
    painter.save();
    // Clipping to the tower lets the brick lines run from x 30 to 70, wider than the tower, and be
    // trimmed to its sloping sides. restore removes the clip before the battlements are drawn.
    painter.setClipPath(tower);
    // There are eleven courses, 8 apart, from y 56 to 136; the last lies below the tower's foot at
    // 132 and is clipped away.
    for (int row = 0; row < 11; ++row) {
        const qreal y = 56 + row * 8;
        strokeLine(painter, QPointF(30, y), QPointF(70, y), QColor(0, 0, 0, 70), 0.7);
        // Odd rows start their joints at 38 and even rows at 44, 12 apart, so the joints of each
        // course sit halfway between those of the next, like laid bricks.
        for (qreal x = (row % 2 ? 38 : 44); x < 70; x += 12)
            strokeLine(painter, QPointF(x, y), QPointF(x, y + 8), QColor(0, 0, 0, 60), 0.7);
    }
    painter.restore();
    QPainterPath battlements;
    // The merlons sit at x 35, 43, 51 and 59. mergedOutline joins them with the band beneath into
    // one shape, so no inner seams are outlined.
    for (qreal x = 35; x < 64; x += 8)
        battlements.addRect(QRectF(x, 42, 5, 7));
    battlements.addRect(QRectF(35, 46, 30, 4));
    fillOutlined(painter, mergedOutline(battlements), QColor(0xb0aca4), QColor(0x22201c), 1.2);

    const QColor flameOuter(0xf06a1a);
    const QColor flameInner(0xffd84a);
    for (const QPointF &window : {QPointF(50, 66), QPointF(43, 92), QPointF(57, 112)}) {
        QPainterPath arch;
        arch.addRoundedRect(QRectF(window.x() - 4, window.y() - 6, 8, 12), 4, 4);
        fillOutlined(painter, arch, QColor(0x1a0a04), QColor(0x1a0a04), 0.6);
        fillOutlined(painter, dropPath(window + QPointF(0, 2), 3.6), flameOuter, QColor(0x7a2000),
                     0.6);
        fillOutlined(painter, dropPath(window + QPointF(0, 3), 1.8), flameInner, Qt::transparent,
                     0);
    }
    // Fire where the crown used to sit.
    for (const QPointF &tongue : {QPointF(42, 42), QPointF(50, 38), QPointF(58, 42)}) {
        fillOutlined(painter, dropPath(tongue, 5), flameOuter, QColor(0x7a2000), 0.8);
        fillOutlined(painter, dropPath(tongue + QPointF(0, 1.5), 2.6), flameInner, Qt::transparent,
                     0);
    }

    painter.save();
    // The fallen crown is built around its own centre, then moved up and to the right of the tower
    // and tilted 32 degrees.
    painter.translate(78, 30);
    painter.rotate(32);
    QPainterPath crown;
    crown.moveTo(-11, 5);
    crown.lineTo(-12, -7);
    crown.lineTo(-6, -1);
    crown.lineTo(0, -10);
    crown.lineTo(6, -1);
    crown.lineTo(12, -7);
    crown.lineTo(11, 5);
    crown.closeSubpath();
    fillOutlined(painter, crown,
                 linearShade(QPointF(0, -10), QPointF(0, 5), QColor(0xfff0a0), QColor(0xe0a820)),
                 QColor(0x4a3000), 1.2);
    painter.restore();

    QPainterPath bolt;
    bolt.moveTo(4, 2);
    bolt.lineTo(24, 16);
    bolt.lineTo(19, 19);
    bolt.lineTo(38, 32);
    bolt.lineTo(33, 34);
    bolt.lineTo(48, 46);
    bolt.lineTo(28, 37);
    bolt.lineTo(33, 35);
    bolt.lineTo(13, 22);
    bolt.lineTo(18, 19);
    bolt.closeSubpath();
    // The glow is painted before the bolt, so the bolt stays sharp on top of it.
    drawGlow(painter, QPointF(26, 24), 26, QColor(0xfff2a0));
    fillOutlined(painter, bolt, QColor(0xfff27a), QColor(0xd06a00), 1);

    // The figures come after the tower and the fire, so they fall in front of both. Turns of 200
    // and 150 degrees leave both figures nearly head down.
    drawFallingFigure(painter, QPointF(16, 84), 200, QColor(0xc0302a), true);
    drawFallingFigure(painter, QPointF(85, 98), 150, QColor(0x3a62b0), false);
    for (const QPointF &spark :
         {QPointF(20, 60), QPointF(80, 62), QPointF(24, 118), QPointF(78, 122)})
        fillOutlined(painter, dropPath(spark, 1.8), QColor(0xffd84a), QColor(0x8a5000), 0.5);
}

} // namespace drawassets::emblems
