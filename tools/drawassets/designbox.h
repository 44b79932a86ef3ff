#pragma once

#include <QRectF>
#include <QSizeF>

class QPainter;

namespace drawassets {

// Lets a picture be drawn in fixed design units (say 100 x 140) whatever the
// size of the area it lands in: the units are scaled evenly and centred.
// The painter's state is restored when the box goes out of scope.
class DesignBox
{
public:
    DesignBox(QPainter &painter, const QRectF &target, const QSizeF &design);
    ~DesignBox();
    DesignBox(const DesignBox &) = delete;
    DesignBox &operator=(const DesignBox &) = delete;

private:
    QPainter &m_painter;
};

} // namespace drawassets
