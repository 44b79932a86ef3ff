/*
 * Checks paperpages::paginate, which lays blocks down pages of a given height; each block is a
 * space above followed by a list of row heights. It returns one placement for each part of a block
 * on a page, holding the page, the top of the first row and a half-open range of rows. pageCount
 * tells how many pages those placements use. The described helper turns placements into text so
 * that a whole row of data compares at once.
 */
#include "casting/paperpages.h"

#include <QTest>

using paperpages::Block;

// The list of blocks is a test data column, so QMetaType must know its type.
Q_DECLARE_METATYPE(QList<Block>)

// Where the blocks of a printed document fall on its pages: whole blocks
// move to the next page, only a block taller than a page is divided, and
// always between its rows.
class TestPaperPages : public QObject
{
    Q_OBJECT

    // "block 1, page 0 at 40: rows 0-2"
    static QStringList described(const QList<paperpages::Placement> &placements)
    {
        // endRow is one past the last row placed, so "rows 0-2" means rows 0 and 1.
        QStringList lines;
        for (const paperpages::Placement &p : placements)
            lines << QStringLiteral("block %1, page %2 at %3: rows %4-%5")
                         .arg(p.block)
                         .arg(p.page)
                         .arg(p.top)
                         .arg(p.firstRow)
                         .arg(p.endRow);
        return lines;
    }

private slots:
    void placesBlocksOnPages_data()
    {
        QTest::addColumn<QList<Block>>("blocks");
        QTest::addColumn<double>("pageHeight");
        QTest::addColumn<QStringList>("placements");
        QTest::addColumn<int>("pages");

        // Block 1 starts at 110 because the first block ends at 100 and the second keeps its 10 of
        // space above. The first block's own space is dropped at the top of the page.
        QTest::newRow("blocks that fit share a page")
            << QList<Block>{{10, {50, 50}}, {10, {30}}} << 200.0
            << QStringList{"block 0, page 0 at 0: rows 0-2", "block 1, page 0 at 110: rows 0-1"}
            << 1;
        // The second block ends at exactly 200, which still fits on the page.
        QTest::newRow("a block filling the page to its foot stays")
            << QList<Block>{{0, {100}}, {20, {40, 40}}} << 200.0
            << QStringList{"block 0, page 0 at 0: rows 0-1", "block 1, page 0 at 120: rows 0-2"}
            << 1;
        // Its space above is not kept at the top of the new page.
        QTest::newRow("a block that does not fit starts the next page whole")
            << QList<Block>{{0, {150}}, {10, {30, 30}}, {10, {20}}} << 200.0
            << QStringList{"block 0, page 0 at 0: rows 0-1", "block 1, page 1 at 0: rows 0-2",
                           "block 2, page 1 at 70: rows 0-1"}
            << 2;
        // On page 0 the divided block puts two rows of 30 after the 40, filling the page to 100,
        // and its last two rows go on to page 1.
        QTest::newRow("a block taller than a page is divided between rows")
            << QList<Block>{{0, {40}}, {0, {30, 30, 30, 30}}} << 100.0
            << QStringList{"block 0, page 0 at 0: rows 0-1", "block 1, page 0 at 40: rows 0-2",
                           "block 1, page 1 at 0: rows 2-4"}
            << 2;
        // Here 90 + 5 + 30 is more than 100, so the block moves whole to page 1. Three of its rows
        // fill 90 there and the fourth goes on to page 2.
        QTest::newRow("a divided block whose first row does not fit starts a page")
            << QList<Block>{{0, {90}}, {5, {30, 30, 30, 30}}} << 100.0
            << QStringList{"block 0, page 0 at 0: rows 0-1", "block 1, page 1 at 0: rows 0-3",
                           "block 1, page 2 at 0: rows 3-4"}
            << 3;
        // The row of 150 is placed although it overruns the page, and the next block begins a page
        // of its own.
        QTest::newRow("a row taller than a page gets a page of its own")
            << QList<Block>{{0, {20}}, {0, {150}}, {10, {10}}} << 100.0
            << QStringList{"block 0, page 0 at 0: rows 0-1", "block 1, page 1 at 0: rows 0-1",
                           "block 2, page 2 at 0: rows 0-1"}
            << 3;
        // The empty block yields no placement and its space of 50 is not added, so block 2 starts
        // at 20 + 10.
        QTest::newRow("an empty block takes no place")
            << QList<Block>{{0, {20}}, {50, {}}, {10, {20}}} << 100.0
            << QStringList{"block 0, page 0 at 0: rows 0-1", "block 2, page 0 at 30: rows 0-1"}
            << 1;
        // No blocks give no placements and a page count of 0.
        QTest::newRow("nothing to print") << QList<Block>{} << 100.0 << QStringList{} << 0;
    }
    void placesBlocksOnPages()
    {
        QFETCH(QList<Block>, blocks);
        QFETCH(double, pageHeight);
        QFETCH(QStringList, placements);
        QFETCH(int, pages);
        const QList<paperpages::Placement> placed = paperpages::paginate(blocks, pageHeight);
        QCOMPARE(described(placed), placements);
        QCOMPARE(paperpages::pageCount(placed), pages);
    }
};

QTEST_GUILESS_MAIN(TestPaperPages)
#include "tst_paperpages.moc"
