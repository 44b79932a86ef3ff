/*
 * Draws the scenery of the Pentacles scenes straight onto the given painter, in design-box units,
 * mostly as filled and inked QPainterPaths built with the painthelpers functions. The stormy sea
 * is built from Swell values: each swell is filled from its wavy top down to a given bottom, so
 * painting back to front lets every nearer swell hide the foot of the one behind it. The ships are
 * painted before any swell for the same reason. The functions share no state beyond the constant
 * colours here and kSceneBounds; where one changes the painter's transform or clip, it brackets
 * that with save and restore.
 */
#include "pentaclesscenery.h"

#include "courtscenery.h"
#include "painthelpers.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>
#include <tuple>

namespace drawassets::pentacles {

namespace {

const QColor kWaveInk(0x2a4f7a);
const QColor kFoam(0xf4f8fd);

// One long swell: its crests are sharp and its troughs broad, the way wind
// piles water up.
struct Swell
{
    qreal base;       // level of the troughs
    qreal height;     // from trough to crest
    qreal wavelength; // from crest to crest
    qreal phase;      // x of one crest

    // Gives the y of the water surface at x, with y growing downwards. The cosine term is 1 at a
    // crest and 0 midway between crests; raising it to 1.6 thins the peaks and widens the troughs.
    // Example: for a sea from horizon 50 to bottom 142, the back swell is base 77.6, height 22.08,
    // wavelength 76, phase 12. This gives 55.52 at x 12 and 77.6 at x 50. At x 31 it gives about
    // 70.3, where a plain cosine would give 66.6.
    qreal topAt(qreal x) const
    {
        const qreal u = (x - phase) / wavelength;
        return base - height * std::pow(0.5 + 0.5 * qCos(2 * M_PI * u), 1.6);
    }
};

void drawSwell(QPainter &painter, const Swell &swell, qreal bottom, const QColor &water)
{
    // The surface is sampled once per design unit across the whole scene bounds, so it is a
    // polyline and not a true curve.
    QPainterPath top;
    top.moveTo(kSceneBounds.left(), swell.topAt(kSceneBounds.left()));
    for (qreal x = kSceneBounds.left() + 1; x <= kSceneBounds.right(); x += 1)
        top.lineTo(x, swell.topAt(x));
    // The fill closes straight down to `bottom` and covers everything below the surface line.
    QPainterPath body = top;
    body.lineTo(kSceneBounds.right(), bottom);
    body.lineTo(kSceneBounds.left(), bottom);
    body.closeSubpath();
    // The fill has no outline, so only the surface line gets inked, at the next step; the sides
    // and bottom of the body stay unlined.
    fillOutlined(painter, body,
                 linearShade(QPointF(0, swell.base - swell.height), QPointF(0, swell.base + 8),
                             water.lighter(125), water.darker(110)),
                 Qt::transparent, 0);
    strokePath(painter, top, kWaveInk, 0.9);

    // Foam breaking over each crest, blown forward by the wind.
    for (qreal crest = swell.phase - 4 * swell.wavelength; crest < kSceneBounds.right() + 10;
         crest += swell.wavelength) {
        if (crest < kSceneBounds.left() - 10)
            continue;
        // A lip of foam along the crest that curls over at its front.
        const qreal size = qMin<qreal>(swell.height * 0.35 + 2, 9);
        const qreal crestY = swell.topAt(crest);
        QPainterPath lip;
        // The lip follows the surface, lifted 0.4, from `size` behind the crest to 0.3 `size`
        // ahead of it. It then curls forward and down to 0.45 `size` below the crest and runs back
        // along its underside to the start.
        lip.moveTo(crest - size, swell.topAt(crest - size));
        for (qreal x = crest - size + 1; x <= crest + size * 0.3; x += 1)
            lip.lineTo(x, swell.topAt(x) - 0.4);
        lip.cubicTo(crest + size * 0.8, crestY - size * 0.15, crest + size * 0.95,
                    crestY + size * 0.3, crest + size * 0.6, crestY + size * 0.45);
        lip.quadTo(crest + size * 0.55, crestY + size * 0.15, crest + size * 0.2,
                   crestY + size * 0.3);
        lip.quadTo(crest - size * 0.4, crestY + size * 0.35, crest - size,
                   swell.topAt(crest - size));
        lip.closeSubpath();
        fillOutlined(painter, lip, kFoam, kWaveInk, 0.7);
    }
    // Streaks across the face of the swell show the water moving.
    for (qreal x = swell.phase - 4 * swell.wavelength; x < kSceneBounds.right();
         x += swell.wavelength) {
        // Each streak sits in the trough halfway to the next crest and starts a little below the
        // surface. It bends through the trough and ends 4 below the surface, 0.22 of a wavelength
        // further on. Streaks that fall left of the scene are still drawn, but off the picture.
        const qreal trough = x + swell.wavelength / 2;
        QPainterPath streak;
        streak.moveTo(trough - swell.wavelength * 0.18, swell.base - swell.height * 0.05 + 3);
        streak.quadTo(trough, swell.base + 1, trough + swell.wavelength * 0.22,
                      swell.topAt(trough + swell.wavelength * 0.22) + 4);
        strokePath(painter, streak, water.lighter(140), 0.7);
    }
}

// A ship heeling over on the slope of a swell, its hull down in the water.
void drawShipOn(QPainter &painter, const Swell &swell, qreal x, qreal size)
{
    // The slope is a central difference over 6 units around x.
    const qreal slope = (swell.topAt(x + 3) - swell.topAt(x - 3)) / 6;
    painter.save();
    // The hull is set 0.12 of its size below the surface, so the swell painted afterwards covers
    // its underside.
    painter.translate(x, swell.topAt(x) + size * 0.12);
    // The ship tilts by 0.8 of the surface angle, heeling a little less than the water.
    painter.rotate(qRadiansToDegrees(std::atan(slope)) * 0.8);
    court::drawShip(painter, QPointF(0, 0), size);
    painter.restore();
}

} // namespace

void drawStormySea(QPainter &painter, qreal horizon, qreal bottom)
{
    const QColor water(0x4f7fb4);
    QPainterPath sea;
    sea.addRect(
        QRectF(QPointF(kSceneBounds.left(), horizon), QPointF(kSceneBounds.right(), bottom)));
    // The band is lightest at the horizon and darkens towards `bottom`.
    fillOutlined(painter, sea,
                 linearShade(QPointF(0, horizon), QPointF(0, bottom), QColor(0x8fb2d8), water),
                 Qt::transparent, 0);
    strokeLine(painter, QPointF(kSceneBounds.left(), horizon),
               QPointF(kSceneBounds.right(), horizon), kWaveInk, 0.8);

    // The swells are placed as shares of the band's depth, so the sea fits any horizon and bottom.
    // From back to front they sit lower and grow taller.
    const qreal depth = bottom - horizon;
    // One ship rides high on each side, clear of whoever stands in front.
    const Swell back{horizon + depth * 0.3, depth * 0.24, 76, 12};
    const Swell middle{horizon + depth * 0.6, depth * 0.4, 52, 40};
    const Swell front{horizon + depth * 0.98, depth * 0.5, 80, 62};
    // The ships stand at x 13 and 87, next to the back swell's crests at 12 and 88. They come
    // before any swell so that the swells can cover their hulls.
    drawShipOn(painter, back, 13, 17);
    drawShipOn(painter, back, 87, 15);
    // The order is back, middle, front: each fill hides the lower part of the one before it.
    drawSwell(painter, back, bottom, QColor(0x6a94c4));
    drawSwell(painter, middle, bottom, QColor(0x5a88bc));
    drawSwell(painter, front, bottom, water);
}

void drawLily(QPainter &painter, QPointF base, qreal height, qreal lean)
{
    const QColor stalk(0x4a8a3a);
    const QColor stalkInk(0x1e3a14);
    const QPointF top = base + QPointF(lean, -height);
    QPainterPath stem;
    stem.moveTo(base);
    // The control point lies straight above the base, so the stem rises upright and bends only
    // towards its leaning top.
    stem.quadTo(base + QPointF(0, -height * 0.6), top);
    // A wide dark stroke under a narrower light one gives the stem an outline.
    strokePath(painter, stem, stalkInk, 2.2);
    strokePath(painter, stem, stalk, 1.2);
    for (int i = 0; i < 3; ++i) {
        // Leaves sit at 20, 40 and 60 percent along the stem. They alternate sides, first, second,
        // first.
        const qreal t = 0.2 + 0.2 * i;
        const QPointF at = stem.pointAtPercent(t);
        const qreal side = i % 2 ? 1 : -1;
        fillOutlined(painter, leafPath(at, height * 0.3, height * 0.06, -90 + side * 40), stalk,
                     stalkInk, 0.5);
    }
    // The flower hangs from the top of the stem, a narrow trumpet flaring
    // into pointed petals whose tips curl back.
    const qreal size = height * 0.26;
    // The two headings mirror each other about the vertical, so a negative lean turns the flower
    // the other way. A lean of zero counts as positive.
    const qreal heading = lean >= 0 ? 25 : 155;
    const QPointF mouth = pointOnCircle(top, size * 0.55, heading);
    const QColor petal(0xfdfdf8);
    const QColor petalInk(0x7a7a6a);
    QPainterPath trumpet;
    // The trumpet is a quadrilateral with a half-width of 0.08 `size` at the stem top and 0.22
    // `size` at the mouth.
    trumpet.moveTo(pointOnCircle(top, size * 0.08, heading - 90));
    trumpet.lineTo(pointOnCircle(mouth, size * 0.22, heading - 90));
    trumpet.lineTo(pointOnCircle(mouth, size * 0.22, heading + 90));
    trumpet.lineTo(pointOnCircle(top, size * 0.08, heading + 90));
    trumpet.closeSubpath();
    fillOutlined(painter, trumpet, linearShade(top, mouth, QColor(0xe8f0d8), petal), petalInk, 0.6);
    for (const qreal spread : {-55.0, 55.0, -25.0, 25.0}) {
        // Each petal is rooted on the side of the mouth that matches the sign of its spread.
        const QPointF root = pointOnCircle(mouth, size * 0.12, heading + (spread < 0 ? -90 : 90));
        fillOutlined(painter, leafPath(root, size * 0.55, size * 0.22, heading + spread), petal,
                     petalInk, 0.6);
    }
    for (const qreal spread : {-10.0, 10.0}) {
        const QPointF tip = pointOnCircle(mouth, size * 0.45, heading + spread);
        strokeLine(painter, mouth, tip, QColor(0xb8a040), 0.4);
        fillCircle(painter, tip, 0.65, QColor(0xc0602a), Qt::transparent, 0);
    }
}

void drawHedgeArch(QPainter &painter, QPointF footCentre, qreal width, qreal height)
{
    // The hedge is a chain of round clumps along the arch's centre line,
    // merged into one leafy outline.
    const qreal thickness = width * 0.22;
    // The centre line's radius leaves half a clump's thickness outside it, so the hedge spans
    // exactly `width`. Example: width 34 gives thickness 7.48 and radius 13.26, and 13.26 + 3.74 =
    // 17, half of 34.
    const qreal radius = (width - thickness) / 2;
    // The arch's round top is set so its outer edge peaks exactly `height` above the foot.
    // Example: foot y 141 and height 40 give a spring at y 118, and an outer top at 118 − 13.26 −
    // 3.74 = 101.
    const QPointF spring = footCentre + QPointF(0, -(height - radius - thickness / 2));
    QPainterPath line;
    line.moveTo(footCentre + QPointF(-radius, 0));
    line.lineTo(spring + QPointF(-radius, 0));
    // The sweep runs from the left side over the top to the right.
    line.arcTo(QRectF(spring.x() - radius, spring.y() - radius, 2 * radius, 2 * radius), 180, -180);
    line.lineTo(footCentre + QPointF(radius, 0));
    QPainterPath clumps;
    constexpr int kClumps = 26;
    // The loop draws 27 clumps, both ends included, spaced by path length. Odd clumps are round
    // and even ones are slightly flattened, so the merged edge undulates.
    for (int i = 0; i <= kClumps; ++i)
        clumps.addEllipse(line.pointAtPercent(qreal(i) / kClumps), thickness / 2,
                          thickness / 2 * (i % 2 ? 1.0 : 0.9));
    const QColor leaves(0x4a8a3a);
    painter.save();
    // The clip stops the foot clumps spilling below the ground line at `footCentre.y()`.
    painter.setClipRect(QRectF(QPointF(kSceneBounds.left(), kSceneBounds.top()),
                               QPointF(kSceneBounds.right(), footCentre.y())));
    fillOutlined(painter, mergedOutline(clumps),
                 linearShade(footCentre + QPointF(-width / 2, 0),
                             footCentre + QPointF(width / 2, 0), leaves.lighter(125),
                             leaves.darker(115)),
                 leaves.darker(200), 0.8);
    // Lilies sit on the odd clumps, 13 in all. The x jitter cycles through −0.2, 0 and +0.2
    // thickness, and the y jitter alternates between −0.075 and +0.225.
    for (int i = 1; i < kClumps; i += 2) {
        const QPointF at = line.pointAtPercent(qreal(i) / kClumps) +
                           QPointF((i % 3 - 1) * thickness * 0.2, (i % 4 - 1.5) * thickness * 0.15);
        // White lilies open all over the hedge.
        for (int petal = 0; petal < 5; ++petal)
            fillOutlined(painter, leafPath(at, thickness * 0.3, thickness * 0.12, petal * 72 - 90),
                         QColor(0xfdfdf6), QColor(0x7a7a6a), 0.35);
        fillCircle(painter, at, thickness * 0.05, QColor(0xf2d060), Qt::transparent, 0);
    }
    painter.restore();
}

void drawCity(QPainter &painter, qreal base, qreal left, qreal right, qreal height)
{
    // Each building is a share of the width and of the full height; the
    // same street every time.
    struct Building
    {
        qreal width;
        qreal tall;
        enum { Gable, Tower, Spire } roof;
    };
    // The width shares add up to exactly 1, so the street runs from `left` to `right` with no gap.
    const Building street[] = {{0.14, 0.5, Building::Gable},  {0.1, 0.8, Building::Tower},
                               {0.16, 0.45, Building::Gable}, {0.09, 1.0, Building::Spire},
                               {0.15, 0.55, Building::Gable}, {0.1, 0.75, Building::Tower},
                               {0.14, 0.4, Building::Gable},  {0.12, 0.6, Building::Gable}};
    const QColor walls[] = {QColor(0xe6dcc4), QColor(0xd4cab2), QColor(0xece4d0)};
    const QColor roofColour(0xb0583a);
    const QColor ink(0x5a4a36);
    const qreal span = right - left;
    qreal x = left;
    int i = 0;
    for (const Building &building : street) {
        const qreal w = building.width * span;
        // Walls rise to 70% of a building's share of `height`, and its roof peaks at the full
        // share.
        const qreal wallTop = base - height * building.tall * 0.7;
        const QColor wall = walls[i % 3];
        QPainterPath front;
        front.addRect(QRectF(x, wallTop, w, base - wallTop));
        fillOutlined(painter, front, wall, ink, 0.6);
        QPainterPath roof;
        const qreal peak = base - height * building.tall;
        switch (building.roof) {
        case Building::Gable:
            roof.moveTo(x - 1, wallTop);
            roof.lineTo(x + w / 2, peak);
            roof.lineTo(x + w + 1, wallTop);
            break;
        case Building::Tower:
            roof.moveTo(x - 0.8, wallTop);
            roof.lineTo(x + w / 2, peak);
            roof.lineTo(x + w + 0.8, wallTop);
            break;
        case Building::Spire:
            roof.moveTo(x + w * 0.15, wallTop);
            // The spire rises a further 0.12 of `height` above its peak. The tallest building
            // therefore ends 1.12 × `height` above `base`.
            roof.lineTo(x + w / 2, peak - height * 0.12);
            roof.lineTo(x + w * 0.85, wallTop);
            break;
        }
        roof.closeSubpath();
        fillOutlined(painter, roof,
                     building.roof == Building::Spire ? QColor(0x7a8a9a) : roofColour, ink, 0.6);
        // A window or two, dark against the wall.
        const int windows = w > span * 0.12 ? 2 : 1;
        for (int k = 0; k < windows; ++k) {
            const qreal wx = x + w * (k + 0.5) / windows;
            QPainterPath window;
            window.addRoundedRect(QRectF(wx - 0.8, wallTop + (base - wallTop) * 0.3, 1.6, 2.6), 0.8,
                                  0.8);
            fillOutlined(painter, window, QColor(0x4a3a2a), Qt::transparent, 0);
        }
        x += w;
        ++i;
    }
}

void drawBush(QPainter &painter, const QRectF &crown, qreal groundY)
{
    const QColor stem(0x6a4a30);
    for (const qreal share : {0.3, 0.5, 0.7}) {
        // The three stems fan out from feet close together near the middle of the crown.
        const QPointF foot(crown.left() + crown.width() * (0.4 + share * 0.2), groundY);
        const QPointF top(crown.left() + crown.width() * share,
                          crown.bottom() - crown.height() * 0.3);
        strokeLine(painter, foot, top, inkFor(stem), 3.2);
        strokeLine(painter, foot, top, stem, 2);
    }
    // Overlapping rounds of leaves, merged into one outline.
    QPainterPath masses;
    const QPointF spots[] = {{0.5, 0.12}, {0.2, 0.25},  {0.78, 0.24}, {0.12, 0.5}, {0.5, 0.45},
                             {0.88, 0.5}, {0.25, 0.74}, {0.72, 0.76}, {0.5, 0.8}};
    // The leaf rounds take 24% of the crown's smaller side, so a narrow crown still keeps round
    // masses.
    const qreal r = std::min(crown.width(), crown.height()) * 0.24;
    for (const QPointF &spot : spots)
        masses.addEllipse(QPointF(crown.left() + crown.width() * spot.x(),
                                  crown.top() + crown.height() * spot.y()),
                          r, r * 0.9);
    const QColor leaves(0x4f8a3a);
    fillOutlined(
        painter, mergedOutline(masses),
        linearShade(crown.topLeft(), crown.bottomRight(), leaves.lighter(120), leaves.darker(115)),
        leaves.darker(200), 0.9);
    // Single leaves drawn over the mass give it texture.
    for (int i = 0; i < 22; ++i) {
        // 37 and 13 share no factor with 22, so over the 22 leaves each coordinate takes every one
        // of 22 evenly spaced values between 10% and 90%, each exactly once.
        const QPointF at(crown.left() + crown.width() * (0.1 + 0.8 * ((i * 37) % 22) / 21.0),
                         crown.top() + crown.height() * (0.1 + 0.8 * ((i * 13) % 22) / 21.0));
        fillOutlined(painter, leafPath(at, r * 0.5, r * 0.2, i * 53 % 360), leaves.lighter(130),
                     leaves.darker(180), 0.4);
    }
}

void drawSnowGround(QPainter &painter, qreal top)
{
    QPainterPath snow;
    snow.moveTo(kSceneBounds.left(), kSceneBounds.bottom());
    snow.lineTo(kSceneBounds.left(), top + 4);
    // The control points are fixed x values in design units. The drifted surface therefore fits
    // the 100-wide box and does not scale. It wavers between 4 above and 6 below `top`.
    snow.cubicTo(20, top - 4, 36, top + 6, 56, top + 1);
    snow.cubicTo(74, top - 4, 88, top + 3, kSceneBounds.right(), top - 2);
    snow.lineTo(kSceneBounds.right(), kSceneBounds.bottom());
    snow.closeSubpath();
    fillOutlined(painter, snow,
                 linearShade(QPointF(0, top), QPointF(0, kSceneBounds.bottom()), QColor(0xf4f8ff),
                             QColor(0xb8c6dc)),
                 QColor(0x6a7a98), 0.9);
    // Each tuple gives one drift mark's centre x, its depth below `top` and its width.
    for (const auto &[x, y, w] : {std::tuple(14.0, 14.0, 16.0), std::tuple(70.0, 9.0, 20.0),
                                  std::tuple(40.0, 24.0, 18.0)}) {
        QPainterPath drift;
        drift.moveTo(x - w / 2, top + y);
        drift.quadTo(x, top + y - 3.5, x + w / 2, top + y);
        strokePath(painter, drift, QColor(0x9aaac4), 0.7);
    }
}

void drawSnowfall(QPainter &painter, const QRectF &area, int count)
{
    // A fixed scatter: the golden angle spreads the flakes evenly without
    // lining them up.
    for (int i = 0; i < count; ++i) {
        // Positions depend only on `i`, so every call draws the same flakes, and a count of zero
        // draws none. Sizes cycle through radii 0.7, 1.05 and 1.4.
        const qreal fx = std::fmod(i * 0.618034 + 0.3, 1.0);
        const qreal fy = std::fmod(i * 0.381966 * 1.7 + 0.11 * (i % 3), 1.0);
        const QPointF at(area.left() + fx * area.width(), area.top() + fy * area.height());
        fillCircle(painter, at, 0.7 + 0.35 * (i % 3), QColor(0xffffff), QColor(0x8a9ab8), 0.3);
    }
}

void drawManor(QPainter &painter, QPointF base, qreal width)
{
    const QColor wall(0xe8dcc0);
    const QColor roof(0x9a4a32);
    const QColor ink(0x5a4630);
    // The wall height is 0.38 of `width`. The house takes the left 70%, and the tower, 1.7 times
    // as tall, takes the right 30%.
    const qreal h = width * 0.38;
    QPainterPath house;
    house.addRect(QRectF(base.x() - width / 2, base.y() - h, width * 0.7, h));
    fillOutlined(painter, house, wall, ink, 0.7);
    QPainterPath gable;
    // The gable overhangs the house by 1 at each side and peaks over its middle.
    gable.moveTo(base.x() - width / 2 - 1, base.y() - h);
    gable.lineTo(base.x() - width * 0.15, base.y() - h - width * 0.26);
    gable.lineTo(base.x() + width * 0.2 + 1, base.y() - h);
    gable.closeSubpath();
    fillOutlined(painter, gable, roof, ink, 0.7);
    const qreal towerX = base.x() + width * 0.2;
    QPainterPath tower;
    tower.addRect(QRectF(towerX, base.y() - h * 1.7, width * 0.3, h * 1.7));
    fillOutlined(painter, tower, wall.darker(106), ink, 0.7);
    QPainterPath spire;
    spire.moveTo(towerX - 1, base.y() - h * 1.7);
    spire.lineTo(towerX + width * 0.15, base.y() - h * 1.7 - width * 0.32);
    spire.lineTo(towerX + width * 0.3 + 1, base.y() - h * 1.7);
    spire.closeSubpath();
    fillOutlined(painter, spire, roof, ink, 0.7);
    // Three windows sit 0.2 of `width` apart, starting 0.42 left of centre.
    for (int i = 0; i < 3; ++i) {
        QPainterPath window;
        window.addRoundedRect(QRectF(base.x() - width * 0.42 + i * width * 0.2, base.y() - h * 0.7,
                                     width * 0.07, h * 0.3),
                              0.6, 0.6);
        fillOutlined(painter, window, QColor(0x4a3a2a), Qt::transparent, 0);
    }
    QPainterPath towerWindow;
    towerWindow.addRoundedRect(
        QRectF(towerX + width * 0.11, base.y() - h * 1.35, width * 0.08, h * 0.3), 0.6, 0.6);
    fillOutlined(painter, towerWindow, QColor(0x4a3a2a), Qt::transparent, 0);
}

} // namespace drawassets::pentacles
