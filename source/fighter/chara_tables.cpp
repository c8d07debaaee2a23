/*
 * Answers questions about a character from constant tables: its physics and anchor points, the
 * acts, holds and special moves with rules of their own, and the paths of thrown bodies. The
 * physics queries go through GetPhysique, which picks the character's row or, for a number that is
 * no character, the shared last row. Rules for single characters are short lists of number ranges,
 * scanned from the top, and what is not listed gets a plain default. Nothing here changes at run
 * time, so calls may come in any order and the returned references and spans stay good.
 */
#include "fighter/chara_tables.h"

#include <algorithm>
#include <initializer_list>

#include "act/act_ids.h"
#include "base/listed.h"
#include "base/math.h"
#include "fighter/actions.h"

namespace {

constexpr float kCharaWallMargin = 24;  // how near the screen edge any fighter may stand

// The rows below give ten floats each while CharaFloatRow has room for 17, so slots 10 to 16 read
// 0. Floats are fetched by CharaFloat index, so a value's place in the row is its meaning.
struct CharaPhysique {
    // Bit n answers for CharaFlag n: the 0x4000404 of character 2 has bit 2 set and bits 0 and 1
    // clear, so of the three named flags it has RunStart alone.
    std::uint32_t flags;
    CharaFloatRow floats;
    CharaOffset centre;
    CharaOffset head;
};

constexpr CharaOffset kNeck{-9, 245};

// The floats are: gravity, launch gravity, fall floor, four without a reader, slow factor, bounce shift and the air
// recovery's floor. The last row serves every number that is no character.
// clang-format off
constexpr std::array<CharaPhysique, kCharaCount + 1> kPhysiques{{
    {0x0000000, { -1.5f, -1,    -24,    64, 96,  64,  64, 0.05f, -40, 128}, {0, 140}, {-9, 295}},  // 0
    {0x0000000, {-1.55f, -1,    -25,    64, 96,  64,  64, 0.05f, -40, 128}, {0, 120}, { 0, 250}},  // 1
    {0x4000404, {-1.35f, -1,    -24,    64, 96,  64,  64, 0.05f, -50, 128}, {0, 130}, {-9, 270}},  // 2
    {0x0040000, {-1.28f, -1,    -22,    68, 96,  64,  64, 0.03f, -40, 128}, {0, 110}, {-9, 270}},  // 3
    {0x0000000, {-1.45f, -1,    -24,    64, 96,  64,  64, 0.05f, -20, 128}, {0, 110}, { 0, 240}},  // 4
    {0x0000000, { -1.5f, -1,    -24,    64, 96,  64,  64, 0.05f, -75, 128}, {0, 120}, {-5, 270}},  // 5
    {0x0000000, {-1.55f, -1,    -24,    64, 96,  64,  64, 0.05f, -40, 128}, {0, 140}, { 0, 290}},  // 6
    {0x0000000, { -1.5f, -1,    -24,    64, 96,  64,  64, 0.05f, -40, 128}, {0, 130}, {-5, 280}},  // 7
    {0x0000000, { -0.8f, -1,    -24,    64, 96, 128, 128, 0.05f, -40, 128}, {0, 100}, { 5, 260}},  // 8
    {0x08C0000, {-1.55f, -1,    -22,    42, 96,  64,  64, 0.05f, -40, 128}, {0,  90}, {15, 220}},  // 9
    {0x0F5FFF7, { -1.6f, -1, -26.4f, 57.6f, 96,  64,  64, 0.05f, -40, 128}, {0, 130}, { 0, 285}},  // 10
    {0x127FFF7, { -0.5f, -1,    -32,    80, 96,  64,  64, 0.05f, -40, 128}, {0, 120}, {-9, 285}},  // 11
    {0x0000000, { -1.1f, -1,    -24,    64, 96,  64,  64, 0.05f, -60, 128}, {0, 120}, { 0, 270}},  // 12
    {0x0000000, { -1.5f, -1,    -24,    64, 96,  64,  64, 0.05f, -40, 128}, {0, 135}, {-9, 285}},  // 13
    {0x0780000, { -1.5f, -1,    -24,    64, 96,  64,  64, 0.05f, -40, 128}, {0, 120}, {-9, 285}},  // 14
    {0x0F5FFF7, { -1.5f, -1,    -24,    64, 96,  64,  64, 0.05f, -40, 128}, {0, 140}, {-9, 295}},  // 15
    {0x0FA0000, { -1.5f, -1,    -24,    64, 96,  64,  64, 0.05f,   0, 128}, {0, 120}, {-9, 285}},  // 16
    {0x0000000, { -1.5f, -1,    -24,    64, 96,  64,  64, 0.05f,   0, 128}, {0, 120}, {-9, 285}},  // 17
    {0x0000000, { -1.5f, -1,    -24,    64, 96,  64,  64, 0.05f,   0, 128}, {0, 120}, {-9, 285}},  // 18
    {0x0820000, { -1.5f, -1,    -24,    64, 96,  64,  64, 0.05f,   0, 128}, {0, 120}, {-9, 285}},  // 19
    {0x0F5FFF7, { -1.5f, -1,    -24,    64, 96,  64,  64, 0.05f,   0, 128}, {0, 120}, {-9, 285}},  // 20
    {0x10EFFF7, { -1.5f, -1,    -24,    64, 96,  64,  64, 0.05f,   0, 128}, {0, 120}, {-9, 285}},  // 21
    {0x0000000, { -1.5f, -1,    -24,    64, 96,  64,  64, 0.05f, -40, 128}, {0, 130}, {-5, 280}},  // 22
    {0x0000000, { -1.5f, -1,    -24,    64, 96,  64,  64, 0.05f,   0, 128}, {0, 120}, {-9, 285}},  // 23
    {0x06E0000, { -1.5f, -1,    -24,    64, 96,  64,  64, 0.05f,   0, 128}, {0, 120}, {-9, 285}},  // 24
    {0x0F5FFF7, { -1.5f, -1,    -24,    64, 96,  64,  64, 0.05f,   0, 128}, {0, 120}, {-9, 285}},  // 25
    {0x10EFFF7, { -1.5f, -1,    -24,    64, 96,  64,  64, 0.05f,   0, 128}, {0, 120}, {-9, 285}},  // 26
    {0x0000000, { -1.5f, -1,    -24,    64, 96,  64,  64, 0.05f,   0, 128}, {0, 120}, {-9, 285}},  // 27
    {0x0000000, { -1.5f, -1,    -24,    64, 96,  64,  64, 0.05f,   0, 128}, {0, 120}, {-9, 285}},  // 28
    {0x0000000, { -1.5f, -1,    -24,    64, 96,  64,  64, 0.05f, -40, 128}, {0, 120}, {-9, 285}},
}};
// clang-format on

constexpr std::uint32_t CharaSet(std::initializer_list<CharaId> members) {
    // One bit for each character, so an id must stay below 32, the width of the set.
    std::uint32_t set = 0;
    for (const CharaId chara : members)
        set |= 1u << chara;
    return set;
}

// Bit n of columns stands for a 0 against character n. The lookup stops at the first entry for a
// row, so a row must be listed once, with all its zeros together.
struct PairExceptions {
    CharaId row;
    std::uint32_t columns;
};

// The pair matrix holds 1 everywhere but here.
constexpr auto kPairZeros = std::to_array<PairExceptions>({
    {0, CharaSet({1, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 22})},
    {1, CharaSet({4, 7, 9, 22})},
    {2, CharaSet({1, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 22})},
    {3, CharaSet({7, 9, 12, 22})},
    {4, CharaSet({7, 11, 12, 13, 22})},
    {5, CharaSet({9})},
    {7, CharaSet({9})},
    {8, CharaSet({1, 3, 4, 7, 9, 11, 12, 13, 22})},
    {9, CharaSet({4})},
    {10, CharaSet({7, 12, 13, 22})},
    {11, CharaSet({7, 9, 13, 22})},
    {12, CharaSet({9})},
    {13, CharaSet({9})},
    {14, CharaSet({7, 9, 13, 22})},
    {15, CharaSet({1, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 22})},
    {22, CharaSet({9})},
});

// The same for every character.
constexpr std::array<int, 31> kCharaInts{100, 75, 100, 1000, 500, -500};

// A run of acts, moves or reactions of one character.
struct CharaRange {
    CharaId chara;
    int first;
    int last;

    // Both ends count, so a range of a single number names it twice, as in 306, 306.
    constexpr bool Contains(CharaId who, int value) const { return who == chara && IsBetween(value, first, last); }
};

struct AfterImageRow {
    CharaRange acts;
    // The copies run in step with the acts, so as many copy acts must follow this one as the range
    // is long: 720 to 723 are copied by 724 to 727.
    int firstCopyAct;
};

constexpr auto kAfterImageActs = std::to_array<AfterImageRow>({
    {{Chara::kTinkrum, 306, 306}, 308},
    {{Chara::kTinkrum, 720, 723}, 724},
    {{Chara::kTinkrum, 736, 737}, 738},
});

// These count from the first hold, not from reaction 0. The gaps are meant as they stand: holds 2,
// 4, 5, 8 and 9 are not in the list.
constexpr auto kOwnKnockOutHolds = std::to_array<CharaRange>({
    {Chara::kVermil, 0, 1},
    {Chara::kVermil, 3, 3},
    {Chara::kVermil, 6, 7},
    {Chara::kVermil, 10, 12},
});

struct DamageRateRow {
    CharaRange acts;
    float rate;
};

// The first matching row wins. No two ranges of one character overlap here, so the order is free
// as long as that holds for new rows.
constexpr auto kDamageRates = std::to_array<DamageRateRow>({
    {{Chara::kOrrelle, 436, 438}, 2.0f},    {{Chara::kOrrelle, 478, 495}, 1.5f},
    {{Chara::kOrrelle, 536, 536}, 1.5f},    {{Chara::kOrrelle, 608, 608}, 3.0f},
    {{Chara::kOrrelle, 609, 609}, 6.0f},    {{Chara::kOrrelle, 610, 610}, 9.0f},
    {{Chara::kOrrelle, 611, 611}, 3.0f},    {{Chara::kOrrelle, 612, 612}, 6.0f},
    {{Chara::kOrrelle, 613, 613}, 9.0f},    {{Chara::kOrrelle, 652, 653}, 2.0f},
    {{Chara::kFusewick, 548, 548}, 1.5f},   {{Chara::kSpindle, 321, 321}, 5.0f},
    {{Chara::kSpindle, 719, 719}, 2.0f},    {{Chara::kHalcyre, 514, 518}, 2.0f},
    {{Chara::kHalcyre, 533, 537}, 2.0f},    {{Chara::kHalcyre, 711, 711}, 1.5f},
    {{Chara::kHalcyre, 727, 727}, 1.5f},    {{Chara::kMothlin, 670, 670}, 1.5f},
    {{Chara::kMothlin, 671, 671}, 1.6f},    {{Chara::kMothlin, 672, 672}, 1.7f},
    {{Chara::kVesperine, 498, 498}, 8.0f},  {{Chara::kVesperine, 499, 499}, 9.0f},
    {{Chara::kVesperine, 500, 500}, 10.0f}, {{Chara::kVesperine, 659, 659}, 1.6f},
    {{Chara::kVesperine, 660, 660}, 1.7f},  {{Chara::kVesperine, 661, 661}, 1.8f},
    {{Chara::kVesperine, 662, 662}, 1.6f},  {{Chara::kVesperine, 663, 663}, 1.7f},
    {{Chara::kVesperine, 664, 664}, 1.8f},  {{Chara::kVesperine, 688, 688}, 1.4f},
    {{Chara::kVesperine, 689, 689}, 1.5f},  {{Chara::kVesperine, 690, 690}, 1.6f},
    {{Chara::kVesperine, 691, 691}, 1.4f},  {{Chara::kVesperine, 692, 692}, 1.5f},
    {{Chara::kVesperine, 693, 693}, 1.6f},
});

// By the number of the special move.
constexpr auto kNoSuperCancelSpecials = std::to_array<CharaRange>({
    {Chara::kSpindle, 8, 9},
    {Chara::kTrivane, 9, 13},
    {Chara::kTrivane, 34, 34},
    {Chara::kGlacienne, 2, 3},
    {Chara::kVesperine, 18, 33},
    {Chara::kAurelis, 2, 3},
});

// Held and thrown acts, each named for what ending in it or landing from it does.
constexpr std::array kHeldActsEndingStill{1540, 1618, 1626, 1634, 1952, 1954, 1586, 1578, 1642, 1660, 1572};
// The three lists overlap, so an act can fall under more than one rule: 1954 is also in the list
// above and 1942 in the one below. Each list has to be asked separately.
constexpr std::array kHeldActsDownedUntouchable{1985, 1954, 1955, 1960, 1942, 1943};
// Has every act of kHeldActsEndingStill except 1954, and others besides. An act added to one list
// is not thereby in the other.
constexpr std::array kHeldActsLandedFrom{1540, 1561, 1578, 1618, 1626, 1634, 1636, 1952, 1958, 1959, 1586,
                                         1937, 1938, 1939, 1941, 1942, 1857, 1642, 1660, 1572, 1589};

// In order of their acts.
constexpr auto kThrowPaths = std::to_array<ThrowPathStep>({
    {.act = 1795, .frames = 24, .x = 260, .y = 220},
    {.act = 1795, .frames = 18, .x = 320, .y = 240},
    {.act = 1925, .frames = 48, .x = 0, .y = kPathKeepsCoordinate},
});
// FindThrowPath does a binary search, which finds the wrong legs or none if the acts are out of
// order. Legs of the same act are played as written, and this check does not look at their order.
static_assert(std::ranges::is_sorted(kThrowPaths, {}, &ThrowPathStep::act));

// The check must come before the index, since the number may be no character at all. The reference
// is into the constant table and never dangles.
const CharaPhysique& GetPhysique(CharaId chara) {
    return IsFighterChara(chara) ? kPhysiques[chara] : kPhysiques.back();
}

bool AnyRangeContains(std::span<const CharaRange> ranges, CharaId chara, int value) {
    return std::ranges::any_of(ranges, [&](const CharaRange& range) { return range.Contains(chara, value); });
}

}  // namespace

bool CharaHasFlag(CharaId chara, CharaFlag flag) {
    // The shift binds tighter than the &, so the flag's bit is first moved down to bit 0 and then
    // tested.
    return (GetPhysique(chara).flags >> ToIndex(flag) & 1) != 0;
}

const CharaFloatRow& GetCharaParamRow(CharaId chara) {
    return GetPhysique(chara).floats;
}

float GetCharaParamF(CharaId chara, CharaFloat param) {
    return GetCharaParamRow(chara)[ToIndex(param)];
}

// Six values are written for 31 slots, so a slot past TimeUpWinnerPower reads 0.
int GetCharaParamI(CharaId /*chara*/, CharaInt param) {
    return kCharaInts[ToIndex(param)];
}

CharaOffset GetCharaOffset(CharaId chara, CharaPoint point) {
    switch (point) {
        case CharaPoint::Centre: return GetPhysique(chara).centre;
        case CharaPoint::Neck: return kNeck;
        case CharaPoint::Head: return GetPhysique(chara).head;
    }
    // Reached by a point outside the three named ones, such as 3 or 4, which kCharaPointCount
    // leaves room for; the offset is then 0, 0.
    return {};
}

int GetCharaOffsetX(CharaId chara, CharaPoint point) {
    return GetCharaOffset(chara, point).x;
}

int GetCharaOffsetY(CharaId chara, CharaPoint point) {
    return GetCharaOffset(chara, point).y;
}

float GetCharaWallMargin(CharaId /*chara*/) {
    return kCharaWallMargin;
}

int FindAfterImageAct(CharaId chara, int act) {
    for (const auto& [acts, firstCopyAct] : kAfterImageActs) {
        // Keeps the act's place within its range: for Tinkrum's act 722 the copy is 724 + 722 -
        // 720 = 726.
        if (acts.Contains(chara, act)) return firstCopyAct + act - acts.first;
    }
    return kNoAct;
}

// The caller takes kFirstPairReactionId off first: reaction 37 must come in as 3, and 37 itself
// would match nothing.
bool IsInKoFlagList(CharaId chara, int pairReaction) {
    return AnyRangeContains(kOwnKnockOutHolds, chara, pairReaction);
}

float GetActDamageRate(CharaId chara, int act) {
    for (const auto& [acts, rate] : kDamageRates) {
        if (acts.Contains(chara, act)) return rate;
    }
    // No row holds a rate of 1, so a result of 1 also tells that the act is not listed.
    return 1;
}

bool IsNoSuperCancelSpecial(CharaId chara, int attackId) {
    // The table numbers special moves from 0: attack 86 of Spindle becomes 8 and is listed. A
    // common attack becomes negative and matches nothing.
    return AnyRangeContains(kNoSuperCancelSpecials, chara, attackId - kFirstSpecialId);
}

bool IsInActListA(int act) {
    return IsListed(kHeldActsEndingStill, act);
}

bool IsInActListB(int act) {
    return IsListed(kHeldActsDownedUntouchable, act);
}

bool IsInActListC(int act) {
    return IsListed(kHeldActsLandedFrom, act);
}

// Yields all legs of the act as one run of the table: act 1795 gives two, of 24 and then 18
// frames.
std::span<const ThrowPathStep> FindThrowPath(int act) {
    return std::ranges::equal_range(kThrowPaths, act, {}, &ThrowPathStep::act);
}

bool GetCharaPairFlag(CharaId row, CharaId chara) {
    const auto zeros = std::ranges::find(kPairZeros, row, &PairExceptions::row);
    // A row without an entry gives true for everyone. The character check must stand before the
    // shift, because shifting by a negative count or by 32 and more is undefined. The order of the
    // arguments matters: row 0 gives false for character 1, but row 1 gives true for character 0.
    return zeros == kPairZeros.end() || !IsFighterChara(chara) || (zeros->columns >> chara & 1) == 0;
}
