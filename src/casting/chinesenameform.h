#pragma once

#include "catalogue/hexagrampartstext.h"
#include "widgets/glyphcoverage.h"

// How to write a Chinese name so that it never shows an empty box: in its
// characters where the fonts asked have all of them, else in pinyin alone.
[[nodiscard]] ChineseNameForm chineseNameForm(const ChineseName &name,
                                              const glyphs::HasGlyph &hasGlyph);

// ...for a text drawn in the given font and the families Qt falls back on.
[[nodiscard]] ChineseNameForm chineseNameForm(const ChineseName &name, const QFont &font);

// The parts of a hexagram in the words every reader of them shares, with
// the Chinese name written as the given font can show it.
[[nodiscard]] QStringList hexagramPartsLines(const HexagramParts &parts, const QFont &font);
