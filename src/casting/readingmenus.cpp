/*
 * Sets up the reading form's context menus. The form's body shows the form's commands, and each
 * text box shows its standard edit menu followed by the same commands after a separator. Shift+F10
 * opens the menu of the control with the focus. putOnClipboard puts a transcript on the clipboard
 * as both plain text and HTML.
 */
#include "readingmenus.h"

#include "readingtranscript.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QShortcut>

namespace {

void popUp(QMenu *menu, const QPoint &globalPos)
{
    // Each request builds a new menu, which deletes itself when closed instead of piling up under
    // its parent.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

// Shift+F10 asks the control with the focus for its context menu, as the
// context menu key does; Qt maps only the latter on its own.
void openMenusOnShiftF10(QWidget *body)
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), body);
    // The shortcut fires while the focus is in the body or any of its children.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, body, [body] {
        QWidget *target = QApplication::focusWidget();
        // When no widget has the focus, or the focus is outside the body, the body itself gets the
        // request.
        if (!target || !body->isAncestorOf(target))
            target = body;
        const QPoint centre = target->rect().center();
        // A keyboard request at the target's centre, given in both local and global coordinates.
        // sendEvent delivers it at once, and a widget whose policy is CustomContextMenu answers it
        // with customContextMenuRequested.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, centre, target->mapToGlobal(centre));
        QCoreApplication::sendEvent(target, &request);
    });
}

} // namespace

namespace readingmenus {

void addContextMenus(QWidget *body, const QList<QPlainTextEdit *> &boxes,
                     const QList<QAction *> &commands)
{
    openMenusOnShiftF10(body);
    body->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(body, &QWidget::customContextMenuRequested, body,
                     [body, commands](const QPoint &pos) {
                         auto *menu = new QMenu(body);
                         // The same command actions are added to every menu; a menu only lists
                         // them and does not take them over.
                         menu->addActions(commands);
                         popUp(menu, body->mapToGlobal(pos));
                     });
    for (QPlainTextEdit *box : boxes) {
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        // A text box reports the place of the request in its viewport.
        QObject::connect(box, &QWidget::customContextMenuRequested, box,
                         [box, commands](const QPoint &pos) {
                             // The caller owns the menu returned by createStandardContextMenu;
                             // popUp makes it delete itself when it closes.
                             QMenu *menu = box->createStandardContextMenu();
                             menu->addSeparator();
                             menu->addActions(commands);
                             popUp(menu, box->viewport()->mapToGlobal(pos));
                         });
    }
}

void putOnClipboard(const ReadingTranscript &transcript)
{
    auto *data = new QMimeData;
    data->setText(transcript.plainText);
    data->setHtml(transcript.html);
    QGuiApplication::clipboard()->setMimeData(data); // the clipboard owns it
}

} // namespace readingmenus
