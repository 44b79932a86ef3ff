#include "majoremblemparts.h"

#include "painthelpers.h"
#include "shapes.h"
#include "suitsymbols.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace drawassets::emblems {

namespace {

const QColor kGold(0xf0c040);
const QColor kGoldLight(0xfff3b0);
const QColor kGoldInk(0x5a3c00);

void drawSpokedWheel(QPainter &painter, QPointF centre, qreal radius, int spokes, qreal rimWidth)
{
    for (int i = 0; i < spokes; ++i) {
        const qreal angle = 360.0 / spokes * i;
        strokeOutlinedLine(painter, centre, pointOnCircle(centre, radius - rimWidth / 2, angle),
                           kGold, kGoldInk, rimWidth * 0.4, 0.8);
    }
    fillOutlined(painter, ringPath(centre, radius, radius - rimWidth),
                 radialShade(centre, radius, kGoldLight, kGold.darker(115)), kGoldInk, 1.2);
    fillCircle(painter, centre, rimWidth * 0.8, radialShade(centre, rimWidth, kGoldLight, kGold),
               kGoldInk, 1);
}

} // namespace

void drawChariot(QPainter &painter)
{
    // War chariot seen from the side under its starry canopy.
    const QColor canopy(0x5b8ee6);
    QPainterPath poles;
    poles.moveTo(26, 30);
    poles.lineTo(26, 66);
    poles.moveTo(70, 30);
    poles.lineTo(70, 66);
    strokePath(painter, poles, kGoldInk, 3.6);
    strokePath(painter, poles, kGold, 2.2);

    QPainterPath roof;
    roof.moveTo(16, 32);
    roof.lineTo(80, 32);
    roof.lineTo(74, 20);
    roof.lineTo(22, 20);
    roof.closeSubpath();
    for (qreal x = 19; x <= 77; x += 6.5)
        roof.addEllipse(QPointF(x, 32), 3.3, 3.3);
    fillOutlined(
        painter, mergedOutline(roof),
        linearShade(QPointF(0, 20), QPointF(0, 36), canopy.lighter(125), canopy.darker(120)),
        QColor(0x14285a), 1.2);
    for (const QPointF &at : {QPointF(32, 26), QPointF(48, 26), QPointF(64, 26)})
        fillOutlined(painter, starPath(at, 3.6, 1.5, 6), Qt::white, Qt::transparent, 0);

    QPainterPath shaft;
    shaft.moveTo(74, 96);
    shaft.quadTo(88, 92, 99, 80);
    strokePath(painter, shaft, QColor(0x2a1408), 4.4);
    strokePath(painter, shaft, QColor(0x9a6a34), 2.8);

    QPainterPath body;
    body.moveTo(18, 62);
    body.lineTo(72, 62);
    body.cubicTo(86, 64, 88, 90, 78, 100);
    body.lineTo(18, 100);
    body.closeSubpath();
    fillOutlined(painter, body,
                 linearShade(QPointF(0, 62), QPointF(0, 100), QColor(0xe0604a), QColor(0x8a2418)),
                 QColor(0x3a0a04), 1.6);
    strokeLine(painter, QPointF(19, 67), QPointF(76, 67), kGold, 2.2);

    // Winged disc on the chariot's side.
    const QPointF disc(46, 82);
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath wing;
        wing.moveTo(disc + QPointF(side * 4, -1));
        wing.quadTo(disc + QPointF(side * 14, -10), disc + QPointF(side * 20, -6));
        wing.quadTo(disc + QPointF(side * 14, 0), disc + QPointF(side * 4, 3));
        wing.closeSubpath();
        fillOutlined(painter, wing, kGold, kGoldInk, 0.8);
    }
    fillCircle(painter, disc, 4.5, radialShade(disc, 5, kGoldLight, kGold), kGoldInk, 0.8);

    drawSpokedWheel(painter, QPointF(42, 106), 22, 8, 5);
}

void drawStrength(QPainter &painter)
{
    // A lion's head, mane and all, tame and looking straight out.
    const QPointF centre(50, 72);
    const QColor maneInk(0x3a1606);
    fillOutlined(painter, starPath(centre, 44, 33, 20, -90),
                 radialShade(centre, 46, QColor(0xe8903a), QColor(0x7a3410)), maneInk, 1.4);
    fillOutlined(painter, starPath(centre, 36, 28, 16, -79),
                 radialShade(centre, 38, QColor(0xf0a850), QColor(0xa44a16)), maneInk, 1);

    const QColor fur(0xe8b860);
    const QColor furDark(0xc88a38);
    fillCircle(painter, QPointF(31, 46), 7, fur, maneInk, 1.2);
    fillCircle(painter, QPointF(69, 46), 7, fur, maneInk, 1.2);
    fillCircle(painter, QPointF(31, 46), 3.4, furDark.darker(130), maneInk, 0);
    fillCircle(painter, QPointF(69, 46), 3.4, furDark.darker(130), maneInk, 0);

    QPainterPath face;
    face.addEllipse(QPointF(50, 76), 24, 27);
    fillOutlined(painter, face, radialShade(QPointF(50, 76), 28, QColor(0xf6d290), furDark),
                 maneInk, 1.4);

    for (const qreal side : {-1.0, 1.0}) {
        const QPointF eye(50 + side * 10, 68);
        QPainterPath iris;
        iris.addEllipse(eye, 4.5, 3.4);
        fillOutlined(painter, iris, QColor(0xe0a020), maneInk, 1);
        fillCircle(painter, eye, 1.8, QColor(0x1a0c04), QColor(0x1a0c04), 0);
    }

    fillCircle(painter, QPointF(44, 91), 7.5, QColor(0xfaeccc), QColor(0xb08a50), 0.8);
    fillCircle(painter, QPointF(56, 91), 7.5, QColor(0xfaeccc), QColor(0xb08a50), 0.8);
    QPainterPath nose;
    nose.moveTo(43, 80);
    nose.lineTo(57, 80);
    nose.quadTo(54, 88, 50, 89);
    nose.quadTo(46, 88, 43, 80);
    nose.closeSubpath();
    fillOutlined(painter, nose, QColor(0x6a3a28), QColor(0x2a140a), 1);
    QPainterPath mouth;
    mouth.moveTo(50, 89);
    mouth.lineTo(50, 94);
    mouth.quadTo(46, 98, 42, 95);
    mouth.moveTo(50, 94);
    mouth.quadTo(54, 98, 58, 95);
    strokePath(painter, mouth, QColor(0x2a140a), 1.4);
    for (const QPointF &whisker :
         {QPointF(40, 90), QPointF(41, 94), QPointF(60, 90), QPointF(59, 94)})
        fillCircle(painter, whisker, 0.9, QColor(0x6a4a2a), Qt::transparent, 0);
}

void drawWheel(QPainter &painter)
{
    // Great eight-spoked wheel lettered round its rim, riding on clouds.
    const QColor cloud(0xe8eef8);
    fillOutlined(painter, cloudPath(QPointF(16, 128), 30, 14), cloud, QColor(0x7a8aa8), 1);
    fillOutlined(painter, cloudPath(QPointF(84, 128), 30, 14), cloud, QColor(0x7a8aa8), 1);

    const QPointF centre(50, 68);
    drawGlow(painter, centre, 54, QColor(0xffd880));
    fillCircle(painter, centre, 40, radialShade(centre, 40, QColor(0xfff0c8), QColor(0xe8b860)),
               kGoldInk, 1);
    painter.save();
    painter.setPen(QPen(QColor(0xb06a10), 1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 22, 22);
    painter.restore();
    for (int i = 0; i < 8; ++i) {
        const qreal angle = 45.0 * i;
        strokeLine(painter, pointOnCircle(centre, 6, angle), pointOnCircle(centre, 32, angle),
                   QColor(0x7a3a0a), 3);
    }
    fillOutlined(painter, ringPath(centre, 44, 32),
                 radialShade(centre, 44, QColor(0xffcf70), QColor(0xd0761a)), kGoldInk, 1.4);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    font.setBold(true);
    painter.save();
    painter.setFont(font);
    painter.setPen(QColor(0x3a1a00));
    const QString letters = QStringLiteral("TARO");
    for (int i = 0; i < 4; ++i) {
        const QPointF at = pointOnCircle(centre, 38, -90 + 90 * i);
        painter.drawText(QRectF(at.x() - 6, at.y() - 6, 12, 12), Qt::AlignCenter,
                         letters.mid(i, 1));
    }
    painter.restore();
    for (int i = 0; i < 4; ++i)
        fillCircle(painter, pointOnCircle(centre, 38, -45 + 90 * i), 2, QColor(0x7a3a0a),
                   Qt::transparent, 0);

    fillCircle(painter, centre, 8, radialShade(centre, 8, kGoldLight, kGold), kGoldInk, 1.2);
    fillCircle(painter, centre, 2.5, kGoldInk, kGoldInk, 0);
}

void drawTemperance(QPainter &painter)
{
    // Water poured from one cup into the other, never spilling, over a pool.
    QPainterPath pool;
    pool.addEllipse(QPointF(50, 128), 40, 8);
    fillOutlined(painter, pool,
                 linearShade(QPointF(0, 120), QPointF(0, 136), QColor(0x6ab0f0), QColor(0x1f5aa0)),
                 QColor(0x0e2a52), 1);
    for (const qreal r : {10.0, 20.0}) {
        painter.save();
        painter.setPen(QPen(QColor(255, 255, 255, 140), 0.8));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(50, 128), r, r * 0.2);
        painter.restore();
    }
    // Iris by the water.
    for (const qreal x : {16.0, 84.0}) {
        strokeLine(painter, QPointF(x, 128), QPointF(x, 108), QColor(0x4a9a3a), 1.6);
        fillOutlined(painter, leafPath(QPointF(x, 108), 8, 3, -60), QColor(0xf2d040),
                     QColor(0x7a5a00), 0.6);
        fillOutlined(painter, leafPath(QPointF(x, 108), 8, 3, -120), QColor(0xf2d040),
                     QColor(0x7a5a00), 0.6);
    }

    QPainterPath stream;
    stream.moveTo(45, 38);
    stream.cubicTo(58, 40, 67, 60, 65, 88);
    strokePath(painter, stream, QColor(0x2a6ab8), 5.5);
    strokePath(painter, stream, QColor(0xa8dcff), 3.6);
    strokePath(painter, stream, Qt::white, 1.2);

    const QColor cupInk(0x4a3000);
    painter.save();
    painter.translate(28, 38);
    painter.rotate(50);
    drawGlow(painter, QPointF(0, 0), 22, QColor(0xffe48a));
    drawCup(painter, QRectF(-15, -15, 30, 30), kGold, kGoldLight, cupInk);
    painter.restore();

    painter.save();
    painter.translate(70, 101);
    painter.rotate(-18);
    drawGlow(painter, QPointF(0, 0), 22, QColor(0xffe48a));
    drawCup(painter, QRectF(-15, -15, 30, 30), kGold, kGoldLight, cupInk);
    painter.restore();
    for (const QPointF &drop : {QPointF(58, 58), QPointF(70, 74)})
        fillOutlined(painter, dropPath(drop, 1.6), QColor(0xa8dcff), QColor(0x2a6ab8), 0.6);
}

} // namespace drawassets::emblems
