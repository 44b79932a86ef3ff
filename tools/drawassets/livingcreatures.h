#pragma once

#include <QPointF>

class QPainter;

// The four living creatures that sit on clouds in the corners of the Wheel
// of Fortune and the World: a man with an angel's wings, an eagle, a bull
// and a lion. Sizes are in the units of the major cards' design box.
namespace drawassets::emblems {

enum class Creature { Angel, Eagle, Bull, Lion };

// The creature's head rising out of a cloud, the angel's in a halo.
// `centre` is the middle of the head, `radius` its size; winged creatures
// spread a pair of wings behind the head.
void drawCreature(QPainter &painter, Creature creature, QPointF centre, qreal radius, bool winged);

// All four in the corners: the angel top left, the eagle top right, the bull
// bottom left and the lion bottom right, each head `inset` in from its
// corner's two edges.
void drawFourCreatures(QPainter &painter, QPointF inset, qreal radius, bool winged);

} // namespace drawassets::emblems
