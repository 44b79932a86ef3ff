#pragma once

#include <QList>

// Where the blocks of a document fall on its pages. A block is a stack of
// rows (the lines of a paragraph, or one row for a figure or a picture); a
// page may end only between rows, never inside one.
namespace paperpages {

struct Block
{
    double spaceBefore = 0; // dropped at the top of a page
    QList<double> rowHeights;
};

// The rows [firstRow, endRow) of a block, set on a page with the first row's
// top at `top` (0 is the top of the page's writing area).
struct Placement
{
    int block;
    int page; // from 0
    double top;
    int firstRow;
    int endRow;
};

// Lays the blocks out one below the other, pages `pageHeight` tall. A block
// that does not fit below what is on the page starts the next page; only a
// block taller than a whole page is divided, between its rows, as many rows
// to a page as fit (a single row taller than a page gets a page of its
// own). Placements come in document order.
[[nodiscard]] QList<Placement> paginate(const QList<Block> &blocks, double pageHeight);

// The number of pages the placements fill.
[[nodiscard]] int pageCount(const QList<Placement> &placements);

} // namespace paperpages
