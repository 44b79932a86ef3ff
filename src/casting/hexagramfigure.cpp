/*
 * Paints hexagram figures with QPainter. lineArea splits the area into six equal bars with gaps
 * between them, and isSolid decides whether a line is whole or broken in the chosen figure. draw
 * fills each cast line and, on the Cast figure only, marks old lines with a circle or a cross.
 */
#include "hexagramfigure.h"

#include <QPainter>

namespace hexagramfigure {

namespace {

// A gap between two lines is this part of a line's thickness.
constexpr double kGapPerThickness = 0.9;
// The opening in the middle of a yin line, as a part of the figure's width.
constexpr double kOpening = 0.2;

// The circle's radius is 0.85 of the bar height, so it stands out beyond the bar. Its white fill
// covers the bar underneath.
void drawCircle(QPainter &painter, const QRectF &bar, const QColor &ink)
{
    const double radius = bar.height() * 0.85;
    const QPointF centre = bar.center();
    painter.setPen(QPen(ink, bar.height() * 0.3));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
}

void drawCross(QPainter &painter, const QRectF &bar, const QColor &ink)
{
    const double half = bar.height() * 0.75;
    const QPointF centre = bar.center();
    painter.setPen(QPen(ink, bar.height() * 0.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
    painter.drawLine(centre + QPointF(-half, half), centre + QPointF(half, -half));
}

} // namespace

bool isSolid(LineValue value, Figure figure)
{
    const bool yang = value == line::YoungYang || value == line::OldYang;
    // && binds tighter than ?:, so only a changing line in the Changed figure is flipped. For
    // example, OldYin is solid in Changed and broken in Cast, while YoungYang is solid in both.
    return figure == Figure::Changed && line::isChanging(value) ? !yang : yang;
}

QRectF lineArea(const QRectF &area, int line)
{
    const double thickness = area.height() / (kLineCount + (kLineCount - 1) * kGapPerThickness);
    const double pitch = thickness * (1 + kGapPerThickness);
    return {area.left(), area.top() + (kLineCount - line) * pitch, area.width(), thickness};
}

void draw(QPainter &painter, const QRectF &area, const CastLines &values, Figure figure,
          const QColor &ink)
{
    // save and restore give the caller back its own pen, brush and antialiasing setting.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int line = 1; line <= kLineCount; ++line) {
        const LineValue value = values[line - 1];
        // Lines not cast yet are left blank, so a partial cast shows only the lines tossed so far.
        if (value == line::NotCast)
            continue;
        const QRectF bar = lineArea(area, line);
        if (isSolid(value, figure)) {
            painter.fillRect(bar, ink);
        } else {
            // For a width of 100, each half is 40 long and the opening between them is 20.
            const double half = bar.width() * (1 - kOpening) / 2;
            painter.fillRect(QRectF(bar.left(), bar.top(), half, bar.height()), ink);
            painter.fillRect(QRectF(bar.right() - half, bar.top(), half, bar.height()), ink);
        }
        if (figure == Figure::Cast && value == line::OldYang)
            drawCircle(painter, bar, ink);
        else if (figure == Figure::Cast && value == line::OldYin)
            drawCross(painter, bar, ink);
    }
    painter.restore();
}

} // namespace hexagramfigure
