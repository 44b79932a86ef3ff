/*
 * Builds a reading's print job from three things: the document name, the paper margins, and a
 * callback. When the job supplies a device, the callback sets the transcript paragraphs in the
 * transcript font and prints the pages on that device.
 */
#include "printreading.h"

#include "reading.h"
#include "readingpaper.h"
#include "readingtranscript.h"

#include <QLocale>

platform::PrintJob readingPrintJob(const Reading &reading, const QLocale &locale,
                                   std::function<void()> failed)
{
    return {readingDocumentName(reading), readingpaper::margins(),
            [reading, locale, failed](QPagedPaintDevice &printer) {
                const QList<TranscriptParagraph> paragraphs =
                    transcriptParagraphs(reading, locale, readingpaper::transcriptFont());
                // A result of 0 from readingpaper::print counts as a failure. `failed` runs only
                // when it was given.
                if (readingpaper::print(reading, paragraphs, printer) == 0 && failed)
                    failed();
            }};
}

QString readingDocumentName(const Reading &reading)
{
    const QDateTime &at = reading.occasion.castAt;
    const QString name = QStringLiteral("Vorlin reading");
    // A cast with no valid time gives the bare name.
    if (!at.isValid())
        return name;
    // Hours and minutes are written together with no colon.
    return name + at.toString(QStringLiteral(" yyyy-MM-dd HHmm"));
}
