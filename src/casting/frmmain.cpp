/*
 * Runs the reading form: the constructor builds the controls and menus, and each toss goes through
 * m_cast, the coin pictures and DisplayChangedLines. DisplayChangedLines writes both hexagrams'
 * rows, names them for screen readers, refreshes the notes and looks up the judgement by the
 * hexagram key. When a toss completes the figure, or lines are entered by hand, completeCast works
 * out a Reading, grows the form and enables Copy and Print. Start Again and unloading drop that
 * reading. The enter-cast and print dialogs are held in QPointers, so only one of each is open at
 * a time and unloading can reject them.
 */
#include "frmmain.h"

#include "catalogue/hexagramcatalogue.h"
#include "catalogue/readingcards.h"
#include "frmentercast.h"
#include "hexagramnotes.h"
#include "links/frmabout.h"
#include "links/menus.h"
#include "links/weblinks.h"
#include "platform/lineends.h"
#include "printreading.h"
#include "readingmenus.h"
#include "readingtranscript.h"
#include "widgets/controls.h"
#include "widgets/designedcolours.h"
#include "widgets/fonts.h"
#include "widgets/linklabel.h"
#include "widgets/notes.h"
#include "widgets/pictures.h"
#include "widgets/programtitle.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolTip>

using controls::Rect;

namespace {

constexpr std::array<int, 6> kRowTops = {150, 420, 690, 960, 1230, 1500};

// Picks the heads or tails picture from the pics folder under the program folder.
QString coinFile(const QString &programFolder, bool heads)
{
    return programFolder +
           (heads ? QLatin1String("/pics/heads.jpg") : QLatin1String("/pics/tails.jpg"));
}

} // namespace

FrmMain::FrmMain(platform::Services &services, OpenForms &openForms, ReadingCards &cards,
                 ReadingHost &host)
    : FormWindow(openForms), m_services(services), m_cards(cards), m_host(host)
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(programTitle());
    setFont(fonts::verdana(8.25));
    buildControls();
    buildMenus();
    designed::keepLegible(this);
}

void FrmMain::buildControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    const QFont heading = fonts::verdana(9.75, true, true);
    const QFont boxFont = fonts::verdana(9.75);

    auto *forum = promotion::createForumLabel(client, 450, 0, 9390, 195);
    connect(forum, &LinkLabel::clicked, this, pageOpener(m_services.browser, page::Home));

    auto *blurb = controls::label(client, "lblBlurb", QLatin1String(promotion::Blurb),
                                  {60, 360, 7095, 615}, fonts::verdana(8.25, true));
    blurb->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    blurb->setWordWrap(true);

    txtUserInfo = controls::readOnlyBox(client, "txtUserInfo", {7380, 540, 2835, 2355}, boxFont);
    txtUserInfo->setAccessibleName(QStringLiteral("Name and question"));

    fraHexagram1 =
        controls::frame(client, "fraHexagram1", {60, 1050, 1920, 1845}, designed::kWhite);
    fraHaxagram2 =
        controls::frame(client, "fraHaxagram2", {5340, 1050, 1920, 1845}, designed::kWhite);
    for (int n = 1; n <= 12; ++n) {
        // Label1..Label6 run top to bottom in the first frame, Label7..Label12
        // bottom to top in the second.
        const bool inFirst = n <= 6;
        // For example, n = 3 sits at kRowTops[2] = 690, while n = 7 takes kRowTops[5] = 1500 (the
        // bottom row) and n = 12 takes kRowTops[0] = 150 (the top).
        const int top = inFirst ? kRowTops[n - 1] : kRowTops[12 - n];
        const QByteArray name = "Label" + QByteArray::number(n);
        QLabel *row = controls::label(inFirst ? fraHexagram1 : fraHaxagram2, name.constData(),
                                      QString(), {60, top, 1800, 285}, fonts::arialBlack(12));
        row->setAlignment(Qt::AlignCenter);
        designed::setTextColour(row, designed::kOlive);
        designed::setBackground(row, designed::kWhite);
        // Stored at index n - 1, which castRowLabel and changedRowLabel rely on to turn a line
        // number into a label.
        m_lineLabels[n - 1] = row;
    }

    QFrame *coins = controls::frame(client, "fraCoins", {1995, 1140, 3315, 1635}, designed::kWhite);
    // The loop below reads one entry per coin, so this list needs at least kCoinsPerToss entries.
    constexpr int coinLefts[] = {90, 1170, 2280};
    for (int coin = 0; coin < kCoinsPerToss; ++coin) {
        const QByteArray name = "picCoin" + QByteArray::number(coin);
        picCoin[coin] = controls::picture(coins, name.constData(), coinLefts[coin], 60);
    }
    cmdToss = controls::button(coins, "cmdToss", QStringLiteral("&Toss Coins"),
                               {720, 1140, 1815, 405}, fonts::verdana(9.75, true));
    connect(cmdToss, &QPushButton::clicked, this, &FrmMain::cmdToss_Click);

    QLabel *judgementHeading =
        controls::label(client, "lblJudgementHeading", QStringLiteral("The Judgement:"),
                        {60, 3120, 1740, 300}, heading);
    lblJudgement = controls::label(client, "lblJudgement", QString(), {1830, 3120, 7815, 300},
                                   fonts::verdana(9.75, true));
    txtJudgement = controls::readOnlyBox(client, "txtJudgement", {68, 3420, 10155, 795}, boxFont);
    txtJudgement->setAccessibleName(QStringLiteral("The Judgement"));
    QLabel *imageHeading = controls::label(client, "lblImageHeading", QStringLiteral("The Image"),
                                           {60, 4230, 2175, 300}, heading);
    txtImage = controls::readOnlyBox(client, "txtImage", {60, 4530, 6825, 795}, boxFont);
    txtImage->setAccessibleName(QStringLiteral("The Image"));
    QLabel *changesHeading =
        controls::label(client, "lblChangingLinesHeading", QStringLiteral("Changing Lines"),
                        {6960, 4230, 2175, 300}, heading);
    txtChangeLines =
        controls::readOnlyBox(client, "txtChangeLines", {6930, 4530, 3285, 795}, boxFont);
    txtChangeLines->setAccessibleName(QStringLiteral("Changing Lines"));
    for (QLabel *label : {judgementHeading, imageHeading, changesHeading})
        designed::setTextColour(label, designed::kOlive);

    cmdTarotIChing =
        controls::button(client, "cmdTarotIChing", QStringLiteral("Generate IChing Tarot Reading"),
                         {60, 5430, 3765, 375}, fonts::verdana(9.75, true));
    connect(cmdTarotIChing, &QPushButton::clicked, this, &FrmMain::cmdTarotIChing_Click);
    auto *exit = controls::button(client, "cmdExit", QStringLiteral("Exit"),
                                  {5630, 5430, 1485, 375}, font());
    connect(exit, &QPushButton::clicked, this, &FrmMain::cmdExit_Click);
    auto *donate = controls::button(client, "cmdDonate", QStringLiteral("Donate"),
                                    {7180, 5430, 1485, 375}, fonts::msSansSerif(9.75, true));
    connect(donate, &QPushButton::clicked, this, pageOpener(m_services.browser, page::Donate));
    auto *startAgain = controls::button(client, "cmdStartAgain", QStringLiteral("Start Again"),
                                        {8730, 5430, 1485, 375}, font());
    connect(startAgain, &QPushButton::clicked, this, &FrmMain::cmdStartAgain_Click);

    QFrame *brandFrame = controls::frame(client, "fraFullBrand", {68, 5800, 10155, 650});
    m_brand = promotion::createBrandLabels(brandFrame, 120, 165, 9945, 450, m_services.browser);

    // The actions belong to the client widget and are shared by the context menus of the four text
    // boxes added at the end of this function.
    mnuEnterCast = new QAction(QStringLiteral("&Enter a Cast\u2026"), client);
    mnuEnterCast->setObjectName(QStringLiteral("mnuEnterCast"));
    connect(mnuEnterCast, &QAction::triggered, this, &FrmMain::mnuEnterCast_Click);
    auto *separator = new QAction(client);
    separator->setSeparator(true);
    mnuCopyReading = new QAction(QStringLiteral("Copy &Reading"), client);
    mnuCopyReading->setObjectName(QStringLiteral("mnuCopyReading"));
    connect(mnuCopyReading, &QAction::triggered, this, &FrmMain::mnuCopyReading_Click);
    mnuPrintReading = new QAction(QStringLiteral("&Print Reading\u2026"), client);
    mnuPrintReading->setObjectName(QStringLiteral("mnuPrintReading"));
    connect(mnuPrintReading, &QAction::triggered, this, &FrmMain::mnuPrintReading_Click);
    readingmenus::addContextMenus(client, {txtUserInfo, txtJudgement, txtImage, txtChangeLines},
                                  {mnuEnterCast, separator, mnuCopyReading, mnuPrintReading});
}

void FrmMain::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction *startAgain = file->addAction(QStringLiteral("&Start Again"));
    startAgain->setObjectName(QStringLiteral("mnuStart"));
    connect(startAgain, &QAction::triggered, this, &FrmMain::cmdStartAgain_Click);
    file->addSeparator();
    QAction *donate = file->addAction(QStringLiteral("&Donate"));
    donate->setObjectName(QStringLiteral("mnuDonates"));
    connect(donate, &QAction::triggered, this, pageOpener(m_services.browser, page::Donate));
    file->addSeparator();
    QAction *exit = file->addAction(QStringLiteral("&Exit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &FrmMain::cmdExit_Click);

    menus::addHelpAndDonate(
        menuBar(), {m_services.browser, [this] { FrmAbout::showModal(m_services, this); }});
}

void FrmMain::resetToDesign()
{
    showUntossedCoins();
    for (QLabel *row : m_lineLabels)
        row->clear();
    // A default Marks makes each row's accessible name describe an untouched line instead of the
    // last cast.
    describeRows(Marks{});
    lblJudgement->clear();
    txtJudgement->clear();
    txtImage->clear();
    txtChangeLines->clear();
    cmdToss->setEnabled(true);
    cmdToss->setFocus();
    // forgetReading also clears the notes and disables Copy and Print, so no action is left
    // pointing at a reading that is gone.
    forgetReading();
    m_brand.bringToFront(m_brand.coBrand);
}

void FrmMain::showUntossedCoins()
{
    for (int coin = 0; coin < kCoinsPerToss; ++coin) {
        pictures::showCoin(picCoin[coin],
                           pictures::builtInCoin(picCoin[coin]->devicePixelRatioF()));
        picCoin[coin]->setAccessibleName(QStringLiteral("Coin %1, not tossed yet").arg(coin + 1));
    }
}

void FrmMain::Form_Load()
{
    // The small starting size; completeCast grows the form to its full height once a cast is
    // complete.
    setOuterGeometryTwips(1000, 1000, 10400, 3800);
    m_userName = m_host.userName();
    m_userQuestion = m_host.userQuestion();
    // The text is built with CR LF pairs and then passed through withLineFeeds before it is shown.
    txtUserInfo->setPlainText(withLineFeeds(QStringLiteral("Name: ") + m_userName +
                                            QStringLiteral("\r\n\r\nQuestion: ") + m_userQuestion));
}

bool FrmMain::mayShow() const
{
    return !m_host.isEnding();
}

void FrmMain::Form_Unload()
{
    // Rejecting rather than accepting means the accepted signal never fires, so enterCast cannot
    // run on a form that is unloading.
    if (m_enterCast)
        m_enterCast->reject();
    if (m_printDialog)
        m_printDialog->reject();
    m_cast.clearMarks();
    m_reading.reset(); // it was the reading of those lines
    // Start Again has already shown the start form, and an ending host is already shutting down;
    // in any other case, closing the reading form ends the application.
    if (m_closingForStartAgain || m_host.isEnding())
        return;
    m_host.EndApplication();
}

void FrmMain::cmdToss_Click()
{
    // Toss Coins pressed by its access key is let go a moment later; the
    // form may have closed and cleared its lines in between.
    if (!isOpen())
        return;
    // The outcome gives each coin's face and whether this toss finished the sixth line.
    const TossOutcome outcome = m_cast.toss(m_services.random);
    for (int coin = 0; coin < kCoinsPerToss; ++coin)
        showCoin(coin, outcome.heads[coin]);
    if (outcome.completedFigure)
        completeCast(CastMethod::ThreeCoins);
    // This runs after completeCast so that noteReading, called inside it, already sees the new
    // reading.
    DisplayChangedLines(m_cast.marks);
}

void FrmMain::enterCast(const CastLines &lines)
{
    // The typed lines replace any marks tossed so far.
    m_cast.enterByHand(lines);
    // No coin was tossed for these lines.
    showUntossedCoins();
    completeCast(CastMethod::ByHand);
    DisplayChangedLines(m_cast.marks);
}

void FrmMain::completeCast(CastMethod method)
{
    // A cast entered over a complete one leaves the grown form where it is.
    const bool grown = m_reading.has_value();
    // grown is read before this assignment because it replaces the old reading. If workOutReading
    // gives no value, Copy and Print stay disabled.
    m_reading =
        workOutReading(m_cast.marks, {method, m_services.clock.now(), m_userName, m_userQuestion});
    mnuCopyReading->setEnabled(m_reading.has_value());
    mnuPrintReading->setEnabled(m_reading.has_value());
    cmdToss->setEnabled(false);
    // The form grows only on the first complete cast, so the user's own moves and resizes are kept
    // after that.
    if (!grown)
        setOuterGeometryTwips(2500, 2000, 10400, 7250);
    // The disabled button cannot keep the focus; hand it to the next step.
    cmdTarotIChing->setFocus();
}

void FrmMain::forgetReading()
{
    // Clears the notes as well, through noteReading, which sees an empty reading.
    m_reading.reset();
    mnuCopyReading->setEnabled(false);
    mnuPrintReading->setEnabled(false);
    noteReading();
}

void FrmMain::showCoin(int coin, bool heads)
{
    // A missing or unreadable face leaves the coin as it was.
    pictures::showCoin(picCoin[coin], pictures::fromFile(coinFile(m_services.programFolder, heads),
                                                         picCoin[coin]->devicePixelRatioF()));
    picCoin[coin]->setAccessibleName(
        QStringLiteral("Coin %1: %2")
            .arg(coin + 1)
            .arg(heads ? QLatin1String("heads") : QLatin1String("tails")));
}

void FrmMain::cmdStartAgain_Click()
{
    // Only the toss counter is reset here; the rows and accessible names are cleared by hand
    // below.
    m_cast.tossIndex = 0;
    for (QLabel *row : m_lineLabels)
        row->clear();
    describeRows(Marks{});
    forgetReading();
    // The start form is shown before this one closes. The flag is set only for the length of
    // closeForm, so that Form_Unload, if it runs during the close, returns before calling
    // EndApplication.
    m_host.showStartForm();
    m_closingForStartAgain = true;
    closeForm();
    m_closingForStartAgain = false;
}

void FrmMain::cmdExit_Click()
{
    closeForm();
}

void FrmMain::runExitCommand()
{
    // Loads the form first so that closing it goes through the normal unload path.
    loadForm();
    cmdExit_Click();
}

void FrmMain::cmdTarotIChing_Click()
{
    m_host.showInterpretation();
}

void FrmMain::mnuEnterCast_Click()
{
    // A second click while the dialog is open does nothing. The QPointer becomes null once the
    // dialog is deleted when it closes (WA_DeleteOnClose), and then a new dialog can be opened.
    if (m_enterCast)
        return;
    m_enterCast = new FrmEnterCast(this);
    m_enterCast->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog pointer is captured by value. accepted is emitted before the dialog closes and
    // deletes itself, so lines() is read from a live object.
    connect(m_enterCast, &QDialog::accepted, this,
            [this, dialog = m_enterCast] { enterCast(dialog->lines()); });
    // Window-modal without a loop of its own: the form waits, nothing else.
    m_enterCast->open();
}

void FrmMain::mnuCopyReading_Click()
{
    // Copy Reading is disabled without a reading; this guard also covers a trigger that arrives
    // before the action's state catches up.
    if (!m_reading)
        return;
    readingmenus::putOnClipboard(
        transcribeReading(transcriptParagraphs(*m_reading, QLocale(), font())));
}

void FrmMain::mnuPrintReading_Click()
{
    // Nothing happens without a reading or while a print dialog is still open.
    if (!m_reading || m_printDialog)
        return;
    // Handed to the print job to report a printer or file that cannot be written.
    const auto failed = [this] {
        m_services.dialogs.message(this, platform::Icon::Critical, platform::Buttons::Ok,
                                   programTitle(),
                                   QStringLiteral("The reading could not be printed: the printer "
                                                  "or the file chosen cannot be written to."));
    };
    m_printDialog =
        m_services.printing.openPrintDialog(this, readingPrintJob(*m_reading, QLocale(), failed));
    // A null dialog means printing could not be started, and the user is told so.
    if (!m_printDialog)
        m_services.dialogs.message(this, platform::Icon::Critical, platform::Buttons::Ok,
                                   programTitle(),
                                   QStringLiteral("Printing is not available: Vorlin's print "
                                                  "module could not be loaded."));
}

QLabel *FrmMain::castRowLabel(int line) const
{
    return m_lineLabels[6 - line]; // Label6 is line 1
}

QLabel *FrmMain::changedRowLabel(int line) const
{
    return m_lineLabels[5 + line]; // Label7 is line 1
}

void FrmMain::DisplayChangedLines(const Marks &marksArray)
{
    // A null row entry leaves that label's text as it was, so only the rows the display gives text
    // for are rewritten.
    const LineDisplay display = describeLines(marksArray);
    for (int line = 1; line <= kLineCount; ++line) {
        if (const char *row = display.castRow[line - 1])
            castRowLabel(line)->setText(QLatin1String(row));
        if (const char *row = display.changedRow[line - 1])
            changedRowLabel(line)->setText(QLatin1String(row));
    }
    txtChangeLines->setPlainText(withLineFeeds(display.changingLines));
    // After the row texts come the accessible names and the notes, and last the judgement lookup,
    // which also deals the cards.
    describeRows(marksArray);
    noteReading();
    Find_Hexagrams1(display.bottom, display.top);
}

void FrmMain::describeRows(const Marks &marks)
{
    for (int line = 1; line <= kLineCount; ++line) {
        const LineValue value = marks[line - 1];
        castRowLabel(line)->setAccessibleName(
            QStringLiteral("Cast hexagram, line %1: %2").arg(line).arg(castLineDescription(value)));
        changedRowLabel(line)->setAccessibleName(QStringLiteral("Changed hexagram, line %1: %2")
                                                     .arg(line)
                                                     .arg(changedLineDescription(value)));
    }
}

void FrmMain::noteReading()
{
    // With no reading, default notes replace every note, which clears the old ones.
    const ChangingNotes changes = m_reading ? m_reading->changes : ChangingNotes{};
    for (int line = 1; line <= kLineCount; ++line)
        notes::setNote(castRowLabel(line), changes.rows[line - 1]);
    notes::setNote(txtChangeLines, changes.changingLines);
    // The tooltip's own font decides whether a Chinese name shows in its
    // characters.
    const HexagramNotes hexagrams =
        m_reading ? noteHexagrams(*m_reading, QToolTip::font()) : HexagramNotes{};
    notes::setNote(fraHexagram1, hexagrams.castFigure);
    notes::setNote(lblJudgement, hexagrams.castTitle);
    notes::setNote(fraHaxagram2, hexagrams.changedFigure);
}

void FrmMain::Find_Hexagrams1(const KeyHalf &Bottom_H1, const KeyHalf &Top_H1)
{
    // The key is built from the bottom and top halves. The signal goes out before the judgement is
    // shown, so listeners get every key built, even one with no catalogue entry.
    const QString key = hexagramKey(Bottom_H1, Top_H1);
    emit hexagramKeyBuilt(key);
    Display_Judgement(key);
}

void FrmMain::Display_Judgement(const QString &strVal)
{
    // When the key finds no entry, the title, judgement, image and cards are left as they were.
    const std::optional<HexagramEntry> entry = findHexagram(strVal);
    if (!entry)
        return;
    lblJudgement->setText(QLatin1String(entry->title));
    txtJudgement->setPlainText(withLineFeeds(QLatin1String(entry->judgement)));
    txtImage->setPlainText(withLineFeeds(QLatin1String(entry->image)));
    // Cards are dealt only for a hexagram that was found in the catalogue.
    m_cards.dealFor(*entry);
}

void FrmMain::CoBrand_Randomize()
{
    // Draws one random number from the shared generator and applies the co-brand choice it
    // selects.
    promotion::applyCoBrandDraw(m_brand, promotion::coBrandDraw(m_services.random.draw()));
}
