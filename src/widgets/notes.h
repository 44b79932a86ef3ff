#pragma once

#include <QString>

class QWidget;

// A note on a control beyond what it shows: a tooltip for the mouse and the
// same words as the accessible description for screen readers.
namespace notes {

// Plain text, paragraphs separated by LF; an empty note takes both away.
// The tooltip sets trigram signs and Chinese characters larger than the
// text around them, so that their strokes can be told apart.
void setNote(QWidget *widget, const QString &plainText);

} // namespace notes
