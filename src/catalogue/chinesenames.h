#pragma once

// A hexagram's Chinese name. The texts are UTF-8.
struct ChineseName
{
    const char *characters; // in traditional characters, e.g. "既濟"
    const char *pinyin;     // with tone marks, a space between syllables, e.g. "jì jì"
};

// The Chinese name of the hexagram numbered 1 to 64.
[[nodiscard]] ChineseName chineseName(int number);
