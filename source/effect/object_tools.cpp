/*
 * Sets up an object's rotation and screen placement, and ties it to another object in two ways:
 * attachment through parent pointers and flags, or a carry anchor that passes on the other's
 * movement. ReleaseFollowers undoes both ties.
 */
#include "effect/object_tools.h"

#include "act/tcb_pool.h"
#include "effect/particles.h"
#include "fighter/fighter.h"

namespace {

void ReleaseFollower(CTcb& follower, const CTcb& leader) {
    // Read once before the loop: clearing the flags for the X parent would otherwise leave a
    // matching Y parent in place.
    const bool attached = follower.flags.TestAny(TcbFlag::StayAttached, TcbFlag::StayAttachedRaw);
    for (CTcb** parent : {&follower.attachParentX, &follower.attachParentY}) {
        if (!attached || *parent != &leader) continue;
        follower.flags.Clear(TcbFlag::StayAttached, TcbFlag::StayAttachedRaw);
        *parent = nullptr;
    }
    if (follower.effect.anchor.object == &leader) follower.effect.anchor.object = nullptr;
}

}  // namespace

void StartRecordRotation(CTcb& object, Ramp rotation, float pivotX, float pivotY) {
    StartSpin(object, object.IsFacingLeft() ? -rotation : rotation);
    object.StartRotationX(object.Forward(pivotX), 0.0f, 0.0f);
    object.StartRotationY(pivotY, 0.0f, 0.0f);
}

// A random angle wins over the source's; with neither, the rotation stays as it was.
void ChooseStartAngle(CTcb& object, const CTcb& source, bool random, bool addSource) {
    if (random) {
        object.rotation.value = ToFloat(RandAngle());
    } else if (addSource) {
        object.rotation.value = ToFloat(WholeAngleOf(object) + WholeAngleOf(source));
    }
}

void FixToScreen(CTcb& object) {
    object.flags.Set(TcbFlag::ActRequested, TcbFlag::PassesGround, TcbFlag::BlendMotionXY);
    object.drawFlags.Set(DrawFlag::ScreenSpace, DrawFlag::IgnoreZoom);
}

void AttachTo(CTcb& object, CTcb& parent, bool sharesHitStop) {
    object.flags.Set(sharesHitStop ? TcbFlag::StayAttached : TcbFlag::StayAttachedRaw);
    object.Attach(&parent, &parent, 0, 0);
}

bool IsStartingCharge(const CFighter& fighter) {
    return fighter.timers.IsRunning(FighterTimer::Charge) && fighter.stateData.charge.firstHeld;
}

void SetCarryAnchor(CTcb& object, CTcb& anchor) {
    object.effect.anchor = {&anchor, ToInt(anchor.x * kMilli), ToInt(anchor.y * kMilli)};
}

void FollowCarryAnchor(CTcb& object) {
    const CarryAnchor& anchor = object.effect.anchor;
    if (anchor.object == nullptr || anchor.object->IsFree()) return;
    // Adds only the anchor's movement since the last call, so the object's own motion is kept: an
    // anchor seen at 10 and now at 12.5 moves it by 2.5. Recording the new position afterwards
    // stops the same step from being added again.
    MoveBy(object, PositionOf(*anchor.object) - Vec2{ToFloat(anchor.x), ToFloat(anchor.y)} / kMilli);
    SetCarryAnchor(object, *anchor.object);
}

// Walks both lists, since a follower of either kind may hold a pointer to the object.
void ReleaseFollowers(const CTcb& object) {
    for (const TcbList& list : {BattleTcbs(), ParticleTcbs()}) {
        for (CTcb& follower : list) {
            ReleaseFollower(follower, object);
        }
    }
    DetachParticleOwner(object);
}
