#include "cardstyle.h"

namespace drawassets {

CardStyle majorStyle()
{
    // Night blue and gold: dark enough that every emblem's own colours stand out.
    return {QColor(0xc9a54a), QColor(0x5a4512), QColor(0x22337a), QColor(0x0b1236),
            QColor(0xdcb955), QColor(0x14204f), QColor(0x3a2c08), QColor(0xdcb955),
            QColor(0xfff0b0), QColor(0x14204f)};
}

CardStyle majorStyle(int majorNumber)
{
    CardStyle style = majorStyle();
    constexpr int kSun = 19;
    if (majorNumber == kSun) {
        // Broad daylight: deep blue overhead, paling towards the horizon.
        style.panelTop = QColor(0x3f86d8);
        style.panelBottom = QColor(0xcfe6fb);
    }
    return style;
}

CardStyle suitStyle(Suit suit)
{
    switch (suit) {
    case Suit::Cups: // water: blue and silver
        return {QColor(0xb4bdca), QColor(0x45526a), QColor(0xf0f5fc), QColor(0xc9dcf2),
                QColor(0x2c5a92), QColor(0xffffff), QColor(0x15294a), QColor(0x2f6bb8),
                QColor(0xe3e9f2), QColor(0x9fb3cc)};
    case Suit::Pentacles: // earth: green and gold
        return {QColor(0xc9a13b), QColor(0x4d3b0c), QColor(0xf3f7e8), QColor(0xcfe3b8),
                QColor(0x2f6a33), QColor(0xfbeeb8), QColor(0x3a2e08), QColor(0xe2b53c),
                QColor(0xfff2b8), QColor(0x2f6a33)};
    case Suit::Swords: // air: grey and steel
        return {QColor(0x8b96a3), QColor(0x2b323b), QColor(0xf5f6f8), QColor(0xd2d7dd),
                QColor(0x3f4854), QColor(0xffffff), QColor(0x1c2229), QColor(0xc5ced8),
                QColor(0xf7f9fb), QColor(0x4d5866)};
    case Suit::Wands: // fire: red, brown and orange
        return {QColor(0x9a5b2a), QColor(0x3d1f08), QColor(0xfdf1de), QColor(0xf3c994),
                QColor(0x9c2f1c), QColor(0xffe9c8), QColor(0x3a1a06), QColor(0x9a5b2a),
                QColor(0xd99a5a), QColor(0x5a8f2e)};
    }
    return majorStyle();
}

} // namespace drawassets
