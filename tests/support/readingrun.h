#pragma once

#include "app/application.h"
#include "app/frmstart.h"
#include "casting/frmmain.h"
#include "fakeplatform.h"
#include "formprobe.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

// A run of the program on the fake platform, started the way the program
// starts: the reading form is open and empty.
struct ReadingRun
{
    explicit ReadingRun(bool withPictures = true) : platform(withPictures)
    {
        app.StartApplication();
    }

    fake::Platform platform;
    Application app{platform.services};
    FrmMain &form = app.readingForm();

    // Tosses one line of each value (6 to 9) in turn.
    void cast(std::initializer_list<int> values)
    {
        for (int value : values) {
            fake::queueLine(platform.random, value);
            click(form, "cmdToss");
        }
    }

    FrmStart &startAgain()
    {
        click(form, "cmdStartAgain");
        return app.startForm();
    }

    // Start Again, then a name and question and Next: a fresh reading form.
    void startAgainAndProceed(const QString &name = QStringLiteral("Ann"),
                              const QString &question = QStringLiteral("Why"))
    {
        proceed(startAgain(), name, question);
    }

    // A name and question and Next on the start form.
    static void proceed(FrmStart &start, const QString &name = QStringLiteral("Ann"),
                        const QString &question = QStringLiteral("Why"))
    {
        child<QLineEdit>(start, "txtName")->setText(name);
        child<QPlainTextEdit>(start, "txtQuestion")->setPlainText(question);
        click(start, "cmdProceed");
    }
};

// Runs `steps` on the modal dialog that the next command opens, once it is
// up, then closes it if the steps left it open.
template<typename Steps> void whileModal(QObject *context, Steps steps)
{
    QTimer::singleShot(0, context, [steps] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        steps(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}
