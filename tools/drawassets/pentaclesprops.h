#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

// Things the people of the Pentacles scenes wear, hold and work with, in the
// units of the 100 x 168 design box.
namespace drawassets {
struct Body;
}

namespace drawassets::pentacles {

// A tall brimmed hat sitting on the head of a figure already drawn.
void drawTallHat(QPainter &painter, const Body &body, const QColor &felt);

// An endless band looped in a figure of eight round two points, each loop
// wide enough to ring a disc of `radius` there.
void drawEndlessBand(QPainter &painter, QPointF first, QPointF second, qreal radius,
                     const QColor &colour);

// A long-handled hoe, its blade on the ground at `blade` pointing towards
// `facing` (-1 left, 1 right), its handle rising to `top`.
void drawHoe(QPainter &painter, QPointF blade, QPointF top, qreal facing);

// A mallet gripped at `hand`, its head up the handle `angle` degrees
// clockwise from pointing straight up.
void drawMallet(QPainter &painter, QPointF hand, qreal angle);

// A chisel gripped at `hand`, its edge at `edge`.
void drawChisel(QPainter &painter, QPointF hand, QPointF edge);

// A square wooden post from `top` down to the ground.
void drawPost(QPainter &painter, qreal x, qreal top, qreal groundY, qreal width);

// A plain wooden bench or work table: a board on two legs.
void drawBench(QPainter &painter, qreal left, qreal right, qreal topY, qreal groundY);

// A crutch from the armpit at `top` down to its foot.
void drawCrutch(QPainter &painter, QPointF top, QPointF foot);

// A sheet of plans unrolled between two hands.
void drawPlans(QPainter &painter, QPointF leftHand, QPointF rightHand, qreal height);

// A hooded falcon perched upright with its feet at `perch`, `height` tall,
// facing `facing` (-1 left, 1 right).
void drawFalcon(QPainter &painter, QPointF perch, qreal height, qreal facing);

// A snail creeping along the ground at `ground`, facing left.
void drawSnail(QPainter &painter, QPointF ground, qreal size);

// A few small gold coins falling from a hand, plain and unmarked.
void drawFallingCoins(QPainter &painter, QPointF from, QPointF to, int count);

} // namespace drawassets::pentacles
