/*
 * Buildings, water and sky pieces for the Cups scenes. Each piece is built as QPainterPath shapes
 * and filled or stroked with the shared helpers, in an order that lets later shapes cover earlier
 * ones. windowPath is shared by the house and the keep. drawWater and drawRainbow save the painter
 * and restore it before they return. pointsAlongRainbow takes the same foot, radii and width as
 * drawRainbow, so the points it returns lie along the middle of the arch that drawRainbow paints.
 */
#include "cupsscenery.h"

#include "painthelpers.h"
#include "shapes.h"

#include <QPainter>
#include <QtMath>

namespace drawassets::cups {

namespace {

// Just past the design box on three sides, so fills reach the frame.
constexpr qreal kLeftEdge = -1.5;
constexpr qreal kRightEdge = 101.5;
constexpr qreal kTopEdge = -1.5;

// The straight sides rise to the centre of a width-wide square at the top, and then the arc sweeps
// −180°, clockwise from the left over the top to the right. Width 4 and height 6 give sides ending
// 1 unit above the centre. The height must be at least the width.
QPainterPath windowPath(QPointF centre, qreal width, qreal height)
{
    // An arched window: square below, round above.
    QPainterPath window;
    window.moveTo(centre + QPointF(-width / 2, height / 2));
    window.lineTo(centre + QPointF(-width / 2, -height / 2 + width / 2));
    window.arcTo(QRectF(centre.x() - width / 2, centre.y() - height / 2, width, width), 180, -180);
    window.lineTo(centre + QPointF(width / 2, height / 2));
    window.closeSubpath();
    return window;
}

} // namespace

void drawHouse(QPainter &painter, QPointF base, qreal width, const QColor &walls,
               const QColor &roof)
{
    const qreal wallHeight = width * 0.55;
    // The outline never goes below 0.5, so a house 10 wide gets 0.5 rather than 0.25.
    const qreal line = std::max<qreal>(0.5, width * 0.025);
    const QRectF front(base.x() - width / 2, base.y() - wallHeight, width, wallHeight);
    // The chimney runs from 0.42 × width above the wall top down to 0.12 × width above it. It is
    // drawn first so that the roof and wall cover its foot, and its top is level with the ridge.
    QPainterPath chimney;
    chimney.addRect(QRectF(front.right() - width * 0.28, front.top() - width * 0.42, width * 0.12,
                           width * 0.3));
    fillOutlined(painter, chimney, walls.darker(115), inkFor(walls), line);
    QPainterPath wall;
    wall.addRect(front);
    fillOutlined(
        painter, wall,
        linearShade(front.topLeft(), front.topRight(), walls.lighter(106), walls.darker(108)),
        inkFor(walls), line);
    QPainterPath gable;
    // The roof overhangs the wall by 0.08 × width on each side.
    gable.moveTo(front.left() - width * 0.08, front.top());
    gable.lineTo(base.x(), front.top() - width * 0.42);
    gable.lineTo(front.right() + width * 0.08, front.top());
    gable.closeSubpath();
    fillOutlined(painter, gable, roof, inkFor(roof), line);
    QPainterPath door;
    door.addRoundedRect(QRectF(base.x() - width * 0.09, base.y() - wallHeight * 0.5, width * 0.18,
                               wallHeight * 0.5),
                        width * 0.04, width * 0.04);
    fillOutlined(painter, door, QColor(0x7a4a2a), QColor(0x3a200c), line * 0.8);
    for (const qreal side : {-1.0, 1.0})
        fillOutlined(
            painter,
            windowPath(QPointF(base.x() + side * width * 0.3, base.y() - wallHeight * 0.55),
                       width * 0.14, width * 0.2),
            QColor(0x4a5a70), inkFor(walls), line * 0.8);
}

void drawKeep(QPainter &painter, QPointF base, qreal width, qreal height, const QColor &stone)
{
    const QColor ink = stone.darker(220);
    const qreal line = std::max<qreal>(0.5, width * 0.04);
    const QRectF body(base.x() - width / 2, base.y() - height, width, height);
    QPainterPath tower;
    tower.addRect(body);
    // Battlements: teeth along the top.
    constexpr int kTeeth = 4;
    // Four teeth with three equal gaps fill the width exactly: the tooth is width / 7, and the
    // teeth start at 0, 2, 4 and 6 teeth along.
    const qreal tooth = width / (2 * kTeeth - 1);
    for (int i = 0; i < kTeeth; ++i)
        tower.addRect(QRectF(body.left() + 2 * i * tooth, body.top() - tooth, tooth, tooth + 0.5));
    fillOutlined(
        painter, mergedOutline(tower),
        linearShade(body.topLeft(), body.topRight(), stone.lighter(110), stone.darker(108)), ink,
        line);
    QPainterPath turret;
    turret.addRect(
        QRectF(base.x() - width * 0.18, body.top() - height * 0.35, width * 0.36, height * 0.35));
    fillOutlined(painter, turret, stone.lighter(104), ink, line);
    QPainterPath spire;
    spire.moveTo(base.x() - width * 0.26, body.top() - height * 0.35);
    spire.lineTo(base.x(), body.top() - height * 0.62);
    spire.lineTo(base.x() + width * 0.26, body.top() - height * 0.35);
    spire.closeSubpath();
    fillOutlined(painter, spire, QColor(0xb0583a), QColor(0x5a2a18), line);
    // One window is set in the body and one in the turret, each filled with the dark ink colour.
    for (const QPointF &at : {QPointF(base.x(), body.top() + height * 0.3),
                              QPointF(base.x(), body.top() - height * 0.18)})
        fillOutlined(painter, windowPath(at, width * 0.16, height * 0.16), ink, Qt::transparent, 0);
}

void drawStoneBridge(QPainter &painter, qreal left, qreal right, qreal deck, qreal water,
                     int arches, const QColor &stone)
{
    const qreal span = (right - left) / arches;
    QPainterPath bridge;
    bridge.addRect(QRectF(QPointF(left, deck), QPointF(right, water)));
    QPainterPath openings;
    // The arch crown sits 70% of the way from the water up to the deck. With deck 100 and water
    // 110, it is at 103.
    const qreal rise = (water - deck) * 0.7;
    for (int i = 0; i < arches; ++i) {
        // Each arch is inset 0.14 of its span from both ends, leaving piers between the arches.
        const qreal from = left + i * span + span * 0.14;
        const qreal to = left + (i + 1) * span - span * 0.14;
        // Each opening starts 1 below the water line, so subtracting it cuts cleanly through the
        // slab's lower edge.
        openings.moveTo(from, water + 1);
        openings.lineTo(from, water - rise + (to - from) / 2);
        // The arc's box is as tall as the opening is wide, so a half circle sits on straight sides
        // that stop at the box's middle.
        openings.arcTo(QRectF(from, water - rise, to - from, to - from), 180, -180);
        openings.lineTo(to, water + 1);
        openings.closeSubpath();
    }
    const QColor ink = stone.darker(220);
    fillOutlined(
        painter, bridge.subtracted(openings),
        linearShade(QPointF(0, deck), QPointF(0, water), stone.lighter(108), stone.darker(112)),
        ink, 0.7);
    // A parapet along the road.
    strokeLine(painter, QPointF(left, deck + 1.2), QPointF(right, deck + 1.2), ink, 0.5);
}

void drawWater(QPainter &painter, const QPainterPath &shape, const QColor &light,
               const QColor &deep)
{
    const QRectF bounds = shape.boundingRect();
    fillOutlined(painter, shape, linearShade(bounds.topLeft(), bounds.bottomLeft(), light, deep),
                 deep.darker(170), 0.7);
    painter.save();
    // IntersectClip keeps any clip already set, so the ripples stay inside both it and the water
    // shape.
    painter.setClipPath(shape, Qt::IntersectClip);
    QColor ripple = light.lighter(130);
    ripple.setAlpha(200);
    int row = 0;
    for (qreal y = bounds.top() + 2.5; y < bounds.bottom(); y += 3.2, ++row) {
        // The rows are 3.2 apart, and the start alternates between 3 and 7 in, so the ripples of
        // neighbouring rows fall between each other.
        for (qreal x = bounds.left() + (row % 2 ? 3 : 7); x < bounds.right(); x += 9) {
            QPainterPath wave;
            wave.moveTo(x, y);
            // Each ripple is 3.6 wide. Its control point is 1 above the ends, so the crest rises
            // 0.5.
            wave.quadTo(x + 1.8, y - 1, x + 3.6, y);
            strokePath(painter, wave, ripple, 0.5);
        }
    }
    painter.restore();
}

void drawRainbow(QPainter &painter, QPointF foot, QSizeF radii, qreal width)
{
    const QColor bands[] = {QColor(0xe8524a), QColor(0xf29a3a), QColor(0xf6d84a),
                            QColor(0x6abf5a), QColor(0x4a8ad8), QColor(0x8a5ab8)};
    constexpr int kBands = std::size(bands);
    // Six bands share the width, so a width of 12 gives bands of 2.
    const qreal band = width / kBands;
    // The upper half of the ellipse, from 0° to 180°, with both radii shortened by inset.
    auto arch = [&](qreal inset) {
        QPainterPath path;
        path.arcMoveTo(QRectF(foot.x() - radii.width() + inset, foot.y() - radii.height() + inset,
                              2 * (radii.width() - inset), 2 * (radii.height() - inset)),
                       0);
        path.arcTo(QRectF(foot.x() - radii.width() + inset, foot.y() - radii.height() + inset,
                          2 * (radii.width() - inset), 2 * (radii.height() - inset)),
                   0, 180);
        return path;
    };
    painter.save();
    // A dark rim first, so the arch has an outline like everything else.
    painter.setBrush(Qt::NoBrush);
    // The rim pen is 1.2 wider than the whole arch and runs along its middle, so 0.6 shows beyond
    // each edge. FlatCap ends it square at the foot line.
    painter.setPen(QPen(QColor(0x6a6a80), width + 1.2, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(arch(width / 2));
    for (int i = 0; i < kBands; ++i) {
        // Band 0, the red, is outermost, centred 0.5 band in from the outer radius. The extra 0.15
        // overlaps the neighbouring bands so that no seam shows between them.
        painter.setPen(QPen(bands[i], band + 0.15, Qt::SolidLine, Qt::FlatCap));
        painter.drawPath(arch(band * (i + 0.5)));
    }
    painter.restore();
}

QList<QPointF> pointsAlongRainbow(QPointF foot, QSizeF radii, qreal width, qreal fromAngle,
                                  qreal toAngle, int count)
{
    // The arc follows the middle of the arch, width / 2 in from the outer radii, the same line the
    // rim pen runs along.
    const qreal across = radii.width() - width / 2;
    const qreal up = radii.height() - width / 2;
    const QRectF middle(foot.x() - across, foot.y() - up, 2 * across, 2 * up);
    QPainterPath arc;
    arc.arcMoveTo(middle, fromAngle);
    arc.arcTo(middle, fromAngle, toAngle - fromAngle);
    // Spaced by length along the curve, not by angle, so that the points
    // keep the same distance apart over the top as down the sides.
    QList<QPointF> points;
    for (int i = 0; i < count; ++i)
        points << arc.pointAtPercent(count > 1 ? qreal(i) / (count - 1) : 0.5);
    return points;
}

void drawMoonFace(QPainter &painter, QPointF centre, qreal radius)
{
    drawGlow(painter, centre, radius * 2.2, QColor(0xfff2c0));
    fillCircle(painter, centre, radius,
               radialShade(centre, radius, QColor(0xfdf6d8), QColor(0xe0cf90)), QColor(0x8a7a40),
               0.8);
    // The crescent is filled over the shaded disc after the glow, so it lies on top of both.
    const QPainterPath crescent =
        crescentPath(centre, radius * 0.96, QPointF(radius * 0.3, -radius * 0.05), radius * 0.92);
    fillOutlined(painter, crescent, QColor(0xfffbe8), Qt::transparent, 0);
    // A sleepy face looking down and away, eyes closed.
    const QColor ink(0x8a7a40);
    const qreal r = radius;
    for (const qreal x : {-0.3, 0.3}) {
        QPainterPath lid;
        lid.moveTo(centre + QPointF((x - 0.14) * r, -0.1 * r));
        // The control point lies below the ends, so each lid bows down as a closed eye.
        lid.quadTo(centre + QPointF(x * r, 0.04 * r), centre + QPointF((x + 0.14) * r, -0.1 * r));
        strokePath(painter, lid, ink, 0.6);
    }
    QPainterPath nose;
    nose.moveTo(centre + QPointF(0.02 * r, -0.05 * r));
    nose.quadTo(centre + QPointF(0.12 * r, 0.22 * r), centre + QPointF(-0.04 * r, 0.25 * r));
    strokePath(painter, nose, ink, 0.5);
    QPainterPath mouth;
    mouth.moveTo(centre + QPointF(-0.18 * r, 0.45 * r));
    mouth.quadTo(centre + QPointF(0, 0.38 * r), centre + QPointF(0.18 * r, 0.45 * r));
    strokePath(painter, mouth, ink, 0.6);
}

} // namespace drawassets::cups
