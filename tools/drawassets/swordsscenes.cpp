#include "numberscenes.h"

#include <QPainter>

// The Ace to the Ten of Swords, each in its traditional scene.
namespace drawassets {

bool drawSwordsScene(QPainter &painter, int rank, const QRectF &area, const CardStyle &style)
{
    Q_UNUSED(painter);
    Q_UNUSED(rank);
    Q_UNUSED(area);
    Q_UNUSED(style);
    return false;
}

} // namespace drawassets
