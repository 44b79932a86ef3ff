#pragma once

#include <QString>

// Removes blanks (and only blanks) from both ends: tabs and line breaks
// stay, as the user typed them.
[[nodiscard]] inline QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}
