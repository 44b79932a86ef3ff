/*
 * Turns the marks of a cast into what the form shows: for each line the row texts of the cast and
 * changed figures, a list of the changing lines, and "1"/"0" key characters split into a bottom
 * and a top half. describeLines fills all of these in one pass over the marks, and hexagramKey
 * then joins the two halves into the figure's key. The line-kind helpers give the words a screen
 * reader uses for each line of either figure.
 */
#include "linedisplay.h"

#include "platform/trimblanks.h"

namespace {

// Slots 0 to 2 fill the bottom half; slots 3 to 5 fill indexes 0 to 2 of the top half, so slot 4
// writes top[1].
void recordKey(LineDisplay &display, int slot, const char *character)
{
    if (slot < 3)
        display.bottom[slot] = QLatin1String(character);
    else
        display.top[slot - 3] = QLatin1String(character);
}

void listChange(LineDisplay &display, int slot)
{
    display.changingLines += QStringLiteral("Line %1 Changed\r\n").arg(slot + 1);
}

} // namespace

const char *castRowText(LineValue value)
{
    switch (value) {
    case line::OldYin:
        return glyph::OldYin;
    case line::YoungYang:
        return glyph::Solid;
    case line::YoungYin:
        return glyph::Broken;
    case line::OldYang:
        return glyph::OldYang;
    default:
        return nullptr;
    }
}

LineDisplay describeLines(const Marks &marks)
{
    LineDisplay display;
    // The last slot is never a line of the figure.
    for (int slot = 0; slot < int(marks.size()) - 1; ++slot) {
        // A value that is none of the four kinds leaves the changed row nullptr and writes no key
        // character, so the key then comes out shorter than six.
        display.castRow[slot] = castRowText(marks[slot]);
        switch (marks[slot]) {
        // An old line turns into its opposite. Old yin keys "0" for the cast figure but is drawn
        // solid in the changed row; old yang keys "1" and is drawn broken.
        case line::OldYin:
            display.changedRow[slot] = glyph::Solid;
            listChange(display, slot);
            recordKey(display, slot, "0");
            break;
        case line::YoungYang:
            display.changedRow[slot] = glyph::Solid;
            recordKey(display, slot, "1");
            break;
        case line::YoungYin:
            display.changedRow[slot] = glyph::Broken;
            recordKey(display, slot, "0");
            break;
        case line::OldYang:
            display.changedRow[slot] = glyph::Broken;
            listChange(display, slot);
            recordKey(display, slot, "1");
            break;
        default:
            break;
        }
    }
    display.changingLines = trimBlanks(display.changingLines);
    return display;
}

QString hexagramKey(const KeyHalf &bottom, const KeyHalf &top)
{
    QString key;
    // The bottom half goes first, then the top; unwritten slots such as slot 3 are empty and add
    // nothing. For example, bottom "1","0","1" and top "0","0","1" give "101001".
    for (const QString &part : bottom)
        key += part;
    for (const QString &part : top)
        key += part;
    return key;
}

QString lineKind(LineValue value)
{
    switch (value) {
    case line::OldYin:
        return QStringLiteral("old yin");
    case line::YoungYang:
        return QStringLiteral("young yang");
    case line::YoungYin:
        return QStringLiteral("young yin");
    case line::OldYang:
        return QStringLiteral("old yang");
    default:
        return {};
    }
}

QString castLineDescription(LineValue value)
{
    switch (value) {
    case line::OldYin:
        return lineKind(value) + QLatin1String(", broken, changing");
    case line::YoungYang:
        return lineKind(value) + QLatin1String(", solid");
    case line::YoungYin:
        return lineKind(value) + QLatin1String(", broken");
    case line::OldYang:
        return lineKind(value) + QLatin1String(", solid, changing");
    default:
        return QStringLiteral("not cast yet");
    }
}

QString changedLineDescription(LineValue value)
{
    switch (value) {
    case line::OldYin:
        return QStringLiteral("solid, changed from old yin");
    case line::OldYang:
        return QStringLiteral("broken, changed from old yang");
    default:
        // Young lines do not change, so they read the same in both figures.
        return castLineDescription(value);
    }
}
