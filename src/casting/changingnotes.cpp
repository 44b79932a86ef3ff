/*
 * Derives, from a full cast, the hexagram its changing lines lead to and the notes for those
 * lines.
 */
#include "changingnotes.h"

#include "linedisplay.h"

#include <QStringList>

namespace {

QString castKey(const Marks &marks)
{
    const LineDisplay display = describeLines(marks);
    return hexagramKey(display.bottom, display.top);
}

} // namespace

QString changedHexagramKey(const Marks &marks)
{
    QString key = castKey(marks);
    // Any key that is not six characters long gives an empty result.
    if (key.size() != kLineCount)
        return {};
    for (int slot = 0; slot < kLineCount; ++slot) {
        // Key character k belongs to slot k; each 6 or 9 has its digit flipped between 1 and 0.
        if (line::isChanging(marks[slot]))
            key[slot] = key[slot] == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
    }
    return key;
}

ChangingNotes describeChanges(const Marks &marks, const HexagramEntry &cast,
                              const HexagramEntry &changed)
{
    ChangingNotes notes;
    QStringList listed;
    for (int slot = 0; slot < kLineCount; ++slot) {
        if (!line::isChanging(marks[slot]))
            continue;
        notes.rows[slot] =
            QStringLiteral("Line %1: ").arg(slot + 1) + QLatin1String(cast.lines[slot]);
        listed.append(notes.rows[slot]);
    }
    if (!listed.isEmpty()) {
        listed.append(QStringLiteral("Changes into ") + QLatin1String(changed.title));
        // Seven entries mean a note for every one of the six lines plus the change line. The
        // all-six text is added only when the cast hexagram has one.
        if (listed.size() == kLineCount + 1 && cast.allLinesChanging) {
            notes.allSixLines =
                QStringLiteral("All six lines: ") + QLatin1String(cast.allLinesChanging);
            listed.append(notes.allSixLines);
        }
        notes.changingLines = listed.join(QLatin1Char('\n'));
    }
    return notes;
}
