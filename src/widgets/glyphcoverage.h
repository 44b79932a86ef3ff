#pragma once

#include <QFont>
#include <QString>

#include <functional>

// Whether a text can be drawn without an empty box for a character that no
// font has.
namespace glyphs {

// Whether a character has a glyph in the fonts asked.
using HasGlyph = std::function<bool(char32_t)>;

// Whether every character of the text that leaves a mark has a glyph, as
// told by hasGlyph. Spaces and line breaks are never drawn, so they never
// count against a text.
[[nodiscard]] bool canShow(const QString &text, const HasGlyph &hasGlyph);

// Whether painting the text in the font draws a real glyph for each of its
// characters. Qt takes a character the font lacks from another installed
// family, so this asks the font together with those it falls back on (unless
// the font's style strategy forbids that).
[[nodiscard]] bool canShow(const QString &text, const QFont &font);

} // namespace glyphs
