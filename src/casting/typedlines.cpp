/*
 * Converts between the typed text of a cast and its CastLines, and words the messages for text or
 * lines that fall short. refusal is meant to pass a text before linesOf reads it; linesOf skips
 * any character that is not 6 to 9. textOf writes lines back in the same form, a digit or a space
 * per line.
 */
#include "typedlines.h"

#include <QStringList>

namespace typedlines {

namespace {

constexpr QChar kNotChosen = u' ';

bool isLineDigit(QChar character)
{
    return character >= u'6' && character <= u'9';
}

QString refusalOf(QChar character)
{
    if (character.isDigit())
        return QStringLiteral("%1 is not a line: each line is 6 (old yin), 7 (young yang), "
                              "8 (young yin) or 9 (old yang).")
            .arg(character);
    return QStringLiteral("\"%1\" is not a line: type only the digits 6, 7, 8 and 9, one for "
                          "each line.")
        .arg(character);
}

// "4", "4 and 6", "2, 4 and 6".
QString listed(const QStringList &numbers)
{
    if (numbers.size() == 1)
        return numbers.first();
    return numbers.mid(0, numbers.size() - 1).join(QLatin1String(", ")) + QLatin1String(" and ") +
           numbers.last();
}

} // namespace

QString refusal(const QString &typed)
{
    // Characters are checked before length, so "12345678" is refused for its 1 rather than for
    // being too long.
    for (const QChar character : typed) {
        if (!isLineDigit(character) && character != kNotChosen)
            return refusalOf(character);
    }
    if (typed.size() > kLineCount)
        return QStringLiteral("A hexagram has six lines: a seventh is not taken.");
    return {};
}

CastLines linesOf(const QString &typed)
{
    CastLines lines{};
    // A slot past the end of the text, or holding a space, keeps the value-initialised entry of
    // lines.
    for (int slot = 0; slot < kLineCount && slot < typed.size(); ++slot) {
        if (isLineDigit(typed[slot]))
            lines[slot] = LineValue(typed[slot].digitValue());
    }
    return lines;
}

QString textOf(const CastLines &lines)
{
    QString typed;
    for (const LineValue value : lines)
        typed += value == line::NotCast ? kNotChosen : QChar(u'0' + value);
    while (typed.endsWith(kNotChosen))
        typed.chop(1);
    return typed;
}

QString missing(const CastLines &lines)
{
    QStringList numbers;
    for (int slot = 0; slot < kLineCount; ++slot) {
        if (lines[slot] == line::NotCast)
            numbers.append(QString::number(slot + 1));
    }
    if (numbers.isEmpty())
        return {};
    if (numbers.size() == kLineCount)
        return QStringLiteral("No line is chosen yet: type the six lines or choose each one.");
    if (numbers.size() == 1)
        return QStringLiteral("Line %1 is not chosen yet.").arg(numbers.first());
    return QStringLiteral("Lines %1 are not chosen yet.").arg(listed(numbers));
}

} // namespace typedlines
