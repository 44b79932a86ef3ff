#include "coinpainter.h"

#include "coinlegend.h"
#include "drawingscale.h"
#include "painthelpers.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets {

namespace {

const QPointF kCentre(kCoinSize / 2.0, kCoinSize / 2.0);
constexpr qreal kRadius = 28;
constexpr qreal kRimInner = 24.5;
constexpr qreal kHoleHalf = 6.5;
constexpr qreal kHoleRimHalf = 9.5;

struct Metal
{
    QColor light;
    QColor mid;
    QColor dark;
    QColor ink;
};

// One brass coin: both faces once thrown, and the coin held ready before.
const Metal kBrass{QColor(0xfff3b0), QColor(0xf0c23a), QColor(0xa87410), QColor(0x5a3c00)};

QRectF squareAround(qreal half)
{
    return QRectF(kCentre.x() - half, kCentre.y() - half, 2 * half, 2 * half);
}

QPainterPath holePath()
{
    QPainterPath hole;
    hole.addRect(squareAround(kHoleHalf));
    return hole;
}

// Raised parts are lit from the upper left; the sunken field the other way round.
QLinearGradient raised(const Metal &metal, qreal half)
{
    return linearShade(kCentre - QPointF(half, half), kCentre + QPointF(half, half), metal.light,
                       metal.dark);
}

// The field is darkened with age while the raised legend and rims are worn
// bright, which keeps the legend legible on the smallest coin.
QLinearGradient sunken(const Metal &metal, qreal half)
{
    return linearShade(kCentre - QPointF(half, half), kCentre + QPointF(half, half), metal.dark,
                       mixColours(metal.mid, metal.dark, 0.45));
}

void drawCoinBody(QPainter &painter, const Metal &metal)
{
    QPainterPath disc;
    disc.addEllipse(kCentre, kRadius, kRadius);
    fillOutlined(painter, disc.subtracted(holePath()), raised(metal, kRadius), metal.ink, 1);

    QPainterPath field;
    field.addEllipse(kCentre, kRimInner, kRimInner);
    QPainterPath holeRim;
    holeRim.addRect(squareAround(kHoleRimHalf));
    fillOutlined(painter, field.subtracted(holeRim), sunken(metal, kRimInner),
                 metal.dark.darker(120), 0.7);
    fillOutlined(painter, holeRim.subtracted(holePath()), raised(metal, kHoleRimHalf),
                 metal.dark.darker(120), 0.7);

    painter.save();
    painter.setPen(QPen(metal.ink, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(squareAround(kHoleHalf));
    painter.restore();
}

// A stroke that looks cast in relief: bright edge above, shadow below.
void embossedPath(QPainter &painter, const QPainterPath &path, const Metal &metal, qreal width)
{
    strokePath(painter, path.translated(0.6, 0.6), metal.ink, width);
    strokePath(painter, path.translated(-0.3, -0.3), metal.light.lighter(110), width);
    strokePath(painter, path, metal.light, width * 0.7);
}

// The legend stands upright round the hole, read top, bottom, right, left.
void drawLegend(QPainter &painter, const Metal &metal)
{
    constexpr qreal distance = 16.8; // from the centre to each character's middle
    constexpr qreal half = 6.0;      // half a character's box
    const QPointF places[kLegendLength] = {
        {0, -distance}, {0, distance}, {distance, 0}, {-distance, 0}};
    for (int i = 0; i < kLegendLength; ++i) {
        const QPointF middle = kCentre + places[i];
        const QRectF box(middle.x() - half, middle.y() - half, 2 * half, 2 * half);
        embossedPath(painter, legendCharacter(i, box), metal, 1.7);
    }
}

// The back is plain but for a crescent above the hole, as on many old coins.
void drawCrescent(QPainter &painter, const Metal &metal)
{
    QPainterPath outer;
    outer.addEllipse(kCentre + QPointF(0, -16.5), 5, 5);
    QPainterPath inner;
    inner.addEllipse(kCentre + QPointF(0, -18.4), 4.6, 4.6);
    const QPainterPath crescent = outer.subtracted(inner);
    painter.fillPath(crescent.translated(0.6, 0.6), metal.dark.darker(130)); // its shadow
    // Worn bright like the legend on the other face.
    const QPointF middle = kCentre + QPointF(0, -16.5);
    fillOutlined(
        painter, crescent,
        linearShade(middle - QPointF(5, 5), middle + QPointF(5, 5), metal.light, metal.mid),
        metal.dark.darker(120), 0.6);
}

// Before the toss the coin is held tilted back, ready to throw: the heads
// face seen at a slant, with the coin's thickness showing below it as a band
// of brass, and the far wall of the square hole showing through it.
void drawTiltedCoin(QPainter &painter)
{
    constexpr qreal kSlant = 0.62;    // how much of the face's height shows
    constexpr qreal kThickness = 4.2; // the edge, as seen below the face
    painter.save();
    painter.translate(kCentre);
    painter.rotate(-14);
    painter.translate(-kCentre);

    QPainterPath face;
    face.addEllipse(QRectF(kCentre.x() - kRadius, kCentre.y() - kRadius * kSlant, 2 * kRadius,
                           2 * kRadius * kSlant));
    QPainterPath edge = face.translated(0, kThickness);
    edge.addRect(QRectF(kCentre.x() - kRadius, kCentre.y(), 2 * kRadius, kThickness));
    edge = mergedOutline(edge).subtracted(face);
    fillOutlined(painter, edge,
                 linearShade(kCentre - QPointF(kRadius, 0), kCentre + QPointF(kRadius, 0),
                             kBrass.mid, kBrass.dark.darker(120)),
                 kBrass.ink, 1);

    painter.translate(kCentre);
    painter.scale(1, kSlant);
    painter.translate(-kCentre);
    drawCoinBody(painter, kBrass);
    drawLegend(painter, kBrass);
    QPainterPath farWall;
    farWall.addRect(QRectF(kCentre.x() - kHoleHalf, kCentre.y() - kHoleHalf, 2 * kHoleHalf,
                           kThickness / kSlant));
    fillOutlined(painter, farWall.intersected(holePath()), kBrass.dark, kBrass.ink, 0.8);
    painter.restore();
}

} // namespace

QImage paintCoin(CoinFace face, int scale)
{
    const bool transparent = face == CoinFace::Unthrown;
    QImage image(kCoinSize * scale, kCoinSize * scale,
                 transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(transparent ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scaleDrawing(painter, scale);

    switch (face) {
    case CoinFace::Unthrown:
        drawTiltedCoin(painter);
        break;
    case CoinFace::Heads:
        drawCoinBody(painter, kBrass);
        drawLegend(painter, kBrass);
        break;
    case CoinFace::Tails:
        drawCoinBody(painter, kBrass);
        drawCrescent(painter, kBrass);
        break;
    }
    return image;
}

} // namespace drawassets
