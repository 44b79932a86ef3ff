#pragma once

#include <QDialog>

namespace platform {
struct Services;
}

// The about box: name and version, what the program does, the offer of a
// branded copy and two links. Created afresh for each opening.
class FrmAbout : public QDialog
{
    Q_OBJECT

public:
    FrmAbout(platform::Services &services, QWidget *parent);

    // Shows a new about box modally and returns when it is closed.
    static void showModal(platform::Services &services, QWidget *parent);

    void cmdOK_Click();
    void lblHomePage_Click();
    void lblCobrand_Click();

private:
    platform::Services &m_services;
};
