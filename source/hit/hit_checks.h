// Which overlaps count: the tests that a pair of boxes must pass before it becomes a hit record.
#pragma once

#include "hit/judge_box.h"

// Halcyre's shield, which stops normal attacks.
bool IsShieldBox(const JudgeBox& box);

bool PassesKindCheck(HitKind kind, const JudgeView& a, const JudgeView& b);
// Whether the throw of A's act reaches B, and B can be thrown. Both must be bodies.
bool CheckThrowReach(const JudgeView& a, const JudgeView& b);
