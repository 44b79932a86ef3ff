/*
 * Measures and paints the three kinds of printed block: text with an optional rule below it, the
 * cast and changed figures beside the line texts with their numbers, and a card's picture with its
 * text. Each piece reports its row heights, which decide where pages end, and later paints the
 * rows it is given at a given top. The figure and card pieces are each one row, so they are
 * painted whole or not at all. Points and millimetres become device pixels through Units, which is
 * derived from the device's vertical logical DPI.
 */
#include "paperpieces.h"

#include "hexagramfigure.h"
#include "paperstyle.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace paperpieces {

namespace {

// The figures' measures, in points.
constexpr double kFigureWidth = 78;
constexpr double kFigureHeight = 84;
constexpr double kFigureGutter = 26; // between the lines' texts and the first figure
constexpr double kArrowWidth = 40;   // between the two figures
constexpr double kNumberGap = 6;     // between a figure and its number

void drawArrow(QPainter &painter, const QPointF &from, const QPointF &to, double size,
               const QColor &ink)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is a fifth of the head size wide. The two head strokes run back from the tip at a
    // 0.6 slope, which forms a right-pointing chevron when `from` lies left of `to`.
    painter.setPen(QPen(ink, size / 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(from, to);
    painter.drawLine(to, to + QPointF(-size, -size * 0.6));
    painter.drawLine(to, to + QPointF(-size, size * 0.6));
    painter.restore();
}

} // namespace

double FigurePiece::numberHeight() const
{
    // This is in points: the 11-point number font gives 14.3.
    return m_numberFont.pointSizeF() * 1.3;
}

Units unitsOf(const QPagedPaintDevice &device)
{
    // There are 72 points to an inch, so at 300 DPI perPoint is about 4.17 pixels.
    return {device.logicalDpiY() / 72.0};
}

TextPiece::TextPiece(PaperText text, double spaceBefore, bool ruleBelow, const Units &units)
    : m_text(std::move(text)), m_ruleBelow(ruleBelow), m_ruleSpace(units.points(8)),
      m_ruleWidth(units.points(0.75))
{
    this->spaceBefore = spaceBefore;
}

QList<double> TextPiece::rowHeights() const
{
    QList<double> heights = m_text.rowHeights();
    // The rule's space is added to the last row, so a page can never separate the rule from the
    // last line of text.
    if (m_ruleBelow && !heights.isEmpty())
        heights.last() += m_ruleSpace;
    return heights;
}

void TextPiece::paintRows(QPainter &painter, double top, int first, int end) const
{
    m_text.paintRows(painter, QPointF(0, top), first, end);
    const QList<double> heights = rowHeights();
    // The rule is drawn only on the page that paints the piece's last row.
    if (!m_ruleBelow || end != heights.size())
        return;
    double bottom = top;
    for (int row = first; row < end; ++row)
        bottom += heights[row];
    // The bottom includes the rule's space. The line is centred half its width above it, so the
    // whole stroke stays inside the row.
    const double y = bottom - m_ruleWidth / 2;
    painter.save();
    painter.setPen(QPen(paperstyle::kRule, m_ruleWidth));
    painter.drawLine(QPointF(0, y), QPointF(painter.device()->width(), y));
    painter.restore();
}

FigurePiece::FigurePiece(const Figures &figures, double spaceBefore,
                         const QPagedPaintDevice &device)
    : m_figures(figures), m_units(unitsOf(device)), m_lineFont(paperstyle::linesFont()),
      m_numberFont(paperstyle::figureNumberFont())
{
    this->spaceBefore = spaceBefore;
    const QFontMetricsF metrics(m_lineFont, &device);
    for (const QString &text : m_figures.lineTexts)
        m_textWidth = std::max(m_textWidth, metrics.horizontalAdvance(text));
    // The top line's text and its changing mark reach above the bar they
    // go with; the block starts where they do.
    const double thickness =
        hexagramfigure::lineArea(QRectF(0, 0, 1, m_units.points(kFigureHeight)), 6).height();
    // The overhang is half the larger of two values: text height minus bar thickness, or bar
    // thickness. For example, a 40 px text height and a 16 px bar give max(24, 16) / 2 = 12 px.
    m_overhang = std::max(metrics.height() - thickness, thickness) / 2;
}

QList<double> FigurePiece::rowHeights() const
{
    // numberHeight() is already in points, so it is added before the conversion to pixels.
    return {m_overhang + m_units.points(kFigureHeight + kNumberGap + numberHeight())};
}

void FigurePiece::paintRows(QPainter &painter, double top, int first, int end) const
{
    // The piece is a single row, so only a call that includes row 0 paints anything.
    if (first > 0 || end < 1)
        return;
    const Units &u = m_units;
    // The cast figure starts right of the widest line text plus the gutter, and below the
    // overhang.
    const QRectF castArea(m_textWidth + u.points(kFigureGutter), top + m_overhang,
                          u.points(kFigureWidth), u.points(kFigureHeight));
    painter.save();
    painter.setFont(m_lineFont);
    painter.setPen(paperstyle::kInk);
    for (int line = 1; line <= m_figures.lineTexts.size() && line <= kLineCount; ++line) {
        const QRectF bar = hexagramfigure::lineArea(castArea, line);
        const QRectF row(0, bar.center().y() - u.points(10), m_textWidth + 1, u.points(20));
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, m_figures.lineTexts[line - 1]);
    }
    hexagramfigure::draw(painter, castArea, m_figures.values, hexagramfigure::Figure::Cast,
                         paperstyle::kInk);

    const double numberTop = castArea.bottom() + u.points(kNumberGap);
    const double numberHeight = u.points(this->numberHeight());
    painter.setFont(m_numberFont);
    painter.setPen(paperstyle::kHeading);
    const auto drawNumber = [&](const QRectF &figure, int number) {
        painter.drawText(QRectF(figure.left(), numberTop, figure.width(), numberHeight),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(number));
    };
    drawNumber(castArea, m_figures.castNumber);
    // A changedNumber of 0 means no line changes, so only the cast figure and its number are
    // drawn.
    if (m_figures.changedNumber) {
        // The changed figure is shifted right by one figure width plus the arrow's width. The
        // arrow spans that gap less 10 points at each end.
        const QRectF changedArea = castArea.translated(castArea.width() + u.points(kArrowWidth), 0);
        const double middle = castArea.center().y();
        drawArrow(painter, QPointF(castArea.right() + u.points(10), middle),
                  QPointF(changedArea.left() - u.points(10), middle), u.points(6),
                  paperstyle::kQuiet);
        hexagramfigure::draw(painter, changedArea, m_figures.values,
                             hexagramfigure::Figure::Changed, paperstyle::kInk);
        drawNumber(changedArea, m_figures.changedNumber);
    }
    painter.restore();
}

CardPiece::CardPiece(QImage picture, PaperText text, double spaceBefore, const Units &units)
    : m_picture(std::move(picture)), m_text(std::move(text)), m_units(units)
{
    this->spaceBefore = spaceBefore;
}

double CardPiece::textIndent(const Units &units)
{
    // The indent is the 32 mm picture width plus a 16-point gutter.
    return units.mm(kPictureWidthMm) + units.points(16);
}

QList<double> CardPiece::rowHeights() const
{
    const double width = m_units.mm(kPictureWidthMm);
    // The picture keeps its image's aspect ratio. A null picture takes no height, so the row is
    // then as tall as the text.
    const double pictureHeight =
        m_picture.isNull() ? 0 : width * m_picture.height() / m_picture.width();
    return {std::max(pictureHeight, m_text.height())};
}

void CardPiece::paintRows(QPainter &painter, double top, int first, int end) const
{
    if (first > 0 || end < 1)
        return;
    if (!m_picture.isNull()) {
        const double width = m_units.mm(kPictureWidthMm);
        const QRectF area(0, top, width, width * m_picture.height() / m_picture.width());
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(area, m_picture);
        painter.setPen(QPen(paperstyle::kRule, m_units.points(0.5)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area);
        painter.restore();
    }
    // All text rows are drawn together because the card is one row. The text starts at textIndent
    // even when there is no picture.
    m_text.paintRows(painter, QPointF(textIndent(m_units), top), 0, m_text.rowHeights().size());
}

} // namespace paperpieces
