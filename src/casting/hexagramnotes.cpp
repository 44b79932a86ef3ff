/*
 * Builds the three hover notes for a reading's hexagrams from their titles, parts and judgement.
 */
#include "hexagramnotes.h"

#include "chinesenameform.h"
#include "platform/lineends.h"
#include "reading.h"

namespace {

QString partsOf(const ReadingHexagram &hexagram, const QFont &font)
{
    return hexagramPartsLines(hexagram.parts, font).join(QLatin1Char('\n'));
}

} // namespace

HexagramNotes noteHexagrams(const Reading &reading, const QFont &font)
{
    const QString castParts = partsOf(reading.cast, font);
    const HexagramEntry &changed = reading.changed.entry;
    // In order: the cast title and its parts, the cast parts alone, and the changed title, its
    // parts and its judgement.
    return {
        QLatin1String(reading.cast.entry.title) + QLatin1Char('\n') + castParts,
        castParts,
        // In the order the transcript tells it after "Changes into".
        QLatin1String(changed.title) + QLatin1Char('\n') + partsOf(reading.changed, font) +
            QLatin1Char('\n') + withLineFeeds(QLatin1String(changed.judgement)),
    };
}
