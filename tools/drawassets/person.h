#pragma once

#include "facefeatures.h"

#include <QColor>
#include <QPointF>

class QPainter;

namespace drawassets {

// One figure style for every card that shows a person: a round head, a robe
// cut as one flat-shaded shape, sleeves as bent strokes ending in a round hand.
// Bodies are laid out in figure units, where a standing adult is 100 tall and
// the head 8 in radius, then scaled onto the card.

// Curly hair is short and tightly curled; wavy hair falls long in waves;
// braids hang in front of the shoulders; a bun gathers long hair at the nape.
enum class Hair { Short, Long, Bald, Curly, Wavy, Braids, Bun };
enum class Garment { Gown, Tunic };
enum class Pose { Standing, Seated, Kneeling, Riding };
enum class Side { Left, Right }; // as the viewer sees the card

inline const QColor kSkin(0xf1c9a0);
// The outline round bare skin: faces, hands, arms.
inline const QColor kSkinInk(0x6a4022);

struct Look
{
    QColor robe;
    QColor trim;   // collar, belt and hem
    QColor cloak;  // no cloak when left invalid
    QColor sleeve; // the robe's colour when left invalid
    QColor hair;
    Hair hairStyle = Hair::Short;
    bool beard = false;
    bool skull = false; // a bare skull for a face
    Garment garment = Garment::Gown;
    QColor legs; // hose, seen below a tunic and on a rider
    QColor skin = kSkin;
    // Where the face looks: x from -1 to 1 turns it towards the viewer's left
    // or right; y lifts the eyes when below 0 and lowers them when above,
    // until at 1 they are cast down.
    QPointF gaze;
    Features features;
};

// A figure placed on the card: its pose, where the pose is anchored and how
// big it is. Standing and kneeling figures are anchored at the ground between
// their feet, seated figures and riders at the middle of the seat.
struct Body
{
    Pose pose = Pose::Standing;
    QPointF origin;
    qreal scale = 1;
    // Feet of a standing figure in figure units, so a figure can stride or
    // dance; on a seated figure they move the shoes from where they rest.
    QPointF leftFoot{-6, 0};
    QPointF rightFoot{6, 0};
    // Tilts the whole figure round its anchor, in degrees clockwise: a rider
    // leaning into a gallop or sitting back on a rearing horse.
    qreal lean = 0;
    // Width of the shoulders and the body's garments against the usual: above
    // 1 for a heavy-set figure, below for a slight one.
    qreal breadth = 1;

    QPointF map(QPointF local) const;
    QPointF head() const; // centre of the face, on the card
    qreal headRadius() const;
    QPointF shoulder(Side side) const;
    QPointF waist() const;
    QPointF lap() const; // where a seated figure's hands can rest
    // Outline width in figure units: outlines stay visible on small figures.
    qreal lineWidth() const;
};

// Lets the code inside a scope draw in a body's figure units, round its anchor
// or round another point on the card, such as the centre of its head.
class FigureUnits
{
public:
    FigureUnits(QPainter &painter, const Body &body);
    FigureUnits(QPainter &painter, const Body &body, QPointF centre);
    ~FigureUnits();
    FigureUnits(const FigureUnits &) = delete;
    FigureUnits &operator=(const FigureUnits &) = delete;

private:
    QPainter &m_painter;
};

Body standingBody(QPointF feet, qreal height);
Body seatedBody(QPointF seat, qreal scale);
Body kneelingBody(QPointF ground, qreal scale);
Body ridingBody(QPointF saddle, qreal scale);

// A man in a belted tunic and hose, gold at the collar, belt and hem: the
// working dress of many figures on the cards.
Look tunicLook(const QColor &tunic, const QColor &hose, const QColor &hair, QPointF gaze = {});

// Cloak, legs, robe, neck and head with its hair: everything but the arms,
// which go on last so that hands can close over what they hold.
void drawBody(QPainter &painter, const Body &body, const Look &look);

// Just the head, for figures whose body is hidden or drawn another way.
void drawHead(QPainter &painter, const Body &body, const Look &look);

enum class Elbow { Down, Out };

// A sleeved arm from the shoulder to the hand (a point on the card), bending
// at the elbow when the hand is nearer than a straight arm would reach.
void drawArm(QPainter &painter, const Body &body, Side side, QPointF hand, const Look &look,
             Elbow elbow = Elbow::Down);

// The hand of an arm already drawn, painted again over something laid across
// it afterwards (a staff over the shoulder, a ring hanging from the fingers),
// so that the fingers close over it.
void drawHand(QPainter &painter, const Body &body, QPointF hand, const Look &look);

} // namespace drawassets
