#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
class QPointF;
class QTextLayout;

// Text set for paper in a column of a given width: pieces one below the
// other, each in its own font and colour, wrapped between words. Its rows
// are its lines, so that a page can end between any two of them.
class PaperText
{
public:
    struct Style
    {
        QFont font;
        QColor colour = Qt::black;
        double spaceBefore = 0; // in points, above the piece's first line
        // The lead-in (such as "Upright:") set in the bold of the font.
        bool boldLeadIn = false;
    };

    // Lengths are in the device's pixels; fonts are sized for its resolution.
    PaperText(QPaintDevice *device, double width);
    ~PaperText();
    PaperText(PaperText &&) noexcept;
    PaperText &operator=(PaperText &&) noexcept;

    // Adds a piece below the others; a line feed in the text starts a new line.
    void add(const QString &text, const Style &style);

    [[nodiscard]] QList<double> rowHeights() const;
    [[nodiscard]] double height() const;
    // Draws rows [first, end), the first one's top at `topLeft`.
    void paintRows(QPainter &painter, const QPointF &topLeft, int first, int end) const;

private:
    struct Row
    {
        int piece;
        int line;
        double height;
        double lineTop; // where the line starts below the row's top
    };
    struct Piece
    {
        std::unique_ptr<QTextLayout> layout;
        QColor colour;
    };

    QPaintDevice *m_device;
    double m_width;
    std::vector<Piece> m_pieces;
    QList<Row> m_rows;
};
