#pragma once

#include "cardnames.h"

#include <QPixmap>
#include <QString>

// The image list of card pictures, built into the program. Positions count
// from 1 to tarot::kCardCount: card i is at position i + 1 under the key "r<i>.jpg". Each picture
// is decoded only when asked for.
namespace cardpictures {

[[nodiscard]] QString keyAt(int position);
// The resource path of the picture at a position.
[[nodiscard]] QString resourceAt(int position);
// A null pixmap for a position outside 1 to 78. Above a device pixel ratio
// of 1 the picture drawn twice as large, under the key "r<i>@2x.jpg".
[[nodiscard]] QPixmap pictureAt(int position, qreal devicePixelRatio);

} // namespace cardpictures
