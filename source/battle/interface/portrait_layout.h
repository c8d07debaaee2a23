// The layout runs of the fighters' large portraits and crests, by character.
#pragma once

#include <array>

#include "base/game_limits.h"

struct BustUpRow {
    int first;
    int count;
    int optionalItem;  // an overlay that is shown only on request
};

// A bust's picture goes on beyond the screen in front, so that a weapon is not cut short when it stands to one side.
inline constexpr int kBustReach = 128;

// Both show the same bust. The alternative one looks to the right, the normal one to the left.
inline constexpr std::array<BustUpRow, kCharaCount> kAltPortraits = {{
    {52, 3, 2},  {59, 3, 1},  {66, 2, 1},  {72, 2, 1},  {78, 2, 1},  {84, 2, 1},  {90, 2, 1},  {96, 3, 2},
    {103, 3, 2}, {110, 2, 1}, {116, 2, 1}, {122, 3, 2}, {129, 3, 2}, {136, 2, 1}, {142, 2, 1}, {196, 3, 2},
    {203, 3, 1}, {210, 2, 1}, {216, 2, 1}, {222, 2, 1}, {228, 2, 1}, {234, 3, 1}, {242, 3, 2}, {249, 3, 2},
    {256, 2, 1}, {262, 2, 1}, {268, 3, 2}, {275, 3, 2}, {282, 2, 1},
}};
inline constexpr std::array<BustUpRow, kCharaCount> kNormalPortraits = {{
    {56, 2, 1},  {63, 2, 1},  {69, 2, 1},  {75, 2, 1},  {81, 2, 1},  {87, 2, 1},  {93, 2, 1},  {100, 2, 1},
    {107, 2, 1}, {113, 2, 1}, {119, 2, 1}, {126, 2, 1}, {133, 2, 1}, {139, 2, 1}, {336, 2, 1}, {200, 2, 1},
    {207, 2, 1}, {213, 2, 1}, {219, 2, 1}, {225, 2, 1}, {231, 2, 1}, {238, 3, 1}, {246, 2, 1}, {253, 2, 1},
    {259, 2, 1}, {265, 2, 1}, {272, 2, 1}, {279, 2, 1}, {285, 2, 1},
}};

// Only the final boss has a third portrait of its own.
inline constexpr int kBossPortraitChara = 14;
inline constexpr BustUpRow kBossThirdPortrait = {339, 2, 1};

inline constexpr std::array<int, kCharaCount> kPlateNameFirstElements = {
    145, 149, 152, 155, 158, 162, 165, 168, 171, 176, 179, 182, 186, 189, 193,
    288, 292, 295, 298, 301, 305, 308, 311, 314, 319, 322, 325, 329, 332};

// The first element of the character's name plate, which shows a name and a title.
constexpr int PlateNameRuns(int chara) {
    return kPlateNameFirstElements[chara];
}

// Runs of one picture that fade in over a portrait: A, a blaze of light, over the alternative one, and B, the fighter
// gone cold, over the normal one. The final boss has neither.
inline constexpr int kNoPortraitLayer = -1;
constexpr int PortraitLayerRun(int firstRun, int chara) {
    if (chara == kBossPortraitChara) return kNoPortraitLayer;
    return firstRun + 2 * (chara < kBossPortraitChara ? chara : chara - 1);
}
constexpr int PortraitRangeA(int chara) {
    return PortraitLayerRun(2217, chara);
}
constexpr int PortraitRangeB(int chara) {
    return PortraitLayerRun(2342, chara);
}

constexpr int CrestElement(int chara) {
    return 3145 + 2 * chara;
}
inline constexpr int kFirstCrestPattern = 1884;
