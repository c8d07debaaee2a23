/*
 * Holds the one shared set of hit marks and zeroes its count once neither side is marked.
 */
#include "fighter/side_hit_marks.h"

SideHitMarks& GetSideHitMarks() {
    static SideHitMarks marks;
    return marks;
}

void ClearSideHitByte(int side) {
    SideHitMarks& marks = GetSideHitMarks();
    marks.marked[side] = false;
    if (!marks.marked[OtherSide(side)]) marks.count = 0;
}
