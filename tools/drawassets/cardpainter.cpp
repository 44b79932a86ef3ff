/*
 * Paints one card face. It identifies the card from its name, makes an image at the design size
 * times scale, and scales the painter so that all later drawing works in design units. It then
 * draws the panel in the card family's style, then the picture: emblem and numeral plate for
 * majors, a number scene for ranks up to ten, a court figure otherwise. The name banner goes on
 * last, and the text-fit results are combined.
 */
#include "cardpainter.h"

#include "cardframe.h"
#include "cardidentity.h"
#include "cardstyle.h"
#include "courtfigures.h"
#include "drawingscale.h"
#include "majoremblems.h"
#include "numberscenes.h"
#include "romannumeral.h"

#include <QPainter>

namespace drawassets {

CardPicture paintCard(const QString &name, int scale)
{
    CardPicture picture;
    const std::optional<CardIdentity> card = identifyCard(name);
    // An unknown name gives a null image with textFits false.
    if (!card)
        return picture;

    // At scale 2 this gives a 284 x 500 image.
    picture.image = QImage(kCardWidth * scale, kCardHeight * scale, QImage::Format_RGB32);
    QPainter painter(&picture.image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    scaleDrawing(painter, scale);

    const CardStyle style = card->major ? majorStyle(card->majorNumber) : suitStyle(card->suit);
    drawCardPanel(painter, style);
    // Starts true, so for a minor card, which has no plate, only the banner decides.
    bool fits = true;
    if (card->major) {
        fits = drawNumeralPlate(painter, style, romanNumeral(card->majorNumber));
        drawMajorEmblem(painter, card->majorNumber, majorPictureRect());
    } else if (card->rank <= 10) {
        drawNumberScene(painter, *card, minorPictureRect(), style);
    } else {
        drawCourtFigure(painter, *card, minorPictureRect(), style);
    }
    // The banner call comes before && so it is always drawn, even when the plate already failed to
    // fit.
    fits = drawNameBanner(painter, style, faceTitle(name)) && fits;
    picture.textFits = fits;
    return picture;
}

} // namespace drawassets
