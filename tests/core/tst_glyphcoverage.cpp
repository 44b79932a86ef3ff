#include "casting/chinesenameform.h"
#include "catalogue/hexagramcatalogue.h"
#include "catalogue/hexagramparts.h"
#include "catalogue/trigrams.h"
#include "widgets/glyphcoverage.h"

#include <QGuiApplication>
#include <QTest>

Q_DECLARE_METATYPE(glyphs::HasGlyph)

namespace {

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// A machine with no font at all, and one whose fonts stop at Latin letters.
bool noFont(char32_t)
{
    return false;
}

bool latinOnly(char32_t character)
{
    return character < 0x250;
}

// The font the forms and tooltips are drawn in, with Qt's fallback.
QFont programFont()
{
    return QGuiApplication::font();
}

// DejaVu Sans alone, as if no other family were installed.
QFont dejaVuAlone()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace

// A text is shown only where every character it prints has a glyph in some
// font; elsewhere a Chinese name falls back to its pinyin.
class TestGlyphCoverage : public QObject
{
    Q_OBJECT

private slots:
    void withFixtureFonts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<glyphs::HasGlyph>("hasGlyph");
        QTest::addColumn<bool>("shown");
        QTest::newRow("nothing to show") << QString() << glyphs::HasGlyph(noFont) << true;
        QTest::newRow("blanks and breaks need no font") << " \t\r\n"
                                                        << glyphs::HasGlyph(noFont) << true;
        QTest::newRow("a letter with no font") << "a" << glyphs::HasGlyph(noFont) << false;
        QTest::newRow("pinyin in Latin fonts")
            << utf8(u8"lǚ xiǎo guò") << glyphs::HasGlyph(latinOnly) << true;
        QTest::newRow("a name in Latin fonts")
            << utf8(u8"豐 fēng") << glyphs::HasGlyph(latinOnly) << false;
        QTest::newRow("one missing character spoils the text")
            << utf8(u8"qián ☰") << glyphs::HasGlyph(latinOnly) << false;
        // A character beyond the first plane is asked as one character, not
        // as the two halves of its UTF-16 pair.
        QTest::newRow("a character outside the first plane")
            << utf8(u8"\U00020000") << glyphs::HasGlyph([](char32_t c) { return c == 0x20000; })
            << true;
    }
    void withFixtureFonts()
    {
        QFETCH(QString, text);
        QFETCH(glyphs::HasGlyph, hasGlyph);
        QFETCH(bool, shown);
        QCOMPARE(glyphs::canShow(text, hasGlyph), shown);
    }

    // The package depends on a font that has every name; the tests run
    // with it installed.
    void theInstalledFontsShowThe64Names()
    {
        for (int number = 1; number <= kHexagramCount; ++number) {
            const ChineseName name = chineseName(number);
            QVERIFY2(glyphs::canShow(utf8(name.characters), programFont()),
                     qPrintable(QStringLiteral("%1 %2: no installed font has it (fonts-monapo)")
                                    .arg(number)
                                    .arg(utf8(name.characters))));
            QCOMPARE(chineseNameForm(name, programFont()), ChineseNameForm::CharactersAndPinyin);
        }
    }

    void theInstalledFontsShowTrigramsAndPinyin()
    {
        for (const Trigram &trigram : allTrigrams())
            QVERIFY2(glyphs::canShow(utf8(trigram.symbol), programFont()), trigram.name);
        for (int number = 1; number <= kHexagramCount; ++number)
            QVERIFY2(glyphs::canShow(utf8(chineseName(number).pinyin), programFont()),
                     chineseName(number).pinyin);
    }

    // Asked without Qt's fallback, a Latin family has none of the
    // characters: the check sees what painting would leave as a box.
    void aLatinFamilyAloneLacksTheCharacters()
    {
        for (int number = 1; number <= kHexagramCount; ++number) {
            const ChineseName name = chineseName(number);
            QVERIFY2(!glyphs::canShow(utf8(name.characters), dejaVuAlone()), name.characters);
            QVERIFY2(glyphs::canShow(utf8(name.pinyin), dejaVuAlone()), name.pinyin);
        }
        for (const Trigram &trigram : allTrigrams())
            QVERIFY2(glyphs::canShow(utf8(trigram.symbol), dejaVuAlone()), trigram.name);
    }

    void withoutTheFontsTheNameIsPinyinAlone_data()
    {
        QTest::addColumn<glyphs::HasGlyph>("hasGlyph");
        QTest::newRow("no font") << glyphs::HasGlyph(noFont);
        QTest::newRow("Latin fonts") << glyphs::HasGlyph(latinOnly);
        QTest::newRow("DejaVu Sans alone") << glyphs::HasGlyph(
            [](char32_t character) { return QFontMetrics(dejaVuAlone()).inFontUcs4(character); });
    }
    void withoutTheFontsTheNameIsPinyinAlone()
    {
        QFETCH(glyphs::HasGlyph, hasGlyph);
        const HexagramParts parts = hexagramParts(63);
        const ChineseNameForm form = chineseNameForm(parts.chineseName, hasGlyph);
        QCOMPARE(form, ChineseNameForm::PinyinOnly);
        QCOMPARE(hexagramPartsLines(parts, form).at(2), utf8(u8"Chinese name: jì jì"));
    }
};

QTEST_MAIN(TestGlyphCoverage)
#include "tst_glyphcoverage.moc"
