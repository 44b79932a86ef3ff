/*
 * Turns a reading's transcript paragraphs into printed pages. Sheet maps each paragraph, by its
 * topic, to one or more pieces: text blocks, the line figures, or a card picture beside its text.
 * Each piece carries its space above and its row heights. print passes those heights to
 * paperpages::paginate, with the footer band taken off the page height, then paints each
 * placement's rows at the top it was given. Whenever a placement falls on a later page, print
 * numbers and ends the pages before it. Placements name pieces by their index in the Sheet, so the
 * Sheet must live until painting ends.
 */
#include "readingpaper.h"

#include "paperpages.h"
#include "paperpieces.h"
#include "paperstyle.h"
#include "reading.h"
#include "tarot/cardpictures.h"
#include "widgets/largepictures.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <memory>
#include <vector>

namespace readingpaper {

namespace {

using paperpieces::CardPiece;
using paperpieces::FigurePiece;
using paperpieces::Piece;
using paperpieces::TextPiece;
using paperpieces::Units;
using Paragraph = TranscriptParagraph;
using Topic = TranscriptParagraph::Topic;
using Style = PaperText::Style;

// Space above blocks, in points.
constexpr double kAboveParagraph = 16;
constexpr double kAboveFollowing = 5; // a block that goes on with its paragraph
constexpr double kAboveCard = 12;
constexpr double kFooterHeight = 22; // kept free at the foot of each page for its number

// Title and heading styles use the heading colour. The other styles take the space before a line,
// in points, and whether its lead-in is bold; factStyle always bolds the lead-in.
Style titleStyle()
{
    return {paperstyle::titleFont(), paperstyle::kHeading};
}
Style headingStyle()
{
    return {paperstyle::headingFont(), paperstyle::kHeading};
}
Style subheadingStyle(double spaceBefore = 0)
{
    return {paperstyle::subheadingFont(), paperstyle::kInk, spaceBefore};
}
Style textStyle(double spaceBefore = 0, bool boldLeadIn = false)
{
    return {paperstyle::textFont(), paperstyle::kInk, spaceBefore, boldLeadIn};
}
Style factStyle(double spaceBefore = 0)
{
    return {paperstyle::factsFont(), paperstyle::kInk, spaceBefore, true};
}

// Copies the first kLineCount marks. copy_n reads that many without a check, so Marks must hold at
// least kLineCount values.
CastLines castLinesOf(const Marks &marks)
{
    CastLines lines{};
    std::copy_n(marks.begin(), kLineCount, lines.begin());
    return lines;
}

// The large picture of a card, which stays sharp at the size it is printed;
// the ordinary one where the large one cannot be read.
QImage cardPicture(CardIndex card)
{
    // resourceAt is given the card index plus one, so card 0 asks for resource 1.
    const QString ordinary = cardpictures::resourceAt(card + 1);
    const QImage large(largepictures::fileName(ordinary));
    // A large file that is missing or cannot be read loads as a null QImage, and that selects the
    // ordinary resource.
    return large.isNull() ? QImage(ordinary) : large;
}

// The blocks of a reading, in the order of its paragraphs.
class Sheet
{
public:
    // Units are taken once from the device, so every piece measures on the same scale. The reading
    // and the device are held by reference and must outlive the Sheet.
    Sheet(const Reading &reading, QPagedPaintDevice &device)
        : m_reading(reading), m_device(device), m_units(paperpieces::unitsOf(device))
    {}

    void add(const Paragraph &paragraph)
    {
        // Asker, Judgement and Image share the plain text layout. A Lines paragraph becomes a
        // figure piece, and its heading is never used.
        switch (paragraph.topic) {
        case Topic::Occasion:
            addOccasion(paragraph);
            return;
        case Topic::Lines:
            addFigures(paragraph);
            return;
        case Topic::Hexagram:
            addHexagram(paragraph);
            return;
        case Topic::ChangingLines:
            addChangingLines(paragraph);
            return;
        case Topic::Card:
            addCard(paragraph);
            return;
        case Topic::Asker:
        case Topic::Judgement:
        case Topic::Image:
            addText(paragraph);
            return;
        }
    }

    // print looks up pieces here by a placement's block number, so this order must match the order
    // of the blocks given to paginate.
    [[nodiscard]] const std::vector<std::unique_ptr<Piece>> &pieces() const { return m_pieces; }

private:
    // The block is as wide as the device less the indent, which leaves room for a card's picture
    // beside its text.
    [[nodiscard]] PaperText text(double indent = 0) const
    {
        return PaperText(&m_device, m_device.width() - indent);
    }
    // The space above a block (the top of a page takes it away).
    [[nodiscard]] double above(double points) const { return m_units.points(points); }
    // Every text block goes through here. In the shown code only the occasion asks for a rule
    // below.
    void addText(PaperText lines, double spaceBefore, bool ruleBelow = false)
    {
        m_pieces.push_back(
            std::make_unique<TextPiece>(std::move(lines), spaceBefore, ruleBelow, m_units));
    }

    void addOccasion(const Paragraph &paragraph)
    {
        // The cast time is set as the title, and each method line follows in the quiet colour, 2
        // points apart.
        PaperText lines = text();
        lines.add(paragraph.heading, titleStyle());
        for (const QString &line : paragraph.lines)
            lines.add(line, {paperstyle::factsFont(), paperstyle::kQuiet, 2});
        addText(std::move(lines), above(kAboveParagraph), true);
    }

    void addText(const Paragraph &paragraph)
    {
        PaperText lines = text();
        if (!paragraph.heading.isEmpty())
            lines.add(paragraph.heading, headingStyle());
        // Name and question are labelled; a judgement or an image is verse.
        const bool labelled = paragraph.topic == Topic::Asker;
        bool first = true;
        for (const QString &line : paragraph.lines) {
            // With no heading, the first line sits flush at the top; after a heading or an earlier
            // line it goes 3 points down. The Asker paragraph has no heading, so Name gets 0 and
            // Question gets 3.
            lines.add(line, textStyle(first && paragraph.heading.isEmpty() ? 0 : 3, labelled));
            first = false;
        }
        addText(std::move(lines), above(kAboveParagraph));
    }

    void addFigures(const Paragraph &paragraph)
    {
        // The second figure's number is 0 when no line changes.
        const FigurePiece::Figures figures{
            castLinesOf(m_reading.marks), paragraph.lines, m_reading.cast.parts.number,
            m_reading.hasChangingLines() ? m_reading.changed.parts.number : 0};
        auto piece = std::make_unique<FigurePiece>(figures, above(kAboveParagraph), m_device);
        m_pieces.push_back(std::move(piece));
    }

    void addHexagram(const Paragraph &paragraph)
    {
        PaperText lines = text();
        lines.add(paragraph.heading, headingStyle());
        bool first = true;
        for (const QString &line : paragraph.lines) {
            // The first part sits 4 points under the heading, and each later part 1 point under
            // the one before.
            lines.add(line, factStyle(first ? 4 : 1));
            first = false;
        }
        addText(std::move(lines), above(kAboveParagraph));
    }

    // The heading with the first line; each changing line a block of its
    // own; the hexagram they lead to, with its parts and judgement, one
    // block.
    void addChangingLines(const Paragraph &paragraph)
    {
        // changedAt is -1 when no line changes, so the middle branch below never runs then.
        const qsizetype changedAt = paragraph.changedAt;
        PaperText lines = text();
        lines.add(paragraph.heading, headingStyle());
        // space holds the space above the block being built. Each time a block is closed, it is
        // handed over and the next block's space is set.
        double space = above(kAboveParagraph);
        for (qsizetype index = 0; index < paragraph.lines.size(); ++index) {
            const QString &line = paragraph.lines[index];
            // The "Changes into" line starts the last block as a subheading, kAboveParagraph - 4 =
            // 12 points above it.
            if (index == changedAt) {
                addText(std::move(lines), space);
                lines = text();
                space = above(kAboveParagraph - 4);
                lines.add(line, subheadingStyle());
            } else if (changedAt >= 0 && index > changedAt) {
                // Its parts, then its judgement.
                const bool judgement = index == paragraph.lines.size() - 1;
                // Take lines = [row, row, Changes into, part, part, judgement] with changedAt 2.
                // Index 3 gets factStyle(4), index 4 gets factStyle(1), and index 5, the last,
                // gets textStyle(5).
                lines.add(line,
                          judgement ? textStyle(5) : factStyle(index == changedAt + 1 ? 4 : 1));
            } else {
                // Each changing line after the first closes the block before it and starts its
                // own, 5 points down, so a page may break between changing lines. The first line
                // stays in the heading's block.
                if (index > 0) {
                    addText(std::move(lines), space);
                    lines = text();
                    space = above(kAboveFollowing);
                }
                // Only the first line needs 3 points under the heading; each later line starts a
                // fresh block whose gap is already in space.
                lines.add(line, textStyle(index == 0 ? 3 : 0, true));
            }
        }
        // The last block is closed here. With no changing lines, this is the heading and its
        // single line as one block.
        addText(std::move(lines), space);
    }

    void addCard(const Paragraph &paragraph)
    {
        PaperText lines = text(CardPiece::textIndent(m_units));
        lines.add(paragraph.heading, subheadingStyle());
        bool first = true;
        for (const QString &line : paragraph.lines) {
            lines.add(line, textStyle(first ? 4 : 3, true));
            first = false;
        }
        // A card that follows a card sits 12 points below it. The first card follows other
        // paragraphs and gets 16. Only addCard sets the flag.
        const double space = above(m_lastWasCard ? kAboveCard : kAboveParagraph);
        m_pieces.push_back(std::make_unique<CardPiece>(cardPicture(paragraph.card),
                                                       std::move(lines), space, m_units));
        m_lastWasCard = true;
    }

    const Reading &m_reading;
    QPagedPaintDevice &m_device;
    Units m_units;
    std::vector<std::unique_ptr<Piece>> m_pieces;
    bool m_lastWasCard = false;
};

// Only prints of two or more pages are numbered, as "page / pages" counted from 1, centred at the
// foot of the footer band. save and restore keep the caller's font and pen.
void paintPageNumber(QPainter &painter, int page, int pages, const Units &units)
{
    if (pages < 2)
        return;
    const QPaintDevice &device = *painter.device();
    painter.save();
    painter.setFont(paperstyle::factsFont());
    painter.setPen(paperstyle::kQuiet);
    const double height = units.points(kFooterHeight);
    painter.drawText(QRectF(0, device.height() - height, device.width(), height),
                     Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("%1 / %2").arg(page + 1).arg(pages));
    painter.restore();
}

} // namespace

QMarginsF margins()
{
    return {20, 18, 20, 16};
}

QFont transcriptFont()
{
    return paperstyle::factsFont();
}

int print(const Reading &reading, const QList<TranscriptParagraph> &paragraphs,
          QPagedPaintDevice &device)
{
    QPainter painter;
    // If the device cannot be painted on, 0 is returned before any layout is done.
    if (!painter.begin(&device))
        return 0;
    Sheet sheet(reading, device);
    for (const Paragraph &paragraph : paragraphs)
        sheet.add(paragraph);

    // The whole layout is measured before anything is painted. paginate sees only each piece's
    // space above and its row heights.
    QList<paperpages::Block> blocks;
    for (const std::unique_ptr<Piece> &piece : sheet.pieces())
        blocks.append({piece->spaceBefore, piece->rowHeights()});
    const Units units = paperpieces::unitsOf(device);
    const QList<paperpages::Placement> placements =
        paperpages::paginate(blocks, device.height() - units.points(kFooterHeight));
    const int pages = paperpages::pageCount(placements);

    int page = 0;
    for (const paperpages::Placement &placement : placements) {
        // page only moves forward. Going from page 0 to a placement on page 2 numbers the pages "1
        // / n" and "2 / n" and calls newPage twice.
        while (page < placement.page) {
            paintPageNumber(painter, page, pages, units);
            device.newPage();
            ++page;
        }
        // Only the rows firstRow to endRow are painted, so a block taller than a page is painted
        // in parts by several placements.
        sheet.pieces()[size_t(placement.block)]->paintRows(painter, placement.top,
                                                           placement.firstRow, placement.endRow);
    }
    // The last page is numbered after its blocks. A failing end() also returns 0, even after
    // painting.
    paintPageNumber(painter, page, pages, units);
    return painter.end() ? pages : 0;
}

} // namespace readingpaper
