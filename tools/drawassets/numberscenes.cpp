#include "numberscenes.h"

#include "cardstyle.h"
#include "designbox.h"
#include "headwear.h"
#include "heldsymbol.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets {

namespace {

// Laid out in the same 100 x 168 design box as the court cards.
constexpr qreal kDesignHeight = 168;

void drawTwoOfSwords(QPainter &painter, const CardStyle &style)
{
    // A blindfolded woman sits on a stone bench by the sea at night, arms
    // crossed on her breast, a sword held up over each shoulder.
    fillOutlined(painter, crescentPath(QPointF(82, 22), 9, QPointF(-4, -2), 8), QColor(0xf4f0d8),
                 QColor(0x8a8460), 1);
    QPainterPath sea;
    sea.moveTo(-2, 102);
    sea.lineTo(102, 102);
    sea.lineTo(102, 132);
    sea.lineTo(-2, 132);
    sea.closeSubpath();
    fillOutlined(painter, sea,
                 linearShade(QPointF(0, 102), QPointF(0, 132), QColor(0x9ab4d0), QColor(0x4a6688)),
                 style.ink, 1);
    for (const QPointF &rock : {QPointF(12, 108), QPointF(90, 112)}) {
        QPainterPath stone;
        stone.addEllipse(rock, 7, 3);
        fillOutlined(painter, stone, style.frame.darker(120), style.ink, 0.8);
    }
    QPainterPath shore;
    shore.addRect(QRectF(-2, 130, 104, 40));
    fillOutlined(painter, shore,
                 linearShade(QPointF(0, 130), QPointF(0, kDesignHeight),
                             style.panelBottom.darker(112), style.panelBottom.darker(135)),
                 style.panelBottom.darker(170), 1);
    QPainterPath bench;
    bench.addRoundedRect(QRectF(28, 112, 44, 38), 2, 2);
    fillOutlined(painter, bench,
                 linearShade(QPointF(28, 0), QPointF(72, 0), style.frame.lighter(130),
                             style.frame.darker(110)),
                 style.ink, 1.2);

    const Body body = seatedBody(QPointF(50, 114), 1.2);
    Look look;
    look.robe = QColor(0xeceef2);
    look.trim = style.bannerFill;
    look.hair = QColor(0x3a2a1e);
    look.hairStyle = Hair::Long;
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::Blindfold, QColor(0xfafafa));

    // Each hand rests by the opposite shoulder, so the arms cross and the
    // blades fan out over the shoulders.
    const QPointF leftHand = body.map(QPointF(8, -27));
    const QPointF rightHand = body.map(QPointF(-8, -27));
    drawHeldSymbol(painter, Suit::Swords, leftHand, 62, 32, style);
    drawHeldSymbol(painter, Suit::Swords, rightHand, 62, -32, style);
    drawArm(painter, body, Side::Right, rightHand, look, Elbow::Down);
    drawArm(painter, body, Side::Left, leftHand, look, Elbow::Down);
}

} // namespace

bool drawNumberScene(QPainter &painter, const CardIdentity &card, const QRectF &area,
                     const CardStyle &style)
{
    if (card.major || card.suit != Suit::Swords || card.rank != 2)
        return false;
    const DesignBox box(painter, area, QSizeF(100, kDesignHeight));
    drawTwoOfSwords(painter, style);
    return true;
}

} // namespace drawassets
