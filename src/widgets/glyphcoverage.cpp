#include "glyphcoverage.h"

#include <QFontMetrics>
#include <QList>

namespace glyphs {

bool canShow(const QString &text, const HasGlyph &hasGlyph)
{
    for (const char32_t character : text.toUcs4()) {
        if (QChar::isSpace(character) || QChar::category(character) == QChar::Other_Control)
            continue;
        if (!hasGlyph(character))
            return false;
    }
    return true;
}

bool canShow(const QString &text, const QFont &font)
{
    // The metrics' font engine is the one painting uses: it loads the
    // fallback families as characters need them.
    const QFontMetrics metrics(font);
    return canShow(text, [&metrics](char32_t character) { return metrics.inFontUcs4(character); });
}

} // namespace glyphs
