// The layout runs of the two players' name entries.
#pragma once

#include <array>

#include "gfx/layout.h"

namespace name_entry_layout {

inline constexpr std::array<LayoutRun, 2> kRuns = {LayoutRun(3115), LayoutRun(3125)};

// The elements of a run. There is a cursor and a letter for each of the four slots; a letter's sub-index is its code.
inline constexpr int kCaption = 0;
inline constexpr int kFirstCursor = 1;
inline constexpr int kFirstLetter = 5;

}  // namespace name_entry_layout
