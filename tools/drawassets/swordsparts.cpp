#include "swordsparts.h"

#include "cardstyle.h"
#include "painthelpers.h"
#include "suitsymbols.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets::swords {

namespace {

// From the middle of the grip to the point, as a share of the size: the
// sword's square is 1.2 sizes tall and its grip sits near the foot.
constexpr qreal kGripToPoint = 0.988;

} // namespace

void drawSwordAt(QPainter &painter, QPointF grip, qreal size, qreal tilt, const CardStyle &style,
                 SwordCut cut)
{
    painter.save();
    painter.translate(grip);
    painter.rotate(tilt);
    drawSword(painter, QRectF(-0.6 * size, -size, 1.2 * size, 1.2 * size), style.symbolMain,
              style.symbolLight, style.symbolAccent, style.ink, kSwordLine, cut);
    painter.restore();
}

void drawPlantedSword(QPainter &painter, QPointF entry, qreal size, qreal lean, qreal sunk,
                      const CardStyle &style, SwordCut cut)
{
    painter.save();
    painter.translate(entry);
    // Whatever of the blade lies below the ground stays out of sight.
    painter.setClipRect(QRectF(-size, -2 * size, 2 * size, 2 * size + 0.4), Qt::IntersectClip);
    painter.rotate(180 + lean);
    drawSwordAt(painter, QPointF(0, kGripToPoint * size - sunk), size, 0, style, cut);
    painter.restore();
}

void drawLyingSword(QPainter &painter, QPointF grip, qreal size, qreal heading, qreal flatten,
                    const CardStyle &style, SwordCut cut)
{
    painter.save();
    painter.translate(grip);
    painter.scale(1, flatten);
    drawSwordAt(painter, QPointF(0, 0), size, heading, style, cut);
    painter.restore();
}

void fillDawnSky(QPainter &painter, qreal light, qreal horizon, const QColor &dawn)
{
    QLinearGradient sky(QPointF(0, 0), QPointF(0, horizon));
    sky.setColorAt(0, QColor(0x08090c));
    sky.setColorAt(light / horizon, QColor(0x1a1c24));
    sky.setColorAt(1, dawn);
    QPainterPath area;
    area.addRoundedRect(QRectF(-2, -2, kDesignWidth + 4, kDesignHeight + 4), 2, 2);
    fillOutlined(painter, area, sky, Qt::transparent, 0);
}

} // namespace drawassets::swords
