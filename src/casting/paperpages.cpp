/*
 * Places blocks of stacked row heights on pages, working down each page with a running y and a
 * page counter. Blocks with no rows are skipped and get no placement. For each block, paginate
 * decides whether it moves to a fresh page whole, then uses rowsThatFit to fill the room left and
 * emits one Placement for each run of rows set on one page.
 */
#include "paperpages.h"

#include <numeric>

namespace paperpages {

namespace {

double heightOf(const QList<double> &rows, int first, int end)
{
    return std::accumulate(rows.begin() + first, rows.begin() + end, 0.0);
}

// How many rows from `first` on fit in `room`.
int rowsThatFit(const QList<double> &rows, int first, double room)
{
    // Stops at the first row that would overflow, so it returns 0 when even the first row does not
    // fit.
    int end = first;
    double used = 0;
    while (end < rows.size() && used + rows[end] <= room) {
        used += rows[end];
        ++end;
    }
    return end - first;
}

} // namespace

QList<Placement> paginate(const QList<Block> &blocks, double pageHeight)
{
    QList<Placement> placements;
    int page = 0;
    double y = 0; // the bottom of what is on the page so far
    const auto newPage = [&] {
        ++page;
        y = 0;
    };
    for (int index = 0; index < blocks.size(); ++index) {
        const Block &block = blocks[index];
        const QList<double> &rows = block.rowHeights;
        if (rows.isEmpty())
            continue;
        const double height = heightOf(rows, 0, rows.size());
        const auto spaceAbove = [&] { return y > 0 ? block.spaceBefore : 0.0; };
        // A block that would fit on a fresh page but not below what is already here moves whole. A
        // block taller than a page stays where it is and is split below.
        if (y > 0 && y + spaceAbove() + height > pageHeight && height <= pageHeight)
            newPage();
        int first = 0;
        while (first < rows.size()) {
            // spaceBefore counts only below earlier content, so it is dropped at the top of a
            // page.
            const double top = y + spaceAbove();
            int count = rowsThatFit(rows, first, pageHeight - top);
            // When no row fits, a page that already holds something is closed and the same rows
            // are tried again on the next one. An empty page forces one row, which keeps the loop
            // from running forever.
            if (count == 0) {
                if (y > 0) {
                    newPage();
                    continue;
                }
                count = 1; // a row taller than a page gets a page of its own
            }
            const int end = first + count;
            placements.append({index, page, top, first, end});
            y = top + heightOf(rows, first, end);
            first = end;
            // The rest of a split block continues at the top of the next page.
            if (first < rows.size())
                newPage();
        }
    }
    return placements;
}

int pageCount(const QList<Placement> &placements)
{
    // Placements are appended in page order, so the last one has the highest page number.
    return placements.isEmpty() ? 0 : placements.constLast().page + 1;
}

} // namespace paperpages
