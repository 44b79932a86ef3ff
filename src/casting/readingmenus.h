#pragma once

#include <QList>

class QAction;
class QPlainTextEdit;
class QWidget;
struct ReadingTranscript;

// The reading form's context menus, which hold the commands on a reading
// (Enter a Cast, Copy Reading, Print Reading), and the clipboard Copy Reading
// fills.
namespace readingmenus {

// Gives the form's body a context menu with the commands, which also opens
// for the controls on it that have no menu of their own (a button passes
// the request on to the body), and adds the commands to each text box's own
// menu, after its entries and a separator. The commands are given in menu
// order; a separator action stands for a separator.
void addContextMenus(QWidget *body, const QList<QPlainTextEdit *> &boxes,
                     const QList<QAction *> &commands);

// Puts the reading on the clipboard, as plain text and as HTML in one item.
void putOnClipboard(const ReadingTranscript &transcript);

} // namespace readingmenus
