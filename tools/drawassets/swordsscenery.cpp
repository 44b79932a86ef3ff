/*
 * Paints the backdrops of the Swords cards in design-box units, each function standing alone and
 * painting through the shared fill and stroke helpers. Pieces that span the whole card use kLeft,
 * kRight and kFoot, which lie 2 past its sides and foot so fills reach beyond the edges. The
 * clouds, the rain, the chapel floor and the window glass clip inside a save and restore. The crag
 * hands its summit to court::drawTown.
 */
#include "swordsscenery.h"

#include "courtscenery.h"
#include "painthelpers.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>


namespace drawassets::swords {

namespace {

constexpr qreal kLeft = -2;
constexpr qreal kRight = 102;
constexpr qreal kFoot = 170;

} // namespace

void drawStormClouds(QPainter &painter, qreal bottom, const QColor &colour)
{
    // A dark bank behind, then a row of heavy puffs hanging from it, each
    // outlined where it overlaps the last.
    painter.save();
    // The clip ends 2 below bottom. The bank is a rectangle down to bottom - 10 plus six ellipses
    // centred at bottom - 12, passed through mergedOutline and filled as one shape.
    painter.setClipRect(QRectF(kLeft, -2, kRight - kLeft, bottom + 4), Qt::IntersectClip);
    QPainterPath bank;
    bank.addRect(QRectF(kLeft, -2, kRight - kLeft, bottom - 10));
    for (int i = 0; i < 6; ++i)
        bank.addEllipse(QPointF(kLeft + 8 + i * 19, bottom - 12), 12, 8);
    fillOutlined(painter, mergedOutline(bank), colour.darker(130), colour.darker(200), 0.9);
    for (int i = 0; i < 8; ++i) {
        // Gives a fixed spread of radii between 7 and 9.5, the same on every run: i = 0 gives 7,
        // and i = 1 about 8.9. Odd puffs sit 3 higher, and each later puff covers the right side
        // of the one before.
        const qreal r = 7 + 2.5 * qAbs(qSin(i * 2.3));
        const QPointF centre(kLeft + 3 + i * 14.5, bottom - r * 0.8 - (i % 2) * 3);
        QPainterPath puff;
        puff.addEllipse(centre, r * 1.25, r);
        fillOutlined(painter, puff,
                     linearShade(centre - QPointF(0, r), centre + QPointF(0, r), colour.darker(115),
                                 colour.lighter(118)),
                     colour.darker(190), 0.8);
    }
    painter.restore();
}

void drawRain(QPainter &painter, const QRectF &area, const QColor &colour)
{
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    int i = 0;
    // Rows come every 7, starting 6 above the area. Each row is shifted by (i % 3) * 3.3 so the
    // columns stagger over three rows. Streaks run 10 past each side so the slant still covers the
    // edges after clipping.
    for (qreal y = area.top() - 6; y < area.bottom(); y += 7, ++i) {
        for (qreal x = area.left() - 10 + (i % 3) * 3.3; x < area.right() + 10; x += 10) {
            // Sines of the position give each streak a fixed length of 5 to 7 and a sideways
            // jitter of up to 2.
            const qreal length = 5 + 2 * qAbs(qSin(x * 0.7 + y));
            const QPointF from(x + qSin(y * 1.3 + x) * 2, y);
            strokeLine(painter, from, from + QPointF(-length * 0.35, length), colour, 0.7);
        }
    }
    painter.restore();
}

void drawRock(QPainter &painter, QPointF base, qreal width, qreal height)
{
    const QColor stone(0x8a8f98);
    QPainterPath rock;
    rock.moveTo(base + QPointF(-width / 2, 0));
    rock.lineTo(base + QPointF(-width * 0.32, -height * 0.7));
    rock.lineTo(base + QPointF(-width * 0.05, -height));
    rock.lineTo(base + QPointF(width * 0.22, -height * 0.8));
    rock.lineTo(base + QPointF(width / 2, 0));
    rock.closeSubpath();
    fillOutlined(painter, rock,
                 linearShade(base + QPointF(-width / 2, 0), base + QPointF(width / 2, 0),
                             stone.lighter(115), stone.darker(120)),
                 stone.darker(220), 0.7);
    strokeLine(painter, base + QPointF(-width * 0.6, 0.3), base + QPointF(width * 0.6, 0.3),
               QColor(0xf4f8fd), 0.9);
}

void drawStoneBench(QPainter &painter, const QRectF &box)
{
    const QColor stone(0xa8a49c);
    const QColor ink = stone.darker(230);
    QPainterPath block;
    block.addRect(box);
    fillOutlined(painter, block,
                 linearShade(box.topLeft(), box.topRight(), stone.lighter(112), stone.darker(110)),
                 ink, 0.8);
    QPainterPath top;
    // The seat slab juts 2 past each side and overlaps the block's top by 1.
    top.addRect(QRectF(box.left() - 2, box.top() - 3, box.width() + 4, 4));
    fillOutlined(painter, top, stone.lighter(118), ink, 0.8);
    strokeLine(painter, QPointF(box.left(), box.center().y()),
               QPointF(box.right(), box.center().y()), stone.darker(140), 0.6);
}

void drawChapel(QPainter &painter, qreal floor)
{
    const QColor stone(0xb8b0a2);
    QPainterPath wall;
    wall.addRect(QRectF(kLeft, -2, kRight - kLeft, floor + 2));
    fillOutlined(painter, wall,
                 linearShade(QPointF(0, 0), QPointF(0, floor), stone.darker(112), stone),
                 Qt::transparent, 0);
    // Courses of stone, each joint offset from the one below.
    const QColor joint = stone.darker(135);
    int course = 0;
    for (qreal y = 12; y < floor; y += 12, ++course) {
        strokeLine(painter, QPointF(kLeft, y), QPointF(kRight, y), joint, 0.5);
        // Each course's upright joints run from its line up to the one above, every 18 along,
        // shifted by 9 on odd courses.
        for (qreal x = kLeft + (course % 2 ? 9 : 0); x < kRight; x += 18)
            strokeLine(painter, QPointF(x, y), QPointF(x, y - 12), joint, 0.5);
    }
    const QColor flag(0x9c9488);
    QPainterPath ground;
    ground.addRect(QRectF(kLeft, floor, kRight - kLeft, kFoot - floor));
    fillOutlined(
        painter, ground,
        linearShade(QPointF(0, floor), QPointF(0, kFoot), flag.lighter(110), flag.darker(115)),
        flag.darker(180), 0.8);
    // Flagstone joints running towards the viewer, wider apart in front.
    painter.save();
    painter.setClipPath(ground, Qt::IntersectClip);
    // Nine joints fan out from the floor, where they are 14 apart, to the foot, where they are 24
    // apart, all centred on x = 50; the clip trims the outer ones. The gaps between the cross
    // joints grow 5, 8 and 11 towards the viewer.
    for (int i = -4; i <= 4; ++i) {
        const qreal x = 50 + i * 14;
        strokeLine(painter, QPointF(x, floor), QPointF(50 + i * 24, kFoot), flag.darker(135), 0.5);
    }
    for (const qreal y : {floor + 5, floor + 13, floor + 24})
        strokeLine(painter, QPointF(kLeft, y), QPointF(kRight, y), flag.darker(135), 0.5);
    painter.restore();
}

void drawStainedWindow(QPainter &painter, const QRectF &box)
{
    const QColor lead(0x2a2a30);
    const qreal r = box.width() / 2;
    QPainterPath arch;
    arch.moveTo(box.bottomLeft());
    arch.lineTo(box.left(), box.top() + r);
    // Starting at 180 degrees and sweeping -180, the arc runs clockwise over the top from the left
    // side to the right, a half circle of radius r.
    arch.arcTo(QRectF(box.left(), box.top(), box.width(), 2 * r), 180, -180);
    arch.lineTo(box.bottomRight());
    arch.closeSubpath();

    // A deep stone reveal round the glass.
    QPainterPathStroker reveal;
    reveal.setWidth(5);
    // A 5-wide band centred on the outline; the glass painted next covers its inner half, leaving
    // 2.5 of stone showing.
    fillOutlined(painter, reveal.createStroke(arch), QColor(0xd0c8b8), QColor(0x6a6458), 0.7);

    painter.save();
    painter.setClipPath(arch, Qt::IntersectClip);
    fillOutlined(painter, arch, QColor(0x3a66b0), Qt::transparent, 0);
    // Panes of ruby, gold and green round the edges.
    const QColor panes[] = {QColor(0xc83a3a), QColor(0xe8b83a), QColor(0x4a9a5a), QColor(0x7a4ab0)};
    int i = 0;
    for (qreal y = box.top(); y < box.bottom(); y += 7) {
        for (const qreal x : {box.left(), box.right() - 6}) {
            QPainterPath pane;
            pane.addRect(QRectF(x, y, 6, 7));
            // i counts across both columns, so the left column alternates the first and third
            // colours and the right column the second and fourth.
            fillOutlined(painter, pane, panes[i++ % 4], lead, 0.6);
        }
    }
    // The saint, haloed, and the one kneeling before them: each a head over
    // a robe that widens to its foot.
    const auto glassFigure = [&](QPointF head, qreal headRadius, qreal neck, qreal foot,
                                 qreal height, const QColor &robe) {
        // A trapezoid from neck width just below the head to foot width at height below, with the
        // head painted over it.
        QPainterPath body;
        body.moveTo(head + QPointF(-neck, 2));
        body.lineTo(head + QPointF(-foot, height));
        body.lineTo(head + QPointF(foot, height));
        body.lineTo(head + QPointF(neck, 2));
        body.closeSubpath();
        fillOutlined(painter, body, robe, lead, 0.6);
        fillCircle(painter, head, headRadius, QColor(0xf1d0b0), lead, 0.5);
    };
    const qreal cx = box.center().x();
    const QPointF saintHead(cx + 2, box.top() + r * 0.8);
    // The halo goes first so the head covers its middle.
    fillCircle(painter, saintHead, 4.2, QColor(0xf2d060), lead, 0.6);
    glassFigure(saintHead, 2.4, 2.5, 5, 26, QColor(0xf4f0e6));
    glassFigure(QPointF(cx - 5, saintHead.y() + 13), 2.2, 1.8, 3.2, 13, QColor(0xc83a3a));
    // The leading that holds the glass in.
    strokeLine(painter, QPointF(box.left() + 6, box.top() + r * 0.55),
               QPointF(box.left() + 6, box.bottom()), lead, 0.6);
    strokeLine(painter, QPointF(box.right() - 6, box.top() + r * 0.55),
               QPointF(box.right() - 6, box.bottom()), lead, 0.6);
    strokeLine(painter, QPointF(box.left(), box.bottom() - 8),
               QPointF(box.right(), box.bottom() - 8), lead, 0.6);
    painter.restore();
    // Stroked after the clip is lifted so the outline is not cut in half.
    strokePath(painter, arch, lead, 1.0);
}

void drawCastleCrag(QPainter &painter, QPointF foot, qreal height)
{
    const QColor rock(0x8a8680);
    // The rock spans -w to 0.9w at its foot and rises to about half of height. The town is set on
    // that ledge, 0.9w wide.
    const qreal w = height * 0.7;
    QPainterPath crag;
    crag.moveTo(foot + QPointF(-w, 4));
    crag.lineTo(foot + QPointF(-w * 0.55, -height * 0.3));
    crag.lineTo(foot + QPointF(-w * 0.42, -height * 0.5));
    crag.lineTo(foot + QPointF(w * 0.5, -height * 0.52));
    crag.lineTo(foot + QPointF(w * 0.62, -height * 0.25));
    crag.lineTo(foot + QPointF(w * 0.9, 4));
    crag.closeSubpath();
    fillOutlined(painter, crag,
                 linearShade(foot + QPointF(-w, 0), foot + QPointF(w, 0), rock.lighter(118),
                             rock.darker(118)),
                 rock.darker(220), 0.8);
    for (const qreal x : {-0.3, 0.1, 0.4})
        strokeLine(painter, foot + QPointF(w * x, -height * 0.45),
                   foot + QPointF(w * (x + 0.08), 0), rock.darker(140), 0.6);
    court::drawTown(painter, foot + QPointF(0, -height * 0.5), w * 0.9, QColor(0xcfc8b8));
}

void drawPuddle(QPainter &painter, QPointF centre, qreal halfWidth, qreal halfDepth)
{
    QPainterPath pool;
    pool.addEllipse(centre, halfWidth, halfDepth);
    fillOutlined(painter, pool,
                 linearShade(centre - QPointF(0, halfDepth), centre + QPointF(0, halfDepth),
                             QColor(0xc4d2e0), QColor(0x8aa0b8)),
                 QColor(0x5a6a7a), 0.6);
    // A pale glint across the upper part of the pool.
    strokeLine(painter, centre + QPointF(-halfWidth * 0.4, -halfDepth * 0.2),
               centre + QPointF(halfWidth * 0.2, -halfDepth * 0.2), QColor(0xf0f4f8), 0.6);
}

} // namespace drawassets::swords
