#include "coinpainter.h"

#include "coinlegend.h"
#include "drawingscale.h"
#include "painthelpers.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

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

// Both faces of a thrown coin are the two sides of one brass coin.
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

QLinearGradient sunken(const Metal &metal, qreal half)
{
    return linearShade(kCentre - QPointF(half, half), kCentre + QPointF(half, half),
                       metal.mid.darker(115), metal.mid.lighter(112));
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
    strokePath(painter, path.translated(0.6, 0.6), metal.dark.darker(130), width);
    strokePath(painter, path.translated(-0.4, -0.4), metal.light.lighter(110), width);
    strokePath(painter, path, metal.mid.lighter(108), width * 0.7);
}

// The legend stands upright round the hole, read top, bottom, right, left.
void drawLegend(QPainter &painter, const Metal &metal)
{
    constexpr qreal distance = 16.8; // from the centre to each character's middle
    constexpr qreal half = 5.6;      // half a character's box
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
    fillOutlined(painter, crescent, raised(metal, kRimInner), metal.dark.darker(120), 0.6);
}

void drawPatina(QPainter &painter)
{
    // Fixed seed: the same spots every time the pictures are rebuilt.
    QRandomGenerator random(1729);
    QPainterPath coin;
    coin.addEllipse(kCentre, kRadius - 1, kRadius - 1);
    painter.save();
    painter.setClipPath(coin.subtracted(holePath()));
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        const QPointF at(4 + random.bounded(52.0), 4 + random.bounded(52.0));
        const qreal r = 0.6 + random.bounded(1.6);
        painter.setBrush(i % 3 ? QColor(70, 110, 90, 60) : QColor(40, 36, 30, 50));
        painter.drawEllipse(at, r, r);
    }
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
    case CoinFace::Unthrown: {
        // Worn grey bronze, no marks on it yet.
        const Metal metal{QColor(0xc4bcaa), QColor(0x8e8676), QColor(0x57524a), QColor(0x2e2b26)};
        drawCoinBody(painter, metal);
        drawPatina(painter);
        break;
    }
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
