#pragma once

#include <QPainterPath>
#include <QRectF>

namespace drawassets {

// The four characters of the legend 天下太平 ("peace under heaven") as old
// charm coins carry it, each a path of strokes to be drawn with a round pen,
// fitted into its own square box. Character 0 is 天, 1 下, 2 太, 3 平, the
// order in which the legend is read: top, bottom, right, left of the hole.
inline constexpr int kLegendLength = 4;

QPainterPath legendCharacter(int index, const QRectF &box);

} // namespace drawassets
