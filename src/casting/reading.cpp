/*
 * Works out a Reading from a set of marks. The cast key comes from describeLines and the changed
 * key from changedHexagramKey, and each key is looked up in the hexagram catalogue and its parts.
 * The notes on the changes and the cards then follow from the two entries found.
 */
#include "reading.h"

#include "catalogue/readingcards.h"
#include "linedisplay.h"

namespace {

std::optional<ReadingHexagram> hexagramOf(const QString &key)
{
    const std::optional<HexagramEntry> entry = findHexagram(key);
    const std::optional<HexagramParts> parts = findHexagramParts(key);
    // A key counts as a hexagram only when both the catalogue and the parts table know it.
    if (!entry || !parts)
        return std::nullopt;
    return ReadingHexagram{key, *entry, *parts};
}

} // namespace

std::optional<Reading> workOutReading(const Marks &marks, const Occasion &occasion)
{
    const LineDisplay display = describeLines(marks);
    const std::optional<ReadingHexagram> cast =
        hexagramOf(hexagramKey(display.bottom, display.top));
    // There is no reading when the cast key is unknown, as when a missing line leaves the key
    // shorter than six characters.
    if (!cast)
        return std::nullopt;
    const std::optional<ReadingHexagram> changed = hexagramOf(changedHexagramKey(marks));
    Q_ASSERT(changed); // flipping lines of a hexagram gives a hexagram
    return Reading{occasion,
                   marks,
                   *cast,
                   *changed,
                   describeChanges(marks, cast->entry, changed->entry),
                   cardsOfHexagram(cast->entry)};
}
