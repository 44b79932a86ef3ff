/*
 * Picks a Wands scene by rank from a fixed table of ten functions, so rank 1 runs drawAce. Any
 * rank outside 1 to 10 returns false before the painter is touched. Otherwise a DesignBox maps
 * area to the 100 x kDesignHeight units the scenes draw in.
 */
#include "numberscenes.h"

#include "courtparts.h"
#include "designbox.h"
#include "wandsscenes.h"

#include <QPainter>

#include <array>

// The Ace to the Ten of Wands, each in its traditional scene.
namespace drawassets {

bool drawWandsScene(QPainter &painter, int rank, const QRectF &area, const CardStyle &style)
{
    using Scene = void (*)(QPainter &, const CardStyle &);
    static constexpr std::array<Scene, 10> kScenes = {
        wands::drawAce, wands::drawTwo,   wands::drawThree, wands::drawFour, wands::drawFive,
        wands::drawSix, wands::drawSeven, wands::drawEight, wands::drawNine, wands::drawTen};
    if (rank < 1 || rank > static_cast<int>(kScenes.size()))
        return false;
    const DesignBox box(painter, area, QSizeF(100, court::kDesignHeight));
    kScenes[static_cast<std::size_t>(rank - 1)](painter, style);
    return true;
}

} // namespace drawassets
