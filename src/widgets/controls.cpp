/*
 * Builds the forms' controls: each function creates a widget with the given parent, names it with
 * its designed name, applies the font and places it from twips through placeTwips or twips().
 * Labels are plain text, so text containing markup shows as written. Colours go through
 * designed::, which only records them on the control; they reach the screen when
 * designed::keepLegible runs over the window after the controls are built.
 */
#include "controls.h"

#include "designedcolours.h"
#include "twips.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace controls {

QLabel *label(QWidget *parent, const char *objectName, const QString &text, Rect place,
              const QFont &font)
{
    // The parent owns the label and deletes it with itself, so callers keep only a non-owning
    // pointer.
    auto *result = new QLabel(text, parent);
    result->setObjectName(QLatin1String(objectName));
    // Plain text, so a caption with '<' or '&' shows as written and is never read as rich text.
    result->setTextFormat(Qt::PlainText);
    result->setFont(font);
    placeTwips(result, place.left, place.top, place.width, place.height);
    return result;
}

QLabel *autoSizeLabel(QWidget *parent, const char *objectName, const QString &text, int left,
                      int top, const QFont &font)
{
    auto *result = new QLabel(text, parent);
    result->setObjectName(QLatin1String(objectName));
    result->setTextFormat(Qt::PlainText);
    result->setFont(font);
    // The font is set first so that adjustSize measures the text in the font it will be drawn in.
    result->adjustSize();
    result->move(twips(left), twips(top));
    return result;
}

QPlainTextEdit *readOnlyBox(QWidget *parent, const char *objectName, Rect place, const QFont &font)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(objectName));
    box->setReadOnly(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves to the next control instead of being taken by the box, which cannot insert it
    // anyway.
    box->setTabChangesFocus(true);
    box->setFont(font);
    // Olive text and a white writing area are stored as designed roles; the palette is only set
    // later, by designed::keepLegible, which may shift the olive to stay readable.
    designed::setTextColour(box, designed::kOlive);
    designed::setBoxBackground(box, designed::kWhite);
    placeTwips(box, place.left, place.top, place.width, place.height);
    return box;
}

QFrame *frame(QWidget *parent, const char *objectName, Rect place, const QColor &background)
{
    auto *result = new QFrame(parent);
    result->setObjectName(QLatin1String(objectName));
    result->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // An invalid colour, the header's default, sets no background and no autofill, so the window's
    // background shows through.
    if (background.isValid())
        designed::setBackground(result, background);
    placeTwips(result, place.left, place.top, place.width, place.height);
    return result;
}

QPushButton *button(QWidget *parent, const char *objectName, const QString &caption, Rect place,
                    const QFont &font)
{
    auto *result = new QPushButton(caption, parent);
    result->setObjectName(QLatin1String(objectName));
    result->setFont(font);
    // Keeps the button from becoming the default button when it takes focus in a dialog.
    result->setAutoDefault(false);
    placeTwips(result, place.left, place.top, place.width, place.height);
    return result;
}

QLabel *picture(QWidget *parent, const char *objectName, int left, int top)
{
    // Only placed here; no size is set.
    auto *result = new QLabel(parent);
    result->setObjectName(QLatin1String(objectName));
    result->move(twips(left), twips(top));
    return result;
}

} // namespace controls
