/*
 * Turns a hexagram's parts into the four labelled lines a reader sees. The labels are fixed text
 * and the parts' strings are read as UTF-8. The Chinese name follows the form the caller chose.
 */
#include "hexagrampartstext.h"

namespace {

// Symbol, name and image joined as in "☲ Li, fire". The image goes through QLatin1String; the
// symbol and name are read as UTF-8.
QString trigramText(const Trigram &trigram)
{
    return QString::fromUtf8(trigram.symbol) + u' ' + QString::fromUtf8(trigram.name) +
           QLatin1String(", ") + QLatin1String(trigram.image);
}

} // namespace

QString chineseNameText(const ChineseName &name, ChineseNameForm form)
{
    const QString pinyin = QString::fromUtf8(name.pinyin);
    // Pinyin alone is used where the characters could only show as empty boxes.
    if (form == ChineseNameForm::PinyinOnly)
        return pinyin;
    return QString::fromUtf8(name.characters) + u' ' + pinyin;
}

QStringList hexagramPartsLines(const HexagramParts &parts, ChineseNameForm form)
{
    return {QLatin1String("Lower trigram: ") + trigramText(parts.lower),
            QLatin1String("Upper trigram: ") + trigramText(parts.upper),
            QLatin1String("Chinese name: ") + chineseNameText(parts.chineseName, form),
            QLatin1String("Nuclear hexagram: ") + QLatin1String(parts.nuclearTitle)};
}
