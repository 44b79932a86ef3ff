/*
 * Sets text for paper with one QTextLayout per added piece and flattens the lines of all pieces
 * into a single list of rows, between any two of which a page may end. add() wraps each piece to
 * the column width and records, for each line, a row height with extra spacing and where the line
 * sits within that row. paintRows later draws each row's line from its stored layout at a running
 * y, so the layouts are kept, owned through unique_ptr, together with the piece's colour.
 */
#include "papertext.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

namespace {

// Lines a little further apart than the font's own spacing read more easily
// on paper.
constexpr double kLineSpacing = 1.18;

double pixelsPerPoint(const QPaintDevice *device)
{
    return device->logicalDpiY() / 72.0;
}

// The length of the lead-in of a line such as "Upright: ..." or "Line 3: ...":
// a label of at most three words up to its colon; 0 when there is none.
int leadInLength(const QString &line)
{
    static const QRegularExpression leadIn(
        QStringLiteral("^[A-Z][A-Za-z0-9]*( [A-Za-z0-9]+){0,2}:"));
    const QRegularExpressionMatch match = leadIn.match(line);
    return match.hasMatch() ? int(match.capturedLength()) : 0;
}

} // namespace

PaperText::PaperText(QPaintDevice *device, double width) : m_device(device), m_width(width) {}
PaperText::~PaperText() = default;
PaperText::PaperText(PaperText &&) noexcept = default;
PaperText &PaperText::operator=(PaperText &&) noexcept = default;

void PaperText::add(const QString &text, const Style &style)
{
    QString laidOut = text;
    // A line separator breaks the line inside the same paragraph, so the piece stays one layout.
    // The swap is one character for one, so the lead-in length measured on the original text still
    // holds.
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    auto layout = std::make_unique<QTextLayout>(laidOut, style.font, m_device);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    if (style.boldLeadIn) {
        if (const int length = leadInLength(text)) {
            QTextCharFormat bold;
            bold.setFontWeight(QFont::Bold);
            layout->setFormats({{0, length, bold}});
        }
    }
    const int piece = int(m_pieces.size());
    const double space = style.spaceBefore * pixelsPerPoint(m_device);
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(m_width);
        // Every line stays at the origin, because paintRows places each line at its own row's y.
        line.setPosition(QPointF(0, 0)); // each row is drawn at its own place
        const double spacing = line.height() * kLineSpacing;
        // The extra spacing is split evenly above and below the line: a 20 px line gives a 23.6 px
        // row, with the line drawn 1.8 px below the row's top.
        const double lead = (spacing - line.height()) / 2;
        const bool first = line.lineNumber() == 0;
        // The piece's space before goes into the first row only, both into its height and into its
        // lineTop, so it lies above the text. At 300 DPI, 6 points add 25 px.
        m_rows.append(
            {piece, line.lineNumber(), spacing + (first ? space : 0), lead + (first ? space : 0)});
    }
    layout->endLayout();
    m_pieces.push_back({std::move(layout), style.colour});
}

QList<double> PaperText::rowHeights() const
{
    QList<double> heights;
    for (const Row &row : m_rows)
        heights.append(row.height);
    return heights;
}

double PaperText::height() const
{
    double total = 0;
    for (const Row &row : m_rows)
        total += row.height;
    return total;
}

void PaperText::paintRows(QPainter &painter, const QPointF &topLeft, int first, int end) const
{
    painter.save();
    double y = topLeft.y();
    // An `end` past the last row is clamped to the rows that exist.
    for (int index = first; index < end && index < m_rows.size(); ++index) {
        const Row &row = m_rows[index];
        const Piece &piece = m_pieces[size_t(row.piece)];
        painter.setPen(piece.colour);
        piece.layout->lineAt(row.line).draw(&painter, QPointF(topLeft.x(), y + row.lineTop));
        y += row.height;
    }
    painter.restore();
}
