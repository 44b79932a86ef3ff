/*
 * Draws a number card's scene. It picks the suit's table of ten scene functions, checks the rank,
 * sets up a design box and a clip, and then calls the scene for that rank. Each scene is handed a
 * painter that already works in design units and is clipped, along with the card style.
 */
#include "numberscenes.h"

#include "courtparts.h"
#include "designbox.h"
#include "suitscenes.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace drawassets {

namespace {

using Scene = void (*)(QPainter &painter, const CardStyle &style);
using SuitScenes = std::array<Scene, 10>;

// Ace to Ten.
constexpr SuitScenes kCups = {cups::drawAce,  cups::drawTwo, cups::drawThree, cups::drawFour,
                              cups::drawFive, cups::drawSix, cups::drawSeven, cups::drawEight,
                              cups::drawNine, cups::drawTen};
constexpr SuitScenes kPentacles = {pentacles::drawAce,   pentacles::drawTwo,   pentacles::drawThree,
                                   pentacles::drawFour,  pentacles::drawFive,  pentacles::drawSix,
                                   pentacles::drawSeven, pentacles::drawEight, pentacles::drawNine,
                                   pentacles::drawTen};
constexpr SuitScenes kSwords = {
    swords::drawAce, swords::drawTwo,   swords::drawThree, swords::drawFour, swords::drawFive,
    swords::drawSix, swords::drawSeven, swords::drawEight, swords::drawNine, swords::drawTen};
constexpr SuitScenes kWands = {wands::drawAce,  wands::drawTwo, wands::drawThree, wands::drawFour,
                               wands::drawFive, wands::drawSix, wands::drawSeven, wands::drawEight,
                               wands::drawNine, wands::drawTen};

const SuitScenes &scenesOf(Suit suit)
{
    switch (suit) {
    case Suit::Cups:
        return kCups;
    case Suit::Pentacles:
        return kPentacles;
    case Suit::Swords:
        return kSwords;
    case Suit::Wands:
        // Wands, and any value not named in the switch, fall through to the Wands table, so a
        // table is always returned.
        break;
    }
    return kWands;
}

} // namespace

void drawNumberScene(QPainter &painter, const CardIdentity &card, const QRectF &area,
                     const CardStyle &style)
{
    const SuitScenes &scenes = scenesOf(card.suit);
    // Rank runs from 1 for the Ace to 10 for the Ten. A rank of 0, or 11 and above, draws nothing
    // and leaves the painter untouched.
    if (card.rank < 1 || card.rank > static_cast<int>(scenes.size()))
        return;
    const DesignBox box(painter, area, QSizeF(100, court::kDesignHeight));
    // Skies and fields run out just past the picture area, never over the
    // frame's inner rule.
    QPainterPath bounds;
    bounds.addRoundedRect(QRectF(-2, -2, 104, court::kDesignHeight + 4), 2, 2);
    // IntersectClip keeps any clip the caller already set, so the scene is bounded by both clips.
    painter.setClipPath(bounds, Qt::IntersectClip);
    // Rank 3 calls index 2, which is the Three.
    scenes[static_cast<std::size_t>(card.rank - 1)](painter, style);
}

} // namespace drawassets
