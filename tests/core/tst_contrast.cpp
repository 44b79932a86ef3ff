/*
 * Exercises the contrast helpers through Qt data-driven tests. ratio is checked against known
 * values rounded to two decimals, and must give the same result with its arguments swapped.
 * legibleOn must return a colour reaching 4.5:1 on the ground: the text itself when it already
 * passes, otherwise a colour of the same hue moved lighter or darker, stopping short of 4.9:1. A
 * last case pins the choice of white on a ground where neither direction has room.
 */
#include "widgets/contrast.h"

#include <QTest>

class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void ratio_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("expected");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        // Identical colours have equal luminance, so the ratio bottoms out at exactly 1.0.
        QTest::newRow("the same colour") << QColor(64, 64, 0) << QColor(64, 64, 0) << 1.0;
        // The grey that WCAG's own examples give as the lightest to pass on white.
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("olive on a dark window") << QColor(64, 64, 0) << QColor(50, 50, 50) << 1.19;
        QTest::newRow("blue on a dark window") << QColor(0, 0, 255) << QColor(50, 50, 50) << 1.49;
        QTest::newRow("blue on the light window")
            << QColor(0, 0, 255) << QColor(239, 239, 239) << 7.47;
    }
    void ratio()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, expected);
        // Rounding to hundredths lets the rows hold two-decimal figures: a ratio of 4.5418 becomes
        // 454.18, rounds to 454, and compares as 4.54.
        QCOMPARE(std::round(contrast::ratio(a, b) * 100) / 100, expected);
        // The ratio is symmetric, so callers need not know which colour is the lighter.
        QCOMPARE(contrast::ratio(b, a), contrast::ratio(a, b));
    }

    void legibleOn_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<int>("direction"); // 0 kept, 1 lighter, -1 darker
        const QColor olive(64, 64, 0), blue(0, 0, 255), paleText(240, 240, 240);
        QTest::newRow("olive on white is kept") << olive << QColor(Qt::white) << 0;
        QTest::newRow("blue on the light window is kept") << blue << QColor(239, 239, 239) << 0;
        QTest::newRow("olive on a dark window lightens") << olive << QColor(50, 50, 50) << 1;
        QTest::newRow("blue on black lightens") << blue << QColor(Qt::black) << 1;
        QTest::newRow("pale text on white darkens") << paleText << QColor(Qt::white) << -1;
        // Olive and blue both darken on mid grey, so the direction depends on the pair and not on
        // the ground alone.
        QTest::newRow("olive on mid grey darkens") << olive << QColor(128, 128, 128) << -1;
        QTest::newRow("blue on mid grey darkens") << blue << QColor(128, 128, 128) << -1;
        QTest::newRow("dark red on dark grey lightens")
            << QColor(90, 0, 0) << QColor(40, 40, 40) << 1;
        // Grey on white reads at 4.48:1 and 4.54:1: the minimum lies between.
        QTest::newRow("#777777 on white, just under 4.5, darkens")
            << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << -1;
        QTest::newRow("#767676 on white, just over 4.5, is kept")
            << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 0;
        // 3.02:1 and 2.99:1 on a dark window: under the minimum, both lighten.
        QTest::newRow("a text at 3:1 on a dark window lightens")
            << QColor(0x8e, 0x8e, 0x8e) << QColor(50, 50, 50) << 1;
    }
    void legibleOn()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, ground);
        QFETCH(int, direction);
        const QColor legible = contrast::legibleOn(text, ground);
        const double reached = contrast::ratio(legible, ground);
        // On failure the message names the colour returned, in #rrggbb form.
        QVERIFY2(reached >= 4.5, qPrintable(legible.name()));
        if (direction == 0) {
            QCOMPARE(legible, text);
            return;
        }
        // The direction is read from HSL lightness, and a tie counts as darker.
        QCOMPARE(legible.lightness() > text.lightness() ? 1 : -1, direction);
        // The same hue, and only as far from the design as legibility needs.
        QVERIFY(std::abs(legible.hslHue() - text.hslHue()) <= 2);
        // The upper bound catches an answer that jumps to black or white when a smaller move would
        // have passed.
        QVERIFY2(reached < 4.9, qPrintable(QString::number(reached)));
    }

    // A ground of middle luminance leaves no room to spare in either
    // direction: the better of black and white still passes.
    void aGroundOfMiddleLuminanceStillGetsALegibleText_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::newRow("grey") << QColor(118, 118, 118);
        QTest::newRow("olive") << QColor(64, 64, 0);
        QTest::newRow("blue") << QColor(0, 0, 255);
    }
    void aGroundOfMiddleLuminanceStillGetsALegibleText()
    {
        QFETCH(QColor, text);
        // White reaches 4.60:1 on it, black 4.57:1.
        const QColor ground(106, 120, 119);
        const QColor legible = contrast::legibleOn(text, ground);
        // The same white is expected for all three rows, so here the text colour does not change
        // the result.
        QCOMPARE(legible, QColor(Qt::white));
        QVERIFY(contrast::ratio(legible, ground) >= contrast::kMinimum);
    }
};

// No GUI application is needed, because the tests only compute with QColor.
QTEST_GUILESS_MAIN(TestContrast)
#include "tst_contrast.moc"
