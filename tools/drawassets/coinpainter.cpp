#include "coinpainter.h"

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

void drawHeadsMarks(QPainter &painter, const Metal &metal)
{
    // Four small marks, one on each side of the hole, each its own shape.
    const qreal d = 16.5;
    const qreal h = 3.6;
    QPainterPath top; // a bar with a stem below it
    top.moveTo(kCentre + QPointF(-h, -d - h));
    top.lineTo(kCentre + QPointF(h, -d - h));
    top.moveTo(kCentre + QPointF(0, -d - h));
    top.lineTo(kCentre + QPointF(0, -d + h));
    top.moveTo(kCentre + QPointF(-h, -d + h));
    top.lineTo(kCentre + QPointF(h, -d + h));
    QPainterPath bottom; // two bars with a tick
    bottom.moveTo(kCentre + QPointF(-h, d - h * 0.6));
    bottom.lineTo(kCentre + QPointF(h, d - h * 0.6));
    bottom.moveTo(kCentre + QPointF(-h, d + h * 0.6));
    bottom.lineTo(kCentre + QPointF(h, d + h * 0.6));
    bottom.moveTo(kCentre + QPointF(0, d - h * 1.3));
    bottom.lineTo(kCentre + QPointF(0, d - h * 0.6));
    QPainterPath left; // small box
    left.addRect(QRectF(kCentre.x() - d - h * 0.8, kCentre.y() - h * 0.9, h * 1.6, h * 1.8));
    QPainterPath right; // cross with a foot
    right.moveTo(kCentre + QPointF(d, -h));
    right.lineTo(kCentre + QPointF(d, h));
    right.moveTo(kCentre + QPointF(d - h, -h * 0.2));
    right.lineTo(kCentre + QPointF(d + h, -h * 0.2));
    right.moveTo(kCentre + QPointF(d - h * 0.6, h));
    right.lineTo(kCentre + QPointF(d + h * 0.6, h));
    for (const QPainterPath &mark : {top, bottom, left, right})
        embossedPath(painter, mark, metal, 1.6);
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
    case CoinFace::Heads: {
        const Metal metal{QColor(0xfff3b0), QColor(0xf0c23a), QColor(0xa87410), QColor(0x5a3c00)};
        drawCoinBody(painter, metal);
        drawHeadsMarks(painter, metal);
        break;
    }
    case CoinFace::Tails: {
        const Metal metal{QColor(0xa8784a), QColor(0x6e4826), QColor(0x3a2412), QColor(0x1e1208)};
        drawCoinBody(painter, metal);
        QPainterPath ring;
        ring.addEllipse(kCentre, 17, 17);
        embossedPath(painter, ring, metal, 1.8);
        break;
    }
    }
    return image;
}

} // namespace drawassets
