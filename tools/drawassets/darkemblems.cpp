#include "majoremblemparts.h"

#include "painthelpers.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets::emblems {

namespace {

const QColor kBone(0xeee6d2);
const QColor kBoneInk(0x2e281e);

// Mirrors a path drawn for the left side onto the right, about x = 50.
QPainterPath mirrored(const QPainterPath &left)
{
    QTransform flip;
    flip.translate(100, 0);
    flip.scale(-1, 1);
    return flip.map(left);
}

} // namespace

void drawDeath(QPainter &painter)
{
    // Scythe behind a grinning skull.
    strokeOutlinedLine(painter, QPointF(26, 138), QPointF(64, 10), QColor(0x7a5030),
                       QColor(0x1e1008), 4, 1.1);
    QPainterPath blade;
    blade.moveTo(64, 10);
    blade.cubicTo(44, -2, 14, 4, 2, 30);
    blade.cubicTo(18, 14, 42, 12, 62, 22);
    blade.closeSubpath();
    fillOutlined(painter, blade,
                 linearShade(QPointF(0, 4), QPointF(0, 30), QColor(0xf4f6fa), QColor(0x808a98)),
                 QColor(0x22262e), 1.3);

    QPainterPath skull;
    skull.addEllipse(QPointF(56, 78), 23, 23);
    skull.addRoundedRect(QRectF(42, 86, 28, 24), 7, 7);
    skull = mergedOutline(skull);
    fillOutlined(painter, skull,
                 radialShade(QPointF(56, 82), 30, QColor(0xfffbf0), QColor(0xc8bca0)), kBoneInk,
                 1.6);

    for (const qreal x : {46.0, 66.0}) {
        QPainterPath socket;
        socket.addEllipse(QPointF(x, 82), 6.5, 7.5);
        fillOutlined(painter, socket, QColor(0x1a1410), kBoneInk, 0.6);
    }
    QPainterPath nose;
    nose.moveTo(56, 90);
    nose.lineTo(52, 98);
    nose.lineTo(60, 98);
    nose.closeSubpath();
    fillOutlined(painter, nose, QColor(0x1a1410), kBoneInk, 0.6);

    QPainterPath teeth;
    teeth.moveTo(45, 103);
    teeth.lineTo(67, 103);
    for (qreal x = 48; x <= 64; x += 4) {
        teeth.moveTo(x, 100);
        teeth.lineTo(x, 108);
    }
    strokePath(painter, teeth, kBoneInk, 1.2);
}

void drawDevil(QPainter &painter)
{
    // Horned, bat-winged head above the block the chains hang from.
    QPainterPath wing;
    wing.moveTo(44, 62);
    wing.cubicTo(32, 40, 16, 30, 2, 24);
    wing.quadTo(8, 38, 5, 52);
    wing.quadTo(13, 51, 15, 62);
    wing.quadTo(23, 59, 27, 70);
    wing.quadTo(35, 66, 44, 76);
    wing.closeSubpath();
    const QColor wingFill(0x3a1f4a);
    const QColor wingEdge(0xa07ac0);
    fillOutlined(painter, wing, wingFill, wingEdge, 1.2);
    fillOutlined(painter, mirrored(wing), wingFill, wingEdge, 1.2);
    QPainterPath ribs;
    ribs.moveTo(40, 62);
    ribs.lineTo(5, 52);
    ribs.moveTo(40, 64);
    ribs.lineTo(15, 62);
    ribs.moveTo(41, 68);
    ribs.lineTo(27, 70);
    strokePath(painter, ribs, wingEdge, 0.8);
    strokePath(painter, mirrored(ribs), wingEdge, 0.8);

    QPainterPath horn;
    horn.moveTo(38, 46);
    horn.cubicTo(28, 36, 22, 20, 28, 4);
    horn.cubicTo(30, 20, 38, 32, 47, 40);
    horn.closeSubpath();
    const QLinearGradient ivory =
        linearShade(QPointF(0, 4), QPointF(0, 46), QColor(0xfff8e8), QColor(0xb8a078));
    fillOutlined(painter, horn, ivory, QColor(0x3a2a10), 1.2);
    fillOutlined(painter, mirrored(horn), ivory, QColor(0x3a2a10), 1.2);

    const QColor flesh(0xb02a22);
    const QColor fleshInk(0x2a0606);
    QPainterPath ear;
    ear.moveTo(36, 54);
    ear.lineTo(22, 48);
    ear.lineTo(35, 64);
    ear.closeSubpath();
    fillOutlined(painter, ear, flesh.darker(120), fleshInk, 1);
    fillOutlined(painter, mirrored(ear), flesh.darker(120), fleshInk, 1);

    QPainterPath head;
    head.moveTo(35, 50);
    head.quadTo(50, 34, 65, 50);
    head.quadTo(69, 70, 58, 86);
    head.quadTo(54, 94, 50, 104);
    head.quadTo(46, 94, 42, 86);
    head.quadTo(31, 70, 35, 50);
    head.closeSubpath();
    fillOutlined(painter, head,
                 radialShade(QPointF(50, 64), 30, QColor(0xe0503a), QColor(0x6a1010)), fleshInk,
                 1.4);
    // The beard: a dark point under the chin.
    QPainterPath beard;
    beard.moveTo(44, 88);
    beard.quadTo(50, 92, 56, 88);
    beard.lineTo(50, 106);
    beard.closeSubpath();
    fillOutlined(painter, beard, QColor(0x2a0a0a), fleshInk, 0.8);

    QPainterPath eye;
    eye.moveTo(39, 60);
    eye.lineTo(47, 64);
    eye.lineTo(40, 66);
    eye.closeSubpath();
    fillOutlined(painter, eye, QColor(0xffe040), fleshInk, 0.8);
    fillOutlined(painter, mirrored(eye), QColor(0xffe040), fleshInk, 0.8);
    QPainterPath brows;
    brows.moveTo(37, 55);
    brows.lineTo(48, 60);
    brows.moveTo(63, 55);
    brows.lineTo(52, 60);
    strokePath(painter, brows, fleshInk, 2);
    QPainterPath mouth;
    mouth.moveTo(42, 78);
    mouth.quadTo(50, 84, 58, 78);
    strokePath(painter, mouth, fleshInk, 1.6);
    for (const qreal x : {45.0, 55.0}) {
        QPainterPath fang;
        fang.moveTo(x - 1.6, 80);
        fang.lineTo(x + 1.6, 80);
        fang.lineTo(x, 85);
        fang.closeSubpath();
        fillOutlined(painter, fang, Qt::white, fleshInk, 0.5);
    }

    QPainterPath block;
    block.addRect(QRectF(34, 114, 32, 24));
    fillOutlined(painter, block,
                 linearShade(QPointF(0, 114), QPointF(0, 138), QColor(0x5a5a66), QColor(0x26262e)),
                 QColor(0x0a0a0e), 1.2);
    const QColor link(0xc0c4cc);
    for (const qreal side : {-1.0, 1.0}) {
        for (int i = 0; i < 5; ++i) {
            const QPointF at(50 + side * (20 + i * 6), 118 + i * i * 0.9);
            painter.save();
            painter.setPen(QPen(link, 1.4));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(at, i % 2 ? 1.6 : 3.2, i % 2 ? 3 : 1.8);
            painter.restore();
        }
    }
    fillCircle(painter, QPointF(50, 118), 3, Qt::NoBrush, link, 1.4);
}

void drawTower(QPainter &painter)
{
    // Lightning strikes the tower, knocks its crown off and sets it ablaze.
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
    painter.setClipPath(tower);
    for (int row = 0; row < 11; ++row) {
        const qreal y = 56 + row * 8;
        strokeLine(painter, QPointF(30, y), QPointF(70, y), QColor(0, 0, 0, 70), 0.7);
        for (qreal x = (row % 2 ? 38 : 44); x < 70; x += 12)
            strokeLine(painter, QPointF(x, y), QPointF(x, y + 8), QColor(0, 0, 0, 60), 0.7);
    }
    painter.restore();
    QPainterPath battlements;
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
    drawGlow(painter, QPointF(26, 24), 26, QColor(0xfff2a0));
    fillOutlined(painter, bolt, QColor(0xfff27a), QColor(0xd06a00), 1);

    for (const QPointF &spark : {QPointF(20, 60), QPointF(80, 62), QPointF(16, 92), QPointF(86, 96),
                                 QPointF(24, 116), QPointF(78, 84)})
        fillOutlined(painter, dropPath(spark, 1.8), QColor(0xffd84a), QColor(0x8a5000), 0.5);
}

} // namespace drawassets::emblems
