/*
 * Builds the about box by hand at fixed designed positions: three coin pictures down the left,
 * then the title, description and offer to their right, two link labels, a rule and an OK button.
 * showModal makes a fresh box on the stack, centres it and runs it modally. The link labels open
 * web pages through the browser in the services the box was given, and OK accepts the dialog.
 */
#include "frmabout.h"

#include "platform/platform.h"
#include "promotion.h"
#include "weblinks.h"
#include "widgets/centre.h"
#include "widgets/controls.h"
#include "widgets/designedcolours.h"
#include "widgets/fonts.h"
#include "widgets/linklabel.h"
#include "widgets/pictures.h"
#include "widgets/programtitle.h"
#include "widgets/twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr char kDescription[] =
    "Vorlin is a simple program that tries to relate your tarot reading to the I Ching "
    "hexagram you cast. It explains in detail the character of each tarot card that belongs "
    "to the hexagram you receive. Copyright (C) 2026 the Vorlin developers. All rights reserved.";
constexpr char kHomePageInvitation[] = "Click here to visit the Vorlin web site.";

// A link label sized to its own text, so only left and top are given. Like every position in this
// box, they are designed units passed through twips().
LinkLabel *link(QWidget *parent, const char *objectName, const char *text, int left, int top)
{
    auto *label = new LinkLabel(QLatin1String(text), parent);
    label->setObjectName(QLatin1String(objectName));
    label->setFont(fonts::verdana(8.25, false, true));
    label->adjustSize();
    label->move(twips(left), twips(top));
    return label;
}

} // namespace

FrmAbout::FrmAbout(platform::Services &services, QWidget *parent)
    : QDialog(parent), m_services(services)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(programTitle());
    // The customised hints keep only the title and a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The box lives on showModal's stack, so closing it must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    designed::setBackground(this, designed::kWhite);
    // A fixed size, so the hand-placed controls can't be pushed out of place by resizing.
    setFixedSize(twips(6825), twips(3270));

    constexpr struct
    {
        const char *name;
        int top;
    } coins[] = {{"Picture1", 60}, {"picIcon", 960}, {"Picture2", 1860}};
    // The same built-in coin is drawn at three heights, each for the picture's device pixel ratio.
    for (const auto &coin : coins) {
        QLabel *picture = controls::picture(this, coin.name, 90, coin.top);
        pictures::showCoin(picture, pictures::builtInCoin(picture->devicePixelRatioF()));
    }

    QLabel *title = controls::autoSizeLabel(this, "Label2", programTitle(), 1080, 90,
                                            fonts::verdana(9.75, true));
    QLabel *description = controls::label(this, "Label1", QLatin1String(kDescription),
                                          {1080, 390, 5655, 1065}, fonts::verdana(8.25));
    QLabel *offer = controls::label(this, "Label3", QLatin1String(promotion::Offer),
                                    {1080, 1890, 5685, 555}, fonts::verdana(8.25, true));
    // Both long texts wrap inside their fixed rectangles, starting at the top-left corner.
    for (QLabel *text : {description, offer}) {
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    LinkLabel *home = link(this, "lblHomePage", kHomePageInvitation, 2670, 1410);
    LinkLabel *details = link(this, "lblCobrand", promotion::OfferDetails, 4410, 2445);
    connect(home, &LinkLabel::clicked, this, &FrmAbout::lblHomePage_Click);
    connect(details, &LinkLabel::clicked, this, &FrmAbout::lblCobrand_Click);
    // The link labels are cast to QLabel so that all five pointers share one type in the braced
    // list.
    for (QLabel *text :
         {title, description, offer, static_cast<QLabel *>(home), static_cast<QLabel *>(details)})
        designed::setTextColour(text, designed::kOlive);

    auto *rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("lineRule"));
    // Starts left of the box and is wider than it, so the 2-pixel line runs off both edges.
    rule->setGeometry(twips(-60), twips(2790), twips(6900), 2);
    designed::setBackground(rule, Qt::black);

    auto *ok =
        controls::button(this, "cmdOK", QStringLiteral("OK"), {5475, 2880, 1260, 345}, QFont());
    ok->setAutoDefault(true);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &FrmAbout::cmdOK_Click);
    // Enter closes the box at once, even though the links come first.
    ok->setFocus();
    designed::keepLegible(this);
}

void FrmAbout::showModal(platform::Services &services, QWidget *parent)
{
    // A stack object, destroyed as soon as exec returns, so each opening builds a new box.
    FrmAbout box(services, parent);
    centreOnScreen(&box);
    box.exec();
}

void FrmAbout::cmdOK_Click()
{
    accept();
}

void FrmAbout::lblHomePage_Click()
{
    OpenWebPage(m_services.browser, QLatin1String(page::Home));
}

// The label made from the offer's details opens the fully branded page.
void FrmAbout::lblCobrand_Click()
{
    OpenWebPage(m_services.browser, QLatin1String(page::FullyBranded));
}
