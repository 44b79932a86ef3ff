/*
 * Holds the Chinese name of each hexagram, in characters and in pinyin, in a table indexed by
 * number minus one, and gives out one entry by number. The static_assert ties the table's length
 * to kHexagramCount, so a table of the wrong length does not compile. The returned pointers point
 * into constant static literals and stay valid for the whole program.
 */
#include "chinesenames.h"

#include "hexagramcatalogue.h"

#include <QtGlobal>

#include <iterator>

namespace {

// In number order, as the titles of the hexagram catalogue.
constexpr ChineseName kNames[] = {
    {u8"乾", u8"qián"},        // 1
    {u8"坤", u8"kūn"},         // 2
    {u8"屯", u8"zhūn"},        // 3
    {u8"蒙", u8"méng"},        // 4
    {u8"需", u8"xū"},          // 5
    {u8"訟", u8"sòng"},        // 6
    {u8"師", u8"shī"},         // 7
    {u8"比", u8"bǐ"},          // 8
    {u8"小畜", u8"xiǎo xù"},   // 9
    {u8"履", u8"lǚ"},          // 10
    {u8"泰", u8"tài"},         // 11
    {u8"否", u8"pǐ"},          // 12
    {u8"同人", u8"tóng rén"},  // 13
    {u8"大有", u8"dà yǒu"},    // 14
    {u8"謙", u8"qiān"},        // 15
    {u8"豫", u8"yù"},          // 16
    {u8"隨", u8"suí"},         // 17
    {u8"蠱", u8"gǔ"},          // 18
    {u8"臨", u8"lín"},         // 19
    {u8"觀", u8"guān"},        // 20
    {u8"噬嗑", u8"shì hé"},    // 21
    {u8"賁", u8"bì"},          // 22
    {u8"剝", u8"bō"},          // 23
    {u8"復", u8"fù"},          // 24
    {u8"無妄", u8"wú wàng"},   // 25
    {u8"大畜", u8"dà xù"},     // 26
    {u8"頤", u8"yí"},          // 27
    {u8"大過", u8"dà guò"},    // 28
    {u8"坎", u8"kǎn"},         // 29
    {u8"離", u8"lí"},          // 30
    {u8"咸", u8"xián"},        // 31
    {u8"恆", u8"héng"},        // 32
    {u8"遯", u8"dùn"},         // 33
    {u8"大壯", u8"dà zhuàng"}, // 34
    {u8"晉", u8"jìn"},         // 35
    {u8"明夷", u8"míng yí"},   // 36
    {u8"家人", u8"jiā rén"},   // 37
    {u8"睽", u8"kuí"},         // 38
    {u8"蹇", u8"jiǎn"},        // 39
    {u8"解", u8"xiè"},         // 40
    {u8"損", u8"sǔn"},         // 41
    {u8"益", u8"yì"},          // 42
    {u8"夬", u8"guài"},        // 43
    {u8"姤", u8"gòu"},         // 44
    {u8"萃", u8"cuì"},         // 45
    {u8"升", u8"shēng"},       // 46
    {u8"困", u8"kùn"},         // 47
    {u8"井", u8"jǐng"},        // 48
    {u8"革", u8"gé"},          // 49
    {u8"鼎", u8"dǐng"},        // 50
    {u8"震", u8"zhèn"},        // 51
    {u8"艮", u8"gèn"},         // 52
    {u8"漸", u8"jiàn"},        // 53
    {u8"歸妹", u8"guī mèi"},   // 54
    {u8"豐", u8"fēng"},        // 55
    {u8"旅", u8"lǚ"},          // 56
    {u8"巽", u8"xùn"},         // 57
    {u8"兌", u8"duì"},         // 58
    {u8"渙", u8"huàn"},        // 59
    {u8"節", u8"jié"},         // 60
    {u8"中孚", u8"zhōng fú"},  // 61
    {u8"小過", u8"xiǎo guò"},  // 62
    {u8"既濟", u8"jì jì"},     // 63
    {u8"未濟", u8"wèi jì"},    // 64
};

// One name per hexagram, checked when compiling. Adding or dropping a row without changing
// kHexagramCount stops the build.
static_assert(std::size(kNames) == kHexagramCount);

} // namespace

// The entry is returned by value, but its two pointers still refer to the static literals.
ChineseName chineseName(int number)
{
    // The number must be from 1 to kHexagramCount. Q_ASSERT checks this only in builds where
    // assertions are on.
    Q_ASSERT(number >= 1 && number <= kHexagramCount);
    // Numbers start at 1 and the table at 0, so hexagram 1 reads kNames[0].
    return kNames[number - 1];
}
