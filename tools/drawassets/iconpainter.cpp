/*
 * Paints the program icon on a 16-unit grid and offers it in two forms. renderIcon rasterises it
 * into a transparent square image of any size, and writeIconSvg records the same drawing into a
 * 256-unit SVG file. Both go through paintIcon, which saves and restores the painter so its scale
 * and render hint stay inside the call.
 */
#include "iconpainter.h"

#include "painthelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <array>

namespace drawassets {

namespace {

constexpr int kGrid = 16;
constexpr int kSvgSize = 256;

// Top line first: After Completion, broken and solid lines taking turns.
constexpr std::array<bool, 6> kSolidFromTop = {false, true, false, true, false, true};

} // namespace

void paintIcon(QPainter &painter, qreal size)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Each grid unit becomes size/16 pixels; at size 32 a unit is 2 pixels, so the whole-unit
    // rectangles below land on pixel edges.
    painter.scale(size / kGrid, size / kGrid);

    const QColor gold(0xe2b23c);
    const QColor goldLight(0xffe9a0);
    const QColor lineGold(0xffd660);

    // Gold card; the wider band at the bottom stands for its name banner.
    QPainterPath card;
    card.addRoundedRect(QRectF(2, 0, 12, 16), 1.5, 1.5);
    // The outline is 1/16 of a grid unit and scales with the icon: size/256 pixels, so 0.125 pixel
    // at 32.
    fillOutlined(painter, card, linearShade(QPointF(2, 0), QPointF(14, 16), goldLight, gold),
                 QColor(0x5a4000), 1.0 / kGrid);

    QPainterPath face;
    face.addRoundedRect(QRectF(3, 1, 10, 13), 0.6, 0.6);
    fillOutlined(painter, face,
                 linearShade(QPointF(0, 1), QPointF(0, 14), QColor(0x2c3f94), QColor(0x0e1746)),
                 Qt::transparent, 0);

    // The bars are filled rectangles with no pen, so nothing spills past their grid edges.
    painter.setPen(Qt::NoPen);
    painter.setBrush(lineGold);
    for (int i = 0; i < 6; ++i) {
        // Rows sit at y 2, 4 … 12, each one unit tall with a one-unit gap below. A solid row spans
        // x 4–12; a broken row is two pieces at 4–7 and 9–12.
        const qreal y = 2 + 2 * i;
        if (kSolidFromTop[i]) {
            painter.drawRect(QRectF(4, y, 8, 1));
        } else {
            painter.drawRect(QRectF(4, y, 3, 1));
            painter.drawRect(QRectF(9, y, 3, 1));
        }
    }
    painter.restore();
}

QImage renderIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the card's rounded corners would leave them
    // showing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintIcon(painter, size);
    // Ending the painter before returning flushes all drawing into the image.
    painter.end();
    return image;
}

bool writeIconSvg(const QString &path)
{
    // If the parent folders cannot be created, this returns false before any file is opened.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(kSvgSize, kSvgSize));
    // Size and view box match, so one grid unit is 16 SVG units.
    svg.setViewBox(QRect(0, 0, kSvgSize, kSvgSize));
    svg.setTitle(QStringLiteral("Vorlin"));
    svg.setDescription(QStringLiteral("Vorlin program icon: a hexagram on a tarot card"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    paintIcon(painter, kSvgSize);
    // The result of end() reports whether the generator finished writing.
    return painter.end();
}

} // namespace drawassets
