// A mark for each side whose attack has connected, and a count that lasts while either mark does.
#pragma once

#include <array>

#include "act/units.h"

struct SideHitMarks {
    std::array<bool, kSideCount> marked{};
    int count = 0;
};

SideHitMarks& GetSideHitMarks();
// A side's mark goes when it starts anything but an attack.
void ClearSideHitByte(int side);
