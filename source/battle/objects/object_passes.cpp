// The passes that a battle frame makes over the objects, up to their movement.
#include <algorithm>

#include "act/frame_events.h"
#include "battle/camera/camera.h"
#include "battle/objects/battle_objects.h"
#include "battle/objects/object_walk.h"
#include "effect/preset.h"
#include "fighter/fighter.h"

namespace {

constexpr float kStageMargin = 24.0F;
constexpr float kOffScreenMarginX = 48.0F;
constexpr float kOffScreenMarginY = 64.0F;
constexpr float kBodyHalfHeight = 80.0F;

// While its owner stops the world, the object keeps the owner's pace.
void KeepUpWithOwner(CTcb& object, const CTcb& owner) {
    if (!object.flags.TestAny(TcbFlag::RunsInOwnerStop, TcbFlag::RunsWithOwner)) return;
    // FullSpeedThisFrame on the owner's body is the condition: without it the object's step is
    // left untouched. The flag is handed on with the step.
    if (!owner.flags.Test(TcbFlag::FullSpeedThisFrame)) return;
    object.frameStep = owner.frameStep;
    object.flags.Set(TcbFlag::FullSpeedThisFrame);
}

int AttachedFrameStep(CTcb& object) {
    if (!object.flags.TestAny(TcbFlag::StayAttached, TcbFlag::StayAttachedRaw)) return kTicksPerFrame;
    const CTcb* parent =
        LiveAttachParent(object.attachParentX != nullptr ? object.attachParentX : object.attachParentY);
    if (parent == nullptr) return kTicksPerFrame;
    return object.flags.Test(TcbFlag::StayAttachedRaw) ? parent->frameStep : parent->GetFrameStep();
}

// One rule applies, the first that matches. The raw variants copy the frameStep field itself, the
// others ask GetFrameStep.
void InheritFrameStep(CTcb& object, const CTcb& owner, const CTcb& opponent) {
    const CTcbStateBits& flags = object.flags;
    if (flags.Test(TcbFlag::FollowOwnerRaw)) {
        object.frameStep = owner.frameStep;
    } else if (flags.Test(TcbFlag::FollowOwner)) {
        object.frameStep = owner.GetFrameStep();
        // May replace the step just taken with the owner's raw one, so a follower goes on moving
        // while its owner stops the world.
        KeepUpWithOwner(object, owner);
    } else if (flags.TestAny(TcbFlag::OwnerStep, TcbFlag::OwnerRawStep)) {
        object.frameStep = flags.Test(TcbFlag::OwnerStep) ? owner.GetFrameStep() : owner.frameStep;
    } else if (flags.TestAny(TcbFlag::RunsInOwnerStop, TcbFlag::RunsWithOwner)) {
        KeepUpWithOwner(object, owner);
    } else if (flags.TestAny(TcbFlag::FollowOpponentRaw, TcbFlag::FollowOpponent)) {
        object.frameStep = flags.Test(TcbFlag::FollowOpponentRaw) ? opponent.frameStep : opponent.GetFrameStep();
    } else {
        object.frameStep = AttachedFrameStep(object);
    }
}

void Retire(CTcb& object) {
    if (object.kind == TcbKind::Attachment) {
        // Returns with RetireWithAct still set, so the attachment is tried again in later frames
        // until it is below height 0.
        if (object.y >= 0) return;
        object.callback = object.landedCallback;
        object.linkValue1 = 0;
        object.linkValue2 = -1;
    } else if (object.kind == TcbKind::Fixture) {
        object.callback = nullptr;
        // A fixture is hidden and loses its hook, but keeps its object for the rest of the battle.
        object.flags.Set(TcbFlag::Inactive);
    } else {
        // UpdateTcbLifetime tests this flag after Retire, while actEnded still holds, so the
        // object finishes in the same call.
        object.flags.Set(TcbFlag::FinishWithAct);
    }
    object.flags.Clear(TcbFlag::RetireWithAct);
}

bool HasOwnerBeenHit(const CTcb& object) {
    // A valid timeSide takes precedence over the owner pointer.
    const CFighter* owner = IsFighterSide(object.timeSide) ? &GetFighter(object.timeSide) : object.ownerFighter;
    if (owner == nullptr || !owner->CurrentAction().IsReaction()) return false;
    // A follower of the opponent ignores the one reaction noted in keptReaction; any other
    // reaction counts as a hit.
    return !object.flags.Test(TcbFlag::FollowOpponent) || owner->GetActionId() != object.keptReaction;
}

void Finish(CTcb& object, TcbFlag reason) {
    // This only marks the object. RunTcbHooks deletes it later, so the passes still to come in
    // this frame can go on using it.
    object.flags.Set(TcbFlag::Finished);
    object.flags.Clear(reason);
}

void Animate(CTcb& object) {
    object.UpdateAnim();
    UpdateTcbLifetime(object);
    if (object.HasKeyFlag(KeyFlag::Darken)) GetCamera().darkenRequested = true;
}

}  // namespace

void InheritTcbTimeStep(CTcb& object) {
    const CFighter* owner = object.ownerFighter;
    if (owner == nullptr) return;
    InheritFrameStep(object, *owner->body, *owner->Opponent().body);
    // Counts the after-image's age in its own time, so it also fades more slowly when its step is
    // smaller.
    if (object.kind == TcbKind::AfterImage) object.linkAct += object.GetTimeStep();
}

void UpdateTcbLifetime(CTcb& object) {
    // A reference, not a copy, so a flag that Retire sets is seen by the tests below.
    const CTcbStateBits& flags = object.flags;
    if (flags.Test(TcbFlag::RetireWithAct) && object.actEnded) Retire(object);
    if (flags.Test(TcbFlag::FinishWithPreset) && IsEffectPresetDone(object)) Finish(object, TcbFlag::FinishWithPreset);
    if (flags.Test(TcbFlag::FinishWithAct) && object.actEnded) Finish(object, TcbFlag::FinishWithAct);
    if (flags.Test(TcbFlag::FinishWhenOwnerHit) && HasOwnerBeenHit(object)) Finish(object, TcbFlag::FinishWhenOwnerHit);
}

void ClampTcbToStage(CTcb& object) {
    const ViewRect& view = GetCamera().savedBounds;
    // One rule applies, in this order, so ClampToStage overrides a pin to the view.
    if (object.flags.Test(TcbFlag::ClampToStage)) {
        object.x = std::clamp(object.x, kStageMargin, kStageWidth - kStageMargin);
    } else if (object.flags.Test(TcbFlag::PinToViewLeft)) {
        object.x = view.left;
    } else if (object.flags.Test(TcbFlag::PinToViewRight)) {
        object.x = view.right;
    } else if (object.flags.Test(TcbFlag::PinToViewTop)) {
        object.y = ScreenToWorld(0, 0, 0).y;
    } else if (object.flags.Test(TcbFlag::PinToViewBottom)) {
        // World height 0 is the floor of this pin: if the view reaches lower, the object stops at
        // 0.
        object.y = std::max(ScreenToWorld(0, kViewHeight, 0).y, 0.0F);
    }
}

void UpdateTcbOffscreen(CTcb& object) {
    // A body is judged by a point 80 above its position with a margin of 80, other objects by
    // their position itself.
    const bool isOff = object.IsBody()
                           ? IsOffScreen(object.x, object.y + kBodyHalfHeight, kOffScreenMarginX, kBodyHalfHeight)
                           : IsOffScreen(object.x, object.y, kOffScreenMarginX, kOffScreenMarginY);
    object.flags.Assign(TcbFlag::OffScreen, isOff);
}

void ClearTcbFrameFlags() {
    // Has to come before anything sets the flag for the frame, or KeepUpWithOwner would act on the
    // previous frame's value.
    ForEachTcb([](CTcb& object) { object.flags.Clear(TcbFlag::FullSpeedThisFrame); });
}

void RunTcbHooks() {
    for (CTcb& object : BattleTcbs()) {
        // A finished object is released in place of its hook call, so its callback does not run
        // again. The walk goes on because the next link stays valid.
        if (!ReleaseFinishedTcb(object, true)) object.CallHook();
    }
    for (CTcb& particle : ParticleTcbs()) {
        if (!ReleaseFinishedTcb(particle, false)) particle.CallHook();
    }
}

void CommitTcbActs() {
    ForEachTcb([](CTcb& object) { object.CommitAct(); });
}

void AnimateTcbs() {
    for (CTcb& object : BattleTcbs()) {
        // The step must be set before UpdateAnim uses it. Particles inherit none and run at their
        // own step.
        InheritTcbTimeStep(object);
        Animate(object);
    }
    for (CTcb& particle : ParticleTcbs()) {
        Animate(particle);
    }
}

void ProcessTcbFrameEvents() {
    for (CTcb& object : BattleTcbs()) {
        // Bodies go through their fighter's full frame events, other objects only through spawns.
        object.IsBody() ? ProcessFrameEvents(GetFighter(object.timeSide)) : ProcessFrameSpawns(object);
        object.flags.Clear(TcbFlag::SpawnPending);
    }
}

// Objects made or restarted by this frame's events would otherwise be drawn once with their parent's act.
void CommitTcbActsLate() {
    ForEachTcb([](CTcb& object) {
        // The two zero tests pick acts that have not begun to play. A request made in the middle
        // of an act waits for the next CommitTcbActs.
        if (object.flags.Test(TcbFlag::ActRequested) && object.frame == 0 && object.frameTime == 0) object.CommitAct();
    });
}

void MoveTcbs() {
    const bool isCloseUp = CameraFocusActive();
    for (CTcb& object : BattleTcbs()) {
        object.UpdateMove();
        if (isCloseUp) {
            // In a close-up the view says nothing about who has left the stage, so objects are
            // neither clamped nor marked as off screen.
            object.flags.Clear(TcbFlag::OffScreen);
        } else {
            ClampTcbToStage(object);
            // Follows the clamp, so the test sees the position the object really ends up at.
            UpdateTcbOffscreen(object);
        }
    }
    for (CTcb& particle : ParticleTcbs()) {
        particle.UpdateMove();
    }
}
