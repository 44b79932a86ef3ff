#include "cardpainter.h"

#include "cardframe.h"
#include "cardidentity.h"
#include "cardstyle.h"
#include "courtfigures.h"
#include "drawingscale.h"
#include "majoremblems.h"
#include "painthelpers.h"
#include "piplayout.h"
#include "romannumeral.h"
#include "suitsymbols.h"

#include <QPainter>

namespace drawassets {

namespace {

void drawPips(QPainter &painter, const CardIdentity &card, const CardStyle &style)
{
    const QRectF area = minorPictureRect();
    const PipLayout layout = pipLayout(card.suit, card.rank);
    const qreal side = layout.size * area.width();
    if (card.rank == 1) // the Ace's single symbol gets a halo of its own
        drawGlow(painter, area.center(), area.width() * 0.62, style.frame);
    for (const QPointF &centre : layout.centres) {
        const QPointF at(area.left() + centre.x() * area.width(),
                         area.top() + centre.y() * area.height());
        drawSuitSymbol(painter, card.suit, QRectF(at.x() - side / 2, at.y() - side / 2, side, side),
                       style);
    }
}

} // namespace

CardPicture paintCard(const QString &name, int scale)
{
    CardPicture picture;
    const std::optional<CardIdentity> card = identifyCard(name);
    if (!card)
        return picture;

    picture.image = QImage(kCardWidth * scale, kCardHeight * scale, QImage::Format_RGB32);
    QPainter painter(&picture.image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    scaleDrawing(painter, scale);

    const CardStyle style = card->major ? majorStyle() : suitStyle(card->suit);
    drawCardPanel(painter, style);
    bool fits = true;
    if (card->major) {
        fits = drawNumeralPlate(painter, style, romanNumeral(card->majorNumber));
        drawMajorEmblem(painter, card->majorNumber, majorPictureRect());
    } else if (card->rank <= 10) {
        drawPips(painter, *card, style);
    } else {
        drawCourtFigure(painter, *card, minorPictureRect(), style);
    }
    fits = drawNameBanner(painter, style, faceTitle(name)) && fits;
    picture.textFits = fits;
    return picture;
}

} // namespace drawassets
