/*
 * Paints the parts of a card shared by every face: the framed panel, the name banner and the
 * numeral plate, all at fixed positions in card units. The picture rectangles leave room for
 * these: the major one starts at y 37, below the numeral plate that ends at 33, while the minor
 * one starts at 12 and so leaves no room for the plate, and both end at 211, above the banner at
 * 215.
 */
#include "cardframe.h"

#include "cardstyle.h"
#include "fittedtext.h"

#include <QLinearGradient>
#include <QPainter>

namespace drawassets {

namespace {

constexpr qreal kBand = 6; // width of the frame band
const QRectF kPanel(kBand, kBand, kCardWidth - 2 * kBand, kCardHeight - 2 * kBand);
const QRectF kBanner(10, 215, 122, 25);
const QRectF kNumeralPlate(41, 11, 60, 22);

// Sets pen and brush without saving them, so each caller wraps it in save and restore.
void drawPlate(QPainter &painter, const CardStyle &style, const QRectF &plate)
{
    QLinearGradient shade(plate.topLeft(), plate.bottomLeft());
    shade.setColorAt(0, style.bannerFill.lighter(118));
    shade.setColorAt(1, style.bannerFill.darker(112));
    painter.setPen(QPen(style.frameEdge, 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(plate, 4, 4);
}

} // namespace

QRectF majorPictureRect()
{
    return QRectF(12, 37, 118, 174);
}

QRectF minorPictureRect()
{
    return QRectF(12, 12, 118, 199);
}

void drawCardPanel(QPainter &painter, const CardStyle &style)
{
    painter.save();
    painter.fillRect(QRectF(0, 0, kCardWidth, kCardHeight), style.frame);
    painter.setPen(QPen(style.frameEdge, 1));
    painter.setBrush(Qt::NoBrush);
    // Inset by half a unit so the 1 wide edge lies wholly inside the card.
    painter.drawRect(QRectF(0.5, 0.5, kCardWidth - 1, kCardHeight - 1));

    QLinearGradient background(kPanel.topLeft(), kPanel.bottomLeft());
    background.setColorAt(0, style.panelTop);
    background.setColorAt(1, style.panelBottom);
    painter.setBrush(background);
    painter.drawRoundedRect(kPanel.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);

    // A fine second line inside the panel gives the frame some depth.
    QColor inner = style.frame;
    inner.setAlpha(150);
    painter.setPen(QPen(inner, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(kPanel.adjusted(3, 3, -3, -3), 3, 3);
    painter.restore();
}

bool drawNameBanner(QPainter &painter, const CardStyle &style, const QString &name)
{
    painter.save();
    drawPlate(painter, style, kBanner);
    // The text box is inset 4 across and 1 down from the plate, and whether the text fit is passed
    // back to the caller.
    const bool fits = drawCaption(painter, kBanner.adjusted(4, 1, -4, -1), name, style.bannerText);
    painter.restore();
    return fits;
}

bool drawNumeralPlate(QPainter &painter, const CardStyle &style, const QString &numeral)
{
    painter.save();
    drawPlate(painter, style, kNumeralPlate);
    const bool fits = drawFittedText(painter, kNumeralPlate.adjusted(4, 1, -4, -1), numeral,
                                     style.bannerText, 15, 10);
    painter.restore();
    return fits;
}

} // namespace drawassets
