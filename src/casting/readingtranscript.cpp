/*
 * Builds a reading's transcript as an ordered list of paragraphs and writes that list out as plain
 * text and as HTML. transcriptParagraphs collects the occasion, the asker, the cast lines, the
 * hexagram paragraphs and the cards, in that order. It leaves out the occasion when the cast time
 * is invalid, and the asker when both name and question are empty. The same list serves the
 * printed page and transcribeReading, so every form has the same words. The font reaches
 * hexagramPartsLines for both the cast and the changed hexagram.
 */
#include "readingtranscript.h"

#include "chinesenameform.h"
#include "linedisplay.h"
#include "platform/lineends.h"
#include "reading.h"
#include "tarot/modtarotiching.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace {

using Paragraph = TranscriptParagraph;
using Topic = TranscriptParagraph::Topic;

// The locale's short time format without the seconds, which some locales
// (C and POSIX among them) put in it.
QString minutesFormat(const QLocale &locale)
{
    // Removes a run of characters that are not letters or apostrophes, together with the s's after
    // it. "HH:mm:ss" becomes "HH:mm", and "h:mm:ss AP" becomes "h:mm AP". It is static, so it is
    // compiled only once.
    static const QRegularExpression seconds(QStringLiteral("[^A-Za-z']*s+"));
    return locale.timeFormat(QLocale::ShortFormat).remove(seconds);
}

QString castTime(const QDateTime &at, const QLocale &locale)
{
    // The date in full, as a journal heads an entry, and the time to the
    // minute; seconds and the time zone say nothing to the reader.
    return locale.toString(at.date(), QLocale::LongFormat) + QLatin1Char(' ') +
           locale.toString(at.time(), minutesFormat(locale));
}

QString castMethod(CastMethod method)
{
    // Any method other than ByHand is written as three coins.
    return method == CastMethod::ByHand ? QStringLiteral("Cast by hand")
                                        : QStringLiteral("Cast with three coins");
}

Paragraph castLines(const Marks &marks)
{
    Paragraph paragraph{Topic::Lines, {}, {}};
    for (int slot = 0; slot < kLineCount; ++slot) {
        const LineValue value = marks[slot];
        if (value != line::NotCast)
            paragraph.lines.append(
                QStringLiteral("Line %1: %2, %3").arg(slot + 1).arg(value).arg(lineKind(value)));
    }
    return paragraph;
}

// The changing lines' own texts and the hexagram they lead to, in the words
// of the notes the form shows on them.
Paragraph changingLines(const Reading &reading, const QFont &font)
{
    Paragraph paragraph{Topic::ChangingLines, QStringLiteral("Changing Lines"), {}};
    // With no changing lines, changedAt stays -1, and the paragraph holds only this one line under
    // its heading.
    if (!reading.hasChangingLines()) {
        paragraph.lines.append(
            QStringLiteral("No line is changing, so the hexagram changes into no other."));
        return paragraph;
    }
    // Empty rows are skipped, so the line indices below count only the rows that are written.
    for (const QString &row : reading.changes.rows) {
        if (!row.isEmpty())
            paragraph.lines.append(row);
    }
    if (!reading.changes.allSixLines.isEmpty())
        paragraph.lines.append(reading.changes.allSixLines);
    const HexagramEntry &changed = reading.changed.entry;
    // changedAt is taken before the append, so it is the index of the "Changes into" line. The
    // parts follow it and the judgement comes last, which is the order the print layout counts on.
    paragraph.changedAt = paragraph.lines.size();
    paragraph.lines.append(QStringLiteral("Changes into ") + QLatin1String(changed.title));
    paragraph.lines.append(hexagramPartsLines(reading.changed.parts, font));
    paragraph.lines.append(withLineFeeds(QLatin1String(changed.judgement)));
    return paragraph;
}

QList<Paragraph> hexagram(const Reading &reading, const QFont &font)
{
    const HexagramEntry &entry = reading.cast.entry;
    // The judgement and the image are each one line that may hold line feeds.
    return {
        {Topic::Hexagram, QStringLiteral("Hexagram ") + QLatin1String(entry.title),
         hexagramPartsLines(reading.cast.parts, font)},
        {Topic::Judgement,
         QStringLiteral("The Judgement"),
         {withLineFeeds(QLatin1String(entry.judgement))}},
        {Topic::Image, QStringLiteral("The Image"), {withLineFeeds(QLatin1String(entry.image))}},
        changingLines(reading, font),
    };
}

QList<Paragraph> cards(const QList<CardIndex> &cardList)
{
    using namespace modTarotIChing;
    // The tables are filled on loading; loading again writes the same texts.
    LoadTarotCards();
    QList<Paragraph> paragraphs;
    for (qsizetype position = 0; position < cardList.size(); ++position) {
        const CardIndex card = cardList[position];
        // An out-of-range card is skipped, but position still counts it. With a bad second card,
        // the paragraphs are Card 1 and Card 3.
        if (card < 0 || card >= kCardCount)
            continue;
        paragraphs.append(
            {Topic::Card,
             QStringLiteral("Card %1: ").arg(position + 1) + QLatin1String(TarotCardName[card]),
             {QStringLiteral("Upright: ") + QLatin1String(TarotCardDesc[card]),
              QStringLiteral("Reversed: ") + QLatin1String(TarotCardReverseDesc[card])},
             card});
    }
    return paragraphs;
}

QString plainText(const QList<Paragraph> &paragraphs)
{
    QStringList blocks;
    for (const Paragraph &paragraph : paragraphs) {
        QStringList lines = paragraph.lines;
        if (!paragraph.heading.isEmpty())
            lines.prepend(paragraph.heading);
        blocks.append(lines.join(QLatin1Char('\n')));
    }
    // Paragraphs are parted by a blank line, and the text ends with a line feed. A heading is
    // written only when it is not empty.
    return blocks.join(QLatin1String("\n\n")) + QLatin1Char('\n');
}
QString htmlLine(const QString &text)
{
    // The text is escaped before line feeds become <br>, so the tags themselves are not escaped.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

QString html(const QList<Paragraph> &paragraphs)
{
    QString body;
    for (const Paragraph &paragraph : paragraphs) {
        QStringList lines;
        if (!paragraph.heading.isEmpty())
            lines.append(QLatin1String("<b>") + htmlLine(paragraph.heading) +
                         QLatin1String("</b>"));
        for (const QString &line : paragraph.lines)
            lines.append(htmlLine(line));
        // Each paragraph becomes one <p>, with its heading in bold and its lines parted by <br>.
        body +=
            QLatin1String("<p>") + lines.join(QLatin1String("<br>\n")) + QLatin1String("</p>\n");
    }
    // The charset is named because some programs that paste HTML assume
    // another when it is not.
    return QLatin1String("<html><head><meta http-equiv=\"content-type\" "
                         "content=\"text/html; charset=utf-8\"></head><body>\n") +
           body + QLatin1String("</body></html>\n");
}

} // namespace

QList<TranscriptParagraph> transcriptParagraphs(const Reading &reading, const QLocale &locale,
                                                const QFont &font)
{
    const Occasion &occasion = reading.occasion;
    QList<Paragraph> paragraphs;
    if (occasion.castAt.isValid())
        paragraphs.append(
            {Topic::Occasion, castTime(occasion.castAt, locale), {castMethod(occasion.method)}});
    if (!occasion.userName.isEmpty() || !occasion.userQuestion.isEmpty())
        paragraphs.append({Topic::Asker,
                           {},
                           {QStringLiteral("Name: ") + occasion.userName,
                            QStringLiteral("Question: ") + withLineFeeds(occasion.userQuestion)}});
    paragraphs.append(castLines(reading.marks));
    paragraphs.append(hexagram(reading, font));
    paragraphs.append(cards(reading.cards));
    return paragraphs;
}

ReadingTranscript transcribeReading(const QList<TranscriptParagraph> &paragraphs)
{
    return {plainText(paragraphs), html(paragraphs)};
}
