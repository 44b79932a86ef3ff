/*
 * Converts an integer to Roman numerals by subtracting the largest table value that still fits,
 * again and again; zero and negatives give "0".
 */
#include "romannumeral.h"

#include <array>
#include <utility>

namespace drawassets {

QString romanNumeral(int value)
{
    if (value <= 0)
        return QStringLiteral("0");
    static constexpr std::array<std::pair<int, const char *>, 9> kSteps = {{
        {100, "C"},
        {90, "XC"},
        {50, "L"},
        {40, "XL"},
        {10, "X"},
        {9, "IX"},
        {5, "V"},
        {4, "IV"},
        {1, "I"},
    }};
    QString text;
    // 94 takes XC and leaves 4, then IV, giving XCIV; the table stops at 100, so 400 comes out as
    // CCCC.
    for (const auto &[amount, letters] : kSteps) {
        while (value >= amount) {
            text += QLatin1String(letters);
            value -= amount;
        }
    }
    return text;
}

} // namespace drawassets
