/*
 * Tests font family selection and the face constructors. Going by the rows, chooseFamily keeps the
 * designed family when it is installed, otherwise prefers an installed DejaVu Sans over Liberation
 * Sans, and otherwise returns the designed name. The second slot checks that fonts from verdana,
 * arialBlack and msSansSerif resolve, after installFontFallbacks, to the same face, weight, pixel
 * size and text width as the designed family does.
 */
#include "widgets/fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>

// Each designed face is looked up once: used where installed, otherwise
// replaced by an installed near equivalent in the font database's spelling.
class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void chooseFamily_data()
    {
        QTest::addColumn<QString>("designed");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("designed face installed")
            << "Verdana" << QStringList{"DejaVu Sans", "Verdana"} << "Verdana";
        // DejaVu Sans wins although Liberation Sans is listed first, so the preference does not
        // follow list order.
        QTest::newRow("missing, DejaVu Sans present")
            << "Verdana" << QStringList{"Liberation Sans", "DejaVu Sans"} << "DejaVu Sans";
        // A bracketed foundry suffix is dropped from the returned name.
        QTest::newRow("missing, DejaVu Sans from a named foundry")
            << "Arial Black" << QStringList{"DejaVu Sans [PfEd]"} << "DejaVu Sans";
        // The match ignores case and returns the installed spelling.
        QTest::newRow("missing, DejaVu Sans spelt otherwise")
            << "Verdana" << QStringList{"Dejavu sans"} << "Dejavu sans";
        QTest::newRow("only Liberation Sans")
            << "MS Sans Serif" << QStringList{"Liberation Sans", "Noto Serif"} << "Liberation Sans";
        // Only the whole family name counts, so DejaVu Sans Mono or DejaVu Serif do not qualify.
        QTest::newRow("only another DejaVu family")
            << "Verdana" << QStringList{"DejaVu Sans Mono", "DejaVu Serif"} << "Verdana";
        QTest::newRow("none") << "Verdana" << QStringList{"Noto Serif"} << "Verdana";
        QTest::newRow("nothing installed") << "Verdana" << QStringList{} << "Verdana";
    }
    void chooseFamily()
    {
        QFETCH(QString, designed);
        QFETCH(QStringList, installed);
        QFETCH(QString, chosen);
        QCOMPARE(fonts::chooseFamily(designed, installed), chosen);
    }

    // Naming the equivalent directly gives the face the fallback search
    // would have found: the forms look exactly as they did.
    void theChosenFaceIsTheOneTheFallbacksFind_data()
    {
        QTest::addColumn<QFont>("chosen");
        QTest::addColumn<QString>("designed");
        QTest::newRow("Verdana 8.25") << fonts::verdana(8.25) << "Verdana";
        QTest::newRow("Verdana 9.75 bold underlined")
            << fonts::verdana(9.75, true, true) << "Verdana";
        QTest::newRow("Arial Black 12") << fonts::arialBlack(12) << "Arial Black";
        QTest::newRow("MS Sans Serif 9.75 bold")
            << fonts::msSansSerif(9.75, true) << "MS Sans Serif";
    }
    void theChosenFaceIsTheOneTheFallbacksFind()
    {
        QFETCH(QFont, chosen);
        QFETCH(QString, designed);
        // This runs before either QFontInfo is built, so the designed family resolves through the
        // fallbacks; it is called again for every row.
        fonts::installFontFallbacks();
        QFont searched = chosen;
        // Only the family differs between the two fonts, so any mismatch below comes from family
        // resolution.
        searched.setFamily(designed);
        const QFontInfo got(chosen);
        const QFontInfo expected(searched);
        QCOMPARE(got.family(), expected.family());
        QCOMPARE(got.styleName(), expected.styleName());
        QCOMPARE(got.weight(), expected.weight());
        QCOMPARE(got.pixelSize(), expected.pixelSize());
        // Advance widths catch metric differences that family and size alone would miss.
        QCOMPARE(QFontMetricsF(chosen).horizontalAdvance(QStringLiteral("Toss Coins")),
                 QFontMetricsF(searched).horizontalAdvance(QStringLiteral("Toss Coins")));
    }
};

// QTEST_MAIN creates a QApplication, which font lookup needs.
QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
