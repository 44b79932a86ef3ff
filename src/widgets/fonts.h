#pragma once

#include <QFont>

// The designed faces are Windows fonts. Their families stay in the QFont so
// they are used where installed; elsewhere Qt falls back through the list
// registered by installFontFallbacks() to the DejaVu Sans family.
namespace fonts {

void installFontFallbacks();

[[nodiscard]] QFont verdana(qreal pointSize, bool bold = false, bool underline = false);
[[nodiscard]] QFont arialBlack(qreal pointSize);
[[nodiscard]] QFont msSansSerif(qreal pointSize, bool bold = false);

} // namespace fonts
