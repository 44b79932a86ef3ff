#pragma once

#include <QPainter>
#include <QPointF>

namespace drawassets {

// What the scenes of the Cups share, in the 100 x 168 design box they are
// drawn in.
namespace cups {

inline constexpr qreal kDesignHeight = 168;

// Lets a prop be drawn in its own units: the origin moved to `origin`, one
// unit made `unit` long, and the drawing mirrored left to right when asked.
// The painter's state comes back when the scope ends.
class PropUnits
{
public:
    PropUnits(QPainter &painter, QPointF origin, qreal unit, bool mirrored = false)
        : m_painter(painter)
    {
        m_painter.save();
        m_painter.translate(origin);
        m_painter.scale(mirrored ? -unit : unit, unit);
    }
    ~PropUnits() { m_painter.restore(); }
    PropUnits(const PropUnits &) = delete;
    PropUnits &operator=(const PropUnits &) = delete;

private:
    QPainter &m_painter;
};

} // namespace cups

} // namespace drawassets
