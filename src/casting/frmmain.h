#pragma once

#include "caststate.h"
#include "linedisplay.h"
#include "links/promotion.h"
#include "platform/platform.h"
#include "reading.h"
#include "readinghost.h"
#include "widgets/formwindow.h"

#include <QPointer>

#include <array>
#include <optional>

class FrmEnterCast;
class LinkLabel;
class QAction;
class OpenForms;
struct ReadingCards;
class QDialog;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The reading form: who asks what, the coins, the cast hexagram and the one
// it changes into, and once six lines are cast the hexagram's title,
// judgement and image with the buttons that lead on.
class FrmMain : public FormWindow
{
    Q_OBJECT

public:
    FrmMain(platform::Services &services, OpenForms &openForms, ReadingCards &cards,
            ReadingHost &host);

    void cmdToss_Click();
    void cmdStartAgain_Click();
    void cmdExit_Click();
    void cmdTarotIChing_Click();
    void mnuEnterCast_Click();
    void mnuCopyReading_Click();
    void mnuPrintReading_Click();
    // Shows six lines cast elsewhere as six tosses of them would have shown
    // them, in place of any tossed so far.
    void enterCast(const CastLines &lines);
    // The Exit command as other forms run it: loads the form first when it
    // is not open.
    void runExitCommand();

    void DisplayChangedLines(const Marks &marksArray);
    void Find_Hexagrams1(const KeyHalf &Bottom_H1, const KeyHalf &Top_H1);
    void Display_Judgement(const QString &strVal);
    void CoBrand_Randomize();

    [[nodiscard]] const CastState &cast() const { return m_cast; }
    // The reading of the complete cast on the form; none before the sixth
    // line and after Start Again.
    [[nodiscard]] const std::optional<Reading> &reading() const { return m_reading; }

signals:
    // The key of the figure cast so far, as handed to Display_Judgement.
    void hexagramKeyBuilt(const QString &key);

protected:
    void resetToDesign() override;
    void Form_Load() override;
    void Form_Unload() override;
    [[nodiscard]] bool mayShow() const override;

private:
    void buildControls();
    void buildMenus();
    void showCoin(int coin, bool heads);
    void showUntossedCoins();
    void describeRows(const Marks &marks);
    // Works out the reading of the six lines cast and readies the form for
    // it: Toss Coins done with, the form grown, Copy Reading and Print Reading
    // offered.
    void completeCast(CastMethod method);
    // Start Again: no reading, nothing to copy or print.
    void forgetReading();
    // The changing lines' own texts, the hexagram they lead to and the parts
    // of both hexagrams, as notes; none without a reading.
    void noteReading();
    [[nodiscard]] QLabel *castRowLabel(int line) const;
    [[nodiscard]] QLabel *changedRowLabel(int line) const;

    platform::Services &m_services;
    ReadingCards &m_cards;
    ReadingHost &m_host;
    CastState m_cast;
    QString m_userName;
    QString m_userQuestion;
    std::optional<Reading> m_reading;
    bool m_closingForStartAgain = false;

    QPlainTextEdit *txtUserInfo = nullptr;
    std::array<QLabel *, 12> m_lineLabels{}; // Label1 .. Label12
    std::array<QLabel *, kCoinsPerToss> picCoin{};
    QPushButton *cmdToss = nullptr;
    QPushButton *cmdTarotIChing = nullptr;
    QLabel *lblJudgement = nullptr;
    QPlainTextEdit *txtJudgement = nullptr;
    QPlainTextEdit *txtImage = nullptr;
    QPlainTextEdit *txtChangeLines = nullptr;
    QFrame *fraHexagram1 = nullptr;
    QFrame *fraHaxagram2 = nullptr;
    QAction *mnuEnterCast = nullptr;
    QAction *mnuCopyReading = nullptr;
    QAction *mnuPrintReading = nullptr;
    QPointer<FrmEnterCast> m_enterCast; // while the dialog is open
    QPointer<QDialog> m_printDialog;    // while the dialog is open
    promotion::BrandLabels m_brand;
};
