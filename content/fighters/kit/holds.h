// Holds: the fighter seizes its opponent and works it over, as a two-fighter program.
#pragma once

#include "content/fighters/kit/common_clips.h"

namespace content {

struct HoldBlow {
    Stroke stroke;
    int damage = 10;
    Held result = Held::Struck;  // a victim about to be dashed down is hoisted first
    int windUp = 8;
    std::optional<int> act;  // pins the blow's act, which then sweeps in from the wind-up for an after-image to follow
};

// Answers the program's number: a throw starts it as reaction 34 + n, and a binding box has type 80 + n. The victim
// leaves the last blow by `release`.
int AddHold(Design& design, const std::vector<HoldBlow>& blows, Grade grade, std::optional<int> program = {},
            PairFollowUp release = PairFollowUp::ForcedLaunch);

// Readies box `type` to seize an opponent who lies on the floor and start hold number (type - 80) on them, which the
// first version to ask adds; the box keeps the blow's attributes. Answers the box's row.
BoxAttr& SeizeFallen(Design& design, BoxType type, const Hit& blow, const std::vector<HoldBlow>& blows, Grade grade);

}  // namespace content
