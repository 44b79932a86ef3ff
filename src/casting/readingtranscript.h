#pragma once

#include "catalogue/hexagramcatalogue.h"

#include <QList>
#include <QString>
#include <QStringList>

class QFont;
class QLocale;
struct Reading;

// One paragraph of a reading as it is written out: a heading (may be
// empty), then its lines. A line may hold line breaks of its own, as a
// question or a judgement does.
struct TranscriptParagraph
{
    // What the paragraph tells, for a layout that sets some apart (a figure
    // beside the hexagram, a picture beside a card).
    enum class Topic {
        Occasion,      // the time of the cast and how it was cast
        Asker,         // name and question
        Lines,         // the six line values
        Hexagram,      // the cast hexagram's title and parts
        Judgement,     // its judgement
        Image,         // its image
        ChangingLines, // their texts, and the hexagram they lead to with its parts
        Card,          // a card's name and meanings
    };

    Topic topic;
    QString heading;
    QStringList lines;
    CardIndex card = -1; // the card of a Card paragraph
    // In a ChangingLines paragraph, the line that names the hexagram the
    // changing lines lead to; its parts follow it, and its judgement last.
    // -1 when no line changes.
    qsizetype changedAt = -1;
};

// A whole reading written out, in the order a journal keeps it: the time of
// the cast and how it was cast, who asked what, the six lines, the hexagram
// with its parts, judgement and image, its changing lines and the hexagram
// they lead to, and the cards. The time is written in the given locale's long
// date and short time; a Chinese name in its characters where the given font
// (or one Qt falls back on) has them, else in pinyin alone.
[[nodiscard]] QList<TranscriptParagraph>
transcriptParagraphs(const Reading &reading, const QLocale &locale, const QFont &font);

// The same words as text to paste into a journal. Both forms carry the same
// words; the HTML only adds paragraphs and bold headings.
struct ReadingTranscript
{
    QString plainText;
    QString html;
};

[[nodiscard]] ReadingTranscript transcribeReading(const QList<TranscriptParagraph> &paragraphs);
