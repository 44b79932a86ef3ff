/*
 * Paints the scenery behind a court figure in the 100 x 168 design box. Each function builds
 * QPainterPaths in design units and passes them to the shared fillOutlined, strokePath and
 * linearShade helpers; the only state they share is the colours and edge constants below. Callers
 * paint back to front, so later calls cover earlier ones. The functions that clip save the painter
 * first and restore it before returning, so no clip reaches the next call.
 */
#include "courtscenery.h"

#include "painthelpers.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace drawassets::court {

namespace {

// Shared by drawSea and drawWaveCrests, so crests along a shore blend into the open water.
const QColor kSeaTop(0x9cbde2);
const QColor kSeaBottom(0x5f8cc2);
const QColor kFoam(0xf4f8fd);
const QColor kWaveInk(0x36608f);
const QColor kCloudInk(0x8592a6);

// Just past the design box on both sides, so fills reach the frame.
constexpr qreal kLeftEdge = -2;
constexpr qreal kRightEdge = 102;
// Below the 168-unit design height, so ground, hills and dunes close their fills off past the
// bottom of the picture.
constexpr qreal kFoot = 170;

} // namespace

// Covers the whole box plus its margins with fill only, reaching the `horizon` colour at y = `at`.
void drawSky(QPainter &painter, const QColor &top, const QColor &horizon, qreal at)
{
    QPainterPath sky;
    sky.addRect(QRectF(QPointF(kLeftEdge, kLeftEdge), QPointF(kRightEdge, kFoot)));
    fillOutlined(painter, sky, linearShade(QPointF(0, 0), QPointF(0, at), top, horizon),
                 Qt::transparent, 0);
}

void drawGround(QPainter &painter, qreal top, const QColor &colour)
{
    QPainterPath ground;
    // Both ends sit 4 below `top` and the control point 4 above, so the curve's midpoint lands on
    // `top` at x = 50: (top+4 + 2(top-4) + top+4) / 4 = top.
    ground.moveTo(kLeftEdge, top + 4);
    ground.quadTo(50, top - 4, kRightEdge, top + 4);
    ground.lineTo(kRightEdge, kFoot);
    ground.lineTo(kLeftEdge, kFoot);
    ground.closeSubpath();
    fillOutlined(painter, ground,
                 linearShade(QPointF(0, top), QPointF(0, kFoot - 2), colour, colour.darker(120)),
                 colour.darker(160), 1);
}

// Ridge points run left to right; points at odd indices are summits and their neighbours the feet
// of their slopes.
void drawPeaks(QPainter &painter, std::initializer_list<QPointF> ridge, const QColor &rock,
               qreal snowLine)
{
    const std::vector<QPointF> points(ridge);
    QPainterPath range;
    range.moveTo(kLeftEdge, kFoot);
    for (const QPointF &point : points)
        range.lineTo(point);
    range.lineTo(kRightEdge, kFoot);
    range.closeSubpath();
    const QColor ink = rock.darker(200);
    const qreal top = std::min_element(points.begin(), points.end(), [](QPointF a, QPointF b) {
                          return a.y() < b.y();
                      })->y();
    fillOutlined(
        painter, range,
        linearShade(QPointF(0, top), QPointF(0, top + 50), rock.lighter(112), rock.darker(115)),
        ink, 0.8);
    painter.save();
    painter.setClipPath(range, Qt::IntersectClip);
    // With five ridge points, points 1 and 3 are summits; with four, only point 1, since point 3
    // has no right neighbour.
    for (std::size_t i = 1; i + 1 < points.size(); i += 2) {
        const QPointF summit = points[i];
        const QPointF left = points[i - 1];
        const QPointF right = points[i + 1];
        // The light comes from the left: each summit's right flank is in shade.
        QPainterPath flank;
        flank.moveTo(summit);
        flank.lineTo(right);
        // The shade's third corner drops straight to kFoot, 35% of the way towards the right foot;
        // the clip trims the overflow.
        flank.lineTo(summit + QPointF((right.x() - summit.x()) * 0.35, kFoot - summit.y()));
        flank.closeSubpath();
        fillOutlined(painter, flank, rock.darker(118), Qt::transparent, 0);
        if (summit.y() > snowLine)
            continue;
        const qreal depth = (snowLine - summit.y()) * 0.6;
        // Each slope is scaled to one unit of drop, so times depth it lands that far down; the max
        // of 1 stops a level or higher neighbour giving a zero or negative divisor.
        const QPointF downLeft = (left - summit) / std::max<qreal>(1, left.y() - summit.y());
        const QPointF downRight = (right - summit) / std::max<qreal>(1, right.y() - summit.y());
        QPainterPath cap;
        cap.moveTo(summit);
        cap.lineTo(summit + downRight * depth);
        cap.lineTo(summit + (downLeft + downRight) * depth * 0.3 + QPointF(0, depth * 0.45));
        cap.lineTo(summit + downLeft * depth * 0.7 + QPointF(1, depth * 0.2));
        cap.lineTo(summit + downLeft * depth);
        cap.closeSubpath();
        fillOutlined(painter, cap, QColor(0xf6f8fb), ink, 0.6);
    }
    painter.restore();
    // Stroked again, unclipped, over the flank shades and caps that covered the first outline.
    strokePath(painter, range, ink, 0.8);
}

void drawSea(QPainter &painter, qreal horizon, qreal bottom, qreal left, qreal right)
{
    QPainterPath sea;
    sea.addRect(QRectF(QPointF(left, horizon), QPointF(right, bottom)));
    fillOutlined(painter, sea,
                 linearShade(QPointF(0, horizon), QPointF(0, bottom), kSeaTop, kSeaBottom),
                 Qt::transparent, 0);
    strokeLine(painter, QPointF(left, horizon), QPointF(right, horizon), kWaveInk, 0.8);

    // Rows of little wave marks, larger and further apart towards the front.
    int row = 0;
    // Horizon 100 and bottom 150 put the first row at y 104 with size 2.32 and spacing 7.4, the
    // next 1.4 sizes lower at about 107.2; near the bottom marks reach about 6.
    for (qreal y = horizon + 4; y < bottom - 2; ++row) {
        const qreal depth = (y - horizon) / qMax<qreal>(1, bottom - horizon);
        const qreal size = 2 + 4 * depth;
        const qreal step = size * 3.2;
        // Odd rows start half a step in so the marks stagger, and a mark starts only where it
        // still ends before `right`.
        for (qreal x = left + (row % 2 ? step / 2 : 0) + 2; x < right - size; x += step) {
            QPainterPath wave;
            wave.moveTo(x, y);
            wave.quadTo(x + size * 0.5, y - size * 0.45, x + size, y);
            strokePath(painter, wave, kFoam, 0.5 + 0.5 * depth);
        }
        y += size * 1.4;
    }
}

void drawWaveCrests(QPainter &painter, qreal y, qreal left, qreal right, qreal size)
{
    // Round-topped waves side by side, each with a curl of foam breaking
    // over its crest. The water under them fades into the sea behind.
    QPainterPath crests;
    crests.moveTo(left, y);
    // Each crest spans 2 * size and the loop adds whole crests, so the last can end up to 2 * size
    // past `right`.
    for (qreal x = left; x < right; x += size * 2)
        crests.cubicTo(x + size * 0.2, y - size * 1.1, x + size * 1.6, y - size * 1.2, x + size * 2,
                       y);
    QPainterPath water = crests;
    water.lineTo(water.currentPosition().x(), y + size * 1.5);
    water.lineTo(left, y + size * 1.5);
    water.closeSubpath();
    QColor deep = kSeaBottom;
    deep.setAlpha(0);
    painter.save();
    // Clips to the band between `left` and `right`, 2 * size above and below `y`, trimming the
    // overshooting last crest and curl.
    painter.setClipRect(QRectF(QPointF(left, y - 2 * size), QPointF(right, y + 2 * size)));
    fillOutlined(painter, water,
                 linearShade(QPointF(0, y - size), QPointF(0, y + size * 1.5), kSeaTop, deep),
                 Qt::transparent, 0);
    strokePath(painter, crests, kWaveInk, 0.8);
    for (qreal x = left; x < right; x += size * 2) {
        QPainterPath curl;
        curl.moveTo(x + size * 0.4, y - size * 0.6);
        curl.quadTo(x + size * 1.1, y - size * 1.05, x + size * 1.7, y - size * 0.45);
        curl.quadTo(x + size * 1.4, y - size * 0.5, x + size * 1.35, y - size * 0.2);
        strokePath(painter, curl, kFoam, 1.0);
    }
    painter.restore();
}

void drawShip(QPainter &painter, QPointF waterline, qreal size)
{
    const QColor wood(0x7a5030);
    QPainterPath hull;
    hull.moveTo(waterline + QPointF(-size * 0.6, -size * 0.25));
    hull.lineTo(waterline + QPointF(size * 0.6, -size * 0.25));
    hull.quadTo(waterline + QPointF(size * 0.45, 0), waterline + QPointF(size * 0.3, 0));
    hull.lineTo(waterline + QPointF(-size * 0.35, 0));
    hull.closeSubpath();
    fillOutlined(painter, hull, wood, inkFor(wood), 0.6);
    strokeLine(painter, waterline + QPointF(0, -size * 0.25), waterline + QPointF(0, -size * 1.2),
               wood.darker(130), 0.7);
    QPainterPath sail;
    sail.moveTo(waterline + QPointF(0.8, -size * 1.15));
    sail.quadTo(waterline + QPointF(size * 0.55, -size * 0.75),
                waterline + QPointF(0.8, -size * 0.35));
    sail.closeSubpath();
    fillOutlined(painter, sail, QColor(0xfbf8f0), QColor(0x7a7060), 0.5);
}

// The skyline sums two sine waves sampled at 27 points across the box; `phase` shifts the pattern
// so different phases give different hills.
void drawHills(QPainter &painter, qreal base, qreal height, qreal phase, const QColor &colour)
{
    QPainterPath hills;
    hills.moveTo(kLeftEdge, kFoot);
    hills.lineTo(kLeftEdge, base - height * (0.5 + 0.5 * qSin(phase)));
    constexpr int kSteps = 26;
    for (int i = 1; i <= kSteps; ++i) {
        const qreal x = kLeftEdge + (kRightEdge - kLeftEdge) * i / kSteps;
        // The terms add to between 0 and 1, so the skyline stays between base - height and base.
        const qreal wave = 0.5 + 0.3 * qSin(phase + x * 0.07) + 0.2 * qSin(phase * 2 + x * 0.16);
        hills.lineTo(x, base - height * wave);
    }
    hills.lineTo(kRightEdge, kFoot);
    hills.closeSubpath();
    fillOutlined(painter, hills,
                 linearShade(QPointF(0, base - height), QPointF(0, base + 20), colour.lighter(108),
                             colour.darker(110)),
                 colour.darker(150), 0.8);
}

void drawFurrows(QPainter &painter, qreal top, qreal bottom, qreal left, qreal right,
                 const QColor &soil)
{
    // Rows of turned earth across the field, closer together further off.
    QPainterPath field;
    field.moveTo(left, top + 2);
    field.quadTo((left + right) / 2, top - 2, right, top + 2);
    field.lineTo(right, bottom);
    field.lineTo(left, bottom);
    field.closeSubpath();
    fillOutlined(painter, field,
                 linearShade(QPointF(0, top), QPointF(0, bottom), soil.lighter(112), soil),
                 soil.darker(140), 0.7);
    painter.save();
    painter.setClipPath(field, Qt::IntersectClip);
    qreal gap = 2.2;
    // Spacing grows by 1.18 after each row and lines thicken with it: rows fall at top + 3, + 5.2
    // and about + 7.8, widths 0.62, 0.66 and 0.71.
    for (qreal y = top + 3; y < bottom; y += gap, gap *= 1.18) {
        QPainterPath furrow;
        furrow.moveTo(left, y + 1);
        furrow.quadTo((left + right) / 2, y - 1.5, right, y + 1);
        strokePath(painter, furrow, soil.darker(118), 0.4 + gap * 0.1);
    }
    painter.restore();
}

void drawTown(QPainter &painter, QPointF base, qreal width, const QColor &stone)
{
    const QColor ink = stone.darker(220);
    // Wall height is 0.22 of width; merlons number about one per 4 units of width, never fewer
    // than 3.
    const qreal wallHeight = width * 0.22;
    QPainterPath wall;
    wall.addRect(QRectF(base.x() - width / 2, base.y() - wallHeight, width, wallHeight));
    const int merlons = qMax(3, qRound(width / 4));
    for (int i = 0; i < merlons; ++i) {
        // Each merlon is half its slot wide and starts a quarter in, so width 40 gives slots of 4
        // with merlons from 1 to 3.
        const qreal x = base.x() - width / 2 + (i + 0.25) * width / merlons;
        wall.addRect(QRectF(x, base.y() - wallHeight - 1.6, width / merlons / 2, 1.8));
    }
    fillOutlined(painter, mergedOutline(wall), stone, ink, 0.6);
    for (const qreal at : {-0.32, 0.08, 0.38}) {
        const qreal x = base.x() + at * width;
        // Only the tower at 0.08 passes this test, so the middle tower stands 2.4 wall heights and
        // the outer two 1.8.
        const qreal tall = wallHeight * (at > 0 && at < 0.2 ? 2.4 : 1.8);
        QPainterPath tower;
        tower.addRect(QRectF(x - width * 0.07, base.y() - tall, width * 0.14, tall));
        fillOutlined(painter, tower, stone.lighter(106), ink, 0.6);
        QPainterPath roof;
        roof.moveTo(x - width * 0.09, base.y() - tall);
        roof.lineTo(x, base.y() - tall - width * 0.16);
        roof.lineTo(x + width * 0.09, base.y() - tall);
        roof.closeSubpath();
        fillOutlined(painter, roof, QColor(0xb0583a), QColor(0x5a2a18), 0.6);
        fillOutlined(
            painter,
            [&] {
                QPainterPath window;
                window.addRoundedRect(QRectF(x - 0.7, base.y() - tall * 0.7, 1.4, 2.4), 0.7, 0.7);
                return window;
            }(),
            ink, Qt::transparent, 0);
    }
}

void drawTree(QPainter &painter, QPointF base, qreal height, qreal bend, const QColor &leaves)
{
    const QColor bark(0x6a4a30);
    // The trunk top rises 0.62 of the height and leans sideways by 0.45 * bend * height.
    const QPointF top = base + QPointF(bend * height * 0.45, -height * 0.62);
    QPainterPath trunk;
    trunk.moveTo(base);
    trunk.quadTo(base + QPointF(0, -height * 0.35), top);
    // Stroked twice, dark and then 1.2 narrower in bark colour, giving a 0.6-wide outline on each
    // side.
    strokePath(painter, trunk, inkFor(bark), height * 0.09 + 1.2);
    strokePath(painter, trunk, bark, height * 0.09);

    // The crown is a cluster of round leaf masses, swept downwind by `bend`.
    const qreal r = height * 0.2;
    QPainterPath crown;
    const QPointF masses[] = {{0, -0.9},  {-1.0, -0.2}, {1.0, -0.3},
                              {0.1, 0.4}, {-0.4, -1.5}, {0.7, -1.3}};
    for (const QPointF &mass : masses) {
        // Bend shifts each mass by bend * r * (1.2 - 0.6 * y), so upper masses sweep further: y
        // -1.5 moves 2.1, y 0.4 only 0.96.
        const QPointF at =
            top + QPointF(mass.x() * r + bend * r * (1.2 - mass.y() * 0.6), mass.y() * r * 0.9);
        crown.addEllipse(at, r * (1 + 0.25 * qAbs(bend)), r * (1 - 0.15 * qAbs(bend)));
    }
    fillOutlined(painter, mergedOutline(crown),
                 linearShade(top - QPointF(r, 2 * r), top + QPointF(r, r), leaves.lighter(118),
                             leaves.darker(112)),
                 leaves.darker(190), 0.8);
}

void drawCloud(QPainter &painter, QPointF centre, qreal width, qreal height)
{
    fillOutlined(painter, cloudPath(centre, width, height),
                 linearShade(QPointF(0, centre.y() - height), QPointF(0, centre.y() + height / 2),
                             QColor(0xfbfcfe), QColor(0xcdd5e0)),
                 kCloudInk, 0.8);
}

void drawWindStreaks(QPainter &painter, QPointF start, qreal length, int count)
{
    for (int i = 0; i < count; ++i) {
        const QPointF from = start + QPointF(i * length * 0.3, i * 7);
        QPainterPath streak;
        streak.moveTo(from);
        streak.cubicTo(from + QPointF(length * 0.4, -2), from + QPointF(length * 0.8, 2),
                       from + QPointF(length, -1));
        // A curl at the end, the way wind is drawn.
        streak.quadTo(from + QPointF(length + 3, -3), from + QPointF(length + 1, -4.5));
        strokePath(painter, streak, kCloudInk, 0.9);
    }
}

void drawPyramid(QPainter &painter, QPointF baseCentre, qreal width, qreal height)
{
    // The apex sits 8% of the width right of centre and the ridge meets the ground 18% right, so
    // the lit face is wider.
    const QPointF apex = baseCentre + QPointF(width * 0.08, -height);
    const QPointF left = baseCentre + QPointF(-width / 2, 0);
    const QPointF right = baseCentre + QPointF(width / 2, 0);
    const QPointF ridgeFoot = baseCentre + QPointF(width * 0.18, 0);
    const QColor lit(0xeccb8c);
    const QColor shade(0xc99a5a);
    const QColor ink(0x7a5428);
    QPainterPath sunny;
    sunny.moveTo(left);
    sunny.lineTo(apex);
    sunny.lineTo(ridgeFoot);
    sunny.closeSubpath();
    fillOutlined(painter, sunny, lit, ink, 0.7);
    QPainterPath shadow;
    shadow.moveTo(ridgeFoot);
    shadow.lineTo(apex);
    shadow.lineTo(right);
    shadow.closeSubpath();
    fillOutlined(painter, shadow, shade, ink, 0.7);
}

void drawDunes(QPainter &painter, qreal top, const QColor &sand)
{
    // The lighter back layer is drawn first; the front, 9 units lower, covers its foot.
    for (int layer = 0; layer < 2; ++layer) {
        const qreal y = top + layer * 9;
        const QColor colour = layer == 0 ? sand.lighter(106) : sand;
        QPainterPath dune;
        dune.moveTo(kLeftEdge, kFoot);
        dune.lineTo(kLeftEdge, y + (layer ? 2 : 6));
        if (layer == 0) {
            dune.cubicTo(20, y - 6, 35, y + 2, 55, y);
            dune.cubicTo(75, y - 2, 88, y - 6, kRightEdge, y + 3);
        } else {
            dune.cubicTo(25, y + 6, 50, y - 4, 70, y + 2);
            dune.cubicTo(82, y + 5, 94, y + 1, kRightEdge, y - 1);
        }
        dune.lineTo(kRightEdge, kFoot);
        dune.closeSubpath();
        fillOutlined(painter, dune,
                     linearShade(QPointF(0, y - 6), QPointF(0, y + 30), colour.lighter(108),
                                 colour.darker(112)),
                     colour.darker(160), 0.8);
    }
}

void drawFlowers(QPainter &painter, QPointF base, qreal size, const QColor &petals)
{
    const QColor stalk(0x4a8a3a);
    const QPointF heads[] = {{-0.6, -1.0}, {0.1, -1.4}, {0.7, -0.9}};
    for (const QPointF &head : heads) {
        const QPointF at = base + head * size;
        strokeLine(painter, base, at, stalk, 0.7);
        // Five petals 72 degrees apart, 0.22 * size out with radius 0.2 * size, so neighbours
        // overlap.
        for (int i = 0; i < 5; ++i)
            fillCircle(painter, pointOnCircle(at, size * 0.22, i * 72), size * 0.2, petals,
                       petals.darker(170), 0.4);
        fillCircle(painter, at, size * 0.16, QColor(0xf2c744), QColor(0x8a6000), 0.3);
    }
}

} // namespace drawassets::court
