// The box attribute rows that each fighter's description supplies.
#pragma once

#include <array>

#include "hit/box_types.h"

inline constexpr int kCharaAttackBoxCount = 48;
inline constexpr int kCharaExtraBoxCount = 32;

using BoxAttrCharaLow = std::array<BoxAttr, kCharaAttackBoxCount>;  // types 32-79
using BoxAttrCharaHigh = std::array<BoxAttr, kCharaExtraBoxCount>;  // types 80-111

// A default row is no box.
struct CharaBoxAttrs {
    BoxAttrCharaLow low{};
    BoxAttrCharaHigh high{};
};

const CharaBoxAttrs& GetCharaBoxAttrs(int chara);
