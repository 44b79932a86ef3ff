#include "catalogue/chinesenames.h"
#include "catalogue/hexagramcatalogue.h"

#include <QSet>
#include <QTest>

namespace {

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Combining marks of the four pinyin tones, once a syllable is decomposed.
bool isToneMark(QChar mark)
{
    return mark == QChar(0x0304) || mark == QChar(0x0301) || mark == QChar(0x030C) ||
           mark == QChar(0x0300);
}

// What is wrong with a syllable's spelling, if anything: lower-case letters
// with exactly one tone mark (ü keeps its diaeresis beside the tone). Every
// syllable of the 64 names is read with a tone, none in the neutral one.
QString syllableFault(const QString &syllable)
{
    if (syllable.isEmpty())
        return QStringLiteral("an empty syllable");
    if (syllable != syllable.normalized(QString::NormalizationForm_C))
        return QStringLiteral("'%1' is not composed").arg(syllable);
    int tones = 0;
    for (const QChar c : syllable.normalized(QString::NormalizationForm_D)) {
        if (isToneMark(c))
            ++tones;
        else if (!(c >= u'a' && c <= u'z') && c != QChar(0x0308))
            return QStringLiteral("'%1' has '%2'").arg(syllable, c);
    }
    if (tones != 1)
        return QStringLiteral("'%1' has %2 tone marks").arg(syllable).arg(tones);
    return {};
}

} // namespace

// The Chinese names of the 64 hexagrams: one table, in traditional
// characters, with pinyin that carries its tones.
class TestChineseNames : public QObject
{
    Q_OBJECT

private slots:
    void knownNames_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("characters");
        QTest::addColumn<QString>("pinyin");
        QTest::newRow("1") << 1 << utf8(u8"乾") << utf8(u8"qián");
        QTest::newRow("2") << 2 << utf8(u8"坤") << utf8(u8"kūn");
        QTest::newRow("11") << 11 << utf8(u8"泰") << utf8(u8"tài");
        QTest::newRow("12") << 12 << utf8(u8"否") << utf8(u8"pǐ");
        QTest::newRow("29") << 29 << utf8(u8"坎") << utf8(u8"kǎn");
        QTest::newRow("30") << 30 << utf8(u8"離") << utf8(u8"lí");
        QTest::newRow("54") << 54 << utf8(u8"歸妹") << utf8(u8"guī mèi");
        QTest::newRow("55") << 55 << utf8(u8"豐") << utf8(u8"fēng");
        QTest::newRow("56") << 56 << utf8(u8"旅") << utf8(u8"lǚ");
        QTest::newRow("61") << 61 << utf8(u8"中孚") << utf8(u8"zhōng fú");
        QTest::newRow("63") << 63 << utf8(u8"既濟") << utf8(u8"jì jì");
        QTest::newRow("64") << 64 << utf8(u8"未濟") << utf8(u8"wèi jì");
    }
    void knownNames()
    {
        QFETCH(int, number);
        QFETCH(QString, characters);
        QFETCH(QString, pinyin);
        QCOMPARE(utf8(chineseName(number).characters), characters);
        QCOMPARE(utf8(chineseName(number).pinyin), pinyin);
    }

    void everyRowIsWellFormed()
    {
        QSet<QString> names;
        for (int number = 1; number <= kHexagramCount; ++number) {
            const QByteArray where = "hexagram " + QByteArray::number(number);
            const ChineseName name = chineseName(number);
            QVERIFY2(name.characters && name.pinyin, where);
            const QString characters = utf8(name.characters);
            QVERIFY2(characters.size() == 1 || characters.size() == 2, where);
            for (const QChar c : characters)
                QVERIFY2(c.script() == QChar::Script_Han, where);
            names.insert(characters);

            // One syllable for each character.
            const QStringList syllables = utf8(name.pinyin).split(u' ');
            QVERIFY2(syllables.size() == characters.size(), where);
            for (const QString &syllable : syllables) {
                const QString fault = syllableFault(syllable);
                QVERIFY2(fault.isEmpty(), where + ": " + fault.toUtf8());
            }
        }
        QCOMPARE(names.size(), kHexagramCount);
    }

    // The names are written as the classic text writes them, not in the
    // simplified characters of today's mainland print.
    void noSimplifiedCharacters()
    {
        const QString simplified = utf8(u8"讼师随临观贲剥复无颐过离恒遁壮晋损渐归丰兑涣节济蛊谦");
        for (int number = 1; number <= kHexagramCount; ++number) {
            const QString characters = utf8(chineseName(number).characters);
            for (const QChar c : characters) {
                QVERIFY2(!simplified.contains(c),
                         qPrintable(QStringLiteral("hexagram %1: %2").arg(number).arg(c)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestChineseNames)
#include "tst_chinesenames.moc"
