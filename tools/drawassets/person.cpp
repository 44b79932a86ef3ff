/*
 * Draws a person figure in figure units. Each pose shares one upper body, raised by lift(), and
 * adds its own skirt, hem, cloak and lower legs. Body::map turns figure units into card points,
 * and FigureUnits sets up the painter with the same mapping, so shapes drawn inside it line up
 * with mapped points. drawBody paints everything but the arms inside one FigureUnits scope, from
 * back to front. drawArm works in card coordinates and ends with drawHand, so arms go on after the
 * body.
 */
#include "person.h"

#include "face.h"
#include "painthelpers.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QtMath>

#include <algorithm>

namespace drawassets {

namespace {

const QColor kGoldTrim(0xe8bf3a);

// Sizes in figure units; drawArm and drawHand multiply these by the body's scale because they draw
// in card coordinates.
constexpr qreal kHeadRadius = 8;
constexpr qreal kUpperArm = 16;
constexpr qreal kForearm = 16;
constexpr qreal kSleeveWidth = 6.5;
constexpr qreal kHandRadius = 2.7;

// Every pose shares one upper body, laid out with the seat at y = 0; the
// poses only lift it by different amounts.
qreal lift(Pose pose)
{
    // Seated is the base height, so a standing head centre sits at -50 - 38 = -88.
    switch (pose) {
    case Pose::Standing:
        return -38;
    case Pose::Kneeling:
        return -16;
    case Pose::Seated:
    case Pose::Riding:
        break;
    }
    // Reached only for a value outside the enum, which then gets the seated height.
    return 0;
}

QBrush clothShade(const QColor &colour, qreal halfWidth)
{
    // The gradient runs across the garment from -halfWidth to +halfWidth, from a tone 18% lighter
    // to one 12% darker, so the left side reads lighter.
    return linearShade(QPointF(-halfWidth, 0), QPointF(halfWidth, 0), colour.lighter(118),
                       colour.darker(112));
}

// The outline below the waist, from the left side of the waist round to the right.
void addSkirt(QPainterPath &path, const Body &body, Garment garment)
{
    // These coordinates already include the lift. Each case starts where robePath left off, at
    // (-9, -14 + lift), and ends at (9, -14 + lift), so robePath's next line joins up; standing
    // ends at (9, -52) and kneeling at (9, -30).
    switch (body.pose) {
    case Pose::Standing:
        if (garment == Garment::Tunic) {
            // A tunic stops at about -31, well above the feet at 0, leaving room for the hose that
            // drawLowerLegs draws; a gown reaches about the ground.
            path.quadTo(-12.5, -42, -13.5, -31);
            path.quadTo(0, -29, 13.5, -31);
            path.quadTo(12.5, -42, 9, -52);
        } else {
            path.quadTo(-13, -30, -17, -1);
            path.quadTo(0, 1.5, 17, -1);
            path.quadTo(13, -30, 9, -52);
        }
        return;
    case Pose::Seated:
        // The seated skirt runs from the knees at about y 3 down to a hem near 30, where
        // drawLowerLegs places the shoes.
        path.quadTo(-15, -6, -16, 3);
        path.lineTo(-15, 30);
        path.quadTo(0, 32, 15, 30);
        path.lineTo(16, 3);
        path.quadTo(15, -6, 9, -14);
        return;
    case Pose::Kneeling:
        path.quadTo(-16, -20, -18, -12);
        path.lineTo(-19, -1);
        path.quadTo(0, 1, 19, -1);
        path.lineTo(18, -12);
        path.quadTo(16, -20, 9, -30);
        return;
    case Pose::Riding:
        path.quadTo(-13, -6, -15, 3);
        path.quadTo(0, 5, 15, 3);
        path.quadTo(13, -6, 9, -14);
        return;
    }
}

QPainterPath robePath(const Body &body, Garment garment)
{
    const qreal s = lift(body.pose);
    QPainterPath robe;
    // Starts at the left of the neck, goes round the left shoulder down to the waist, hands over
    // to addSkirt, then climbs the right side back to the neck.
    robe.moveTo(-4.5, -42 + s);
    robe.quadTo(-11, -41.5 + s, -12.5, -35 + s);
    robe.lineTo(-9, -14 + s);
    addSkirt(robe, body, garment);
    robe.lineTo(12.5, -35 + s);
    robe.quadTo(11, -41.5 + s, 4.5, -42 + s);
    robe.closeSubpath();
    return robe;
}

QRectF hemBand(const Body &body, Garment garment)
{
    switch (body.pose) {
    case Pose::Standing:
        // Each band straddles its pose's hem line and is wider than the skirt; drawBody clips it
        // to the robe, so only the part inside the outline shows.
        return garment == Garment::Tunic ? QRectF(-20, -34.5, 40, 5) : QRectF(-20, -5.5, 40, 8);
    case Pose::Seated:
        return QRectF(-20, 26.5, 40, 8);
    case Pose::Kneeling:
        return QRectF(-22, -5, 44, 8);
    case Pose::Riding:
        return QRectF(-20, -0.5, 40, 8);
    }
    // An out-of-range pose gets an empty rectangle and so no hem.
    return {};
}

QPainterPath cloakPath(const Body &body)
{
    const qreal s = lift(body.pose);
    QPainterPath cloak;
    cloak.moveTo(-5, -42 + s);
    // Riding coordinates leave out the lift, which is 0 for riders anyway.
    if (body.pose == Pose::Riding) {
        // Streams out behind, away from the way the horse is heading.
        cloak.quadTo(-15, -41, -16, -33);
        cloak.quadTo(-8, -18, 4, -8);
        cloak.quadTo(20, 4, 34, 2);
        cloak.quadTo(30, -16, 17, -32);
        cloak.quadTo(15, -41, 5, -42);
        cloak.closeSubpath();
        return cloak;
    }
    // Seated cloaks reach down to 28, near the seated hem; every other pose ends just above the
    // ground at -1.
    const qreal bottom = body.pose == Pose::Seated ? 28 : -1;
    const qreal half = body.pose == Pose::Standing ? 24 : 23;
    // The sides bulge towards a control point halfway between the shoulders and the bottom:
    // standing gives (-32 - 38 - 1) / 2 = -35.5, seated (-32 + 28) / 2 = -2.
    const qreal middle = (-32 + s + bottom) / 2;
    cloak.quadTo(-15, -41 + s, -17, -32 + s);
    cloak.quadTo(-half + 3, middle, -half, bottom);
    cloak.quadTo(0, bottom + 2, half, bottom);
    cloak.quadTo(half - 3, middle, 17, -32 + s);
    cloak.quadTo(15, -41 + s, 5, -42 + s);
    cloak.closeSubpath();
    return cloak;
}

void fillClipped(QPainter &painter, const QPainterPath &clip, const QPainterPath &shape,
                 const QBrush &fill, const QColor &ink, qreal line)
{
    // save and restore stop the intersected clip from affecting anything drawn afterwards.
    painter.save();
    painter.setClipPath(clip, Qt::IntersectClip);
    fillOutlined(painter, shape, fill, ink, line);
    painter.restore();
}

void drawShoe(QPainter &painter, QPointF at, qreal line)
{
    QPainterPath shoe;
    shoe.addEllipse(at, 4.5, 2.5);
    fillOutlined(painter, shoe, QColor(0x4a3424), QColor(0x1e140c), line);
}

void drawLeg(QPainter &painter, const QPainterPath &leg, const QColor &colour, qreal line)
{
    // The wider ink stroke goes down first and the cloth stroke over it, leaving an outline of
    // width line on each side.
    strokePath(painter, leg, inkFor(colour), 6 + 2 * line);
    strokePath(painter, leg, colour, 6);
}

void drawLowerLegs(QPainter &painter, const Body &body, const Look &look, qreal line)
{
    // Without a legs colour, the hose is the robe's colour darkened.
    const QColor hose = look.legs.isValid() ? look.legs : look.robe.darker(130);
    switch (body.pose) {
    case Pose::Standing:
        if (look.garment == Garment::Tunic) {
            for (const auto &[hip, foot] : {std::pair(QPointF(-5, -34), body.leftFoot),
                                            std::pair(QPointF(5, -34), body.rightFoot)}) {
                QPainterPath leg;
                leg.moveTo(hip);
                // The leg stops 2 units above the foot point, so it ends inside the shoe drawn
                // next.
                leg.lineTo(foot - QPointF(0, 2));
                drawLeg(painter, leg, hose, line);
            }
        }
        drawShoe(painter, body.leftFoot + QPointF(-0.5, -1.5), line);
        drawShoe(painter, body.rightFoot + QPointF(0.5, -1.5), line);
        return;
    case Pose::Seated:
        // Shoes rest under the seated hem at y 30.5, and the feet only move them from there: the
        // default feet (±6, 0) give (±6, 30.5).
        drawShoe(painter, QPointF(body.leftFoot.x(), 30.5 + body.leftFoot.y()), line);
        drawShoe(painter, QPointF(body.rightFoot.x(), 30.5 + body.rightFoot.y()), line);
        return;
    // Kneeling figures get no legs or shoes here; the kneeling robe reaches the ground at about 0.
    case Pose::Kneeling:
        return;
    case Pose::Riding: {
        // Only the near leg shows, bent at the knee over the horse's flank.
        QPainterPath leg;
        // These points are fixed, so leftFoot and rightFoot have no effect on a rider.
        leg.moveTo(-2, 0);
        leg.lineTo(-13, 5);
        leg.lineTo(-10, 23);
        drawLeg(painter, leg, hose, line);
        drawShoe(painter, QPointF(-12, 24.5), line);
        return;
    }
    }
}

} // namespace

QPointF Body::map(QPointF local) const
{
    // Rotates by lean degrees. Because y points down, a positive angle turns clockwise on the
    // card: lean 90 takes (0, -10) to (10, 0).
    if (lean == 0)
        return origin + local * scale;
    const qreal angle = qDegreesToRadians(lean);
    const QPointF turned(local.x() * qCos(angle) - local.y() * qSin(angle),
                         local.x() * qSin(angle) + local.y() * qCos(angle));
    return origin + turned * scale;
}

QPointF Body::head() const
{
    return map(QPointF(0, -50 + lift(pose)));
}

qreal Body::headRadius() const
{
    return kHeadRadius * scale;
}

QPointF Body::shoulder(Side side) const
{
    const qreal x = 11.5 * breadth;
    // breadth moves the shoulders out along with the garments; 1.2 puts them at ±13.8.
    return map(QPointF(side == Side::Left ? -x : x, -37 + lift(pose)));
}

QPointF Body::waist() const
{
    return map(QPointF(0, -14 + lift(pose)));
}

QPointF Body::lap() const
{
    // The condition picks between -46 and the whole of 2 + lift. Standing gives -46 unchanged; the
    // other poses add their lift, so kneeling gives -14.
    return map(QPointF(0, pose == Pose::Standing ? -46 : 2 + lift(pose)));
}

qreal Body::lineWidth() const
{
    return outlineWidthAt(scale);
}

FigureUnits::FigureUnits(QPainter &painter, const Body &body)
    : FigureUnits(painter, body, body.origin)
{}

FigureUnits::FigureUnits(QPainter &painter, const Body &body, QPointF centre) : m_painter(painter)
{
    // The steps run translate, rotate, scale, so a point p drawn in the scope lands at origin +
    // rotated(p) * scale, as Body::map gives. Only the destructor undoes the save, so the object
    // must outlive the drawing it covers.
    m_painter.save();
    m_painter.translate(centre);
    if (body.lean != 0)
        m_painter.rotate(body.lean);
    m_painter.scale(body.scale, body.scale);
}

FigureUnits::~FigureUnits()
{
    m_painter.restore();
}

Body standingBody(QPointF feet, qreal height)
{
    // A standing adult is 100 units tall, so height is in card units: 80 gives scale 0.8. The
    // remaining fields keep their defaults.
    return {Pose::Standing, feet, height / 100};
}

Body seatedBody(QPointF seat, qreal scale)
{
    return {Pose::Seated, seat, scale};
}

Body kneelingBody(QPointF ground, qreal scale)
{
    return {Pose::Kneeling, ground, scale};
}

Body ridingBody(QPointF saddle, qreal scale)
{
    return {Pose::Riding, saddle, scale};
}

Look tunicLook(const QColor &tunic, const QColor &hose, const QColor &hair, QPointF gaze)
{
    // Skin, hair style, cloak and sleeve keep their defaults, so there is no cloak and the sleeves
    // take the tunic colour.
    Look look;
    look.robe = tunic;
    look.trim = kGoldTrim;
    look.garment = Garment::Tunic;
    look.legs = hose;
    look.hair = hair;
    look.gaze = gaze;
    return look;
}

void drawBody(QPainter &painter, const Body &body, const Look &look)
{
    // Everything below is in figure units until units goes out of scope. That restore also undoes
    // the translate made before drawFace.
    const FigureUnits units(painter, body);
    const qreal line = body.lineWidth();
    const qreal s = lift(body.pose);

    // A heavy-set or slight figure has its garments widened or narrowed.
    const auto built = [&body](const QPainterPath &path) {
        // Scales x only, about the anchor's vertical line, so outlines widen without moving up or
        // down. The neck and the collar ellipse are not passed through this.
        return body.breadth == 1 ? path : QTransform::fromScale(body.breadth, 1).map(path);
    };
    // The cloak goes first so the robe covers its middle and only its sides show.
    if (look.cloak.isValid())
        fillOutlined(painter, built(cloakPath(body)), clothShade(look.cloak, 24),
                     inkFor(look.cloak), line);
    drawLowerLegs(painter, body, look, line);
    painter.save();
    // The hair behind the head is drawn around the head centre, then restored before the neck and
    // robe go over it.
    painter.translate(0, -50 + s);
    drawHairBehind(painter, look, line);
    painter.restore();

    QPainterPath neck;
    neck.addRect(QRectF(-2.8, -47 + s, 5.6, 7));
    fillOutlined(painter, neck, look.skin, kSkinInk, line);

    const QPainterPath robe = built(robePath(body, look.garment));
    fillOutlined(painter, robe, clothShade(look.robe, 17), inkFor(look.robe), line);
    if (body.pose == Pose::Seated) {
        // The fold across the lap shows where the knees are.
        QPainterPath fold;
        fold.moveTo(-15.5, 3);
        fold.quadTo(0, 8.5, 15.5, 3);
        strokePath(painter, fold, look.robe.darker(135), line);
    }
    // The belt, hem and collar are clipped to the widened robe, so their rectangles and ellipse
    // take its outline.
    if (look.trim.isValid()) {
        const QColor trimInk = inkFor(look.trim);
        QPainterPath belt;
        belt.addRect(QRectF(-14, -16.5 + s, 28, 3.6));
        fillClipped(painter, robe, built(belt), look.trim, trimInk, line * 0.8);
        QPainterPath hem;
        hem.addRect(hemBand(body, look.garment));
        fillClipped(painter, robe, built(hem), look.trim, trimInk, line * 0.8);
        QPainterPath collar;
        collar.addEllipse(QPointF(0, -42 + s), 6.5, 3.6);
        fillClipped(painter, robe, collar, look.trim, trimInk, line * 0.8);
    }

    // Not restored here: the face is the last thing drawn, and FigureUnits' destructor undoes this
    // translate.
    painter.translate(0, -50 + s);
    drawFace(painter, look, line);
}

void drawHead(QPainter &painter, const Body &body, const Look &look)
{
    const FigureUnits units(painter, body);
    // Uses the same head origin as drawBody, so the face lands where drawBody would put it.
    painter.translate(0, -50 + lift(body.pose));
    drawFace(painter, look, body.lineWidth());
}

void drawArm(QPainter &painter, const Body &body, Side side, QPointF hand, const Look &look,
             Elbow elbow)
{
    // No FigureUnits scope here, so lengths and line widths are multiplied by scale by hand.
    const QPointF shoulder = body.shoulder(side);
    const qreal upper = kUpperArm * body.scale;
    const qreal fore = kForearm * body.scale;
    const QPointF reach = hand - shoulder;
    const qreal distance = std::hypot(reach.x(), reach.y());

    // The elbow defaults to the midpoint, so the arm is straight when the hand is on the shoulder
    // or at or beyond full reach (32 units at scale 1).
    QPointF bend = shoulder + reach / 2;
    if (distance > 0.01 && distance < upper + fore) {
        // Two arm lengths meet at the elbow; of the two places where they
        // can, take the lower one or the one further from the body.
        const qreal along = (upper * upper - fore * fore + distance * distance) / (2 * distance);
        // max with 0 keeps rounding error from giving the square root of a negative number.
        const qreal across = std::sqrt(std::max(0.0, upper * upper - along * along));
        const QPointF unit = reach / distance;
        const QPointF normal(-unit.y(), unit.x());
        const QPointF base = shoulder + unit * along;
        const QPointF first = base + normal * across;
        const QPointF second = base - normal * across;
        const qreal centre = body.origin.x();
        // Down takes the point with the larger y, which is lower on the card; Out takes the point
        // further from the anchor's x.
        const bool firstIsPreferred =
            elbow == Elbow::Down ? first.y() >= second.y()
                                 : std::abs(first.x() - centre) >= std::abs(second.x() - centre);
        bend = firstIsPreferred ? first : second;
    }

    // Turns the figure-unit outline width into card units.
    const qreal line = body.lineWidth() * body.scale;
    const qreal width = kSleeveWidth * body.scale;
    const QColor sleeve = look.sleeve.isValid() ? look.sleeve : look.robe;
    QPainterPath arm;
    arm.moveTo(shoulder);
    arm.lineTo(bend);
    arm.lineTo(hand);
    strokePath(painter, arm, inkFor(sleeve), width + 2 * line);
    strokePath(painter, arm, sleeve, width);
    if (look.trim.isValid())
        strokeOutlinedLine(painter, bend + (hand - bend) * 0.72, bend + (hand - bend) * 0.8,
                           look.trim, inkFor(look.trim), width - line, line * 0.5);
    drawHand(painter, body, hand, look);
}

void drawHand(QPainter &painter, const Body &body, QPointF hand, const Look &look)
{
    fillCircle(painter, hand, kHandRadius * body.scale, look.skin, kSkinInk,
               body.lineWidth() * body.scale);
}

} // namespace drawassets
