// What the hit rules ask about an object: whose it is, and what sort of projectile.
#pragma once

#include "fighter/fighter.h"

// The fighter whose body or creation this is; null for an object of the effect bank.
inline CFighter* OwnerOf(const CTcb& object) {
    return IsFighterSide(object.timeSide) ? &GetFighter(object.timeSide) : nullptr;
}

inline bool IsProjectile(const CTcb& object) {
    return object.kind == TcbKind::Projectile;
}

inline bool HasConnected(const CTcb& object) {
    return object.flags.TestAny(TcbFlag::ConnectedThisKey, TcbFlag::ConnectedThisAct);
}

// These are false for an object without a projectile definition.
inline bool HasBulletFlag(const CTcb& object, BulletFlagA flag) {
    const BulletData* data = GetBulletData(object.attackSource);
    return data != nullptr && data->flagsA.Test(flag);
}

inline bool HasBulletFlag(const CTcb& object, BulletFlagB flag) {
    const BulletData* data = GetBulletData(object.attackSource);
    return data != nullptr && data->flagsB.Test(flag);
}

inline bool IsReflectableProjectile(const CTcb& object) {
    return IsProjectile(object) && HasBulletFlag(object, BulletFlagB::Reflectable);
}
