#pragma once

#include <QtGlobal>

// What the scenes of the Wands share, in the 100 x 168 design box they are
// drawn in.
namespace drawassets::wands {

// Every wand on the number cards is as thick as the court cards' staffs.
inline constexpr qreal kWandThickness = 6;

} // namespace drawassets::wands
