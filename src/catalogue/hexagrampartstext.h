#pragma once

#include "hexagramparts.h"

#include <QStringList>

// How a Chinese name is written: in its characters followed by their
// pinyin, or, where no installed font has the characters, in pinyin alone,
// so that a reader never sees an empty box.
enum class ChineseNameForm { CharactersAndPinyin, PinyinOnly };

// The Chinese name as a reader sees it, e.g. "豐 fēng" or "fēng".
[[nodiscard]] QString chineseNameText(const ChineseName &name, ChineseNameForm form);

// The parts of a hexagram as the lines a reader sees, lower trigram first,
// e.g. "Lower trigram: ☲ Li, fire", "Upper trigram: ☳ Chên, thunder",
// "Chinese name: 豐 fēng", "Nuclear hexagram: 28 Ta Kuo Preponderance of the
// Great". Tooltips, descriptions and transcripts all word them so.
[[nodiscard]] QStringList hexagramPartsLines(const HexagramParts &parts, ChineseNameForm form);
