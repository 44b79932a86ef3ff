/*
 * Drives a random walk over the program's forms. walk() starts a Run, which is a fake platform
 * plus an Application, whenever none exists. For each step it scripts the fake random source,
 * picks one shown main form and one kind of action on it, then flushes events and checks the
 * invariants. A zero-interval timer set up in the constructor notices when a modal dialog is
 * running its own event loop. It hands that dialog to driveModalDialog, which reuses stepIn with
 * isDialog set and then makes sure the dialog closes. Every action goes through note into a
 * bounded trail, and the first broken invariant or stuck dialog is kept in m_failure, which stops
 * the walk; once the fake process reports an end, the run is torn down and the next step starts a
 * new one.
 */
#include "randomuser.h"

#include "app/application.h"
#include "app/frmstart.h"
#include "casting/frmentercast.h"
#include "casting/frmmain.h"
#include "fakeplatform.h"
#include "links/frmabout.h"
#include "links/updatereminder.h"
#include "programinvariants.h"
#include "tarot/frmtarotiching.h"
#include "widgets/linklabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTest>

#include <iterator>

namespace {

// Steps taken inside a modal dialog before it is closed.
constexpr int kMostDialogSteps = 15;
// Commands that end the program or the reading are chosen this much less
// often than the rest, so that readings last long enough to reach the viewer.
constexpr double kEndingCommandOdds = 0.05;
// The trail keeps only this many of the latest notes; note drops the oldest once the list grows
// past it.
constexpr int kTrailLength = 30;

// Prefers the object name and falls back to the class name, so that trail entries and failures can
// still point at widgets and actions that have no name.
QString nameOf(const QObject *object)
{
    if (!object->objectName().isEmpty())
        return object->objectName();
    return QLatin1String(object->metaObject()->className());
}

// A control counts as ending when its name contains "Exit" or is one of the two start-again names;
// clickControl and runMenuCommand redraw once when they land on one.
bool endsTheReading(const QObject *control)
{
    const QString name = control->objectName();
    return name.contains(QLatin1String("Exit")) || name == QLatin1String("cmdStartAgain") ||
           name == QLatin1String("mnuStart");
}

// Built afresh on every call, because forms are shown, hidden and deleted between steps; only
// visible reading and start forms count.
QList<QWidget *> shownMainForms()
{
    QList<QWidget *> forms;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if ((qobject_cast<FrmMain *>(window) || qobject_cast<FrmStart *>(window)) &&
            window->isVisible())
            forms.append(window);
    }
    return forms;
}

// Keeps the key and its modifiers together, so that Backtab can carry Shift.
struct KeyChoice
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

} // namespace

// One copy of the program on its own fake machine.
struct RandomUser::Run
{
    // Declared before app, so it is built first and destroyed last; the Application is given
    // platform.services and must not outlive them.
    fake::Platform platform;
    Application app{platform.services};
};

// Every choice, and every value fed to the fake random source, is drawn from m_rng, so the walk
// depends only on the seed and on how the program responds.
RandomUser::RandomUser(quint32 seed) : m_rng(seed)
{
    // Whenever a modal dialog runs its own event loop, the user acts in it.
    m_modalWatch.setInterval(0);
    connect(&m_modalWatch, &QTimer::timeout, this, &RandomUser::driveModalDialog);
    m_modalWatch.start();
}

RandomUser::~RandomUser()
{
    endRun();
}

QString RandomUser::walk(int steps)
{
    // m_step is a member so that note and checkInvariants can stamp their entries with the current
    // step; the loop stops at the first failure.
    for (m_step = 1; m_step <= steps && m_failure.isEmpty(); ++m_step) {
        // A run starts lazily: on the first step, and on the step after the program ended.
        if (!m_run)
            startRun();
        // startRun checks the invariants itself, so the program can already fail at startup.
        if (!m_failure.isEmpty())
            break;
        std::uniform_real_distribution<double> draw(0.0, 1.0);
        fake::Random &random = m_run->platform.random;
        // Clearing the script stops leftover values from the last step carrying over; three
        // scripted draws and a fallback, all taken from m_rng, drive whatever the program draws
        // during this step.
        random.script.clear();
        random.push({draw(m_rng), draw(m_rng), draw(m_rng)});
        random.fallback = draw(m_rng);

        stepOnForms();
        // Lets queued work, such as deferred closes and posted events, happen before the
        // invariants are judged.
        QCoreApplication::processEvents();
        checkInvariants();
        // A non-zero ends count means the program asked to end; the run is discarded and the next
        // step starts a fresh copy.
        if (m_failure.isEmpty() && m_run->platform.process.ends > 0) {
            // The real program would be gone: nothing more can be done to it.
            note(QStringLiteral("the program ended"));
            endRun();
        }
    }
    // Tears down the last run whether the loop ran out of steps or stopped on a failure; endRun
    // does nothing when there is no run.
    endRun();
    return m_failure;
}

void RandomUser::startRun()
{
    m_run = std::make_unique<Run>();
    ++m_reached.runs;
    fake::Platform &machine = m_run->platform;
    // The machine differs from run to run: the stored reminder day, whether
    // the settings can be written and whether a browser answers.
    const QDate today = machine.clock.day;
    const QString key = QLatin1String(kReminderDateKey);
    // Four cases are equally likely: no stored reminder day, today, forty days ago, and text that
    // is not a date.
    switch (below(4)) {
    case 0:
        break;
    case 1:
        machine.settings.values.insert(key, reminderDateText(today));
        break;
    case 2:
        machine.settings.values.insert(key, reminderDateText(today.addDays(-40)));
        break;
    default:
        machine.settings.values.insert(key, QStringLiteral("garbage"));
        break;
    }
    // Settings are writable in about 80% of runs, and the browser opens pages in about 70%.
    machine.settings.writable = !chance(0.2);
    machine.browser.succeeds = !chance(0.3);
    // The answerer runs inside the program's own message calls; it draws its yes-or-no chance for
    // every message, including OK-only ones, so the stream of draws does not depend on the kind of
    // box.
    machine.dialogs.answerer = [this](const fake::Message &message) {
        ++m_reached.messages;
        const bool yes = chance(0.5);
        // Carriage returns in the message are turned into spaces so that the note stays on one
        // trail line.
        note(QStringLiteral("message \"%1\" answered %2")
                 .arg(QString(message.text).replace(QLatin1Char('\r'), QLatin1Char(' ')),
                      message.buttons == platform::Buttons::Ok ? QStringLiteral("OK")
                      : yes                                    ? QStringLiteral("Yes")
                                                               : QStringLiteral("No")));
        if (message.buttons == platform::Buttons::Ok)
            return platform::Answer::Ok;
        return yes ? platform::Answer::Yes : platform::Answer::No;
    };
    note(QStringLiteral("start the program"));
    m_run->app.StartApplication();
    QCoreApplication::processEvents();
    checkInvariants();
}

void RandomUser::endRun()
{
    if (!m_run)
        return;
    // Counted before the reset, because the browser record belongs to the platform that is
    // destroyed with the run.
    m_reached.pagesOpened += int(m_run->platform.browser.opened.size());
    // Closes open menus before the forms they belong to go away.
    closePopups();
    m_run.reset();
    // With no event loop running here, objects queued with deleteLater would linger into the next
    // run; this deletes them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void RandomUser::stepOnForms()
{
    const QList<QWidget *> forms = shownMainForms();
    if (forms.isEmpty())
        return; // the invariants report a program with nothing on screen
    // Each shown form is equally likely to be chosen.
    QWidget &form = *forms.at(below(int(forms.size())));
    if (qobject_cast<FrmStart *>(&form))
        ++m_reached.stepsOnStartForm;
    // The figure is full when the toss index is on the last line and that line has a mark, which
    // means all six lines are cast.
    const CastState &cast = m_run->app.readingForm().cast();
    if (cast.tossIndex == kLineCount - 1 && cast.marks[kLineCount - 1] != line::NotCast)
        ++m_reached.stepsWithFullFigure;
    // Activating first makes focus and key presses go to the chosen form.
    activate(form);
    stepIn(form, false);
}

void RandomUser::stepIn(QWidget &window, bool isDialog)
{
    // On a main form the 200 values split as follows: 0–69 click a control (35%), 70–79 click
    // anywhere (5%), 80–139 press a key (30%), 140–159 type text (10%), 160–198 run a menu command
    // (19.5%), and 199 the close box. In a dialog, 80–194 press a key (57.5%) and 195–199 use the
    // close box (2.5%).
    const int kind = below(200);
    if (kind < 70) {
        clickControl(window);
    } else if (kind < 80) {
        clickAnywhere(window);
    } else if (kind < 140 || (isDialog && kind < 195)) {
        pressKey(window);
    } else if (kind < 160 && !isDialog) {
        typeIntoStartForm();
    } else if (kind < 199 && !isDialog) {
        runMenuCommand(window);
    } else {
        closePopups();
        note(QStringLiteral("close box of ") + nameOf(&window));
        window.close();
    }
}

void RandomUser::driveModalDialog()
{
    // Calls that arrive while a dialog is already being driven return at once; the timer keeps
    // firing inside the event loops that the dialog's own steps spin.
    if (m_inDialog)
        return;
    // Held through QPointer because the steps taken inside the dialog may delete it.
    QPointer<QDialog> dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!dialog)
        return;
    // Resets the flag on every path out of the function.
    const QScopedValueRollback<bool> inDialog(m_inDialog, true);
    if (qobject_cast<FrmTarotIChing *>(dialog))
        ++m_reached.viewerOpenings;
    if (qobject_cast<FrmAbout *>(dialog))
        ++m_reached.aboutOpenings;
    if (qobject_cast<FrmEnterCast *>(dialog))
        ++m_reached.enterCastOpenings;
    note(QStringLiteral("%1 opens").arg(nameOf(dialog)));
    checkInvariants();
    // Takes anywhere from zero to kMostDialogSteps steps; zero means the dialog is closed straight
    // away.
    const int steps = below(kMostDialogSteps + 1);
    // Stops early when the dialog is gone or hidden, when a failure has been found, or when the
    // program has asked to end.
    for (int step = 0; step < steps && dialog && dialog->isVisible() && m_failure.isEmpty() &&
                       m_run->platform.process.ends == 0;
         ++step) {
        activate(*dialog);
        stepIn(*dialog, true);
        checkInvariants();
    }
    // A dialog still showing after its steps must be closed so that its exec returns and the walk
    // can go on.
    if (dialog && dialog->isVisible())
        closeDialog(*dialog);
}

void RandomUser::closeDialog(QDialog &dialog)
{
    // Closing can delete the dialog, so every later check goes through the guard.
    QPointer<QDialog> guard(&dialog);
    // Picks one of three ways to close with equal odds: the close box, Escape on the focused
    // control, or reject.
    switch (below(3)) {
    case 0:
        note(QStringLiteral("close box of ") + nameOf(&dialog));
        dialog.close();
        break;
    case 1: {
        activate(dialog);
        QWidget *target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
        note(QStringLiteral("Escape on ") + nameOf(target));
        QTest::keyClick(target, Qt::Key_Escape);
        break;
    }
    default:
        note(QStringLiteral("reject ") + nameOf(&dialog));
        dialog.reject();
        break;
    }
    if (guard && guard->isVisible()) {
        // Escape only lets go of a button that an access key holds down for
        // a moment; the close box must work whatever the state.
        note(QStringLiteral("close box of ") + nameOf(guard));
        guard->close();
    }
    // A dialog that survives even the close box is a failure; it is hidden anyway so the walk is
    // not stuck in its loop.
    if (guard && guard->isVisible()) {
        // Only the first failure is kept, matching checkInvariants.
        if (m_failure.isEmpty())
            m_failure =
                QStringLiteral("step %1: %2 would not close").arg(m_step).arg(nameOf(guard));
        guard->hide(); // never leave the modal loop running
    }
}

void RandomUser::clickControl(QWidget &window)
{
    closePopups();
    QList<QWidget *> controls;
    // Only buttons that belong to this window itself, and not to a window inside it, count, and
    // only if they are visible and enabled; link labels need only be visible.
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (button->window() == &window && button->isVisible() && button->isEnabled())
            controls.append(button);
    }
    for (LinkLabel *link : window.findChildren<LinkLabel *>()) {
        if (link->window() == &window && link->isVisible())
            controls.append(link);
    }
    if (controls.isEmpty())
        return;
    QWidget *control = controls.at(below(int(controls.size())));
    // One redraw, which may land on an ending control again: with one ending control among ten,
    // its odds fall from 0.1 to 0.1 × (0.05 + 0.95 × 0.1), about 0.015.
    if (endsTheReading(control) && !chance(kEndingCommandOdds))
        control = controls.at(below(int(controls.size())));
    // A user clicks what the window shows; what lies on top takes the click.
    const QPoint centre = control->mapTo(&window, control->rect().center());
    // A control whose centre lies outside the window cannot be clicked, so the step does nothing.
    if (!window.rect().contains(centre))
        return;
    QWidget *hit = window.childAt(centre);
    if (!hit)
        hit = &window;
    note(QStringLiteral("click %1 on %2").arg(nameOf(hit), nameOf(&window)));
    // The window point is mapped back into the hit widget's own coordinates for the click.
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&window, centre));
}

void RandomUser::clickAnywhere(QWidget &window)
{
    closePopups();
    // qMax(1, …) keeps the range valid for a window of zero width or height; below(1) always gives
    // 0.
    const QPoint point(below(qMax(1, window.width())), below(qMax(1, window.height())));
    QWidget *hit = window.childAt(point);
    if (!hit)
        hit = &window;
    note(QStringLiteral("click at %1,%2 on %3 (%4)")
             .arg(point.x())
             .arg(point.y())
             .arg(nameOf(&window), nameOf(hit)));
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&window, point));
}

void RandomUser::pressKey(QWidget &window)
{
    static const Qt::Key kNamedKeys[] = {
        Qt::Key_Return,    Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab,  Qt::Key_Space,
        Qt::Key_Backspace, Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Left, Qt::Key_Right};
    // The letters the program's access keys use, more often than the rest.
    static const char kAccessLetters[] = "FHDTNEXSOVUA";
    KeyChoice choice{Qt::Key_A, Qt::NoModifier};
    // Of the ten values, three give a plain letter, one a digit, three a named key and three Alt
    // with a letter.
    switch (below(10)) {
    case 0:
    case 1:
    case 2:
        choice.key = Qt::Key(Qt::Key_A + below(26));
        break;
    case 3:
        choice.key = Qt::Key(Qt::Key_0 + below(10));
        break;
    case 4:
    case 5:
    case 6:
        choice.key = kNamedKeys[below(int(std::size(kNamedKeys)))];
        // Three in ten Tab presses become Shift+Backtab, so focus moves backwards as well.
        if (choice.key == Qt::Key_Tab && chance(0.3))
            choice = {Qt::Key_Backtab, Qt::ShiftModifier};
        break;
    default:
        choice.modifiers = Qt::AltModifier;
        // Seven in ten Alt presses use an access letter; the size minus one leaves out the
        // string's closing null, and a letter maps to its key by offset, so 'X' gives Key_A + 23,
        // which is Key_X.
        choice.key =
            chance(0.7)
                ? Qt::Key(Qt::Key_A + (kAccessLetters[below(int(sizeof kAccessLetters) - 1)] - 'A'))
                : Qt::Key(Qt::Key_A + below(26));
        break;
    }
    // Keys go to an open menu first, then to the control with the focus.
    QWidget *target = QApplication::activePopupWidget();
    if (!target) {
        QWidget *focus = QApplication::focusWidget();
        // The application's focus may sit in another window, so the window's own focus widget is
        // used instead.
        if (!focus || focus->window() != &window)
            focus = window.focusWidget();
        target = focus ? focus : &window;
    }
    note(QStringLiteral("key %1 to %2")
             .arg(QKeySequence(choice.key | choice.modifiers).toString(), nameOf(target)));
    QTest::keyClick(target, choice.key, choice.modifiers);
}

void RandomUser::typeIntoStartForm()
{
    FrmStart *start = nullptr;
    // Takes the first shown start form; without one the step does nothing.
    for (QWidget *form : shownMainForms())
        start = start ? start : qobject_cast<FrmStart *>(form);
    if (!start)
        return;
    // Spaces, a tab and an accented letter are in the alphabet so that both key paths below get
    // used.
    static const QString kAlphabet =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzAEIOUXYZ     0123456789-'?!.\t\u00e9");
    QString text;
    // The text is one to twelve characters long.
    for (int length = 1 + below(12); length > 0; --length)
        text.append(kAlphabet.at(below(int(kAlphabet.size()))));
    // Either box is equally likely: the name line or the question text.
    QWidget *box =
        chance(0.5)
            ? static_cast<QWidget *>(start->findChild<QLineEdit *>(QStringLiteral("txtName")))
            : start->findChild<QPlainTextEdit *>(QStringLiteral("txtQuestion"));
    if (chance(0.2)) {
        note(QStringLiteral("erase ") + nameOf(box));
        // Fifteen Backspace presses clear the box before typing, in one case in five.
        for (int press = 0; press < 15; ++press)
            QTest::keyClick(box, Qt::Key_Backspace);
    }
    note(QStringLiteral("type \"%1\" into %2").arg(text, nameOf(box)));
    for (const QChar c : text) {
        // ASCII characters go through keyClick; any other character is sent with its text and its
        // upper-case code as the key, so é goes as key É with the text "é".
        if (c.unicode() < 128)
            QTest::keyClick(box, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

void RandomUser::runMenuCommand(QWidget &window)
{
    closePopups();
    // Only main windows have a menu bar, so any other window is skipped.
    auto *mainWindow = qobject_cast<QMainWindow *>(&window);
    if (!mainWindow)
        return;
    QList<QAction *> commands;
    // A top-level entry with a menu contributes the items of that menu, and one without
    // contributes itself; items that open submenus are left out, and their contents are not
    // searched.
    for (QAction *entry : mainWindow->menuBar()->actions()) {
        const QList<QAction *> items = entry->menu() ? entry->menu()->actions() : QList{entry};
        for (QAction *item : items) {
            if (!item->isSeparator() && !item->menu() && item->isEnabled() && item->isVisible())
                commands.append(item);
        }
    }
    // The commands the context menus add, as the context menu key offers them.
    for (QAction *item : window.findChildren<QAction *>()) {
        // Actions owned by a menu are already counted or belong to a popup, so only named actions
        // with some other parent are added; visibility is not checked for these.
        if (!qobject_cast<QMenu *>(item->parent()) && !item->objectName().isEmpty() &&
            !item->isSeparator() && item->isEnabled())
            commands.append(item);
    }
    if (commands.isEmpty())
        return;
    QAction *command = commands.at(below(int(commands.size())));
    // Ending commands get the same single redraw as in clickControl.
    if (endsTheReading(command) && !chance(kEndingCommandOdds))
        command = commands.at(below(int(commands.size())));
    note(QStringLiteral("menu %1 on %2").arg(nameOf(command), nameOf(&window)));
    // Triggers the action directly, as if it had been chosen from its menu.
    command->trigger();
}

void RandomUser::closePopups()
{
    // A click elsewhere closes an open menu first.
    for (int tries = 0; tries < 10; ++tries) {
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        popup->close();
    }
}

void RandomUser::activate(QWidget &window)
{
    // Skips the event processing when the window is already active; otherwise processEvents lets
    // the activation take effect before the action.
    if (QApplication::activeWindow() == &window)
        return;
    window.activateWindow();
    QCoreApplication::processEvents();
}

void RandomUser::note(const QString &action)
{
    m_trail.append(QStringLiteral("step %1: %2").arg(m_step).arg(action));
    if (m_trail.size() > kTrailLength)
        m_trail.removeFirst();
}

void RandomUser::checkInvariants()
{
    // Only the first failure is kept, and with no run there is nothing to check.
    if (!m_failure.isEmpty() || !m_run)
        return;
    const QString broken = brokenInvariant(m_run->app, m_run->platform.process);
    if (!broken.isEmpty())
        m_failure = QStringLiteral("step %1: %2").arg(m_step).arg(broken);
}
