/*
 * Carries a fighter from the end of one act into its next action. A state starts an act, installs
 * a procedure and, for RecoveryProc, records an exit mode in the slot; once the act has finished,
 * that mode picks the request to make. The helpers for neutral, guard, falling and getting up
 * choose between airborne, crouching and standing actions by the fighter's own condition. Those
 * that return to the ground stop the body before they make their request.
 */
#include "fighter/states/state_procs.h"

#include <algorithm>

#include "battle/battle.h"
#include "fighter/chara_tables.h"

namespace {

constexpr float kSkidFrames = 10.0f;
constexpr float kWallTouchDistance = 4.0f;

void FallOrReturnToNeutral(const SpawnContext& ctx) {
    if (ctx.fighter.IsAirborne()) {
        ctx.fighter.Request(BasicAction::Airborne);
    } else {
        ReturnToNeutral(ctx);
    }
}

void KnockDownAfterAct(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    CTcb& body = *fighter.body;
    // Applies to every outcome below, including the one that makes no request.
    if (IsInActListA(body.act)) body.options.Set(RequestOption::StopMove);

    if (!body.BlowHasFlags(BlowFlag::kLongKnockDown)) {
        fighter.Request(ReactionAction::Down);
    } else if (fighter.mode.Test(ModeFlag::KnockedOut)) {
        // With the mode changed to Stay, later calls fall through the exit switch without a
        // request, so the knocked-out fighter is left as it lies.
        fighter.stateSlot.exitMode = ExitMode::Stay;
    } else {
        fighter.Request(fighter.TestFlag(StateFlag::Crumpled) ? ReactionAction::GetUpCrumpled
                                                              : ReactionAction::DownLong);
    }
}

void LeaveFinishedAct(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    switch (fighter.stateSlot.exitMode) {
        case ExitMode::Neutral: RestartNeutral(ctx); break;
        case ExitMode::NeutralByStick:
            NeutralRefresh(ctx);
            // Has the effect of RestartNeutral, but with the crouching flag taken from the stick
            // first.
            fighter.request.pending = true;
            break;
        case ExitMode::GuardStance: EnterGuardStance(ctx); break;
        case ExitMode::EndGuard: EndGuard(ctx); break;
        case ExitMode::FallOrNeutral: FallOrReturnToNeutral(ctx); break;
        case ExitMode::FallOrSkid:
            // On the ground this call still matters for SettleOnGround; a plain Stand is then
            // requested after whatever turn or crouch it asked for.
            FallOrReturnToNeutral(ctx);
            if (!fighter.IsAirborne()) fighter.Request(BasicAction::Stand);
            break;
        case ExitMode::HoldUntilKnockedOut:
            // Until the knockout no request is made and the finished act is simply held. A fighter
            // already in a reaction is not asked to fall.
            if (fighter.mode.Test(ModeFlag::KnockedOut) && !fighter.CurrentAction().IsReaction()) {
                fighter.Request(ReactionAction::KnockOutFall);
            }
            break;
        case ExitMode::KnockDown: KnockDownAfterAct(ctx); break;
        case ExitMode::Stay: break;
    }
}

}  // namespace

SpawnContext InitSpawnContext(CFighter& fighter) {
    // The argument is copied, so a procedure that installs another one still sees its own argument
    // in its context.
    return {fighter, fighter.Opponent(), fighter.stateSlot.argument};
}

void RecoveryProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    // Called for its side effect of releasing a held key. The answer is dropped because it is also
    // true on such a release, when the act has yet to finish.
    CheckActEnd(ctx);
    if (fighter.IsActFinished()) {
        LeaveFinishedAct(ctx);
    } else if (fighter.stateSlot.exitMode == ExitMode::FallOrSkid && !fighter.IsAirborne()) {
        StartLandingSkid(*fighter.body);
    }
}

void InstallRecovery(const SpawnContext& ctx, ExitMode exit) {
    InstallProc(ctx, RecoveryProc);
    ctx.fighter.stateSlot.exitMode = exit;
}

void PlayAndRecover(const SpawnContext& ctx, int act, ExitMode exit) {
    ctx.fighter.SetNextAct(act);
    InstallRecovery(ctx, exit);
}

void PlayAndRun(const SpawnContext& ctx, int act, StateProc proc) {
    ctx.fighter.SetNextAct(act);
    InstallProc(ctx, proc);
}

void SettleOnGround(const SpawnContext& ctx) {
    CTcb& body = *ctx.fighter.body;
    body.StopMove();
    // A body that sank to -3 is lifted to 0; one above the floor keeps its height.
    body.y = std::max(body.y, 0.0f);
}

void ReturnToNeutral(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    SettleOnGround(ctx);
    if (IsFacingAway(ctx)) {
        fighter.Request(fighter.IsCrouching() ? BasicAction::TurnCrouching : BasicAction::TurnStanding);
    } else {
        fighter.Request(fighter.IsCrouching() ? BasicAction::Crouch : BasicAction::Stand);
    }
}

void RestartNeutral(const SpawnContext& ctx) {
    ReturnToNeutral(ctx);
    ctx.fighter.request.pending = true;
}

void NeutralRefresh(const SpawnContext& ctx) {
    // Written first, because ReturnToNeutral picks its action by whether the fighter crouches.
    // Outside a round fight the stick is ignored and the flag keeps its value.
    if (IsRoundFight()) ctx.fighter.mode.Assign(ModeFlag::Crouching, Holds(ctx, CheckCode::DownHeld));
    ReturnToNeutral(ctx);
}

void EnterGuardStance(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    if (fighter.IsAirborne()) {
        fighter.Request(BasicAction::AirGuard);
        return;
    }
    SettleOnGround(ctx);
    fighter.Request(fighter.IsCrouching() ? BasicAction::CrouchGuard : BasicAction::Guard);
}

void EndGuard(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    if (fighter.IsAirborne()) {
        fighter.Request(BasicAction::Airborne);
    } else {
        fighter.Request(fighter.IsCrouching() ? BasicAction::CrouchGuardEnd : BasicAction::GuardEnd);
    }
}

void RequestGetUp(CFighter& fighter) {
    fighter.Request(fighter.TestFlag(StateFlag::Crumpled) ? ReactionAction::GetUpCrumpled : ReactionAction::GetUp);
}

bool ReleaseHeldKey(CTcb& body) {
    if (!body.IsWaitingAtHeldKey()) return false;
    body.holdReleased = true;
    return true;
}

bool CheckActEnd(const SpawnContext& ctx) {
    // The order matters: once the act has finished, the held key is not touched.
    return ctx.fighter.IsActFinished() || ReleaseHeldKey(*ctx.fighter.body);
}

bool IsLanded(const CTcb& body) {
    // A body at exactly 0 has not landed by height alone; it needs the landed flag.
    return body.landed || body.y < 0;
}

bool IsFallingBelow(const CTcb& body, float height) {
    return body.y <= height && body.vy < 0;
}

bool LandingCheck(const SpawnContext& ctx, Landing landing) {
    CFighter& fighter = ctx.fighter;
    if (!IsLanded(*fighter.body)) return false;
    fighter.Request(BasicAction::Landing);
    fighter.SetNextAct(BodyAct::kLanding);
    if (landing == Landing::Stop) Halt(*fighter.body);
    return true;
}

void StartLandingSkid(CTcb& body) {
    // Callers may ask on every frame. Without this test the brake would be worked out again from
    // the reduced speed and grow weaker each time.
    if (body.act == BodyAct::kLandingSkid) return;
    body.RequestAct(BodyAct::kLandingSkid, ActStart::Now);
    // A brake against the motion that uses up the speed in kSkidFrames steps: vx 5 gives ax -0.5.
    body.ax = -(body.vx / kSkidFrames);
}

void Halt(CTcb& body) {
    body.StopMove();
    body.StopPush();
}

bool IsFacingAway(const SpawnContext& ctx) {
    const CTcb& body = *ctx.fighter.body;
    return body.Forward(ctx.opponent.body->x - body.x) < 0;
}

int GetStickAlongFacing(const CFighter& fighter) {
    // Facing left, a stick held right gives -1 and one held left gives 1. Right is tested first,
    // so it wins if both are reported.
    const int ahead = fighter.body->IsFacingRight() ? 1 : -1;
    if (fighter.commands.Holds(CheckCode::RightHeld)) return ahead;
    return fighter.commands.Holds(CheckCode::LeftHeld) ? -ahead : 0;
}

float GetWallReach(const CFighter& fighter) {
    return fighter.GetWallMargin() + kWallTouchDistance;
}

bool IsNearScreenEdge(const CFighter& fighter, ScreenEdge edge) {
    return fighter.IsInFront(GetWallReach(fighter), edge);
}

bool HasTimerExpired(CFighter& fighter, FighterTimer timer) {
    // Asking also counts, so a second call in the same frame would run the timer down faster.
    return TimerBlockCountDown(fighter.timers, timer, TimerPace::Full) <= 0;
}
