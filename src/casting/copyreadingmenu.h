#pragma once

#include <QList>

class QAction;
class QPlainTextEdit;
class QWidget;
struct ReadingTranscript;

// The reading form's context menus and their one command, "Copy Reading".
namespace copyreading {

// Gives the form's body a context menu with the command, which also opens for
// the controls on it that have no menu of their own (a button passes the
// request on to the body), and adds the command to each text box's own menu,
// after its entries and a separator. Returns the command, owned by the body.
QAction *addContextMenus(QWidget *body, const QList<QPlainTextEdit *> &boxes);

// Puts the reading on the clipboard, as plain text and as HTML in one item.
void putOnClipboard(const ReadingTranscript &transcript);

} // namespace copyreading
