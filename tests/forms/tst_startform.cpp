#include "app/application.h"
#include "app/frmstart.h"
#include "casting/frmmain.h"
#include "fakeplatform.h"
#include "formprobe.h"

#include <QDir>

class TestStartForm : public QObject
{
    Q_OBJECT

    // A run that has pressed Start Again once, so the start form is open.
    struct Run
    {
        explicit Run(bool withPictures = true) : platform(withPictures)
        {
            app.StartApplication();
            click(app.readingForm(), "cmdStartAgain");
        }
        fake::Platform platform;
        Application app{platform.services};
        FrmStart &form() { return app.startForm(); }
        QLineEdit *name() { return child<QLineEdit>(form(), "txtName"); }
        QPlainTextEdit *question() { return child<QPlainTextEdit>(form(), "txtQuestion"); }
    };

private slots:
    void nameFilter_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("A") << int('A') << true;
        QTest::newRow("Z") << int('Z') << true;
        QTest::newRow("a") << int('a') << true;
        QTest::newRow("z") << int('z') << true;
        QTest::newRow("space") << 32 << true;
        QTest::newRow("backspace 8") << 8 << true;
        QTest::newRow("delete 127") << 127 << true;
        QTest::newRow("digit") << int('7') << false;
        QTest::newRow("hyphen") << int('-') << false;
        QTest::newRow("apostrophe") << int('\'') << false;
        QTest::newRow("@ before A") << int('@') << false;
        QTest::newRow("[ after Z") << int('[') << false;
        QTest::newRow("backquote before a") << int('`') << false;
        QTest::newRow("{ after z") << int('{') << false;
        QTest::newRow("enter 13") << 13 << false;
        QTest::newRow("ctrl+C 3") << 3 << false;
        QTest::newRow("ctrl+V 22") << 22 << false;
        QTest::newRow("escape 27") << 27 << false;
        QTest::newRow("tab 9") << 9 << false;
        QTest::newRow("128") << 128 << false;
        QTest::newRow("e acute 233") << 233 << false;
    }
    void nameFilter()
    {
        QFETCH(int, code);
        QFETCH(bool, accepted);
        Run run;
        int keyChar = code;
        run.form().txtName_KeyPress(keyChar);
        QCOMPARE(keyChar, accepted ? code : 0);
        if (accepted) {
            QVERIFY(run.platform.dialogs.shown.isEmpty());
        } else {
            QCOMPARE(run.platform.dialogs.texts(), QStringList{"Please Enter Only Characters"});
            QCOMPARE(run.platform.dialogs.shown[0].icon, platform::Icon::None);
            QCOMPARE(run.platform.dialogs.shown[0].title, QStringLiteral("Vorlin"));
        }
    }

    void typedKeysAreFilteredInTheBox_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::newRow("letter") << int(Qt::Key_B) << 0 << "b" << false;
        QTest::newRow("digit") << int(Qt::Key_4) << 0 << "4" << true;
        QTest::newRow("enter") << int(Qt::Key_Return) << 0 << "\r" << true;
        QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << "\x1b" << true;
        QTest::newRow("ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16" << true;
        QTest::newRow("accented") << int(Qt::Key_Eacute) << 0 << "\u00e9" << true;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "\b" << false;
    }
    void typedKeysAreFilteredInTheBox()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(bool, refused);
        Run run;
        run.name()->setText(QStringLiteral("Ann Lee"));
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(run.name(), &press);
        if (refused) {
            QCOMPARE(run.name()->text(), QStringLiteral("Ann Lee"));
            QCOMPARE(run.platform.dialogs.texts(), QStringList{"Please Enter Only Characters"});
        } else {
            QVERIFY(run.name()->text() != QStringLiteral("Ann Lee"));
            QVERIFY(run.platform.dialogs.shown.isEmpty());
        }
    }

    void emptyBoxesAreRefused_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("button, both empty") << false << ""
                                            << ""
                                            << "Please Enter Your Name"
                                            << "txtName";
        QTest::newRow("button, no question") << false << "Ann"
                                             << ""
                                             << "Please Enter Your Question"
                                             << "txtQuestion";
        QTest::newRow("menu, both empty") << true << ""
                                          << ""
                                          << "Please Enter Your Name"
                                          << "txtName";
        QTest::newRow("menu, no question") << true << "Ann"
                                           << ""
                                           << "Please Enter Your Question"
                                           << "txtQuestion";
    }
    void emptyBoxesAreRefused()
    {
        QFETCH(bool, byMenu);
        QFETCH(QString, name);
        QFETCH(QString, question);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Run run;
        run.form().activateWindow();
        run.name()->setText(name);
        run.question()->setPlainText(question);
        if (byMenu)
            run.form().mnuNext_Click();
        else
            click(run.form(), "cmdProceed");
        QCOMPARE(run.platform.dialogs.texts(), QStringList{message});
        QCOMPARE(run.platform.dialogs.shown[0].icon,
                 byMenu ? platform::Icon::None : platform::Icon::Critical);
        QCOMPARE(run.form().focusWidget()->objectName(), focus);
        QVERIFY(run.form().isVisible());
        QVERIFY(!run.app.readingForm().isOpen());
        QCOMPARE(run.name()->text(), name);
    }

    void nextHandsOverTrimmedTexts()
    {
        Run run;
        run.name()->setText(QStringLiteral("   "));
        run.question()->setPlainText(QStringLiteral("  First line\nsecond line  "));
        click(run.form(), "cmdProceed");
        QCOMPARE(run.form().userName, QString());
        QCOMPARE(run.form().userQuestion, QStringLiteral("First line\nsecond line"));
        QCOMPARE(textOf(run.app.readingForm(), "txtUserInfo"),
                 QStringLiteral("Name: \n\nQuestion: First line\nsecond line"));
    }

    void nextByButtonClosesAndStartAgainOpensAfresh()
    {
        Run run;
        run.name()->setText(QStringLiteral("Ann"));
        run.question()->setPlainText(QStringLiteral("Why"));
        click(run.form(), "cmdProceed");
        QVERIFY(!run.form().isOpen());
        QVERIFY(!run.form().isVisible());
        QVERIFY(run.app.readingForm().isVisible());
        QCOMPARE(run.platform.process.ends, 0);
        click(run.app.readingForm(), "cmdStartAgain");
        QVERIFY(run.form().isVisible());
        QVERIFY(run.name()->text().isEmpty());
        QVERIFY(run.question()->toPlainText().isEmpty());
        QCOMPARE(run.form().userName, QStringLiteral("Ann")); // kept until the next Next
    }

    void nextByMenuHidesAndStartAgainShowsTheSameTexts()
    {
        Run run;
        run.name()->setText(QStringLiteral("Ann"));
        run.question()->setPlainText(QStringLiteral("Why"));
        run.form().findChild<QAction *>(QStringLiteral("mnuNext"))->trigger();
        QVERIFY(run.form().isOpen());
        QVERIFY(!run.form().isVisible());
        click(run.app.readingForm(), "cmdStartAgain");
        QVERIFY(run.form().isVisible());
        QCOMPARE(run.name()->text(), QStringLiteral("Ann"));
        QCOMPARE(run.question()->toPlainText(), QStringLiteral("Why"));
    }

    void closingTheStartFormEndsTheApplication_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Exit button") << "button";
        QTest::newRow("File, Exit") << "menu";
        QTest::newRow("close box") << "close";
    }
    void closingTheStartFormEndsTheApplication()
    {
        QFETCH(QString, how);
        Run run;
        if (how == "button")
            click(run.form(), "cmdExit");
        else if (how == "menu")
            run.form().findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
        else
            run.form().close();
        QCOMPARE(run.platform.process.ends, 1);
        QVERIFY(!run.form().isVisible());
        QVERIFY(!run.app.readingForm().isVisible());
        QVERIFY(run.platform.dialogs.shown.isEmpty());
    }

    void missingPicturesFolderEndsTheApplication()
    {
        Run run(false);
        QCOMPARE(run.platform.dialogs.texts(),
                 QStringList{"Files Needed To Run Vorlin Are Missing\rPlease Reinstall Software."});
        QCOMPARE(run.platform.dialogs.shown[0].icon, platform::Icon::Information);
        QCOMPARE(run.platform.dialogs.shown[0].title, QStringLiteral("Vorlin"));
        QCOMPARE(run.platform.process.ends, 1);
        QVERIFY(!run.form().isVisible());
    }

    void picturesFolderThatIsAFileCountsAsMissing()
    {
        fake::Platform platform(false);
        QFile file(platform.picsFolder());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        Application app(platform.services);
        app.StartApplication();
        click(app.readingForm(), "cmdStartAgain");
        QCOMPARE(platform.process.ends, 1);
    }

    void emptyPicturesFolderIsEnough()
    {
        fake::Platform platform(false);
        QVERIFY(QDir(platform.folder.path()).mkdir(QStringLiteral("pics")));
        Application app(platform.services);
        app.StartApplication();
        click(app.readingForm(), "cmdStartAgain");
        QCOMPARE(platform.process.ends, 0);
        QVERIFY(app.startForm().isVisible());
    }

    void tabOrderRunsNameQuestionNextExit()
    {
        Run run;
        QWidget *name = run.name();
        QWidget *question = name->nextInFocusChain();
        QCOMPARE(question->objectName(), QStringLiteral("txtQuestion"));
        QWidget *next = question->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        QCOMPARE(next->objectName(), QStringLiteral("cmdProceed"));
    }
};

QTEST_MAIN(TestStartForm)
#include "tst_startform.moc"
