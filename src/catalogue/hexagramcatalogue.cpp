/*
 * Joins two static tables, both in hexagram number order, into HexagramEntry values. kTexts gives
 * each judgement and image from the included text files; kRows gives each key, title and card
 * list. entryAt builds the entry for a slot counted from 0 and adds the line texts for that
 * hexagram number. findHexagram finds an entry by key and hexagramByNumber by number; each call
 * builds a fresh entry from pointers into the static data.
 */
#include "hexagramcatalogue.h"

#include "linetexts.h"

#include <QtGlobal>

namespace {

// Row i of this table and row i of kRows must describe the same hexagram, since entryAt reads both
// at one slot.
struct Texts
{
    const char *judgement;
    const char *image;
};

// Judgement and image of each hexagram, in number order.
constexpr Texts kTexts[] = {
#include "hexagramtexts_1_32.inc"
#include "hexagramtexts_33_64.inc"
};

// cards always has room for three indices; cardCount says how many of them are used, from 1 to 3
// in the table below. Unused places are value-initialised.
struct Row
{
    const char *key;
    const char *title;
    std::array<CardIndex, 3> cards;
    int cardCount;
};

// Key, title and tarot cards of each hexagram, in number order. Hexagram 9
// gets the Nine of Pentacles (card 50), which no other hexagram uses, so that
// every reading has cards of its own. Cards 35, 47, 56, 63 and 68 belong to
// no hexagram.
constexpr Row kRows[] = {
    {"111111", "1 Ch'ien The Creative", {{15, 59, 67}}, 3},
    {"000000", "2 K'un The Receptive", {{10}}, 1},
    {"100010", "3 Chun Difficulty at the Beginning", {{60}}, 1},
    {"010001", "4 Mo'^e'ng Youthful Folly", {{16, 6}}, 2},
    {"111010", "5 Hsu Waiting (Nourishment)", {{29}}, 1},
    {"010111", "6 Sung Conflict", {{43}}, 1},
    {"010000", "7 Shih The Army", {{2}}, 1},
    {"000010", "8 Pi Holding Together [Union]", {{14}}, 1},
    {"111011", "9 Hsiao Ch'u The Taming Power of the Small", {{50}}, 1},
    {"110111", "10 Lu Treading [Conduct]", {{71}}, 1},
    {"111000", "11 T'ai Peace", {{6, 4}}, 2},
    {"000111", "12 P'i Standstill [Stagnation]", {{0, 34}}, 2},
    {"101111", "13 T'ung Jo'^e'n Fellowship with Men", {{24}}, 1},
    {"111101", "14 Ta Yu Possession in Great Measure", {{40}}, 1},
    {"001000", "15 Ch'ien Modesty", {{18, 5}}, 2},
    {"000100", "16 Yu Enthusiasm", {{26, 65}}, 2},
    {"100110", "17 Sui Following", {{45}}, 1},
    {"011001", "18 Ku Work on What Has Been Spoiled [Decay]", {{12}}, 1},
    {"110000", "19 Lin Approach", {{3, 58, 66}}, 3},
    {"000011", "20 Kuan Contemplation (View)", {{75}}, 1},
    {"100101", "21 Shih Ho Biting Through", {{19, 36}}, 2},
    {"101001", "22 Pi Grace", {{46}}, 1},
    {"000001", "23 Po Splitting Apart", {{19}}, 1},
    {"100000", "24 Fu Return (The Turning Point)", {{8, 21}}, 2},
    {"100111", "25 Wu Wang Innocence (The Unexpected)", {{70}}, 1},
    {"111001", "26 Ta Ch'u The Taming Power of the Great", {{17, 1}}, 2},
    {"100001", "27 I The Corners of the Mouth (Providing Nourishment)", {{38}}, 1},
    {"011110", "28 Ta Kuo Preponderance of the Great", {{9}}, 1},
    {"010010", "29 K'an The Abysmal (Water)", {{13}}, 1},
    {"101101", "30 Li The Clinging, Fire", {{9, 18}}, 2},
    {"001110", "31 Hsien Influence (Wooing)", {{22}}, 1},
    {"011100", "32 Ho'^e'ng Duration", {{7}}, 1},
    {"001111", "33 Tun Retreat", {{31}}, 1},
    {"111100", "34 Ta Chuang The Power of the Great", {{0, 64}}, 2},
    {"000101", "35 Chin Progress", {{15, 28}}, 2},
    {"101000", "36 Ming I Darkening of the Light", {{52, 36}}, 2},
    {"101011", "37 Chia Jo'^e'n The Family [The Clan]", {{20, 37}}, 2},
    {"110101", "38 K'uei Opposition", {{11, 44}}, 2},
    {"001010", "39 Chien Obstruction", {{42}}, 1},
    {"010100", "40 Hsieh Deliverance", {{5, 53}}, 2},
    {"110001", "41 Sun Decrease", {{69}}, 1},
    {"100011", "42 I Increase", {{27}}, 1},
    {"111110", "43 Kuai Break-through (Resoluteness)", {{1, 72}}, 2},
    {"011111", "44 Kou Coming to Meet", {{39, 8}}, 2},
    {"000110", "45 Ts'ui Gathering Together [Massing]", {{54, 30}}, 2},
    {"011000", "46 Sho'^e'ng Pushing Upward", {{7, 74}}, 2},
    {"010110", "47 K'un Oppression (Exhaustion)", {{21, 33, 45}}, 3},
    {"011010", "48 Ching The Well", {{49}}, 1},
    {"101110", "49 Ko Revolution (Molting)", {{11}}, 1},
    {"011101", "50 Ting The Caldron", {{4, 61}}, 2},
    {"100100", "51 Cho'^e'n The Arousing (Shock, Thunder)", {{32}}, 1},
    {"001001", "52 Ko'^e'n Keeping Still, Mountain", {{51}}, 1},
    {"001011", "53 Chien Development (Gradual Progress)", {{62}}, 1},
    {"110100", "54 Kuei Mei The Marrying Maiden", {{25}}, 1},
    {"101100", "55 Fo'^e'ng Abundance [Fullness]", {{3, 49}}, 2},
    {"001101", "56 Lu The Wanderer", {{2, 48}}, 2},
    {"011011", "57 Sun The Gentle (The Penetrating, Wind)", {{23}}, 1},
    {"110110", "58 Tui The Joyous, Lake", {{57}}, 1},
    {"010011", "59 Huan Dispersion [Dissolution]", {{14, 55}}, 2},
    {"110010", "60 Chieh Limitation", {{41, 77}}, 2},
    {"110011", "61 Chung Fu Inner Truth", {{73}}, 1},
    {"001100", "62 Hsiao Kuo Preponderance of the Small", {{76}}, 1},
    {"101010", "63 Chi Chi After Completion", {{20, 16}}, 2},
    {"010101", "64 Wei Chi Before Completion", {{17}}, 1},
};

// Each table must hold exactly one row per hexagram. A row too many or too few stops the build.
static_assert(std::size(kTexts) == kHexagramCount);
static_assert(std::size(kRows) == kHexagramCount);

// slot counts from 0, while the line text functions take the hexagram number. Slot 0 asks for
// hexagram 1.
HexagramEntry entryAt(int slot)
{
    const Row &row = kRows[slot];
    // The card list is copied in with its count, so a reader must stop at cards.count and not at
    // the array's size.
    HexagramCards cards;
    cards.index = row.cards;
    cards.count = row.cardCount;
    return {row.key, row.title,           kTexts[slot].judgement,        kTexts[slot].image,
            cards,   lineTexts(slot + 1), allLinesChangingText(slot + 1)};
}

} // namespace

std::optional<HexagramEntry> findHexagram(const QString &key)
{
    // A linear search over the keys, compared exactly and with case. A text that matches no key,
    // of any length, gives nullopt.
    for (int slot = 0; slot < kHexagramCount; ++slot) {
        if (key == QLatin1String(kRows[slot].key))
            return entryAt(slot);
    }
    return std::nullopt;
}

HexagramEntry hexagramByNumber(int number)
{
    // The number must be from 1 to kHexagramCount, and is checked only where assertions are on.
    // Number 1 reads slot 0.
    Q_ASSERT(number >= 1 && number <= kHexagramCount);
    return entryAt(number - 1);
}
