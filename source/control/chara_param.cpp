/*
 * Builds one row of numbers per character at compile time, laying the columns that differ over a
 * shared row, and answers lookups by character and column. Characters without traits of their own
 * get the fallback row. The parameter and speaker lookups index directly, so their callers must
 * pass valid numbers; the group lookup checks its range.
 */
#include "control/chara_param.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kParamCount = 24;
using ParamRow = std::array<int, kParamCount>;

// The columns in which the characters differ.
struct CharaTraits {
    int chara;
    int speaker;
    int lifeBonus;
    int gutsThreshold;
    int gutsFactor;
    std::array<int, 5> talisDashFrames;
    int jumpPush;
    int jumpPushSecond;
};

// Marks the fallback traits. They must stay last in kTraits, because kParams fills its rows from
// back().
constexpr int kAnyOther = -1;

// clang-format off
constexpr auto kTraits = std::to_array<CharaTraits>({
    { 0, 0,  -528, 40, 125, {16, 16, 24, 24, 24}, 36, 0},
    { 1, 0,   528, 20, 145, {12, 12, 20, 20, 20}, 50, 0},
    { 2, 0,     0, 35, 120, { 8,  8, 12, 12, 12}, 32, 0},
    { 3, 0, -1320, 35, 130, {12, 12, 18, 18, 18}, 36, 0},
    { 4, 0, -1584, 40, 130, {16, 16, 24, 24, 24}, 40, 0},
    { 5, 1,  -528, 40, 125, {16, 16, 24, 24, 24}, 30, 0},
    { 6, 0,  1056, 60, 110, {12, 12, 20, 20, 20}, 32, 0},
    { 7, 0,     0, 35, 135, {16, 16, 24, 24, 24}, 18, 0},
    { 8, 0,  1056, 40, 120, { 2,  2,  2,  2,  2}, 80, 5},
    { 9, 0,  -792, 10, 100, { 2,  2,  2,  2,  2}, 45, 0},
    {10, 0,  1584, 30, 140, {14, 14, 22, 20, 20}, 20, 0},
    {11, 0,  5280,  0, 100, {24, 20, 28, 32, 32}, 50, 0},
    {12, 0, -2112, 70, 120, {20, 18, 26, 30, 30}, 50, 0},
    {13, 0, -2112, 50, 140, {14, 14, 28, 28, 28}, 40, 0},
    {14, 2,  5280, 50, 130, {24, 24, 24, 24, 24}, 50, 0},
    {15, 0,  1056, 40, 110, {16, 16, 24, 24, 24}, 36, 0},
    {20, 1,     0, 50, 100, {24, 24, 24, 24, 24}, 50, 0},
    {22, 0, -1056, 30, 130, {16, 16, 24, 24, 24}, 18, 0},
    {kAnyOther, 0, 0, 50, 100, {24, 24, 24, 24, 24}, 50, 0},
});

// In the order of CharaParam; the columns without a name are spare rates.
constexpr ParamRow kSharedParams{0, 0, 0, 0, 100, 100, 100, 125, 120, 200, 50, 720, 100, 0, 0, 0, 0, 0, 2500};

// Two equal runs of fifteen values, so index + offset must lie within 0-29.
constexpr std::array kSpeakerValues{1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 2, 2, 1, 0,
                                    1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 2, 2, 1, 0};

// Indexed by character number. Its length, 29, also sets the number of rows in kParams, so a new
// character needs an entry here first.
constexpr std::array kGroups{0, 0, 0, 0, 0, 0, 0,  1, 1, 1, 1, 1, 1, 1,  2,
                             1, 1, 1, 1, 1, 1, 1,  0, 0, 0, 0, 0, 0, 0};
// clang-format on

constexpr ParamRow BuildRow(const CharaTraits& traits) {
    // The shared row names 19 of the 24 columns; the others start at zero, and the two jump
    // columns among them are filled in below.
    ParamRow row = kSharedParams;
    const auto at = [&row](CharaParam column) { return row.begin() + static_cast<int>(column); };
    *at(CharaParam::Speaker) = traits.speaker;
    *at(CharaParam::LifeBonus) = traits.lifeBonus;
    *at(CharaParam::GutsThreshold) = traits.gutsThreshold;
    *at(CharaParam::GutsFactor) = traits.gutsFactor;
    // Fills five columns in a row, 13 to 17. For character 0, TalisDashFrames + 2 therefore reads
    // 24.
    std::ranges::copy(traits.talisDashFrames, at(CharaParam::TalisDashFrames));
    *at(CharaParam::JumpPush) = traits.jumpPush;
    *at(CharaParam::JumpPushSecond) = traits.jumpPushSecond;
    return row;
}

constexpr auto kParams = [] {
    std::array<ParamRow, kGroups.size()> rows{};
    // Numbers missing from kTraits, such as 16 or 21, keep this row. The loop then overwrites the
    // listed ones, so the fill has to come first.
    rows.fill(BuildRow(kTraits.back()));
    for (const CharaTraits& traits : kTraits) {
        if (traits.chara != kAnyOther) rows[traits.chara] = BuildRow(traits);
    }
    return rows;
}();

}  // namespace

int GetCharaParam(int chara, CharaParam column) {
    return kParams[chara][static_cast<std::size_t>(column)];
}

int GetCharaTableValue(int index, int offset) {
    return kSpeakerValues[index + offset];
}

int GetCharaGroup(int chara) {
    // The signed size keeps the comparison in int: 28 still has a group, while -1 and 29 both give
    // -1.
    return chara >= 0 && chara < std::ssize(kGroups) ? kGroups[chara] : -1;
}
