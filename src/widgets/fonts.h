#pragma once

#include <QFont>
#include <QStringList>

// The designed faces are Windows fonts. Where one is installed it is used;
// elsewhere each is replaced, once, by an installed near equivalent of the
// DejaVu Sans family, named exactly as the font database names it, so that
// Qt need not search a fallback list for every font it builds.
namespace fonts {

// Registers the fallback list Qt searches when neither a designed face nor
// a near equivalent is installed.
void installFontFallbacks();

// The family to ask for in place of a designed one, given the installed
// families: the designed family itself, else the first installed near
// equivalent in the database's own spelling, else the designed family
// (Qt then searches the fallback list).
[[nodiscard]] QString chooseFamily(const QString &designed, const QStringList &installed);

[[nodiscard]] QFont verdana(qreal pointSize, bool bold = false, bool underline = false);
[[nodiscard]] QFont arialBlack(qreal pointSize);
[[nodiscard]] QFont msSansSerif(qreal pointSize, bool bold = false);

} // namespace fonts
