/*
 * Builds the promotional link labels: a pair sharing one rectangle, the co-brand and the
 * full-brand offer, and a forum label. coBrandDraw turns a value r into a draw, and
 * applyCoBrandDraw uses that draw to choose which of the pair is shown in front.
 */
#include "promotion.h"

#include "platform/rounding.h"
#include "weblinks.h"
#include "widgets/designedcolours.h"
#include "widgets/fonts.h"
#include "widgets/linklabel.h"
#include "widgets/twips.h"

namespace promotion {

namespace {

// Every brand label gets the same font, centring, wrapping and link colour. Its accessible name
// repeats the whole text.
LinkLabel *createBrandLabel(QWidget *frame, const char *objectName, const QString &text,
                            const QRect &place)
{
    auto *label = new LinkLabel(text, frame);
    label->setObjectName(QLatin1String(objectName));
    label->setGeometry(place);
    label->setFont(fonts::verdana(8.25, true, true));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    // Opaque in the window's own colour: the label in front hides the other.
    label->setAutoFillBackground(true);
    designed::setTextColour(label, designed::kLinkBlue);
    label->setAccessibleName(text);
    return label;
}

} // namespace

void BrandLabels::bringToFront(LinkLabel *front) const
{
    // Any label other than coBrand counts as the full-brand one, so the other of the pair goes
    // behind.
    LinkLabel *behind = front == coBrand ? fullBrand : coBrand;
    front->show();
    front->raise();
    behind->hide();
}

QString shownText(const char *stored)
{
    // "name &&  link" becomes "name &  link"; a single "&" is left as it is.
    return QString::fromLatin1(stored).replace(QLatin1String("&&"), QLatin1String("&"));
}

QString fullBrandText()
{
    return QLatin1String(Offer) + QLatin1Char(' ') + QLatin1String(OfferDetails);
}

BrandLabels createBrandLabels(QWidget *frame, int left, int top, int width, int height,
                              platform::Browser &browser)
{
    const QRect place = twipsRect(left, top, width, height);
    BrandLabels labels;
    labels.fullBrand = createBrandLabel(frame, "lblFullBrand", fullBrandText(), place);
    labels.coBrand = createBrandLabel(frame, "lblCobrand", shownText(CoBrandText), place);
    // The frame is the context, so these connections end with the frame. The browser is held by
    // reference.
    QObject::connect(labels.fullBrand, &LinkLabel::clicked, frame,
                     pageOpener(browser, page::FullyBranded));
    QObject::connect(labels.coBrand, &LinkLabel::clicked, frame,
                     pageOpener(browser, page::CoBrand));
    return labels;
}

LinkLabel *createForumLabel(QWidget *parent, int left, int top, int width, int height)
{
    auto *label = new LinkLabel(QLatin1String(ForumText), parent);
    label->setObjectName(QStringLiteral("Label14"));
    placeTwips(label, left, top, width, height);
    label->setFont(fonts::verdana(8.25, false, true));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    designed::setTextColour(label, designed::kOlive);
    return label;
}

int coBrandDraw(double r)
{
    // r = 0 gives 1, and r = 0.25 gives 2.5, rounded to 2, so the full-brand label comes forward.
    // Only r above 11/12 gives 7, so draws 1 and 7 each cover half the range of the others.
    return int(roundHalfEven(r * 6 + 1));
}

void applyCoBrandDraw(const BrandLabels &labels, int draw)
{
    // Any draw outside 1 to 6, such as 0 or 7, leaves both labels as they are.
    switch (draw) {
    case 1:
    case 3:
    case 5:
        labels.bringToFront(labels.coBrand);
        break;
    case 2:
    case 4:
    case 6:
        labels.bringToFront(labels.fullBrand);
        break;
    default:
        break;
    }
}

} // namespace promotion
