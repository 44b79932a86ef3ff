#pragma once

#include <QPixmap>
#include <QString>

class QLabel;

namespace pictures {

// The built-in coin shown before the first toss, 60 x 60.
[[nodiscard]] QPixmap builtInCoin();

// Shows the picture at its own size; a null picture leaves the label as it was.
void show(QLabel *box, const QPixmap &picture);

} // namespace pictures
