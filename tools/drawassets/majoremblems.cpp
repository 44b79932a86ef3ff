/*
 * Picks the emblem function for a major card's traditional number from a table and runs it inside
 * a 100 x 140 design box fitted to the given area. Numbers outside 0 to 21 draw nothing.
 */
#include "majoremblems.h"

#include "designbox.h"
#include "majoremblemparts.h"

#include <array>

namespace drawassets {

void drawMajorEmblem(QPainter &painter, int majorNumber, const QRectF &area)
{
    using Draw = void (*)(QPainter &);
    // Indexed by the traditional number printed on the card.
    static constexpr std::array<Draw, 22> kEmblems = {
        emblems::drawFool,      emblems::drawMagician, emblems::drawHighPriestess,
        emblems::drawEmpress,   emblems::drawEmperor,  emblems::drawHierophant,
        emblems::drawLovers,    emblems::drawChariot,  emblems::drawStrength,
        emblems::drawHermit,    emblems::drawWheel,    emblems::drawJustice,
        emblems::drawHangedMan, emblems::drawDeath,    emblems::drawTemperance,
        emblems::drawDevil,     emblems::drawTower,    emblems::drawStar,
        emblems::drawMoon,      emblems::drawSun,      emblems::drawJudgement,
        emblems::drawWorld,
    };
    // A bad number returns before the box is made, so the painter is left exactly as it was.
    if (majorNumber < 0 || majorNumber >= int(kEmblems.size()))
        return;
    const DesignBox box(painter, area, QSizeF(100, 140));
    kEmblems[majorNumber](painter);
}

} // namespace drawassets
