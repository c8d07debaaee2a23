/*
 * Turns a blow into countdown timers and a push, and runs them down. Setup finds the row of the
 * hit level, has a hit or guard branch work out the blow's values in frames, and stores the times
 * as ticks; SetupFixed takes its times from the caller instead. Update then runs the hit stop
 * first and lets stun, hold and push advance only in later calls. A non-null row marks the blow as
 * active until Clear resets the whole state.
 */
#include "act/tcb_hit.h"

#include <algorithm>

#include "act/units.h"
#include "base/math.h"
#include "fighter/game_param.h"

namespace {

// Needs static storage, because CTcbHit::row keeps the address of whatever GetHitLevelRow returns.
constexpr HitLevelRow kEmptyRow;
constexpr float kShakeDistance = 2;
constexpr int kShakePeriod = FramesToTicks(2);
constexpr float kPercentPerExtraPush = 60;  // the push doubles when the hit rate has fallen by this much

void CountDown(int& ticks, int step) {
    ticks = std::max(ticks - step, 0);
}

int CounterHoldFrames(std::optional<BoxKind> kind) {
    if (kind == BoxKind::Light) return GetGameParamInt(GameParamId::CounterAddFrameL);
    if (kind == BoxKind::Medium) return GetGameParamInt(GameParamId::CounterAddFrameM);
    if (kind == BoxKind::Heavy) return GetGameParamInt(GameParamId::CounterAddFrameH);
    return 0;
}

int GuardHoldFrames(const HitLevelRow& row, HitStance stance) {
    switch (stance) {
        case HitStance::GuardStanding: return row.guardHold;
        case HitStance::GuardCrouching: return row.crouchGuardHold;
        case HitStance::GuardAirborne: return row.airGuardHold;
        default: return 0;
    }
}

// What a row gives for one blow, in frames.
struct Impact {
    int hitStop;
    int stun;
    int hold;
    int pushTime;
    float pushSpeed;
    float pushDeceleration;
};

Impact HitImpact(const HitLevelRow& row, const HitRequest& request) {
    // 100 percent gives a factor of 1, 70 gives 1.5 and 40 gives 2. Time and speed both grow by it
    // while the deceleration stays the row's own.
    const float factor = static_cast<float>(100 - request.hitPercent) / kPercentPerExtraPush + 1;
    Impact impact{.hitStop = row.hitStop,
                  .stun = row.stun,
                  .hold = row.hold,
                  .pushTime = ToInt(static_cast<float>(row.pushTime) * factor),
                  .pushSpeed = row.pushSpeed * factor,
                  .pushDeceleration = row.pushDeceleration};

    const bool specialBox = request.boxType && *request.boxType >= BoxType::FirstCharaExtra;
    if (request.counterHit && !specialBox) {
        // Half as long again, rounded up: 7 frames become 11.
        impact.hitStop = (3 * impact.hitStop + 1) / 2;
        impact.hold += CounterHoldFrames(request.boxKind);
    }
    return impact;
}

Impact GuardImpact(const HitLevelRow& row, HitStance stance) {
    return {.hitStop = row.guardHitStop,
            .stun = row.guardStun,
            .hold = GuardHoldFrames(row, stance),
            .pushTime = row.guardPushTime,
            .pushSpeed = row.guardPushSpeed,
            .pushDeceleration = row.guardPushDeceleration};
}

void StartTimers(CTcbHit& hit, int hitStopFrames, int stunFrames, int holdFrames) {
    hit.hitStop = hit.hitStopAtStart = hit.shakeTimer = FramesToTicks(hitStopFrames);
    hit.stun = hit.stunAtStart = FramesToTicks(stunFrames);
    hit.hold = FramesToTicks(holdFrames);
}

void UpdatePush(CTcbHit& hit, int step) {
    hit.pushTime -= step;
    if (hit.pushTime < 0) hit.ClearPush();

    const float before = hit.pushSpeed;
    hit.pushSpeed += PerStep(hit.pushDeceleration, step);
    // A sign change or a zero ends the push, so the deceleration cannot drag the object back the
    // other way.
    if (before * hit.pushSpeed <= 0) hit.pushSpeed = hit.pushDeceleration = 0;
}

}  // namespace

const HitLevelRow& GetHitLevelRow(CharaId character, int level) {
    if (level >= 0 && level < kCommonHitLevelCount) return GetCommonHitData().levels[level];
    const int own = level - kCommonHitLevelCount;
    if (own >= 0 && own < kCharaHitLevelCount && IsFighterChara(character)) {
        return GetCharaHitData(character).levels[own];
    }
    return kEmptyRow;
}

float CTcbHit::GetShakeOffset() const {
    if (!IsActive() || !defender || shakeTimer <= 0) return 0;
    return shakeTimer / kShakePeriod % 2 != 0 ? kShakeDistance : -kShakeDistance;
}

void CTcbHit::Setup(const HitRequest& request) {
    if (request.level == kNoHitLevel) return;

    character = request.character;
    level = request.level;
    row = &GetHitLevelRow(character, level);
    defender = request.defender;
    counterHit = request.counterHit;

    // Relies on the order of HitStance. GuardPushed counts as guarded too, but GuardHoldFrames
    // gives it no hold.
    const bool guarded = request.stance >= HitStance::GuardStanding;
    const Impact impact = guarded ? GuardImpact(*row, request.stance) : HitImpact(*row, request);
    StartTimers(*this, impact.hitStop, impact.stun, defender ? impact.hold : 0);

    const float direction = request.mirror ? -1.0f : 1.0f;
    pushTime = FramesToTicks(impact.pushTime);
    pushSpeed = defender ? impact.pushSpeed * direction : 0;
    pushDeceleration = defender ? impact.pushDeceleration * direction : 0;
}

// Leaves the push fields and counterHit as they were. The row is set only so that IsActive holds.
void CTcbHit::SetupFixed(int hitStopFrames, int stunFrames, int holdFrames, bool isDefender) {
    row = &GetHitLevelRow(Chara::kNone, 0);
    level = -1;
    character = Chara::kNone;
    defender = isDefender;
    StartTimers(*this, hitStopFrames, stunFrames, holdFrames);
}

void CTcbHit::Update(int ownStep, int timeStep, bool stunPaused) {
    if (!IsActive()) return;

    CountDown(shakeTimer, ownStep);
    // Counted in ownStep, since the object's real step is normally 0 during the stop and would
    // never end it. The call that uses up the stop returns as well, so the stun starts one call
    // later.
    if (hitStop > 0) {
        CountDown(hitStop, ownStep);
        return;
    }

    if (!stunPaused) CountDown(stun, ownStep);
    CountDown(hold, timeStep);
    UpdatePush(*this, timeStep);
    if (stun == 0 && hold == 0 && pushSpeed == 0 && pushDeceleration == 0) Clear();
}

void CTcbHit::ClearPush() {
    pushTime = 0;
    pushSpeed = 0;
    pushDeceleration = 0;
}

int CTcbHit::ScaleRemaining(int step) const {
    if (InHitStop()) return 0;
    if (stunAtStart <= 0) return step;
    if (stun >= stunAtStart) return 1;
    // Rounded up: with a step of 10 and a stun of 40 that has 30 left, (100 + 39) / 40 gives 3. A
    // fresh stun would come out as 0, hence the early return of 1.
    return std::min((step * (stunAtStart - stun) + stunAtStart - 1) / stunAtStart, step);
}
