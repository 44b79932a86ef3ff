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
CardPicture paintCard(const QString &name);

} // namespace drawassets
