// What the behaviours of projectiles share: reaching the slot's owner and record, polar motion, aiming, trails and
// follow-ups. CBullet::Exec runs a behaviour only while the slot has its object and an owner.
#pragma once

#include "act/tcb_pool.h"
#include "effect/bullet_mgr.h"
#include "effect/object_tools.h"
#include "fighter/fighter.h"

// The height above a fighter's feet that chasing projectiles steer for.
inline constexpr float kChestHeight = 164.0f;

inline CFighter& OwnerOf(const CBullet& slot) {
    return *slot.tcb->ownerFighter;
}

inline CTcb& OpponentBodyOf(const CBullet& slot) {
    return *OwnerOf(slot).Opponent().body;
}

inline const BulletData& DataOf(const CBullet& slot) {
    return GetBulletTable()[slot.tcb->attackSource];
}

inline bool IsFiringActionCurrent(const CBullet& slot) {
    return OwnerOf(slot).CurrentAction() == Action(slot.firedCategory, slot.firedId);
}

inline void RememberPosition(CBullet& slot) {
    slot.prevX = slot.tcb->x;
    slot.prevY = slot.tcb->y;
}

inline Vec2 PreviousPositionOf(const CBullet& slot) {
    return {slot.prevX, slot.prevY};
}

// A fighter's position raised to the height of its centre.
Vec2 GetCentreAbove(const CFighter& fighter);
// Where a shot that homes on a point aims: at random in a disc about the fighter's centre, but not underground.
Vec2 DrawPointNear(const CFighter& fighter);

// Visits the projectile objects of a side's group, newest first; also those that are playing their end act.
void ForEachInGroup(int side, int group, auto visit) {
    for (CTcb& object : BattleTcbs()) {
        if (object.kind != TcbKind::Projectile || object.group != side) continue;
        const BulletData* data = GetBulletDataOf(object);
        if (data != nullptr && data->group == group) visit(object);
    }
}

int CountInGroup(int side, int group);

// Changes an object's event offset until the end of the scope.
class ScopedEventOffset {
public:
    ScopedEventOffset(CTcb& target, Vec2 offset) : object(target), saved(EventOffsetOf(target)) { Set(offset); }
    ScopedEventOffset(const ScopedEventOffset&) = delete;
    ScopedEventOffset& operator=(const ScopedEventOffset&) = delete;
    ~ScopedEventOffset() { Set(saved); }

private:
    void Set(Vec2 offset) {
        object.SetEventOffsetX(offset.x);
        object.SetEventOffsetY(offset.y);
    }

    CTcb& object;
    Vec2 saved;
};

// Behaviours that move the object themselves zero its velocity every frame, so any that they find was set by a key, or
// is one frame of a key's acceleration. The rule says which velocities count as a key's.
enum class SpeedRule { Any, BeyondAcceleration, UnlikeAcceleration };

bool IsKeyedSpeed(SpeedRule rule, float velocity, float acceleration);

// A speed along a path, taken over from the act's move commands.
struct PolarMotion {
    int speed = 0;  // in 1 / unit
    int acceleration = 0;

    // Takes over and zeroes the object's motion, then accelerates for a frame.
    void Update(CTcb& object, SpeedRule rule, float unit = kMilli);
    // This frame's distance in 1 / unit.
    int GetWholeStep(const CTcb& object) const { return object.GetTimeStep() * speed / kTicksPerFrame; }
    // This frame's distance in world units, for speeds in thousandths.
    float GetStep(const CTcb& object) const { return ToFloat(speed) * FrameShareOf(object) / kMilli; }
};

// The step of that length along the object's angle.
inline Vec2 AlongAngle(const CTcb& object, float distance) {
    return Heading(WholeAngleOf(object)) * object.Forward(distance);
}

// The angle, 0 to 359, at which the object flies along `direction` with its present facing.
int GetAngleAlong(const CTcb& object, Vec2 direction);

// Sets the angle; one that points backwards turns the object round instead. True when it did.
bool PointAt(CTcb& object, int angle);

// A fresh particle-list object in the bank of the slot's object, playing `act` once at the object's own pace.
CTcb& SpawnPiece(const CBullet& slot, int act);

// A piece of the record's trail act between two points, which narrows and fades. The piece points along `direction`.
void SpawnTrailPiece(const CBullet& slot, Vec2 from, Vec2 to, Vec2 direction);

// The act and the character-local follow-up of an outcome, or -1. Outcome::None gives the flying act.
int GetOutcomeAct(const BulletData& data, Outcome outcome, int levelIndex);
int GetOutcomeFollowUp(const CBullet& slot, Outcome outcome);

// Creates a projectile where this one is, at most one for each frame of its act.
CBullet* SpawnFollowUp(CBullet& slot, int localId, bool fromOwner);

// While the firing action lasts, lets the owner's body count the projectile's contacts as its own.
bool ReportsContacts(const CBullet& slot);

// Forgets the landings that scattered projectiles have counted.
void ResetScatterLandings();
