/*
 * Builds the start window in twip coordinates, collects a name and a question, and hands them to
 * the host when the user chooses Next. Key presses and input-method commits in the name box pass
 * through an event filter that runs each character through txtName_KeyPress. Refused characters
 * bring up a message and are dropped, and the kept ones are resent as a fresh event. Next checks
 * both boxes, stores the trimmed texts, asks the host to open the reading form, then hides or
 * closes this form. m_closingForNext keeps that close from running the reading form's Exit.
 */
#include "frmstart.h"

#include "links/frmabout.h"
#include "links/menus.h"
#include "links/updatereminder.h"
#include "links/weblinks.h"
#include "namefilter.h"
#include "platform/trimblanks.h"
#include "widgets/controls.h"
#include "widgets/designedcolours.h"
#include "widgets/fonts.h"
#include "widgets/linklabel.h"
#include "widgets/pictures.h"
#include "widgets/programtitle.h"
#include "widgets/twips.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kTitle = QStringLiteral("Vorlin");

} // namespace

FrmStart::FrmStart(platform::Services &services, OpenForms &openForms, StartHost &host)
    : FormWindow(openForms), m_services(services), m_host(host)
{
    setObjectName(QStringLiteral("frmStart"));
    setWindowTitle(programTitle());
    setFont(fonts::verdana(9.75));
    buildControls();
    buildMenus();
    designed::keepLegible(this);
}

void FrmStart::buildControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    designed::setBackground(client, designed::kWhite);
    setCentralWidget(client);

    promotion::createForumLabel(client, 495, 90, 5520, 465);

    auto *blurb = controls::label(client, "lblBlurb", QLatin1String(promotion::Blurb),
                                  {270, 720, 5775, 615}, fonts::verdana(8.25, true));
    blurb->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    blurb->setWordWrap(true);

    const QFont captionFont = fonts::verdana(9.75, true);
    QLabel *nameCaption =
        controls::autoSizeLabel(client, "lblName", QStringLiteral("Name:"), 150, 1410, captionFont);
    QLabel *questionCaption = controls::autoSizeLabel(
        client, "lblQuestion", QStringLiteral("Question:"), 150, 1860, captionFont);

    txtName = new QLineEdit(client);
    txtName->setObjectName(QStringLiteral("txtName"));
    placeTwips(txtName, 1290, 1410, 5055, 360);
    // The form watches the name box's events itself; see eventFilter.
    txtName->installEventFilter(this);
    txtName->setAccessibleName(QStringLiteral("Name"));
    nameCaption->setBuddy(txtName);

    txtQuestion = new QPlainTextEdit(client);
    txtQuestion->setObjectName(QStringLiteral("txtQuestion"));
    txtQuestion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtQuestion->setTabChangesFocus(true);
    txtQuestion->setAccessibleName(QStringLiteral("Question"));
    placeTwips(txtQuestion, 1290, 1800, 5055, 1245);
    questionCaption->setBuddy(txtQuestion);

    for (QWidget *widget :
         std::initializer_list<QWidget *>{nameCaption, questionCaption, txtName, txtQuestion})
        designed::setTextColour(widget, designed::kOlive);

    // One decoration per entry, named picDecoration0 to picDecoration2, all at the same left edge.
    constexpr int coinTops[] = {750, 1680, 2610};
    for (int coin = 0; coin < 3; ++coin) {
        const QByteArray name = "picDecoration" + QByteArray::number(coin);
        QLabel *decoration = controls::picture(client, name.constData(), 6450, coinTops[coin]);
        // The coin picture is made for the label's device pixel ratio.
        pictures::showCoin(decoration, pictures::builtInCoin(decoration->devicePixelRatioF()));
    }

    auto *exit = controls::button(client, "cmdExit", QStringLiteral("&Exit"),
                                  {3690, 3120, 1305, 405}, font());
    connect(exit, &QPushButton::clicked, this, &FrmStart::cmdExit_Click);
    auto *proceed = controls::button(client, "cmdProceed", QStringLiteral("&Next"),
                                     {5070, 3120, 1305, 405}, fonts::verdana(9.75, true));
    connect(proceed, &QPushButton::clicked, this, &FrmStart::cmdProceed_Click);

    QFrame *brandFrame =
        controls::frame(client, "fraFullBrand", {-22, 3550, 7425, 855}, designed::kWhite);
    m_brand = promotion::createBrandLabels(brandFrame, 120, 165, 7185, 615, m_services.browser);

    // Tab runs name, question, Next, then Exit.
    setTabOrder(txtName, txtQuestion);
    setTabOrder(txtQuestion, proceed);
    setTabOrder(proceed, exit);

    // The designed client area lies below the menu bar; the window takes
    // exactly the room of both.
    client->setFixedSize(twips(7380), twips(4410));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmStart::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction *next = file->addAction(QStringLiteral("&Next"));
    next->setObjectName(QStringLiteral("mnuNext"));
    connect(next, &QAction::triggered, this, &FrmStart::mnuNext_Click);
    file->addSeparator();
    QAction *exit = file->addAction(QStringLiteral("&Exit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &FrmStart::mnuExit_Click);

    menus::addHelpAndDonate(
        menuBar(), {m_services.browser, [this] { FrmAbout::showModal(m_services, this); }});
}

void FrmStart::resetToDesign()
{
    txtName->clear();
    txtQuestion->clear();
    m_brand.bringToFront(m_brand.coBrand);
    txtName->setFocus();
    centreOnScreen();
}

void FrmStart::showForNewReading()
{
    // A Next from the menu only hides the form, so it is still open and needs showing. After a
    // button Next or Exit it was closed and has to open again.
    if (isOpen())
        show();
    else
        openForm();
}

bool FrmStart::mayShow() const
{
    // False from the moment the host starts ending.
    return !m_host.isEnding();
}

void FrmStart::Form_Load()
{
    ShowUpdateReminder(m_services);
    // Returns at once when a pics folder exists under the program folder; otherwise it tells the
    // user files are missing and ends the application.
    const QFileInfo pics(m_services.programFolder + QLatin1String("/pics"));
    if (pics.isDir())
        return;
    m_services.dialogs.message(
        this, platform::Icon::Information, platform::Buttons::Ok, kTitle,
        QStringLiteral("Files Needed To Run Vorlin Are Missing\rPlease Reinstall Software."));
    m_host.EndApplication();
}

bool FrmStart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtName) {
        // Typed text reaches the box as key presses or, from input methods
        // (dead keys, compose, IBus), as committed strings; both are filtered.
        if (event->type() == QEvent::KeyPress)
            return filterKeyPress(static_cast<QKeyEvent *>(event));
        if (event->type() == QEvent::InputMethod)
            return filterInputMethod(static_cast<QInputMethodEvent *>(event));
    }
    return FormWindow::eventFilter(watched, event);
}

QString FrmStart::acceptedNameCharacters(const QString &typed)
{
    QString accepted;
    // Works on UCS-4 code points, so a character outside the basic plane, stored as two QChars, is
    // judged and kept whole.
    for (const char32_t character : typed.toUcs4()) {
        int keyChar = int(character);
        // A refused character comes back as 0, and each refused character shows its own message.
        // Example: a commit of "a1b" keeps "ab" and shows one message.
        txtName_KeyPress(keyChar);
        if (keyChar != 0)
            accepted += QString::fromUcs4(&character, 1);
    }
    return accepted;
}

bool FrmStart::filterKeyPress(QKeyEvent *key)
{
    // Tab moves the focus; only keys that type a character reach the filter.
    if (key->text().isEmpty() || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    // Example: a key with text "7" leaves accepted empty and the event is swallowed; text "a" is
    // kept whole and the event passes on unchanged.
    const QString accepted = acceptedNameCharacters(key->text());
    if (accepted == key->text())
        return false;
    // When some of several characters are kept, they are resent as a new key event with the same
    // key and modifiers, and the original is dropped.
    if (!accepted.isEmpty()) {
        QKeyEvent rest(key->type(), key->key(), key->modifiers(), accepted, key->isAutoRepeat(),
                       key->count());
        // The resent event passes this filter again; since it holds only accepted characters, it
        // goes through.
        QCoreApplication::sendEvent(txtName, &rest);
    }
    return true;
}

bool FrmStart::filterInputMethod(QInputMethodEvent *input)
{
    // Preedit updates carry no commit string and are left alone.
    if (input->commitString().isEmpty())
        return false;
    const QString accepted = acceptedNameCharacters(input->commitString());
    if (accepted == input->commitString())
        return false;
    // A range the input method meant to replace, and a selection it meant to
    // set, belong to the whole commit: with a refused character they are
    // dropped, and the kept characters are typed at the cursor as keys would
    // be. The composition in progress goes on.
    QList<QInputMethodEvent::Attribute> attributes = input->attributes();
    attributes.removeIf([](const QInputMethodEvent::Attribute &attribute) {
        return attribute.type == QInputMethodEvent::Selection;
    });
    QInputMethodEvent rest(input->preeditString(), attributes);
    rest.setCommitString(accepted);
    // As with keys, the resent event holds only accepted characters, so the filter lets it
    // through.
    QCoreApplication::sendEvent(txtName, &rest);
    return true;
}

void FrmStart::txtName_KeyPress(int &keyChar)
{
    if (isAcceptedNameCharacter(keyChar))
        return;
    // Setting keyChar to 0 is how the caller learns the character was refused.
    keyChar = 0;
    m_services.dialogs.message(this, platform::Icon::None, platform::Buttons::Ok, kTitle,
                               QStringLiteral("Please Enter Only Characters"));
    txtName->setFocus();
}

void FrmStart::proceed(NextBy by)
{
    // The icon marks where Next came from: the button shows a critical icon, the menu none.
    const platform::Icon icon =
        by == NextBy::Button ? platform::Icon::Critical : platform::Icon::None;
    auto &dialogs = m_services.dialogs;
    // The checks run on the raw text, so a name of blanks alone is not empty here; trimming comes
    // only after.
    if (txtName->text().isEmpty()) {
        dialogs.message(this, icon, platform::Buttons::Ok, kTitle,
                        QStringLiteral("Please Enter Your Name"));
        txtName->setFocus();
        return;
    }
    if (txtQuestion->toPlainText().isEmpty()) {
        dialogs.message(this, icon, platform::Buttons::Ok, kTitle,
                        QStringLiteral("Please Enter Your Question"));
        txtQuestion->setFocus();
        return;
    }
    // Stored before openReadingForm, so the reading form can read them through the host's userName
    // and userQuestion.
    userName = trimBlanks(txtName->text());
    userQuestion = trimBlanks(txtQuestion->toPlainText());
    m_host.openReadingForm();
    // The menu path only hides the form, leaving it open; the button path closes it.
    if (by == NextBy::Menu) {
        hide();
        return;
    }
    // Set around closeForm so that Form_Unload sees a Next rather than an Exit and skips the
    // reading form's Exit. It is cleared afterwards so a later close does run it.
    m_closingForNext = true;
    closeForm();
    m_closingForNext = false;
}

void FrmStart::cmdProceed_Click()
{
    proceed(NextBy::Button);
}

void FrmStart::mnuNext_Click()
{
    proceed(NextBy::Menu);
}

void FrmStart::cmdExit_Click()
{
    // Form_Unload then runs the reading form's Exit command through the host, because
    // m_closingForNext is false here.
    closeForm();
}

void FrmStart::mnuExit_Click()
{
    cmdExit_Click();
}

void FrmStart::Form_Unload()
{
    if (m_closingForNext)
        return;
    m_host.runReadingFormExit();
}
