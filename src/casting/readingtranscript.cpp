#include "readingtranscript.h"

#include "changingnotes.h"
#include "linedisplay.h"
#include "platform/lineends.h"
#include "tarot/modtarotiching.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace {

// One paragraph of the transcript: a heading (may be empty), then its lines.
// A line may hold line breaks of its own, as a question or a judgement does.
struct Paragraph
{
    QString heading;
    QStringList lines;
};

// The locale's short time format without the seconds, which some locales
// (C and POSIX among them) put in it.
QString minutesFormat(const QLocale &locale)
{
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

Paragraph castLines(const Marks &marks)
{
    Paragraph paragraph;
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
Paragraph changingLines(const Marks &marks)
{
    const ChangingNotes notes = describeChanges(marks);
    Paragraph paragraph{QStringLiteral("Changing Lines"), {}};
    for (const QString &row : notes.rows) {
        if (!row.isEmpty())
            paragraph.lines.append(row);
    }
    if (paragraph.lines.isEmpty()) {
        paragraph.lines.append(
            QStringLiteral("No line is changing, so the hexagram changes into no other."));
        return paragraph;
    }
    if (!notes.allSixLines.isEmpty())
        paragraph.lines.append(notes.allSixLines);
    paragraph.lines.append(QStringLiteral("Changes into ") + notes.changedHexagram);
    return paragraph;
}

QList<Paragraph> hexagram(const Marks &marks)
{
    const LineDisplay display = describeLines(marks);
    const std::optional<HexagramEntry> entry =
        findHexagram(hexagramKey(display.bottom, display.top));
    if (!entry)
        return {};
    return {
        {QStringLiteral("Hexagram ") + QLatin1String(entry->title), {}},
        {QStringLiteral("The Judgement"), {withLineFeeds(QLatin1String(entry->judgement))}},
        {QStringLiteral("The Image"), {withLineFeeds(QLatin1String(entry->image))}},
        changingLines(marks),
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
        if (card < 0 || card >= kCardCount)
            continue;
        paragraphs.append(
            {QStringLiteral("Card %1: ").arg(position + 1) + QLatin1String(TarotCardName[card]),
             {QStringLiteral("Upright: ") + QLatin1String(TarotCardDesc[card]),
              QStringLiteral("Reversed: ") + QLatin1String(TarotCardReverseDesc[card])}});
    }
    return paragraphs;
}

QList<Paragraph> paragraphsOf(const ReadingRecord &reading, const QLocale &locale)
{
    QList<Paragraph> paragraphs;
    if (reading.castAt.isValid())
        paragraphs.append({castTime(reading.castAt, locale), {}});
    if (!reading.userName.isEmpty() || !reading.userQuestion.isEmpty())
        paragraphs.append({{},
                           {QStringLiteral("Name: ") + reading.userName,
                            QStringLiteral("Question: ") + withLineFeeds(reading.userQuestion)}});
    paragraphs.append(castLines(reading.marks));
    paragraphs.append(hexagram(reading.marks));
    paragraphs.append(cards(reading.cards));
    paragraphs.removeIf([](const Paragraph &paragraph) {
        return paragraph.heading.isEmpty() && paragraph.lines.isEmpty();
    });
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
    return blocks.join(QLatin1String("\n\n")) + QLatin1Char('\n');
}

QString htmlLine(const QString &text)
{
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

ReadingTranscript transcribeReading(const ReadingRecord &reading, const QLocale &locale)
{
    const QList<Paragraph> paragraphs = paragraphsOf(reading, locale);
    return {plainText(paragraphs), html(paragraphs)};
}
