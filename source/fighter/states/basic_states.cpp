/*
 * Starts a fighter's basic actions and carries them on until the next one is requested.
 * StartBasicState puts BasicStateDispatch into the state slot with the action id as its argument;
 * when that runs, it empties the slot and hands over to the switch in RunBasicHandler. The handler
 * chosen there sets an act and, where the action needs watching, a follow-up proc. Those procs
 * wait for the act to end, for a landing or for input, and then request another action, so a state
 * is left through a request and not by calling the next handler.
 */
#include "fighter/states/basic_states.h"

#include "fighter/chara_tables.h"
#include "fighter/states/action_states.h"
#include "snd/sound.h"

namespace {

// Keeps the run going until the stick pulls against it or the act ends; both ways out lead to
// RunStop.
void RunProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    // Once past the opponent, pulling away from the run reads as forward.
    const CheckCode brake =
        fighter.control.Test(ControlFlag::FacingAway) ? CheckCode::ForwardHeld : CheckCode::BackHeld;
    if (Holds(ctx, brake) || fighter.IsActFinished()) fighter.Request(BasicAction::RunStop);
}

// Reached directly or from RunStartProc. The sound belongs here so that a character with a
// start-up act is heard when the run proper begins.
void BreakIntoRun(const SpawnContext& ctx) {
    PlayAndRun(ctx, BodyAct::kRun, RunProc);
    PlayCharaSE(ctx.fighter.character, CharaSe::Run);
}

void RunStartProc(const SpawnContext& ctx) {
    if (ctx.fighter.IsActFinished()) BreakIntoRun(ctx);
}

// Only characters with the RunStart flag play a start-up act first; RunStartProc then moves on to
// the same run as for the others.
void StartRun(const SpawnContext& ctx) {
    if (CharaHasFlag(ctx.fighter.character, CharaFlag::RunStart)) {
        PlayAndRun(ctx, BodyAct::kRunStart, RunStartProc);
    } else {
        BreakIntoRun(ctx);
    }
}

void RunStopProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    // Both conditions must hold: a fighter still being pushed along stays in RunStop after the act
    // has ended, so it does not slide while standing.
    if (fighter.IsActFinished() && fighter.body->pushVx == 0) fighter.Request(BasicAction::Stand);
}

void StartBackStep(const SpawnContext& ctx) {
    PlayAndRecover(ctx, BodyAct::kBackStep, ExitMode::NeutralByStick);
    PlayCharaSE(ctx.fighter.character, CharaSe::BackStep);
}

void StartTurn(const SpawnContext& ctx, int act) {
    // The facing changes before the turning act starts, so the act plays with the new facing.
    ctx.fighter.TurnToOpponent(false);
    PlayAndRecover(ctx, act, ExitMode::Neutral);
}

// Hands over on the last frame, without waiting for the act to count as finished.
void QuickRecoveryProc(const SpawnContext& ctx) {
    if (ctx.fighter.IsAtLastFrame()) ctx.fighter.Request(BasicAction::AfterQuickRecovery);
}

// Plays the act that StartGroundRecovery chose from the stick, so quickRecoveryAct has to be set
// before this action is requested.
void StartQuickRecovery(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    PlayAndRun(ctx, fighter.quickRecoveryAct, QuickRecoveryProc);
    // The fighter may arrive here out of a flight. Its movement is stopped and it is put exactly
    // on the ground, or the roll would drift or play above the floor.
    fighter.body->StopMove();
    fighter.body->y = 0;
}

// Either falls on once the act is over or looks for the ground, never both in one pass.
void FallAfterActProc(const SpawnContext& ctx) {
    if (ctx.fighter.IsActFinished()) {
        ctx.fighter.Request(BasicAction::Airborne);
    } else {
        LandingCheck(ctx);
    }
}

// Unlike FallAfterActProc, this does not look at the end of the act: the guard pose may run out
// without the state changing.
void AirGuardProc(const SpawnContext& ctx) {
    LandingCheck(ctx);
}

// Each case returns, so the line after the switch is reached only by actions without a case.
void RunBasicHandler(const SpawnContext& ctx, BasicAction action) {
    using namespace BodyAct;
    using enum BasicAction;
    switch (action) {
        case Stand: return ctx.fighter.SetNextAct(kStand);
        case Crouch: return ctx.fighter.SetNextAct(kCrouch);
        case CrouchDown: return PlayAndRecover(ctx, kCrouchDown, ExitMode::Neutral);
        case StandUp: return PlayAndRecover(ctx, kStandUp, ExitMode::Neutral);
        case TurnStanding: return StartTurn(ctx, kTurnStanding);
        case TurnCrouching: return StartTurn(ctx, kTurnCrouching);
        case Guard: return PlayAndRecover(ctx, kGuard, ExitMode::HoldUntilKnockedOut);
        case CrouchGuard: return PlayAndRecover(ctx, kCrouchGuard, ExitMode::HoldUntilKnockedOut);
        case GuardStart: return PlayAndRecover(ctx, kGuardStart, ExitMode::GuardStance);
        case GuardEnd: return PlayAndRecover(ctx, kGuardEnd, ExitMode::Neutral);
        case CrouchGuardStart: return PlayAndRecover(ctx, kCrouchGuardStart, ExitMode::GuardStance);
        case CrouchGuardEnd: return PlayAndRecover(ctx, kCrouchGuardEnd, ExitMode::Neutral);
        case WalkForward: return ctx.fighter.SetNextAct(kWalkForward);
        case WalkBack: return ctx.fighter.SetNextAct(kWalkBack);
        case Run: return StartRun(ctx);
        case RunStop: return PlayAndRun(ctx, kRunStop, RunStopProc);
        case BackStep: return StartBackStep(ctx);
        case JumpPrepare: return StartJumpPrepare(ctx);
        case Landing: return PlayAndRecover(ctx, kLanding, ExitMode::Neutral);
        case QuickRecovery: return StartQuickRecovery(ctx);
        case WallRecovery: return StartWallRecovery(ctx);
        case ThrowEscape: return PlayAndRecover(ctx, kThrowEscape, ExitMode::Neutral);
        case AirThrowEscape: return PlayAndRecover(ctx, kAirThrowEscape, ExitMode::FallOrNeutral);
        case Intro: return StartIntro(ctx);
        case StandBy: return StartStandBy(ctx);
        case WinPose: return StartWinPose(ctx);
        case DrawPose: return StartDrawPose(ctx);
        case LosePose: return StartLosePose(ctx);
        case FreeMove: return StartFreeMove(ctx);
        case TakeOff: return StartTakeOff(ctx);
        case WallKick: return StartWallKick(ctx);
        case Airborne: return StartAirborne(ctx);
        case AirTurn: return PlayAndRun(ctx, kAirTurn, FallAfterActProc);
        case AirGuard: return PlayAndRun(ctx, kAirGuard, AirGuardProc);
        case AirGuardEnd: return PlayAndRun(ctx, kAirGuardEnd, FallAfterActProc);
        case AirDashForward:
        case AirDashBack: return StartAirDash(ctx);
        case DashPrepare:
        case AirDashPrepare: return StartDashPrepare(ctx);
        case TalisDash: return StartTalisDash(ctx);
        case DashEnd: return StartDashEnd(ctx);
        case DashSlide: return StartDashSlide(ctx);
        case AfterPowerUp:
        // No act is requested here; only the proc is installed.
        case AfterQuickRecovery: return InstallProc(ctx, RestartNeutral);
        case LandFromAct: return InstallProc(ctx, LandFromActProc);
        case AirRecovery: return StartAirRecovery(ctx);
        case AfterGetUp: return InstallRecovery(ctx, ExitMode::NeutralByStick);
        case Hover: return StartHover(ctx);
        case WallStick: return InstallProc(ctx, WallStickProc);
    }
    // Fallback for an action number that the switch does not handle, so that the fighter is not
    // left without a state.
    ReturnToNeutral(ctx);
}

}  // namespace

// Only fills the slot; the handler runs when the slot's proc is called. The action id is read now
// and travels as the argument.
void StartBasicState(CFighter& fighter) {
    SetStateProc(fighter.stateSlot, BasicStateDispatch, fighter.GetActionId());
}

void BasicStateDispatch(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    // Applies to each basic state entered after a knock-out, before its handler runs.
    if (fighter.mode.Test(ModeFlag::KnockedOut)) fighter.body->options.Set(RequestOption::NotJudged);
    // Cleared before the handler runs, because the handler may install a proc of its own. Clearing
    // it afterwards would wipe that proc, and leaving it would start the action again on the next
    // pass.
    fighter.stateSlot.proc = nullptr;
    RunBasicHandler(ctx, static_cast<BasicAction>(ctx.argument));
}
