#include "courtfigures.h"

#include "cardstyle.h"
#include "designbox.h"
#include "headwear.h"
#include "heldsymbol.h"
#include "horse.h"
#include "painthelpers.h"
#include "person.h"
#include "throne.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets {

namespace {

// Everything below is laid out in a 100 x 168 design box over the picture area.
constexpr qreal kDesignHeight = 168;

const QColor kGold(0xe8bf3a);
const QColor kStone(0xb9b0a2);

// Swords and wands are long things to hold, cups and pentacles small ones.
qreal symbolSize(Suit suit)
{
    return suit == Suit::Swords ? 48 : suit == Suit::Wands ? 54 : 30;
}

// Cups and pentacles are held upright; a sword or wand leans out a little.
qreal symbolTilt(Suit suit, qreal outward)
{
    return suit == Suit::Swords || suit == Suit::Wands ? outward : 0;
}

void drawGround(QPainter &painter, qreal top, const CardStyle &style)
{
    QPainterPath ground;
    ground.moveTo(-2, top + 4);
    ground.quadTo(50, top - 4, 102, top + 4);
    ground.lineTo(102, kDesignHeight + 2);
    ground.lineTo(-2, kDesignHeight + 2);
    ground.closeSubpath();
    fillOutlined(painter, ground,
                 linearShade(QPointF(0, top), QPointF(0, kDesignHeight),
                             style.panelBottom.darker(112), style.panelBottom.darker(135)),
                 style.panelBottom.darker(170), 1);
}

void drawKing(QPainter &painter, Suit suit, const CardStyle &style)
{
    drawGround(painter, 152, style);
    const Body body = seatedBody(QPointF(50, 113), 1.27);
    drawThrone(painter, body, ThroneBack::Square, kStone, style.frame);

    Look look;
    look.robe = style.bannerFill;
    look.trim = kGold;
    look.cloak = style.bannerFill.darker(150);
    look.hair = QColor(0x8a7460);
    look.beard = true;
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::KingCrown, style.bannerFill);

    const QPointF hand = body.map(QPointF(-24, -27));
    drawHeldSymbol(painter, suit, hand, symbolSize(suit), symbolTilt(suit, -8), style);
    drawArm(painter, body, Side::Left, hand, look);
    drawArm(painter, body, Side::Right, body.map(QPointF(23, -21)), look);
}

void drawQueen(QPainter &painter, Suit suit, const CardStyle &style)
{
    drawGround(painter, 152, style);
    const Body body = seatedBody(QPointF(50, 113), 1.27);
    drawThrone(painter, body, ThroneBack::Arched, kStone, style.frame);

    Look look;
    look.robe = mixColours(style.bannerFill, Qt::white, 0.35);
    look.trim = kGold;
    look.cloak = style.bannerFill;
    look.hair = QColor(0xb0702a);
    look.hairStyle = Hair::Long;
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::QueenCrown, style.bannerFill);

    const QPointF hand = body.map(QPointF(24, -27));
    drawHeldSymbol(painter, suit, hand, symbolSize(suit), symbolTilt(suit, 8), style);
    drawArm(painter, body, Side::Right, hand, look);
    drawArm(painter, body, Side::Left, body.map(QPointF(-5, -4)), look, Elbow::Out);
}

HorseLook horseLook(Suit suit, const CardStyle &style)
{
    // Each suit keeps its own horse: white, bay, grey and chestnut.
    HorseLook horse{QColor(0xf2f0ea), QColor(0xb8b0a0), style.frame, style.bannerFill};
    switch (suit) {
    case Suit::Cups:
        break;
    case Suit::Pentacles:
        horse.coat = QColor(0x6a4428);
        horse.mane = QColor(0x2a1a10);
        break;
    case Suit::Swords:
        horse.coat = QColor(0xb8bcc4);
        horse.mane = QColor(0x6a6e78);
        break;
    case Suit::Wands:
        horse.coat = QColor(0xb8683a);
        horse.mane = QColor(0x6a3010);
        break;
    }
    return horse;
}

void drawKnight(QPainter &painter, Suit suit, const CardStyle &style)
{
    drawGround(painter, 146, style);
    const Horse horse = drawHorse(painter, QPointF(56, 158), 1.0, horseLook(suit, style));
    const Body body = ridingBody(horse.saddle, 1.0);

    Look look;
    look.robe = style.bannerFill;
    look.trim = kGold;
    look.cloak = mixColours(style.bannerFill, Qt::white, 0.3);
    look.legs = QColor(0xa8aeb8);
    look.hair = QColor(0x6a4a2a);
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::Helmet, style.bannerFill);

    const QPointF reinHand = body.map(QPointF(0, -8));
    strokeLine(painter, reinHand, horse.bit, QColor(0x5a3418), 1.2);
    const QPointF hand = body.map(QPointF(-25, -32));
    drawHeldSymbol(painter, suit, hand, symbolSize(suit), symbolTilt(suit, -14), style);
    drawArm(painter, body, Side::Right, reinHand, look);
    drawArm(painter, body, Side::Left, hand, look);
}

void drawPage(QPainter &painter, Suit suit, const CardStyle &style)
{
    drawGround(painter, 150, style);
    const Body body = standingBody(QPointF(52, 160), 120);

    Look look;
    look.robe = style.bannerFill;
    look.trim = kGold;
    look.garment = Garment::Tunic;
    look.legs = style.frame.darker(115);
    look.hair = QColor(0x9a6a34);
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::PageCap, mixColours(style.bannerFill, Qt::white, 0.25));

    const QPointF hand = body.map(QPointF(-22, -68));
    drawHeldSymbol(painter, suit, hand, symbolSize(suit), symbolTilt(suit, -6), style);
    drawArm(painter, body, Side::Left, hand, look);
    drawArm(painter, body, Side::Right, body.map(QPointF(11, -52)), look);
}

} // namespace

void drawCourtFigure(QPainter &painter, const CardIdentity &card, const QRectF &area,
                     const CardStyle &style)
{
    const DesignBox box(painter, area, QSizeF(100, kDesignHeight));
    switch (card.rank) {
    case kPage:
        drawPage(painter, card.suit, style);
        break;
    case kKnight:
        drawKnight(painter, card.suit, style);
        break;
    case kQueen:
        drawQueen(painter, card.suit, style);
        break;
    case kKing:
        drawKing(painter, card.suit, style);
        break;
    default:
        break;
    }
}

} // namespace drawassets
