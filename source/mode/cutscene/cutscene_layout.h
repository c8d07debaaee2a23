// The backgrounds, portraits and patterns that cut-scenes name by number.
#pragma once

#include <optional>

#include "base/game_limits.h"
#include "gfx/bank_ids.h"
#include "gfx/layout.h"

// The stages are the backgrounds below the opening's; each character's ending follows it.
inline constexpr int kOpeningBackground = 15;
inline constexpr int kFirstEndingBackground = 16;

constexpr int EndingBackground(int chara) {
    return kFirstEndingBackground + chara;
}

LayoutRun GetBackgroundRun(int background);
std::optional<BankId> GetBackgroundBank(int background);

// A character's number is its portrait that looks to the right. Each further family starts at one of these.
inline constexpr int kNoPortrait = -1;
inline constexpr int kFirstLeftwardPortrait = kCharaCount;
inline constexpr int kFirstThirdPortrait = 2 * kCharaCount;
inline constexpr int kFirstExtraSpeakerPortrait = 81;

// Each kind of feather comes in two shapes. A dark one is a shade that is multiplied, and a sheen over it.
inline constexpr int kFeatherShapes = 2;
inline constexpr int kLightFeatherPattern = 1914;

constexpr int DarkFeatherShadePattern(int shape) {
    return kLightFeatherPattern + kFeatherShapes + 2 * shape;
}
constexpr int DarkFeatherSheenPattern(int shape) {
    return DarkFeatherShadePattern(shape) + 1;
}
