// The orbs that a fighter steers into place. Once armed they hang in the air, attract the fighter's missiles and send
// them on.
#pragma once

#include "effect/bullet/bullet_tools.h"

// An orb's life counts ticks; this much of it pays for one burst.
inline constexpr int kOrbCharge = 14400;

// Visits the slots of a side's armed orbs, newest first.
void ForEachArmedOrb(int side, auto visit) {
    for (const CTcb& object : BattleTcbs()) {
        const BulletData* data = object.group == side ? GetBulletDataOf(object) : nullptr;
        if (data == nullptr || data->createType != BulletType::Orb) continue;
        CBullet* slot = GetOwningSlot(object);
        if (slot != nullptr && slot->IsLive() && slot->orbState == OrbState::Armed) visit(*slot);
    }
}
