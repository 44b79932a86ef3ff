/*
 * Builds a fixed-size dialog that shows the cards of a shared ReadingCards one at a time.
 * showModal clears the fields, Form_Load sets the position to the first card and displays it, and
 * exec then runs the dialog until it closes. Next moves TarotCardPosition forward and displays
 * again, or warns at the end of the list. Each display reloads the card tables and takes the name
 * and both meanings from them, and the picture from cardpictures.
 */
#include "frmtarotiching.h"

#include "cardpictures.h"
#include "catalogue/readingcards.h"
#include "links/weblinks.h"
#include "modtarotiching.h"
#include "widgets/centre.h"
#include "widgets/controls.h"
#include "widgets/designedcolours.h"
#include "widgets/fonts.h"
#include "widgets/linklabel.h"
#include "widgets/pictures.h"
#include "widgets/programtitle.h"
#include "widgets/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

FrmTarotIChing::FrmTarotIChing(platform::Services &services, ReadingCards &cards, QWidget *parent)
    : QDialog(parent), m_services(services), m_cards(cards)
{
    setObjectName(QStringLiteral("frmTarotIChing"));
    setWindowTitle(programTitle());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(fonts::verdana(8.25));
    setFixedSize(twips(8085), twips(5685));

    auto *frame1 = new QGroupBox(QStringLiteral("Vorlin Interpretation"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setFont(fonts::verdana(9, true));
    placeTwips(frame1, 90, 600, 7905, 4215);

    picCard = controls::picture(frame1, "picCard", 120, 360);
    picCard->resize(142, 250);

    cmdNext = controls::button(frame1, "cmdNext", QStringLiteral("Ne&xt"), {6690, 3765, 1000, 350},
                               fonts::verdana(8.25, true));
    // As the default button, Next is pressed by Enter as well as by a click.
    cmdNext->setAutoDefault(true);
    cmdNext->setDefault(true);
    connect(cmdNext, &QPushButton::clicked, this, &FrmTarotIChing::cmdNext_Click);

    const QFont headingFont = fonts::verdana(8.25, true);
    controls::autoSizeLabel(frame1, "lblLabel0", QStringLiteral("Card Name"), 2340, 360,
                            headingFont);
    controls::autoSizeLabel(frame1, "lblLabel1", QStringLiteral("Description"), 2340, 720,
                            headingFont);
    controls::autoSizeLabel(frame1, "lblLabel2", QStringLiteral("Reverse Description"), 2340, 2280,
                            headingFont);
    lblCardName = controls::autoSizeLabel(frame1, "lblCardName", QString(), 3780, 352,
                                          fonts::verdana(9, true));
    // The meaning texts take the dialog's plain font, not the bold font of the frame they sit in.
    lblDesc = controls::label(frame1, "lblDesc", QString(), {2340, 915, 5450, 1215}, font());
    lblReverseDesc =
        controls::label(frame1, "lblReverseDesc", QString(), {2340, 2475, 5450, 1215}, font());
    for (QLabel *meaning : {lblDesc, lblReverseDesc}) {
        meaning->setWordWrap(true);
        meaning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    QWidget *brandFrame = new QGroupBox(this);
    brandFrame->setObjectName(QStringLiteral("fraFullBrand"));
    placeTwips(brandFrame, 90, 4800, 7905, 855);
    // The brand labels are kept so that resetToDesign can restack them before each showing.
    m_brand = promotion::createBrandLabels(brandFrame, 120, 165, 7665, 615, m_services.browser);

    auto *forum = promotion::createForumLabel(this, 1245, 0, 5520, 465);
    connect(forum, &LinkLabel::clicked, this, pageOpener(m_services.browser, page::Home));
    designed::keepLegible(this);
}

void FrmTarotIChing::resetToDesign()
{
    picCard->clear();
    picCard->setAccessibleName(QStringLiteral("Card picture"));
    lblCardName->clear();
    lblDesc->clear();
    lblReverseDesc->clear();
    // Each showing starts again with the coBrand label on top.
    m_brand.bringToFront(m_brand.coBrand);
    cmdNext->setFocus();
}

void FrmTarotIChing::showModal()
{
    // The fields are cleared before Form_Load fills them, so nothing is left over from an earlier
    // showing. Centring comes after the contents are set and before exec, which blocks until the
    // dialog closes.
    resetToDesign();
    Form_Load();
    centreOnScreen(this);
    exec();
}

void FrmTarotIChing::Form_Load()
{
    // Position 0 is the first card in TarotCardList.
    m_cards.TarotCardPosition = 0;
    Display_Tarot_IChing_Reading();
}

void FrmTarotIChing::Display_Tarot_IChing_Reading()
{
    using namespace modTarotIChing;
    // The tables are null until this call fills them, and each later call writes the same texts
    // again.
    LoadTarotCards();
    const QList<CardIndex> &cards = m_cards.TarotCardList;
    const int position = m_cards.TarotCardPosition;
    // With no card at this place every field keeps what it shows.
    if (position < 0 || position >= cards.size())
        return;
    const int card = cards.at(position);
    // A card number outside 0 to 77 has no row in the tables, so nothing is shown for it.
    if (card < 0 || card >= kCardCount)
        return;
    lblCardName->setText(QLatin1String(TarotCardName[card]));
    // The name label sizes itself to its text, so it has to be measured again after each change.
    lblCardName->adjustSize();
    lblDesc->setText(QLatin1String(TarotCardDesc[card]));
    lblReverseDesc->setText(QLatin1String(TarotCardReverseDesc[card]));
    // Pictures count from 1, so card 0 (Death) is at position 1 under the key "r0.jpg".
    pictures::show(picCard, cardpictures::pictureAt(card + 1, picCard->devicePixelRatioF()));
    picCard->setAccessibleName(QStringLiteral("Picture of ") + QLatin1String(TarotCardName[card]));
}

void FrmTarotIChing::cmdNext_Click()
{
    // A reference, so the step is stored in the shared ReadingCards and
    // Display_Tarot_IChing_Reading reads it.
    qint16 &position = m_cards.TarotCardPosition;
    ++position;
    // With three cards and position 2, the step gives 3, which is not below 3, so the position
    // goes back to 2 and the message shows. An empty list takes the same path from 0.
    if (position >= m_cards.TarotCardList.size()) {
        --position;
        m_services.dialogs.message(this, platform::Icon::Critical, platform::Buttons::Ok,
                                   QStringLiteral("Vorlin"),
                                   QStringLiteral("You are at the last record"));
        return;
    }
    Display_Tarot_IChing_Reading();
}
