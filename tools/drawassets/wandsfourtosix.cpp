#include "suitscenes.h"
#include "wandsparts.h"

#include "cardstyle.h"
#include "courtscenery.h"
#include "headwear.h"
#include "horse.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"
#include "suitsymbols.h"
#include "wandsfigures.h"
#include "wandsscenery.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace drawassets::wands {

void drawFour(QPainter &painter, const CardStyle &style)
{
    // Four wands planted before a castle carry a garland of flowers and
    // fruit; beyond them two women lift bouquets high in celebration.
    court::drawSky(painter, QColor(0xfdf0b0), QColor(0xf6cf6a), 150);
    court::drawHills(painter, 112, 10, 0.6, QColor(0xb4cc8c));
    drawCastle(painter, QPointF(56, 106), 40, QColor(0xe0d6c4));
    court::drawTree(painter, QPointF(24, 118), 18, 0, QColor(0x6a9a44));
    court::drawTree(painter, QPointF(84, 118), 20, 0, QColor(0x5a8a3a));
    court::drawGround(painter, 120, QColor(0x8cc068));

    Look left;
    left.robe = QColor(0xd8503a);
    left.trim = QColor(0xf2c744);
    left.hair = QColor(0xe0a838);
    left.hairStyle = Hair::Long;
    left.gaze = QPointF(0.5, -0.4);
    Look right = left;
    right.robe = QColor(0x5a7ac8);
    right.hair = QColor(0x6a3a1a);
    right.gaze = QPointF(-0.5, -0.4);
    // Each lifts her bouquet over her head; the other arm hangs by her side.
    const Body first = standingBody(QPointF(41, 140), 46);
    const Body second = standingBody(QPointF(59, 142), 46);
    drawBody(painter, first, left);
    drawBody(painter, second, right);
    for (const auto &[body, look, toward] :
         {std::tuple(first, left, 1.0), std::tuple(second, right, -1.0)}) {
        const QPointF high = body.map(QPointF(toward * 7, -110));
        drawBouquet(painter, high, 10);
        const Side inner = toward > 0 ? Side::Right : Side::Left;
        const Side outer = toward > 0 ? Side::Left : Side::Right;
        drawArm(painter, body, inner, high, look);
        drawArm(painter, body, outer, body.map(QPointF(-toward * 15, -46)), look);
    }

    const qreal wand = 124;
    const qreal xs[] = {14, 32, 68, 86};
    const qreal feet[] = {160, 156, 156, 160};
    QPointF tops[4];
    for (int i = 0; i < 4; ++i) {
        tops[i] = QPointF(xs[i], feet[i] - wand);
        drawStaff(painter, QPointF(xs[i], feet[i]), tops[i], kWandThickness, style);
    }
    drawGarland(painter, tops[0] + QPointF(0, 5), tops[1] + QPointF(0, 5), 8);
    drawGarland(painter, tops[1] + QPointF(0, 5), tops[2] + QPointF(0, 5), 16);
    drawGarland(painter, tops[2] + QPointF(0, 5), tops[3] + QPointF(0, 5), 8);
}

namespace {

// One of the youths at play-fight in the Five: where he stands, how he is
// dressed, where his two hands hold his wand on the card (the wand runs on
// from the lower through the higher) and how much of it is left below them.
struct Sparrer
{
    QPointF feet;
    qreal height;
    qreal gaze; // -1 looks to the viewer's left, 1 to the right
    qreal lean;
    QColor tunic;
    QColor hose;
    QColor hair;
    QPointF lowHand;
    QPointF highHand;
    qreal below;
};

void drawSparrer(QPainter &painter, const Sparrer &youth, const CardStyle &style)
{
    constexpr qreal kWand = 84;
    const qreal facing = youth.gaze < 0 ? -1 : 1;
    Body body = standingBody(youth.feet, youth.height);
    body.leftFoot = QPointF(-9 + 2 * facing, 0);
    body.rightFoot = QPointF(9 + 2 * facing, -0.5);
    body.lean = youth.lean;
    Look look;
    look.robe = youth.tunic;
    look.trim = youth.tunic.darker(140);
    look.garment = Garment::Tunic;
    look.legs = youth.hose;
    look.hair = youth.hair;
    look.gaze = QPointF(youth.gaze, -0.3);
    drawBody(painter, body, look);

    const QPointF along = youth.highHand - youth.lowHand;
    const QPointF unit = along / std::hypot(along.x(), along.y());
    const QPointF foot = youth.lowHand - unit * kWand * youth.below;
    drawStaff(painter, foot, foot + unit * kWand, kWandThickness, style);
    // Each hand takes the grip on its own side, so the arms never cross.
    const bool highOnLeft = youth.highHand.x() < youth.lowHand.x();
    drawArm(painter, body, highOnLeft ? Side::Right : Side::Left, youth.lowHand, look);
    drawArm(painter, body, highOnLeft ? Side::Left : Side::Right, youth.highHand, look);
}

} // namespace

void drawFive(QPainter &painter, const CardStyle &style)
{
    // Five youths, each in his own colours, swing their wands at one
    // another on rough ground: a mock battle more than a real one. The
    // two in front cross theirs below the faces of the three behind.
    court::drawSky(painter, QColor(0xe4eef8), QColor(0xbfd6ee), 150);
    court::drawHills(painter, 118, 8, 3.1, QColor(0xb4c890));
    court::drawGround(painter, 124, QColor(0xb8a070));

    // clang-format off
    const Sparrer youths[] = {
        {{18, 122}, 56, 0.7, 4, QColor(0x3a7ac8), QColor(0x2a3a5a), QColor(0x6a3a1a),
         {26, 79}, {31, 65}, 0.14},
        {{80, 120}, 56, -0.7, -4, QColor(0xe8c040), QColor(0x7a5a2a), QColor(0x2a1a10),
         {87, 84}, {87, 71}, 0.14},
        {{52, 130}, 58, -0.3, 0, QColor(0x4a9a4a), QColor(0x3a4a2a), QColor(0xd8a040),
         {46, 84}, {40, 72}, 0.14},
        {{22, 164}, 72, 0.6, 6, QColor(0xc0402a), QColor(0x5a2a1a), QColor(0x9a6a34),
         {30, 114}, {41, 106}, 0.32},
        {{78, 164}, 72, -0.6, -4, QColor(0x8a4aa8), QColor(0x3a2a4a), QColor(0x3a2414),
         {70, 118}, {59, 109}, 0.32},
    };
    // clang-format on
    for (const Sparrer &youth : youths)
        drawSparrer(painter, youth, style);
}

void drawSix(QPainter &painter, const CardStyle &style)
{
    // The victor rides home on a white horse, a laurel crown on his head and
    // a laurel wreath tied to his wand; the people walking beside him raise
    // five wands more.
    court::drawSky(painter, QColor(0xcfe2f6), QColor(0xf4e6c8), 150);
    court::drawHills(painter, 124, 10, 1.4, QColor(0xb8cc98));
    court::drawGround(painter, 142, QColor(0xa8c47c));

    // The crowd walks beside and behind the horse, each holding up a wand
    // by its foot, the wands fanning out to either side so that the
    // victor's own, taller and crowned with the wreath, stands clear
    // between them.
    const qreal crowdWand = 76;
    const struct
    {
        QPointF head;
        QColor robe;
        QColor hair;
        qreal gaze;
        QPointF hand;
        QPointF aim; // where the wand points
    } walkers[] = {
        {{6, 104}, QColor(0x3a7ac8), QColor(0x6a3a1a), 0.5, {13, 99}, {3, 0}},
        {{21, 98}, QColor(0xe8c040), QColor(0x2a1a10), 0.4, {28, 93}, {12, 0}},
        {{35, 93}, QColor(0xd86a2a), QColor(0x9a6a34), 0.3, {42, 88}, {22, 0}},
        {{74, 104}, QColor(0x4a9a4a), QColor(0xd8a040), -0.3, {82, 97}, {82, 0}},
        {{86, 110}, QColor(0x8a4aa8), QColor(0x3a2414), -0.5, {93.5, 104}, {100, 0}},
    };
    // All of them first, then their wands and arms, so that no one's body
    // hides the hand of the one beside him.
    std::vector<std::pair<Body, Look>> people;
    for (const auto &walker : walkers) {
        const Look look = tunicLook(walker.robe, walker.robe.darker(130), walker.hair,
                                    QPointF(walker.gaze, -0.3));
        people.emplace_back(standingBody(walker.head + QPointF(0, 50), 56), look);
        drawBody(painter, people.back().first, look);
    }
    for (std::size_t i = 0; i < people.size(); ++i) {
        const auto &walker = walkers[i];
        const QPointF up = walker.aim - walker.hand;
        const QPointF unit = up / std::hypot(up.x(), up.y());
        const QPointF foot = walker.hand - unit * 10;
        drawStaff(painter, foot, foot + unit * crowdWand, kWandThickness, style);
        drawArm(painter, people[i].first,
                walker.hand.x() > walker.head.x() ? Side::Right : Side::Left, walker.hand,
                people[i].second);
    }

    const Horse horse =
        drawHorse(painter, QPointF(60, 164), 0.86,
                  {QColor(0xf6f4ee), QColor(0xc8c0b0), QColor(0x3a8a4a), QColor(0xe8bf3a)});
    const Body rider = ridingBody(horse.saddle, 0.86);
    Look look;
    look.robe = QColor(0xc83a2a);
    look.trim = QColor(0xe8bf3a);
    look.legs = QColor(0x8a2a1a);
    look.hair = QColor(0x6a4a2a);
    look.gaze = QPointF(-0.5, 0);
    drawBody(painter, rider, look);
    drawHeadwear(painter, rider, Headwear::Laurel, QColor());
    const QPointF reinHand = rider.map(QPointF(-2, -8));
    strokeLine(painter, reinHand, horse.bit, QColor(0x5a3418), 1.1);
    drawArm(painter, rider, Side::Right, reinHand, look);
    const QPointF wandHand = rider.map(QPointF(-12, -30));
    const QPointF wandFoot(wandHand.x() + 0.5, wandHand.y() + 14);
    const QPointF wandHead(wandHand.x() - 4, 8);
    drawStaff(painter, wandFoot, wandHead, kWandThickness, style);
    drawWreath(painter, wandHead + (wandFoot - wandHead) * 0.12, 9);
    drawArm(painter, rider, Side::Left, wandHand, look);
}

} // namespace drawassets::wands
