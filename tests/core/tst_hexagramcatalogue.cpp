/*
 * Checks the built-in hexagram catalogue and its texts. Every six-character key of 0s and 1s must
 * find its entry with the listed title and card indices, and hexagramByNumber must agree with the
 * key lookup. The 64 keys must cover all 64 six-line figures once, and malformed keys must find
 * nothing. The remaining slots scan all 64 entries for form: CR LF lines in printable ASCII, one
 * clause per judgement line, a closing lesson in each image, and line texts that are distinct
 * short paragraphs sharing no stock phrase across more than three texts. Each helper returns an
 * empty string for a passing text and a short fault otherwise, so QVERIFY2 can print it.
 */
#include "catalogue/hexagramcatalogue.h"
#include "catalogue/readingcards.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Lines joined by CR LF: none empty, no break at either end, printable ASCII.
QString formFault(const QString &text, int minLines, int maxLines)
{
    // Characters are checked before splitting, so a tab or a non-ASCII letter is reported wherever
    // it falls; CR and LF pass here and are judged after the split.
    for (QChar c : text) {
        if ((c.unicode() < 32 || c.unicode() > 126) && c != u'\r' && c != u'\n')
            return QStringLiteral("unprintable character %1").arg(c.unicode());
    }
    // Splitting only on the CR LF pair leaves any lone CR or LF inside a line, where the check
    // below reports it.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // A text ending in CR LF splits into one more, empty, part, which is caught below as an empty
    // line; an empty text splits into a single empty part, so with a minimum of two it fails here
    // as "1 lines".
    if (lines.size() < minLines || lines.size() > maxLines)
        return QStringLiteral("%1 lines").arg(lines.size());
    for (const QString &line : lines) {
        if (line.isEmpty())
            return QStringLiteral("empty line");
        if (line.contains(u'\r') || line.contains(u'\n'))
            return QStringLiteral("a lone CR or LF");
        // Blanks at either end of a line are rejected, but inner double blanks are not checked
        // here.
        if (line.startsWith(u' ') || line.endsWith(u' '))
            return QStringLiteral("blank at the edge of '%1'").arg(line);
    }
    // An empty string means no fault, and callers test it with isEmpty.
    return {};
}

// A judgement gives each clause a line of its own: no line ends one
// sentence or clause and starts the next.
QString judgementLayoutFault(const QString &text)
{
    // A mark followed by a blank can only occur inside a line, so marks that end a line pass;
    // commas are not treated as clause breaks.
    static const QRegularExpression breakInside(QStringLiteral("[.;!?] "));
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        if (line.contains(breakInside))
            return QStringLiteral("two clauses on '%1'").arg(line);
    }
    return {};
}

// An image draws the picture first and then, on a line of its own after a
// finished sentence, the lesson that begins "So ".
QString imageLayoutFault(const QString &text)
{
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // The value -1 marks that no line beginning "So " has been seen yet.
    qsizetype lesson = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(QLatin1String("So ")))
            continue;
        // A second lesson line is a fault even if both are well formed.
        if (lesson >= 0)
            return QStringLiteral("two lines begin \"So \"");
        lesson = i;
    }
    // Covers both no lesson (-1) and a lesson on the first line (0), which leaves no picture
    // before it.
    if (lesson < 1)
        return QStringLiteral("no line after the picture begins \"So \"");
    // Only the line just before the lesson must end with a full stop; lines after the lesson are
    // allowed and not checked.
    if (!lines[lesson - 1].endsWith(u'.'))
        return QStringLiteral("the picture does not end in a full stop");
    return {};
}

} // namespace

class TestHexagramCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void everyKeyFindsItsEntry_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<int>>("cards");
        // Each key is six characters of 0 and 1, and the card list is expected in the order
        // cardsOfHexagram yields it.
        QTest::newRow("1") << 1 << QStringLiteral("111111")
                           << QStringLiteral("1 Ch'ien The Creative") << QList<int>{15, 59, 67};
        QTest::newRow("2") << 2 << QStringLiteral("000000")
                           << QStringLiteral("2 K'un The Receptive") << QList<int>{10};
        QTest::newRow("3") << 3 << QStringLiteral("100010")
                           << QStringLiteral("3 Chun Difficulty at the Beginning")
                           << QList<int>{60};
        QTest::newRow("4") << 4 << QStringLiteral("010001")
                           << QStringLiteral("4 Mo'^e'ng Youthful Folly") << QList<int>{16, 6};
        QTest::newRow("5") << 5 << QStringLiteral("111010")
                           << QStringLiteral("5 Hsu Waiting (Nourishment)") << QList<int>{29};
        QTest::newRow("6") << 6 << QStringLiteral("010111") << QStringLiteral("6 Sung Conflict")
                           << QList<int>{43};
        QTest::newRow("7") << 7 << QStringLiteral("010000") << QStringLiteral("7 Shih The Army")
                           << QList<int>{2};
        QTest::newRow("8") << 8 << QStringLiteral("000010")
                           << QStringLiteral("8 Pi Holding Together [Union]") << QList<int>{14};
        QTest::newRow("9") << 9 << QStringLiteral("111011")
                           << QStringLiteral("9 Hsiao Ch'u The Taming Power of the Small")
                           << QList<int>{50};
        QTest::newRow("10") << 10 << QStringLiteral("110111")
                            << QStringLiteral("10 Lu Treading [Conduct]") << QList<int>{71};
        QTest::newRow("11") << 11 << QStringLiteral("111000") << QStringLiteral("11 T'ai Peace")
                            << QList<int>{6, 4};
        QTest::newRow("12") << 12 << QStringLiteral("000111")
                            << QStringLiteral("12 P'i Standstill [Stagnation]")
                            << QList<int>{0, 34};
        QTest::newRow("13") << 13 << QStringLiteral("101111")
                            << QStringLiteral("13 T'ung Jo'^e'n Fellowship with Men")
                            << QList<int>{24};
        QTest::newRow("14") << 14 << QStringLiteral("111101")
                            << QStringLiteral("14 Ta Yu Possession in Great Measure")
                            << QList<int>{40};
        QTest::newRow("15") << 15 << QStringLiteral("001000") << QStringLiteral("15 Ch'ien Modesty")
                            << QList<int>{18, 5};
        QTest::newRow("16") << 16 << QStringLiteral("000100") << QStringLiteral("16 Yu Enthusiasm")
                            << QList<int>{26, 65};
        QTest::newRow("17") << 17 << QStringLiteral("100110") << QStringLiteral("17 Sui Following")
                            << QList<int>{45};
        QTest::newRow("18") << 18 << QStringLiteral("011001")
                            << QStringLiteral("18 Ku Work on What Has Been Spoiled [Decay]")
                            << QList<int>{12};
        QTest::newRow("19") << 19 << QStringLiteral("110000") << QStringLiteral("19 Lin Approach")
                            << QList<int>{3, 58, 66};
        QTest::newRow("20") << 20 << QStringLiteral("000011")
                            << QStringLiteral("20 Kuan Contemplation (View)") << QList<int>{75};
        // Card 19 serves hexagrams 21 and 23 alike, as card 9 serves 28 and 30, so indices may
        // repeat across hexagrams.
        QTest::newRow("21") << 21 << QStringLiteral("100101")
                            << QStringLiteral("21 Shih Ho Biting Through") << QList<int>{19, 36};
        QTest::newRow("22") << 22 << QStringLiteral("101001") << QStringLiteral("22 Pi Grace")
                            << QList<int>{46};
        QTest::newRow("23") << 23 << QStringLiteral("000001")
                            << QStringLiteral("23 Po Splitting Apart") << QList<int>{19};
        QTest::newRow("24") << 24 << QStringLiteral("100000")
                            << QStringLiteral("24 Fu Return (The Turning Point)")
                            << QList<int>{8, 21};
        QTest::newRow("25") << 25 << QStringLiteral("100111")
                            << QStringLiteral("25 Wu Wang Innocence (The Unexpected)")
                            << QList<int>{70};
        QTest::newRow("26") << 26 << QStringLiteral("111001")
                            << QStringLiteral("26 Ta Ch'u The Taming Power of the Great")
                            << QList<int>{17, 1};
        QTest::newRow("27") << 27 << QStringLiteral("100001")
                            << QStringLiteral(
                                   "27 I The Corners of the Mouth (Providing Nourishment)")
                            << QList<int>{38};
        QTest::newRow("28") << 28 << QStringLiteral("011110")
                            << QStringLiteral("28 Ta Kuo Preponderance of the Great")
                            << QList<int>{9};
        QTest::newRow("29") << 29 << QStringLiteral("010010")
                            << QStringLiteral("29 K'an The Abysmal (Water)") << QList<int>{13};
        QTest::newRow("30") << 30 << QStringLiteral("101101")
                            << QStringLiteral("30 Li The Clinging, Fire") << QList<int>{9, 18};
        QTest::newRow("31") << 31 << QStringLiteral("001110")
                            << QStringLiteral("31 Hsien Influence (Wooing)") << QList<int>{22};
        QTest::newRow("32") << 32 << QStringLiteral("011100")
                            << QStringLiteral("32 Ho'^e'ng Duration") << QList<int>{7};
        QTest::newRow("33") << 33 << QStringLiteral("001111") << QStringLiteral("33 Tun Retreat")
                            << QList<int>{31};
        QTest::newRow("34") << 34 << QStringLiteral("111100")
                            << QStringLiteral("34 Ta Chuang The Power of the Great")
                            << QList<int>{0, 64};
        QTest::newRow("35") << 35 << QStringLiteral("000101") << QStringLiteral("35 Chin Progress")
                            << QList<int>{15, 28};
        QTest::newRow("36") << 36 << QStringLiteral("101000")
                            << QStringLiteral("36 Ming I Darkening of the Light")
                            << QList<int>{52, 36};
        QTest::newRow("37") << 37 << QStringLiteral("101011")
                            << QStringLiteral("37 Chia Jo'^e'n The Family [The Clan]")
                            << QList<int>{20, 37};
        QTest::newRow("38") << 38 << QStringLiteral("110101")
                            << QStringLiteral("38 K'uei Opposition") << QList<int>{11, 44};
        QTest::newRow("39") << 39 << QStringLiteral("001010")
                            << QStringLiteral("39 Chien Obstruction") << QList<int>{42};
        QTest::newRow("40") << 40 << QStringLiteral("010100")
                            << QStringLiteral("40 Hsieh Deliverance") << QList<int>{5, 53};
        QTest::newRow("41") << 41 << QStringLiteral("110001") << QStringLiteral("41 Sun Decrease")
                            << QList<int>{69};
        QTest::newRow("42") << 42 << QStringLiteral("100011") << QStringLiteral("42 I Increase")
                            << QList<int>{27};
        QTest::newRow("43") << 43 << QStringLiteral("111110")
                            << QStringLiteral("43 Kuai Break-through (Resoluteness)")
                            << QList<int>{1, 72};
        QTest::newRow("44") << 44 << QStringLiteral("011111")
                            << QStringLiteral("44 Kou Coming to Meet") << QList<int>{39, 8};
        QTest::newRow("45") << 45 << QStringLiteral("000110")
                            << QStringLiteral("45 Ts'ui Gathering Together [Massing]")
                            << QList<int>{54, 30};
        QTest::newRow("46") << 46 << QStringLiteral("011000")
                            << QStringLiteral("46 Sho'^e'ng Pushing Upward") << QList<int>{7, 74};
        QTest::newRow("47") << 47 << QStringLiteral("010110")
                            << QStringLiteral("47 K'un Oppression (Exhaustion)")
                            << QList<int>{21, 33, 45};
        QTest::newRow("48") << 48 << QStringLiteral("011010") << QStringLiteral("48 Ching The Well")
                            << QList<int>{49};
        QTest::newRow("49") << 49 << QStringLiteral("101110")
                            << QStringLiteral("49 Ko Revolution (Molting)") << QList<int>{11};
        QTest::newRow("50") << 50 << QStringLiteral("011101")
                            << QStringLiteral("50 Ting The Caldron") << QList<int>{4, 61};
        QTest::newRow("51") << 51 << QStringLiteral("100100")
                            << QStringLiteral("51 Cho'^e'n The Arousing (Shock, Thunder)")
                            << QList<int>{32};
        QTest::newRow("52") << 52 << QStringLiteral("001001")
                            << QStringLiteral("52 Ko'^e'n Keeping Still, Mountain")
                            << QList<int>{51};
        QTest::newRow("53") << 53 << QStringLiteral("001011")
                            << QStringLiteral("53 Chien Development (Gradual Progress)")
                            << QList<int>{62};
        QTest::newRow("54") << 54 << QStringLiteral("110100")
                            << QStringLiteral("54 Kuei Mei The Marrying Maiden") << QList<int>{25};
        QTest::newRow("55") << 55 << QStringLiteral("101100")
                            << QStringLiteral("55 Fo'^e'ng Abundance [Fullness]")
                            << QList<int>{3, 49};
        QTest::newRow("56") << 56 << QStringLiteral("001101")
                            << QStringLiteral("56 Lu The Wanderer") << QList<int>{2, 48};
        QTest::newRow("57") << 57 << QStringLiteral("011011")
                            << QStringLiteral("57 Sun The Gentle (The Penetrating, Wind)")
                            << QList<int>{23};
        QTest::newRow("58") << 58 << QStringLiteral("110110")
                            << QStringLiteral("58 Tui The Joyous, Lake") << QList<int>{57};
        QTest::newRow("59") << 59 << QStringLiteral("010011")
                            << QStringLiteral("59 Huan Dispersion [Dissolution]")
                            << QList<int>{14, 55};
        QTest::newRow("60") << 60 << QStringLiteral("110010")
                            << QStringLiteral("60 Chieh Limitation") << QList<int>{41, 77};
        QTest::newRow("61") << 61 << QStringLiteral("110011")
                            << QStringLiteral("61 Chung Fu Inner Truth") << QList<int>{73};
        QTest::newRow("62") << 62 << QStringLiteral("001100")
                            << QStringLiteral("62 Hsiao Kuo Preponderance of the Small")
                            << QList<int>{76};
        QTest::newRow("63") << 63 << QStringLiteral("101010")
                            << QStringLiteral("63 Chi Chi After Completion") << QList<int>{20, 16};
        QTest::newRow("64") << 64 << QStringLiteral("010101")
                            << QStringLiteral("64 Wei Chi Before Completion") << QList<int>{17};
    }
    void everyKeyFindsItsEntry()
    {
        QFETCH(int, number);
        QFETCH(QString, key);
        QFETCH(QString, title);
        QFETCH(QList<int>, cards);
        // A key outside the catalogue yields an empty optional; QVERIFY returns on failure, so
        // entry is never dereferenced when empty.
        const std::optional<HexagramEntry> entry = findHexagram(key);
        QVERIFY(entry);
        QCOMPARE(QLatin1String(entry->key), key);
        QCOMPARE(QLatin1String(entry->title), title);
        // The number is followed by a blank so that 1 cannot match the title of 11: "1 " is not a
        // prefix of "11 T'ai Peace".
        QVERIFY(QLatin1String(entry->title).startsWith(QString::number(number) + u' '));
        QList<int> found;
        // Collecting into QList<int> lets the card indices compare with the data column, order
        // included.
        for (const CardIndex card : cardsOfHexagram(*entry))
            found.append(card);
        QCOMPARE(found, cards);
        // Looking up by number must land on the same entry as looking up by key.
        QCOMPARE(QLatin1String(hexagramByNumber(number).key), key);
    }

    void aNewHexagramDealsItsCardsFromTheFirst()
    {
        // The viewer stood on the third card of hexagram 1's three.
        ReadingCards reading{{15, 59, 67}, 2};
        // Dealing replaces the list with hexagram 64's single card and resets the position to 0,
        // so the old position 2 cannot point past the new one-card list.
        reading.dealFor(hexagramByNumber(64));
        QCOMPARE(reading.TarotCardList, QList<CardIndex>{17});
        QCOMPARE(reading.TarotCardPosition, qint16(0));
    }

    void keysCoverEveryFigureOnce()
    {
        QSet<QString> keys;
        for (int number = 1; number <= kHexagramCount; ++number)
            keys.insert(QLatin1String(hexagramByNumber(number).key));
        // 64 distinct keys from 64 entries means no two entries share a key.
        QCOMPARE(keys.size(), 64);
        for (int figure = 0; figure < 64; ++figure) {
            QString key;
            // Character i is bit i of the figure, so figure 6, binary 000110, gives the key
            // 011000. With 64 distinct keys and all 64 figures found, each figure belongs to
            // exactly one entry.
            for (int line = 0; line < 6; ++line)
                key += (figure >> line) & 1 ? u'1' : u'0';
            QVERIFY2(keys.contains(key), qPrintable(key));
        }
    }

    void titlesAreSingleSpacedAscii()
    {
        // The title must be a number from 1 to 99 with no leading zero, then one or more words of
        // printable non-blank ASCII, each after exactly one blank. "11 T'ai Peace" matches, while
        // a doubled or trailing blank fails.
        static const QRegularExpression shape(QStringLiteral("^[1-9][0-9]?( [!-~]+)+$"));
        for (int number = 1; number <= kHexagramCount; ++number) {
            const QString title = QLatin1String(hexagramByNumber(number).title);
            QVERIFY2(shape.match(title).hasMatch(), qPrintable(title));
        }
    }

    void textsKeepTheirForm()
    {
        for (int number = 1; number <= kHexagramCount; ++number) {
            const HexagramEntry entry = hexagramByNumber(number);
            // Judgements may run from one to eight lines. The layout check runs only when the form
            // passes, so each text reports a single fault.
            QString judgement = formFault(QLatin1String(entry.judgement), 1, 8);
            if (judgement.isEmpty())
                judgement = judgementLayoutFault(QLatin1String(entry.judgement));
            QVERIFY2(judgement.isEmpty(),
                     qPrintable(QStringLiteral("%1 judgement: %2").arg(number).arg(judgement)));
            // Images need at least two lines, one for the picture and one for the lesson, and at
            // most seven.
            QString image = formFault(QLatin1String(entry.image), 2, 7);
            if (image.isEmpty())
                image = imageLayoutFault(QLatin1String(entry.image));
            QVERIFY2(image.isEmpty(),
                     qPrintable(QStringLiteral("%1 image: %2").arg(number).arg(image)));
        }
    }

    // A stock sentence that recurs through the judgements reads as generated:
    // no sentence of five words or more may stand in more than three of them.
    void judgementsShareFewSentences()
    {
        // The lookbehind splits at the blank after a mark, so the mark stays on its sentence.
        static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?]) "));
        static const QRegularExpression finalMark(QStringLiteral("[.!?]$"));
        QHash<QString, QList<int>> judgementsBySentence;
        for (int number = 1; number <= kHexagramCount; ++number) {
            // simplified turns CR LF and runs of blanks into single blanks, so a sentence spread
            // over lines is matched as one.
            const QString text =
                QString::fromLatin1(hexagramByNumber(number).judgement).simplified();
            // A set per judgement makes a sentence repeated within one judgement count only once.
            QSet<QString> sentences;
            for (const QString &sentence : text.split(sentenceEnd, Qt::SkipEmptyParts)) {
                // Four blanks means five words or more. Lowercasing and dropping the final mark
                // make sentences that differ only in case or closing mark count as one.
                if (sentence.count(u' ') >= 4)
                    sentences.insert(sentence.toLower().remove(finalMark));
            }
            for (const QString &sentence : sentences)
                judgementsBySentence[sentence].append(number);
        }
        for (auto it = judgementsBySentence.cbegin(); it != judgementsBySentence.cend(); ++it) {
            QStringList numbers;
            for (int number : it.value())
                numbers.append(QString::number(number));
            // The first sentence found in more than three judgements fails the test, and the
            // message lists those judgement numbers.
            QVERIFY2(
                it.value().size() <= 3,
                qPrintable(
                    QStringLiteral("\"%1\" in judgements %2").arg(it.key(), numbers.join(u' '))));
        }
    }

    // Six line texts per hexagram and the two all-lines texts of 1 and 2:
    // one plain paragraph each, of one to three sentences, none the same.
    void lineTextsAreParagraphsOfTheirOwn()
    {
        // Counts a mark followed by whitespace or by the end, so "He waits. It passes." counts as
        // two sentences.
        static const QRegularExpression sentenceEnd(QStringLiteral("[.!?](\\s|$)"));
        QSet<QString> seen;
        // seen is captured by reference, so repeats are caught across every hexagram and not just
        // within one.
        const auto check = [&seen](const char *text, const QString &where) {
            // A failing QVERIFY2 returns from the lambda only: a null text skips its remaining
            // checks while the loop goes on to the next text.
            QVERIFY2(text, qPrintable(where + " has no text"));
            const QString paragraph = QLatin1String(text);
            // The bounds of 40 to 240 characters keep each text a short paragraph.
            QVERIFY2(
                paragraph.size() >= 40 && paragraph.size() <= 240,
                qPrintable(QStringLiteral("%1: %2 characters").arg(where).arg(paragraph.size())));
            for (QChar c : paragraph)
                QVERIFY2(c.unicode() >= 32 && c.unicode() <= 126, qPrintable(where));
            // trimmed catches blanks or breaks at either end, and the double-blank test catches
            // them inside.
            QVERIFY2(paragraph.trimmed() == paragraph && !paragraph.contains(QLatin1String("  ")),
                     qPrintable(where + " has stray blanks"));
            const qsizetype sentences = paragraph.count(sentenceEnd);
            QVERIFY2(sentences >= 1 && sentences <= 3,
                     qPrintable(QStringLiteral("%1: %2 sentences").arg(where).arg(sentences)));
            // Only exact duplicates are caught here; near repeats are left to
            // lineTextsAvoidStockPhrases.
            QVERIFY2(!seen.contains(paragraph), qPrintable(where + " repeats another text"));
            seen.insert(paragraph);
        };
        for (int number = 1; number <= kHexagramCount; ++number) {
            const HexagramEntry entry = hexagramByNumber(number);
            for (int line = 1; line <= 6; ++line)
                check(entry.lines[line - 1], QStringLiteral("%1 line %2").arg(number).arg(line));
            // Only hexagrams 1 and 2 may carry an all-lines text, and every other entry must leave
            // it null.
            if (number <= 2)
                check(entry.allLinesChanging, QStringLiteral("%1 all lines").arg(number));
            else
                QVERIFY(!entry.allLinesChanging);
        }
        // That is 386 texts, 64 times 6 plus the two all-lines texts, all distinct and all
        // inserted.
        QCOMPARE(seen.size(), 64 * 6 + 2);
    }

    // Stock phrasing shows as the same words in text after text: no five
    // words in a row, and no four words that close a sentence, recur in more
    // than three of the line texts.
    void lineTextsAvoidStockPhrases()
    {
        // Uses the same sentence-end rule as lineTextsAreParagraphsOfTheirOwn.
        static const QRegularExpression sentenceEnd(QStringLiteral("[.!?](\\s|$)"));
        static const QRegularExpression clauseBreak(QStringLiteral("[,;:]"));
        // Words are runs of lowercase letters and apostrophes, so digits and hyphens split words:
        // break-through counts as break and through.
        static const QRegularExpression wordPattern(QStringLiteral("[a-z']+"));
        const auto wordsOf = [](const QString &part) {
            QStringList words;
            for (auto it = wordPattern.globalMatch(part.toLower()); it.hasNext();)
                words.append(it.next().captured());
            return words;
        };
        QStringList texts;
        for (int number = 1; number <= kHexagramCount; ++number) {
            const HexagramEntry entry = hexagramByNumber(number);
            // Texts get indices in order, six per hexagram, with an all-lines text after the sixth
            // line of 1 and 2. The index serves only to count distinct texts.
            for (const char *text : entry.lines)
                texts.append(QLatin1String(text));
            if (entry.allLinesChanging)
                texts.append(QLatin1String(entry.allLinesChanging));
        }
        // The maps hold sets of text indices, so a phrase repeated within one text counts once.
        QHash<QString, QSet<int>> runs;
        QHash<QString, QSet<int>> closings;
        for (int index = 0; index < texts.size(); ++index) {
            for (const QString &sentence : texts[index].split(sentenceEnd, Qt::SkipEmptyParts)) {
                const QStringList words = wordsOf(sentence);
                // The last four words of any sentence with at least four words form its closing
                // phrase.
                if (words.size() >= 4)
                    closings[words.sliced(words.size() - 4).join(u' ')].insert(index);
                // Five-word runs are taken within one clause, so a run never spans a comma,
                // semicolon or colon. A clause of seven words yields three runs, starting at words
                // 0, 1 and 2.
                for (const QString &clause : sentence.split(clauseBreak)) {
                    const QStringList clauseWords = wordsOf(clause);
                    for (qsizetype at = 0; at + 5 <= clauseWords.size(); ++at)
                        runs[clauseWords.sliced(at, 5).join(u' ')].insert(index);
                }
            }
        }
        QStringList stock;
        // Both maps are checked the same way, and every offender is gathered first, so one failure
        // lists all stock phrases at once.
        for (const auto *phrases : {&runs, &closings}) {
            for (auto it = phrases->cbegin(); it != phrases->cend(); ++it) {
                if (it.value().size() > 3)
                    stock.append(
                        QStringLiteral("'%1' in %2 texts").arg(it.key()).arg(it.value().size()));
            }
        }
        QVERIFY2(stock.isEmpty(), qPrintable(stock.join(QStringLiteral("; "))));
    }

    // Each text sits under its own hexagram and line: a few lines whose
    // images no other line shares.
    void lineTextsSitUnderTheirLines_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("image");
        QTest::newRow("1.1 hidden dragon") << 1 << 1 << "hidden";
        // Patterns are case-insensitive regular expressions, so fl(y|ie) accepts fly, flying and
        // flies.
        QTest::newRow("1.5 flying dragon") << 1 << 5 << "fl(y|ie)";
        QTest::newRow("2.1 hoarfrost") << 2 << 1 << "frost";
        QTest::newRow("29.4 jug of wine") << 29 << 4 << "wine";
        QTest::newRow("50.1 caldron upturned") << 50 << 1 << "(upturned|upside|over)";
        QTest::newRow("53.1 wild goose at the shore") << 53 << 1 << "shore";
        QTest::newRow("64.6 drinking wine") << 64 << 6 << "wine";
    }
    void lineTextsSitUnderTheirLines()
    {
        QFETCH(int, number);
        QFETCH(int, line);
        QFETCH(QString, image);
        const QString text = QLatin1String(hexagramByNumber(number).lines[line - 1]);
        const QRegularExpression pattern(image, QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(text.contains(pattern), qPrintable(text));
    }

    void cardsAreValidIndices()
    {
        QSet<int> used;
        for (int number = 1; number <= kHexagramCount; ++number) {
            const HexagramCards cards = hexagramByNumber(number).cards;
            // Each hexagram has one to three cards, each among the 78 indices 0 to 77.
            QVERIFY(cards.count >= 1 && cards.count <= 3);
            for (int i = 0; i < cards.count; ++i) {
                QVERIFY(cards.index[i] >= 0 && cards.index[i] <= 77);
                used.insert(cards.index[i]);
            }
        }
        QCOMPARE(used.size(), 73); // 72 of the traditional table, and 50 for hexagram 9
    }

    void malformedKeysFindNothing_data()
    {
        QTest::addColumn<QString>("key");
        // Keys must be exactly six ASCII 0 and 1 characters, with no trimming and no other digits;
        // full-width digits are not taken as digits.
        QTest::newRow("empty") << "";
        QTest::newRow("five characters") << "11111";
        QTest::newRow("seven characters") << "1111111";
        QTest::newRow("blank before") << " 111111";
        QTest::newRow("blank after") << "111111 ";
        QTest::newRow("other digits") << "121111";
        QTest::newRow("letters") << "IIIIII";
        QTest::newRow("full-width digits") << QString::fromUtf8("１１１１１１");
        QTest::newRow("line break") << "111111\n";
    }
    void malformedKeysFindNothing()
    {
        QFETCH(QString, key);
        QVERIFY(!findHexagram(key));
    }
};

// The catalogue checks need no GUI, so QTEST_GUILESS_MAIN runs them under a core application.
QTEST_GUILESS_MAIN(TestHexagramCatalogue)
#include "tst_hexagramcatalogue.moc"
