#pragma once

#include <QColor>
#include <QPointF>

#include <array>

class QPainter;

namespace drawassets {

struct Body;
struct CardStyle;

// What the court cards of every rank share. Each rank's cards are drawn in a
// 100 x 168 design box over the picture area.
namespace court {

inline constexpr qreal kDesignHeight = 168;

inline const QColor kGold(0xe8bf3a);
inline const QColor kStone(0xb9b0a2);

// A pentacle held flat to the viewer, centred on `centre`: resting on a knee,
// cradled in a lap or held up to look at.
void drawPentacleAt(QPainter &painter, QPointF centre, qreal size, const CardStyle &style);

// A short gold rod topped with a knob and a small cross, held at `hand` and
// tilted `tilt` degrees clockwise.
void drawSceptre(QPainter &painter, QPointF hand, qreal length, qreal tilt);

// The width of a figure's own outlines on the card, for what it holds, so that
// a long blade is drawn with no heavier a line than the arm holding it.
qreal figureLine(const Body &body);

// One card's picture, and the four of a rank in suit order: Cups,
// Pentacles, Swords, Wands.
using CourtPicture = void (*)(QPainter &painter, const CardStyle &style);
using RankPictures = std::array<CourtPicture, 4>;

RankPictures kingPictures();
RankPictures queenPictures();
RankPictures knightPictures();
RankPictures pagePictures();

} // namespace court

} // namespace drawassets
