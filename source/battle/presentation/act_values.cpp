/*
 * Searches two small constant tables from the top, one by character and run of acts, the other by
 * exact key and act, and answers with a neutral result when no row fits.
 */
#include "battle/presentation/act_values.h"

#include <algorithm>
#include <array>

#include "base/math.h"

namespace {

constexpr int kAnyChara = 29;

// A run of a character's acts that share a value.
struct CharaActValue {
    int chara;
    int firstAct;
    int lastAct;
    int value;
};

// The first row that fits wins, so order matters if runs ever overlap. Character 8 with act 57
// falls in the run 56 to 58 and gets 2000.
constexpr auto kCharaActValues = std::to_array<CharaActValue>({
    {kAnyChara, 22, 22, 1000}, {0, 293, 293, 100},  {0, 562, 563, 100},  {0, 569, 569, 100},  {1, 293, 293, 100},
    {5, 549, 549, 100},        {5, 690, 690, 100},  {7, 293, 293, 100},  {7, 517, 517, 100},  {7, 519, 519, 100},
    {8, 23, 24, 2000},         {8, 56, 58, 2000},   {8, 628, 629, 2000}, {8, 642, 642, 2000}, {8, 656, 658, 2000},
    {8, 661, 665, 2000},       {8, 597, 597, 100},  {8, 599, 599, 100},  {9, 293, 293, 100},  {11, 293, 293, -100},
    {12, 560, 563, 100},       {12, 568, 573, 100}, {12, 592, 606, 100}, {15, 293, 293, 100}, {15, 562, 563, 100},
    {15, 569, 569, 100},       {22, 293, 293, 100}, {22, 517, 517, 100}, {22, 519, 519, 100},
});

constexpr auto kKeyedEntries = std::to_array<KeyedEntry>({{29, 192, 0}});

}  // namespace

int LookupCharaActValue(int chara, int act) {
    const auto row = std::ranges::find_if(kCharaActValues, [&](const CharaActValue& run) {
        return (run.chara == chara || run.chara == kAnyChara) && IsBetween<int>(act, run.firstAct, run.lastAct);
    });
    return row != kCharaActValues.end() ? row->value : 0;
}

const KeyedEntry* FindKeyedEntry(int key, int act) {
    const auto entry =
        std::ranges::find_if(kKeyedEntries, [&](const KeyedEntry& row) { return row.key == key && row.act == act; });
    // The pointer leads into the constant table, so it stays valid and nobody frees it. A listed
    // value can be 0, so callers must test the pointer to learn whether a row exists.
    return entry != kKeyedEntries.end() ? &*entry : nullptr;
}
