#pragma once

#include <QImage>
#include <QString>

namespace drawassets {

struct CardPicture
{
    QImage image;
    bool textFits = false; // name and numeral fitted at a readable size
};

// Paints one whole card face from its name; an empty image for an unknown name.
// At scale 2 the same drawing comes out twice as large, for screens with a
// device pixel ratio of 2.
CardPicture paintCard(const QString &name, int scale = 1);

} // namespace drawassets
