// One contact found by the hit judgement.
#pragma once

#include "hit/judge_box.h"

struct HitSide {
    JudgeBox box;
    CTcb* object = nullptr;
};

struct HitRecord {
    HitKind kind = HitKind::None;
    int x = 0;  // centre of the overlap
    int y = 0;
    int width = 0;
    int attackStrength = 0;  // 0-2, for a fighter's own strike
    int damage = 0;          // of A's box
    HitSide a;               // the attacker
    HitSide b;               // the one struck or caught
};
