#pragma once

#include <QColor>

// The gold of crowns, thrones, scales and trims on the major cards.
namespace drawassets::emblems {

inline const QColor kGold(0xf2c744);
inline const QColor kGoldLight(0xfff4b8);
inline const QColor kGoldInk(0x6a4a00);

} // namespace drawassets::emblems
