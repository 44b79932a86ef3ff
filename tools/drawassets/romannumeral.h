#pragma once

#include <QString>

namespace drawassets {

// Roman numeral as printed on a major card; The Fool's 0 stays "0".
QString romanNumeral(int value);

} // namespace drawassets
