#pragma once

#include "suitsymbols.h"

#include <QColor>
#include <QPointF>

class QPainter;

namespace drawassets {
struct CardStyle;
}

// What the scenes of the Swords share: the swords themselves, held or stuck
// in the ground, and the skies they are set under. Everything is in the
// units of the 100 x 168 design box the scenes are drawn in.
namespace drawassets::swords {

inline constexpr qreal kDesignWidth = 100;
inline constexpr qreal kDesignHeight = 168;

// The swords' outlines are as heavy as the figures' lines, whatever their size.
inline constexpr qreal kSwordLine = 1.0;

// The scenes' swords are cut slimmer than the pips, with a short guard, so
// that several can stand or be held close together and still be counted.
inline constexpr SwordCut kSceneCut{0.06, 0.14, 0.06, 0.04, 0.05};

// A sword the size the courts hold theirs at, with the middle of its grip at
// `grip`, turned `tilt` degrees clockwise from pointing straight up.
void drawSwordAt(QPainter &painter, QPointF grip, qreal size, qreal tilt, const CardStyle &style,
                 SwordCut cut = kSceneCut);

// A sword stuck point first into the ground where its blade meets `entry`,
// `sunk` of the blade out of sight; `lean` tips the hilt to the right for
// positive degrees.
void drawPlantedSword(QPainter &painter, QPointF entry, qreal size, qreal lean, qreal sunk,
                      const CardStyle &style, SwordCut cut = kSceneCut);

// A sword lying flat on the ground, seen from a little above: its shape
// squashed to `flatten` of its height, pointing `heading` degrees clockwise
// from straight up on the ground.
void drawLyingSword(QPainter &painter, QPointF grip, qreal size, qreal heading, qreal flatten,
                    const CardStyle &style, SwordCut cut = kSceneCut);

// A sky dark from the top down to `light`, where it warms through to a
// strip of `dawn` colour at the horizon.
void fillDawnSky(QPainter &painter, qreal light, qreal horizon, const QColor &dawn);

} // namespace drawassets::swords
