#include "numberscenes.h"

#include "cupsparts.h"
#include "designbox.h"

#include <QPainter>

#include <array>

// The Ace to the Ten of Cups, each in its traditional scene.
namespace drawassets {

bool drawCupsScene(QPainter &painter, int rank, const QRectF &area, const CardStyle &style)
{
    static constexpr std::array<cups::Scene, 10> kScenes = {
        cups::aceOfCups, cups::twoOfCups,   cups::threeOfCups, cups::fourOfCups, cups::fiveOfCups,
        cups::sixOfCups, cups::sevenOfCups, cups::eightOfCups, cups::nineOfCups, cups::tenOfCups,
    };
    if (rank < 1 || rank > static_cast<int>(kScenes.size()))
        return false;
    const DesignBox box(painter, area, QSizeF(100, cups::kDesignHeight));
    // Skies and fields run out to the inner rule, never over it.
    painter.setClipRect(QRectF(-1.5, -1.5, 103, cups::kDesignHeight + 3.5), Qt::IntersectClip);
    kScenes[static_cast<std::size_t>(rank - 1)](painter, style);
    return true;
}

} // namespace drawassets
