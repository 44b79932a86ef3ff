#pragma once

#include <QPainter>

namespace drawassets {

// The large pictures for screens with a device pixel ratio of 2 are the same
// drawing on an image twice the size: the painter works in the picture's own
// units either way.
inline constexpr int kLargeScale = 2;

inline void scaleDrawing(QPainter &painter, int scale)
{
    // At 1 the painter keeps no transform at all, so the ordinary pictures
    // come out exactly as they always have.
    if (scale != 1)
        painter.scale(scale, scale);
}

} // namespace drawassets
