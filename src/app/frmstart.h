#pragma once

#include "links/promotion.h"
#include "platform/platform.h"
#include "starthost.h"
#include "widgets/formwindow.h"

class OpenForms;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

// The start form: the name and question of the next reading.
class FrmStart : public FormWindow
{
    Q_OBJECT

public:
    FrmStart(platform::Services &services, OpenForms &openForms, StartHost &host);

    // Written by Next just before the reading form opens; kept while the
    // form is closed.
    QString userName;
    QString userQuestion;

    // Start Again: shows the form again if it was only hidden, otherwise
    // opens it afresh.
    void showForNewReading();

    void txtName_KeyPress(int &keyChar);
    void cmdProceed_Click();
    void mnuNext_Click();
    void cmdExit_Click();
    void mnuExit_Click();

protected:
    void resetToDesign() override;
    void Form_Load() override;
    void Form_Unload() override;
    [[nodiscard]] bool mayShow() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class NextBy { Button, Menu };

    void buildControls();
    void buildMenus();
    void proceed(NextBy by);
    // Runs each character through the name filter; returns those it keeps.
    QString acceptedNameCharacters(const QString &typed);
    bool filterKeyPress(QKeyEvent *key);
    bool filterInputMethod(QInputMethodEvent *input);

    platform::Services &m_services;
    StartHost &m_host;
    bool m_closingForNext = false;
    QLineEdit *txtName = nullptr;
    QPlainTextEdit *txtQuestion = nullptr;
    promotion::BrandLabels m_brand;
};
