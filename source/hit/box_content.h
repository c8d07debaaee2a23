// The box attribute rows that each fighter's description supplies.
#pragma once

#include <array>

#include "hit/box_types.h"

inline constexpr int kCharaAttackBoxCount = 48;
inline constexpr int kCharaExtraBoxCount = 32;

// A default row is no box.
struct CharaBoxAttrs {
    std::array<BoxAttr, kCharaAttackBoxCount> low{};  // BoxAttrCharaLow: types 32-79
    std::array<BoxAttr, kCharaExtraBoxCount> high{};  // BoxAttrCharaHigh: types 80-111
};

const CharaBoxAttrs& GetCharaBoxAttrs(int chara);
