/*
 * Chooses between characters with pinyin and pinyin alone by checking whether every character of
 * the name can be shown. The check uses either a given glyph test or a font.
 */
#include "chinesenameform.h"

namespace {

ChineseNameForm formFor(bool charactersShown)
{
    return charactersShown ? ChineseNameForm::CharactersAndPinyin : ChineseNameForm::PinyinOnly;
}

} // namespace

ChineseNameForm chineseNameForm(const ChineseName &name, const glyphs::HasGlyph &hasGlyph)
{
    return formFor(glyphs::canShow(QString::fromUtf8(name.characters), hasGlyph));
}

ChineseNameForm chineseNameForm(const ChineseName &name, const QFont &font)
{
    return formFor(glyphs::canShow(QString::fromUtf8(name.characters), font));
}

QStringList hexagramPartsLines(const HexagramParts &parts, const QFont &font)
{
    return hexagramPartsLines(parts, chineseNameForm(parts.chineseName, font));
}
