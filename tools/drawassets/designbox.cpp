/*
 * Maps design units onto a target rectangle, scaling evenly by the smaller ratio and centring. A
 * 100 x 140 design in a 200 x 200 target gets 200/140, about 1.43. The destructor restores the
 * painter.
 */
#include "designbox.h"

#include <QPainter>

#include <algorithm>

namespace drawassets {

DesignBox::DesignBox(QPainter &painter, const QRectF &target, const QSizeF &design)
    : m_painter(painter)
{
    m_painter.save();
    const qreal scale =
        std::min(target.width() / design.width(), target.height() / design.height());
    m_painter.translate(target.center());
    m_painter.scale(scale, scale);
    m_painter.translate(-design.width() / 2, -design.height() / 2);
}

DesignBox::~DesignBox()
{
    m_painter.restore();
}

} // namespace drawassets
