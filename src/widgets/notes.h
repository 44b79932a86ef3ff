#pragma once

#include <QString>

class QWidget;

// A note on a control beyond what it shows: a tooltip for the mouse and the
// same words as the accessible description for screen readers.
namespace notes {

// Plain text, paragraphs separated by LF; an empty note takes both away.
void setNote(QWidget *widget, const QString &plainText);

} // namespace notes
