#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// Builders for the forms' controls, placed at designed twips and named after
// their designed names.
namespace controls {

struct Rect
{
    int left, top, width, height; // twips
};

QLabel *label(QWidget *parent, const char *objectName, const QString &text, Rect place,
              const QFont &font);
// A label that takes the size of its text.
QLabel *autoSizeLabel(QWidget *parent, const char *objectName, const QString &text, int left,
                      int top, const QFont &font);
// Several lines, a vertical scroll bar, read-only, olive on white.
QPlainTextEdit *readOnlyBox(QWidget *parent, const char *objectName, Rect place, const QFont &font);
// A caption-less frame, filled with a designed background when one is
// given; without one the window's background shows through.
QFrame *frame(QWidget *parent, const char *objectName, Rect place,
              const QColor &background = QColor());
QPushButton *button(QWidget *parent, const char *objectName, const QString &caption, Rect place,
                    const QFont &font);
// A picture box that takes the size of its picture.
QLabel *picture(QWidget *parent, const char *objectName, int left, int top);

} // namespace controls
