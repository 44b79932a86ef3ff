#pragma once

#include "caststate.h"
#include "linedisplay.h"
#include "links/promotion.h"
#include "platform/platform.h"
#include "readinghost.h"
#include "widgets/formwindow.h"

#include <QDateTime>

#include <array>

class LinkLabel;
class QAction;
class OpenForms;
struct ReadingCards;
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
    void mnuCopyReading_Click();
    // The Exit command as other forms run it: loads the form first when it
    // is not open.
    void runExitCommand();

    void DisplayChangedLines(const Marks &marksArray);
    void Find_Hexagrams1(const KeyHalf &Bottom_H1, const KeyHalf &Top_H1);
    void Display_Judgement(const QString &strVal);
    void CoBrand_Randomize();

    [[nodiscard]] const CastState &cast() const { return m_cast; }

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
    void describeRows(const Marks &marks);
    // The changing lines' own texts and the hexagram they lead to, as notes.
    void noteChangingLines(const Marks &marks);
    // The time of the sixth toss, kept with the reading; an invalid time
    // (no complete cast) disables Copy Reading.
    void keepCastTime(const QDateTime &castAt);
    [[nodiscard]] QLabel *castRowLabel(int line) const;
    [[nodiscard]] QLabel *changedRowLabel(int line) const;

    platform::Services &m_services;
    ReadingCards &m_cards;
    ReadingHost &m_host;
    CastState m_cast;
    QString m_userName;
    QString m_userQuestion;
    QDateTime m_castAt;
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
    QFrame *fraHaxagram2 = nullptr;
    QAction *mnuCopyReading = nullptr;
    promotion::BrandLabels m_brand;
};
