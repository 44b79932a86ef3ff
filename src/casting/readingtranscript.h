#pragma once

#include "caststate.h"
#include "catalogue/hexagramcatalogue.h"

#include <QDateTime>
#include <QList>
#include <QString>

class QLocale;

// What the reading form knows of a reading, gathered for a copy.
struct ReadingRecord
{
    QDateTime castAt; // when the sixth line was cast
    QString userName;
    QString userQuestion;
    Marks marks{};
    QList<CardIndex> cards; // in the viewer's order
};

// A whole reading as text to paste into a journal: the time of the cast, who
// asked what, the six lines, the hexagram, its changing lines and the cards.
// Both forms carry the same words; the HTML only adds paragraphs and bold
// headings.
struct ReadingTranscript
{
    QString plainText;
    QString html;
};

// The time is written in the given locale's long date and short time.
[[nodiscard]] ReadingTranscript transcribeReading(const ReadingRecord &reading,
                                                  const QLocale &locale);
