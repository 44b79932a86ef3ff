#pragma once

#include "caststate.h"
#include "papertext.h"

#include <QImage>
#include <QList>
#include <QStringList>

class QPagedPaintDevice;
class QPainter;

// The kinds of block a printed reading is made of. Lengths are in the
// device's pixels; each piece spans the width of the page's writing area.
namespace paperpieces {

// The device's pixels in a point and in a millimetre.
struct Units
{
    double perPoint;
    [[nodiscard]] double points(double value) const { return value * perPoint; }
    [[nodiscard]] double mm(double value) const { return value * perPoint * 72 / 25.4; }
};
[[nodiscard]] Units unitsOf(const QPagedPaintDevice &device);

class Piece
{
public:
    virtual ~Piece() = default;
    [[nodiscard]] virtual QList<double> rowHeights() const = 0;
    // Paints rows [first, end), the first one's top at `top`.
    virtual void paintRows(QPainter &painter, double top, int first, int end) const = 0;

    double spaceBefore = 0;
};

// Lines of text; a page may end between any two of them. With a rule below,
// a thin line closes the piece, as under a page's heading.
class TextPiece final : public Piece
{
public:
    TextPiece(PaperText text, double spaceBefore, bool ruleBelow, const Units &units);
    [[nodiscard]] QList<double> rowHeights() const override;
    void paintRows(QPainter &painter, double top, int first, int end) const override;

private:
    PaperText m_text;
    bool m_ruleBelow;
    double m_ruleSpace;
    double m_ruleWidth;
};

// The six lines as the transcript words them ("Line 6: ..." at the top),
// each beside its line in the cast figure, and the figure the changing lines
// lead to beside that, each figure with its hexagram's number below it.
class FigurePiece final : public Piece
{
public:
    struct Figures
    {
        CastLines values;
        QStringList lineTexts; // line 1 first
        int castNumber;
        int changedNumber; // 0 when no line changes: one figure then
    };
    FigurePiece(const Figures &figures, double spaceBefore, const QPagedPaintDevice &device);
    [[nodiscard]] QList<double> rowHeights() const override;
    void paintRows(QPainter &painter, double top, int first, int end) const override;

private:
    // The line below a figure that holds its number, in points.
    [[nodiscard]] double numberHeight() const;

    Figures m_figures;
    Units m_units;
    QFont m_lineFont;
    QFont m_numberFont;
    double m_textWidth = 0;
    double m_overhang = 0; // above the top bar
};

// A card's picture, with its name and meanings beside it.
class CardPiece final : public Piece
{
public:
    // The width, in millimetres, that the picture is printed at: a card's
    // large picture comes out at about 225 pixels to the inch, sharp on paper.
    static constexpr double kPictureWidthMm = 32;

    CardPiece(QImage picture, PaperText text, double spaceBefore, const Units &units);
    [[nodiscard]] QList<double> rowHeights() const override;
    void paintRows(QPainter &painter, double top, int first, int end) const override;

    // The column left of the text: the picture and the gutter after it.
    [[nodiscard]] static double textIndent(const Units &units);

private:
    QImage m_picture;
    PaperText m_text;
    Units m_units;
};

} // namespace paperpieces
