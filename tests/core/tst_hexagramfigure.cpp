#include "casting/hexagramfigure.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using hexagramfigure::Figure;

Q_DECLARE_METATYPE(Figure)

// The hexagram figures of a printed reading: solid and broken bars, the
// cast figure's changing lines marked, and the changed figure with those
// lines turned into their opposites, drawn plain.
class TestHexagramFigure : public QObject
{
    Q_OBJECT

    static constexpr QSize kSize{120, 132};

    static QImage drawn(const CastLines &values, Figure figure)
    {
        QImage image(kSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        hexagramfigure::draw(painter, QRectF(QPointF(0, 0), kSize), values, figure, Qt::black);
        return image;
    }
    // One line of the figure alone, at line 3.
    static QImage oneLine(LineValue value, Figure figure)
    {
        CastLines values{};
        values[2] = value;
        return drawn(values, figure);
    }
    static bool inkAt(const QImage &image, QPointF point)
    {
        return qGray(image.pixel(point.toPoint())) < 128;
    }
    static QRectF bar(int line)
    {
        return hexagramfigure::lineArea(QRectF(QPointF(0, 0), kSize), line);
    }

private slots:
    void solidOrBroken_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<bool>("solid");
        QTest::newRow("old yin as cast") << 6 << Figure::Cast << false;
        QTest::newRow("old yin changed") << 6 << Figure::Changed << true;
        QTest::newRow("young yang as cast") << 7 << Figure::Cast << true;
        QTest::newRow("young yang changed") << 7 << Figure::Changed << true;
        QTest::newRow("young yin as cast") << 8 << Figure::Cast << false;
        QTest::newRow("young yin changed") << 8 << Figure::Changed << false;
        QTest::newRow("old yang as cast") << 9 << Figure::Cast << true;
        QTest::newRow("old yang changed") << 9 << Figure::Changed << false;
    }
    void solidOrBroken()
    {
        QFETCH(int, value);
        QFETCH(Figure, figure);
        QFETCH(bool, solid);
        QCOMPARE(hexagramfigure::isSolid(LineValue(value), figure), solid);
    }

    // Whether two lines are drawn alike, pixel for pixel.
    void markedOnlyWhereItChanges_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<int>("otherValue");
        QTest::addColumn<Figure>("otherFigure");
        QTest::addColumn<bool>("alike");
        QTest::newRow("a young yang is plain in both figures")
            << 7 << Figure::Cast << 7 << Figure::Changed << true;
        QTest::newRow("a young yin is plain in both figures")
            << 8 << Figure::Cast << 8 << Figure::Changed << true;
        QTest::newRow("an old yang is marked as cast")
            << 9 << Figure::Cast << 7 << Figure::Cast << false;
        QTest::newRow("an old yin is marked as cast")
            << 6 << Figure::Cast << 8 << Figure::Cast << false;
        QTest::newRow("an old yang changes into a plain yin")
            << 9 << Figure::Changed << 8 << Figure::Cast << true;
        QTest::newRow("an old yin changes into a plain yang")
            << 6 << Figure::Changed << 7 << Figure::Cast << true;
    }
    void markedOnlyWhereItChanges()
    {
        QFETCH(int, value);
        QFETCH(Figure, figure);
        QFETCH(int, otherValue);
        QFETCH(Figure, otherFigure);
        QFETCH(bool, alike);
        QCOMPARE(oneLine(LineValue(value), figure) == oneLine(LineValue(otherValue), otherFigure),
                 alike);
    }

    // The old yang's circle is open in the middle of its bar; the old yin's
    // cross meets in the middle of its opening.
    void circleOnOldYangCrossOnOldYin()
    {
        const QPointF middle = bar(3).center();
        QVERIFY(!inkAt(oneLine(line::OldYang, Figure::Cast), middle));
        QVERIFY(inkAt(oneLine(line::YoungYang, Figure::Cast), middle));
        QVERIFY(inkAt(oneLine(line::OldYin, Figure::Cast), middle));
        QVERIFY(!inkAt(oneLine(line::YoungYin, Figure::Cast), middle));
    }

    // 9 8 7 7 6 8 from the bottom: the changed figure reads 0 0 1 1 1 0
    // across the middle of its bars, and every line of both figures has ink
    // at its ends, line 1 at the bottom.
    void wholeFiguresLineByLine()
    {
        const CastLines cast{9, 8, 7, 7, 6, 8};
        const QImage castFigure = drawn(cast, Figure::Cast);
        const QImage changedFigure = drawn(cast, Figure::Changed);
        QString key;
        for (int line = 1; line <= kLineCount; ++line) {
            const QRectF area = bar(line);
            const QPointF leftEnd(area.left() + area.width() * 0.1, area.center().y());
            const QPointF rightEnd(area.right() - area.width() * 0.1, area.center().y());
            for (const QImage *figure : {&castFigure, &changedFigure})
                QVERIFY(inkAt(*figure, leftEnd) && inkAt(*figure, rightEnd));
            key += inkAt(changedFigure, area.center()) ? QLatin1Char('1') : QLatin1Char('0');
        }
        QCOMPARE(key, QStringLiteral("001110"));
        // Between two lines there is paper.
        const QPointF gap(bar(1).center().x(), (bar(1).top() + bar(2).bottom()) / 2);
        QVERIFY(!inkAt(changedFigure, gap));
    }
};

QTEST_MAIN(TestHexagramFigure)
#include "tst_hexagramfigure.moc"
