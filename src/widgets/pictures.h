#pragma once

#include <QPixmap>
#include <QString>

class QLabel;

namespace pictures {

// The built-in coin shown before the first toss, 60 x 60.
[[nodiscard]] QPixmap builtInCoin();

// Shows the picture at its own size; a null picture leaves the label as it was.
void show(QLabel *box, const QPixmap &picture);

// Plain text with CR LF or CR line ends, as the catalogues store it, turned
// into the line feeds Qt's text widgets expect.
[[nodiscard]] QString withLineFeeds(QString text);

} // namespace pictures
