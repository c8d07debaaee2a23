// The movement pass of one object, and the pushes that feed it.
#include <algorithm>

#include "act/game_speed.h"
#include "act/tcb.h"
#include "battle/presentation/freeze.h"
#include "fighter/chara_tables.h"
#include "fighter/fighter.h"
#include "fighter/game_param.h"
#include "snd/sound.h"

namespace {

constexpr float kRestingY = -0.01f;  // just below the ground, so that a resting object stays landed
constexpr float kLandingSpeed = -2;  // more than one frame of gravity
constexpr float kSlideFriction = 0.9f;
constexpr float kHitPushShareInFlight = 0.6f;

// A push keeps the less of its speed the faster it is.
constexpr float kPushKeptLeast = 0.4f;
constexpr float kPushKeptMost = 0.8f;
constexpr float kPushFadeEnd = 22;
constexpr float kPushFadeSpan = 20;

// How the object stood when the pass began.
struct MoveStart {
    float x;
    float y;
    float vy;
    int step;
};

bool RunsAtFullSpeed(const CTcb& object) {
    return object.flags.TestAny(TcbFlag::FullSpeedThisFrame, TcbFlag::FixedStep);
}

// Called before the hit timers and the integration, so neither push nor slide moves the body in
// this pass. The separate pushVx is not touched.
void ShedPushes(CTcb& body) {
    body.hit.ClearPush();
    body.hitPushStep = 0;
    body.SetSlide(0, 0);
}

// AttachPending is still set only until the first UpdateAttach, so this catches an attack whose
// fighter was struck before it was put in place.
bool IsOrphanedAttack(const CTcb& object) {
    return object.flags.Test(TcbFlag::AttachPending) && object.attackSource != kNoAttackSource &&
           object.ownerFighter != nullptr && object.ownerFighter->IsInReaction();
}

// An option counts from the moment it is asked for, before its act has started.
bool MayMove(const CTcb& object) {
    if (object.flags.Test(TcbFlag::NoMotion) || object.options.Test(RequestOption::NoMotion)) return false;
    if (object.hit.InHitStop()) return false;
    const bool stopsInFreeze =
        object.flags.Test(TcbFlag::StopsInFreeze) || object.options.Test(RequestOption::StopInFreeze);
    return !(stopsInFreeze && IsFreezeActive(object.ownerSide));
}

// Takes the speeds from the flight, and answers the step as the flight slows it.
int FollowBlow(CTcb& object, int step) {
    BlowUpdate(object.blow, step);
    object.vx = object.blow.vx;
    object.vy = object.blow.vy;
    object.ax = 0;
    // vx has already been copied, so the friction is felt from the next pass on.
    if (object.act == BodyAct::kGroundSlide) object.blow.vx *= kSlideFriction;
    // Integrate passes no hit push to Advance during a flight; the reduced share lives on only in
    // hitPushStep.
    object.hitPushStep *= kHitPushShareInFlight;
    return BlowSlowFactor(object.blow, step);
}

void UpdatePush(CTcb& object, int step) {
    if (object.pushVx == 0) return;
    // The direction is noted before the deceleration acts, so that reaching or crossing zero can
    // be told apart from a push that is still running.
    const bool rightwards = object.pushVx > 0;
    object.pushVx += PerStep(object.pushAx, step);
    if (rightwards ? object.pushVx <= 0 : object.pushVx >= 0) object.StopPush();
}

bool IsSlideCutShort(const CTcb& object) {
    const CFighter* fighter = object.GetBodyFighter();
    return fighter != nullptr && (fighter->mode.TestAny(ModeFlag::BattleFreeze, ModeFlag::KnockedOut) ||
                                  fighter->timers.IsRunning(FighterTimer::TimeStop) || IsPlayerStopped(kEitherSide));
}

void UpdateSlide(CTcb& object, int step) {
    object.slideVx += PerStep(object.slideAx, step);
    // The sign of slideAx tells which way zero is approached. With slideAx at 0 the slide never
    // spends itself and lasts until it is cut short or set anew.
    const bool spent = (object.slideAx > 0 && object.slideVx >= 0) || (object.slideAx < 0 && object.slideVx <= 0);
    if (spent || IsSlideCutShort(object)) object.SetSlide(0, 0);
}

// The object's own speed and the hit push go through Forward, while pushVx and slideVx are added
// to x with the signs they have. Position is moved before ax acts, so this step still uses the old
// vx.
void Advance(CTcb& object, float hitPush, int step) {
    if (object.flags.Test(TcbFlag::MirroredMotion)) hitPush = -hitPush;
    object.x += object.Forward(PerStep(object.vx + hitPush, step));
    object.x += PerStep(object.pushVx, step);
    object.x += PerStep(object.slideVx, step);
    object.vx += PerStep(object.ax, step);
    object.y += object.Upward(PerStep(object.vy, step));
}

float Blend(float from, float to, float factor) {
    return factor * to + (1 - factor) * from;
}

// Scales the whole displacement of the pass, pushes included: from 100 to 108 with a factor of
// 0.25 ends at 102. It has to run before UpdateAttach, which sets positions outright.
void BlendMotion(CTcb& object, const MoveStart& start) {
    if (object.flags.TestAny(TcbFlag::BlendMotionX, TcbFlag::BlendMotionXY)) {
        object.x = Blend(start.x, object.x, object.motionFactorX);
    }
    if (object.flags.Test(TcbFlag::BlendMotionXY)) object.y = Blend(start.y, object.y, object.motionFactorY);
}

// The flag works as a latch: ApplySlow multiplies the speeds once on entering slowed keys, where
// doing so every pass would shrink them towards zero. Leaving those keys clears the flag but does
// not give the lost speed back.
void FollowSlowKey(CTcb& object) {
    if (!object.HasKeyFlag(KeyFlag::Slowed)) {
        object.flags.Clear(TcbFlag::Slowed);
    } else if (!object.flags.Test(TcbFlag::Slowed)) {
        object.ApplySlow(object.character);
    }
}

float GetBodyGravity(const CFighter& fighter) {
    const bool launched = fighter.CurrentAction().IsReaction() && fighter.IsAirborne();
    return GetCharaParamF(fighter.character, launched ? CharaFloat::LaunchGravity : CharaFloat::Gravity);
}

// Only what belongs to a fighter knows gravity, slow keys and the motion blend.
void AccelerateOwned(CTcb& object, const MoveStart& start, int step) {
    const CFighter& owner = GetFighter(object.ownerSide);
    if (!owner.mode.Test(ModeFlag::BattleFreeze)) BlendMotion(object, start);
    FollowSlowKey(object);
    if (const CFighter* fighter = object.GetBodyFighter()) object.gravity = GetBodyGravity(*fighter);

    float share = 1;
    // Hovering takes precedence over Slowed, and uses the step from the start of the pass even
    // when a flight has slowed the current one.
    if (object.flags.Test(TcbFlag::Hovering)) {
        share = GetGameParam(GameParamId::HoverDownAdjust);
        step = start.step;
    } else if (object.flags.Test(TcbFlag::Slowed)) {
        share = GetCharaParamF(owner.character, CharaFloat::SlowFactor);
    }

    object.vy += PerStep(object.ay * share, step);
    if (!object.flags.Test(TcbFlag::NoGravity) && !object.HasKeyFlag(KeyFlag::NoGravity)) {
        object.vy += PerStep(object.gravity * share, step);
    }
}

void Integrate(CTcb& object, const MoveStart& start) {
    // Comes before hitPushStep is worked out, so that a key without hit push also reports none.
    if (object.HasKeyFlag(KeyFlag::NoHitPush)) object.hit.ClearPush();
    object.hitPushStep = PerStep(object.hit.pushSpeed, start.step);

    const bool blown = BlowIsActive(object.blow) && !object.flags.Test(TcbFlag::IgnoreBlow);
    const int step = blown ? FollowBlow(object, start.step) : start.step;
    UpdatePush(object, step);
    UpdateSlide(object, step);
    Advance(object, blown ? 0 : object.hit.pushSpeed, step);

    if (IsFighterSide(object.ownerSide)) {
        AccelerateOwned(object, start, step);
    } else {
        object.vy += PerStep(object.ay, step);
    }
    object.UpdateTweens(step);

    // The limit is a lower bound on vy: with a floor of -12, a speed of -15 becomes -12. A flight
    // keeps its own falling speed.
    if (!blown && object.flags.Test(TcbFlag::FallFloor) && !object.flags.Test(TcbFlag::FallFloorSuspended)) {
        object.vy = std::max(object.vy, GetCharaParamF(object.character, CharaFloat::FallFloor));
    }
    if (object.flags.Test(TcbFlag::AttachPending)) object.UpdateAttach();
}

void Land(CTcb& object) {
    object.StopPush();
    CFighter* fighter = object.GetBodyFighter();
    if (fighter == nullptr || fighter->IsInReaction()) return;
    PlayCharaSE(fighter->character, CharaSe::Landing);
    fighter->ClearFlag(StateFlag::JumpAction);
}

// Runs in passes without movement too. A resting object starts just below zero and is pulled under
// again by gravity, so it sets landed each time; only one that began above the ground or was
// falling faster than kLandingSpeed goes through Land, which keeps the landing sound from
// repeating.
void MeetGround(CTcb& object, const MoveStart& start) {
    if (object.y >= 0) return;
    object.landed = true;
    if (object.flags.Test(TcbFlag::PassesGround)) return;

    if (start.y > 0 || start.vy < kLandingSpeed) Land(object);
    object.y = kRestingY;
    object.vy = 0;
    object.ay = 0;
}

// Works once per request, as ReleaseAtHeight is cleared. It follows MeetGround, so y is already
// corrected and a releaseHeight of 0 is met on landing.
void ReleaseHoldAtHeight(CTcb& object) {
    if (object.flags.TestAll(TcbFlag::ReleaseAtHeight, TcbFlag::HeldUntilReleased) &&
        object.y <= object.releaseHeight) {
        object.holdReleased = true;
        object.flags.Clear(TcbFlag::ReleaseAtHeight);
    }
}

}  // namespace

// The step for the animation: nothing in hit stop, a rising share of frameStep in the stun.
// GetTimeStep applies the time scale of the object's side on top.
int CTcb::GetFrameStep() const {
    if (RunsAtFullSpeed(*this)) return kTicksPerFrame;
    if (hit.InHitStop()) return 0;
    return hit.InHitStun() ? hit.ScaleRemaining(frameStep) : frameStep;
}

int CTcb::GetTimeStep() const {
    return RunsAtFullSpeed(*this) ? kTicksPerFrame : ApplyTimeScale(GetFrameStep(), timeSide);
}

void CTcb::UpdateMove() {
    // Taken before hit.Update. When the hit stop runs out in this pass, MayMove already agrees,
    // but the step still dates from the stop.
    const MoveStart start{.x = x, .y = y, .vy = vy, .step = GetTimeStep()};
    const int ownStep = RunsAtFullSpeed(*this) ? kTicksPerFrame : ApplyTimeScale(frameStep, timeSide);

    if (flags.Test(TcbFlag::AlwaysFacesRight)) FaceRight();
    const CFighter* fighter = GetBodyFighter();
    if (fighter != nullptr && fighter->mode.Test(ModeFlag::Immovable)) ShedPushes(*this);
    if (IsOrphanedAttack(*this)) {
        flags.Set(TcbFlag::Finished);
        return;
    }

    hit.Update(ownStep, start.step, flags.Test(TcbFlag::FullSpeedThisFrame));
    if (MayMove(*this)) Integrate(*this, start);
    // Applied even when the object did not move, and before MeetGround, which may still set vy to
    // 0.
    if (flags.Test(TcbFlag::Hovering)) vy = std::max(vy, GetGameParam(GameParamId::HoverDownDy));
    MeetGround(*this, start);
    ReleaseHoldAtHeight(*this);

    // AddPushPercentDir builds on vxAfterMove, so it can use the speed of the last pass even if vx
    // has changed since.
    vxAfterMove = vx;
    vyAfterMove = vy;
    movedX = x - start.x;
}

// Pushes, slide and flight go on; only the object's own motion stops.
void CTcb::StopMove() {
    vx = vy = ax = ay = 0;
    flags.Clear(TcbFlag::HeldUntilReleased, TcbFlag::IgnoreKeyMoves);
}

void CTcb::StopPush() {
    pushVx = pushAx = 0;
}

void CTcb::ApplySlow(CharaId chara) {
    flags.Set(TcbFlag::Slowed);
    const float factor = GetCharaParamF(chara, CharaFloat::SlowFactor);
    for (float* value : {&vx, &ax, &vy, &ay, &pushVx, &pushAx})
        *value *= factor;
}

void CTcb::SetPush(float speed, float deceleration, bool mirror) {
    // A speed of 6 or less keeps 0.8, 10 keeps 0.6, and 14 or more keeps 0.4. The deceleration
    // shrinks by the same factor, so the push loses distance but lasts as long.
    const float kept = std::clamp((kPushFadeEnd - speed) / kPushFadeSpan, kPushKeptLeast, kPushKeptMost);
    const float factor = mirror ? -kept : kept;
    pushVx = speed * factor;
    pushAx = deceleration * factor;
}

// Only a push that starts from rest is reduced by SetPush; on a running one the new speed is added
// in full.
void CTcb::AddPush(float speed, float deceleration, bool mirror) {
    if (pushVx == 0) {
        SetPush(speed, deceleration, mirror);
        return;
    }

    // Seen along the running push, whichever way that goes.
    const float along = pushVx > 0 ? 1.0f : -1.0f;
    const float newAx = mirror ? -deceleration : deceleration;
    pushVx += mirror ? -speed : speed;
    const bool reversed = pushVx * along < 0;
    const bool stronger = pushAx * along > 0 && newAx * along > pushAx * along;
    // Adding -10 to a push of 6 leaves -4. The old deceleration of -0.5 would then speed it up for
    // good, so the new one is taken, which opposes the new direction. Otherwise the running value
    // stays, unless it speeds the push up and the new one does so more.
    if (reversed || stronger) pushAx = newAx;
}

void CTcb::AddPushPercent(int percent, int decelerationPercent) {
    AddPushPercentDir(percent, decelerationPercent, IsFacingLeft());
}

// With 50 and 10 percent of a vxAfterMove of 8, the push is 4 with a deceleration of -0.4, so it
// fades in ten frames at full step.
void CTcb::AddPushPercentDir(int percent, int decelerationPercent, bool mirror) {
    const float speed = static_cast<float>(percent) / 100 * vxAfterMove;
    AddPush(speed, -speed * static_cast<float>(decelerationPercent) / 100, mirror);
}

// The parents are borrowed and must outlive the attachment. A null parent leaves its axis alone.
void CTcb::Attach(CTcb* parentX, CTcb* parentY, int offsetX, int offsetY) {
    attachParentX = parentX;
    attachParentY = parentY;
    attachOffsetX = offsetX;
    attachOffsetY = offsetY;
}

// Also makes the object active, so one waiting to be attached first shows in its proper place. The
// x offset turns with this object's own facing. Without a StayAttached flag the parents are
// dropped after this one placement.
AttachResult CTcb::UpdateAttach() {
    flags.Clear(TcbFlag::Inactive, TcbFlag::AttachPending);
    if (!flags.Test(TcbFlag::FollowOwner)) {
        if (attachParentX != nullptr) x = attachParentX->x + Forward(static_cast<float>(attachOffsetX));
        if (attachParentY != nullptr) y = attachParentY->y + static_cast<float>(attachOffsetY);
    }

    if (flags.Test(TcbFlag::StayAttached)) return AttachResult::Kept;
    if (flags.Test(TcbFlag::StayAttachedRaw)) return AttachResult::KeptRaw;
    Attach(nullptr, nullptr, 0, 0);
    return AttachResult::Dropped;
}
