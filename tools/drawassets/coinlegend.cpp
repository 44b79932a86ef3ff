#include "coinlegend.h"

namespace drawassets {

namespace {

// Each character is designed on a 10 x 10 grid, y pointing down, and scaled
// into its box.
class Grid
{
public:
    explicit Grid(const QRectF &box) : m_box(box) {}
    QPointF operator()(qreal x, qreal y) const
    {
        return {m_box.left() + x * m_box.width() / 10, m_box.top() + y * m_box.height() / 10};
    }

private:
    QRectF m_box;
};

void line(QPainterPath &path, const Grid &at, qreal x1, qreal y1, qreal x2, qreal y2)
{
    path.moveTo(at(x1, y1));
    path.lineTo(at(x2, y2));
}

// 大 without its horizontal: the stroke that falls from the top to the lower
// left, and the one that sweeps out from its middle to the lower right.
void fallingStrokes(QPainterPath &path, const Grid &at, qreal top, qreal branch)
{
    path.moveTo(at(5, top));
    path.lineTo(at(5, branch));
    path.quadTo(at(4.6, 7.4), at(1.2, 9.3));
    path.moveTo(at(5.2, branch + 0.5));
    path.quadTo(at(6.4, 7.8), at(9, 9.3));
}

QPainterPath tian(const Grid &at) // 天
{
    QPainterPath path;
    line(path, at, 2.2, 1.6, 7.8, 1.6); // the short upper horizontal
    line(path, at, 0.9, 4.3, 9.1, 4.3); // the long lower one
    fallingStrokes(path, at, 1.6, 4.8);
    return path;
}

QPainterPath xia(const Grid &at) // 下
{
    QPainterPath path;
    line(path, at, 0.8, 1.6, 9.2, 1.6);
    line(path, at, 4.5, 1.6, 4.5, 9.4);
    line(path, at, 5.6, 4.2, 7.3, 6.0); // the dot, falling to the right
    return path;
}

QPainterPath tai(const Grid &at) // 太
{
    // The legs part at once and spread wide, so the dot between them keeps
    // clear of both even on the smallest coin.
    QPainterPath path;
    line(path, at, 0.9, 3.2, 9.1, 3.2);
    path.moveTo(at(5, 0.4));
    path.lineTo(at(5, 3.6));
    path.quadTo(at(4.3, 5.8), at(0.5, 9.5));
    path.moveTo(at(5.3, 4.1));
    path.quadTo(at(6.5, 6.3), at(9.6, 9.5));
    line(path, at, 4.6, 7.7, 5.6, 9.3); // the dot between the legs
    return path;
}

QPainterPath ping(const Grid &at) // 平
{
    QPainterPath path;
    line(path, at, 1.5, 1.5, 8.5, 1.5);
    line(path, at, 2.9, 3.0, 3.8, 4.6); // the two dots lean towards each other
    line(path, at, 7.1, 3.0, 6.2, 4.6);
    line(path, at, 0.7, 6.0, 9.3, 6.0);
    line(path, at, 5, 1.5, 5, 9.6);
    return path;
}

} // namespace

QPainterPath legendCharacter(int index, const QRectF &box)
{
    const Grid at(box);
    switch (index) {
    case 0:
        return tian(at);
    case 1:
        return xia(at);
    case 2:
        return tai(at);
    case 3:
        return ping(at);
    default:
        return {};
    }
}

} // namespace drawassets
