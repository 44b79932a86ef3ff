/*
 * Draws Temperance in 100 x 140 design units. It paints a pool with iris at its sides, then a
 * stream curving from the upper cup down to the lower one, then the two glowing cups, and finally
 * drops beside the stream. Each step paints over the one before, so the order sets what lies on
 * top.
 */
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

// Body, highlight and outline colours shared by both cups.
const QColor kGold(0xf0c040);
const QColor kGoldLight(0xfff3b0);
const QColor kGoldInk(0x5a3c00);

} // namespace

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
        // Flattened to a fifth of their width, these rings read as ripples lying on the pool's
        // surface.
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
    // Three strokes of falling width over the same path give a dark edge, the water and a white
    // highlight.
    strokePath(painter, stream, QColor(0x2a6ab8), 5.5);
    strokePath(painter, stream, QColor(0xa8dcff), 3.6);
    strokePath(painter, stream, Qt::white, 1.2);

    const QColor cupInk(0x4a3000);
    painter.save();
    // The cup is drawn centred on the origin, so translating and then rotating tilts it about its
    // own centre. This one leans 50 degrees to pour.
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
