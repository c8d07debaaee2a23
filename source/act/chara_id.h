// Character numbers. Every per-character table has one row for each of 0 to 28; two further numbers name the act
// files that belong to no fighter.
#pragma once

#include "base/game_limits.h"

using CharaId = int;

namespace Chara {
inline constexpr CharaId kNone = -1;
inline constexpr CharaId kVermil = 0;      // catches blows and answers with a hold
inline constexpr CharaId kTollan = 1;      // traps
inline constexpr CharaId kOrrelle = 2;     // missiles that are redirected by orbs
inline constexpr CharaId kFusewick = 3;    // strikes its own projectiles
inline constexpr CharaId kSpindle = 4;     // an aura that its next blow spends
inline constexpr CharaId kTrivane = 5;     // three stances
inline constexpr CharaId kHalcyre = 6;     // healing and charging zones
inline constexpr CharaId kGlacienne = 7;   // feints
inline constexpr CharaId kSkitter = 8;     // clings to walls
inline constexpr CharaId kMothlin = 9;     // hovers
inline constexpr CharaId kGrumbold = 10;   // poison and command throws
inline constexpr CharaId kTinkrum = 11;    // pick-ups and long reach; casts no shadow
inline constexpr CharaId kVesperine = 12;  // an aura that turns special moves aside
inline constexpr CharaId kKestrex = 13;
inline constexpr CharaId kVortan = 14;         // the final boss
inline constexpr CharaId kCharrow = 15;        // hidden
inline constexpr CharaId kAurelis = 22;        // hidden
inline constexpr CharaId kTinkrumDouble = 26;  // reserved; drawn like Tinkrum
inline constexpr CharaId kEffectBank = 29;     // the common effect acts
inline constexpr CharaId kSelectBank = 30;     // the character-select screen's acts
}  // namespace Chara

constexpr bool IsFighterChara(CharaId chara) {
    return chara >= 0 && chara < kCharaCount;
}
