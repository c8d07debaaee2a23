// When a step of a one-fighter program is done.
#include "battle/battle.h"
#include "fighter/hooks/chara_hooks.h"
#include "fighter/sequence/seq_steps.h"
#include "fighter/states/attack_states.h"
#include "fighter/states/basic_states.h"

namespace {

// A limit below 1 means no limit. With pressesNeeded 3 and repeatsAllowed 2, a third loop is
// refused however fast the taps, since 2 < 2 fails. The C button also needs a fighter that is not
// overheated.
bool EarnedRepeat(const CFighter& fighter) {
    const MashState& mash = fighter.stateData.mash;
    const bool repeatsLeft = mash.repeatsAllowed < 1 || mash.repeats < mash.repeatsAllowed;
    const bool affordable = mash.button != CheckCode::CPressed || fighter.IsNotOverheated();
    return mash.presses >= mash.pressesNeeded && repeatsLeft && affordable && IsRoundFight();
}

// The held key loops the act for as long as the button is tapped often enough between two passes.
bool HasStoppedMashing(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    CTcb& body = *fighter.body;
    MashState& mash = fighter.stateData.mash;
    // Counted on every pass, ahead of the early return, so that taps made while the act is still
    // moving add up for the next checkpoint.
    if (Holds(ctx, mash.button)) ++mash.presses;
    // Until a repeat is granted, any held key serves as the checkpoint. The granted key's frame is
    // then stored, and from there on only that frame is judged.
    const bool atCheckpoint = mash.checkpointFrame == MashState::kNoCheckpoint || mash.checkpointFrame == body.frame;
    if (!body.IsWaitingAtHeldKey() || !atCheckpoint) return false;

    const bool repeats = EarnedRepeat(fighter);
    fighter.mode.Assign(ModeFlag::Mashing, repeats);
    if (!repeats) return ReleaseHeldKey(body);
    ++mash.repeats;
    // Each loop has to be earned from zero, while the count of repeats runs on towards its limit.
    mash.presses = 0;
    mash.checkpointFrame = body.frame;
    return false;
}

// Call this once per pass: every call counts a press, so a second one would make tapping worth
// double.
bool IsMashOver(const SpawnContext& ctx) {
    return HasStoppedMashing(ctx) || ctx.fighter.IsActFinished();
}

bool IsDriftingMashOver(const SpawnContext& ctx) {
    if (IsMashOver(ctx)) return true;
    // The drift applies only to characters whose hooks supply it, and only on passes where the
    // mash goes on.
    if (const auto drift = GetCharaHooks(ctx.fighter.character).airDriftPercent) AirDrift(ctx, FromHundredths(drift()));
    return IsLanded(*ctx.fighter.body);
}

// A landing before the step is done leaves the program for the landing state.
bool UnlessLandedFirst(const SpawnContext& ctx, bool done) {
    // The landing is tested only when the step is not done, so a step that ends on the frame of
    // touchdown still moves the program on. LandingAborts passes false and is therefore tested on
    // every pass.
    if (!done) LandingCheck(ctx);
    return done;
}

// A landing counts only while the act plays. Once the act is over the fighter is sent to the
// airborne state and the answer stays false, so the program does not advance as well.
bool HasLandedInAct(CFighter& fighter) {
    if (!fighter.IsActFinished()) return IsLanded(*fighter.body);
    fighter.jumpDirection = JumpDirection::Vertical;
    fighter.Request(BasicAction::Airborne);
    return false;
}

// The exchange stores this pass's height test and answers with the previous one. A step that
// starts at y = 0 and is at y = 12 on its first pass still waits for the act's end; from the
// second pass on, a negative vy ends it. SeqExecStep supplies the first value.
bool HasPassedApex(CFighter& fighter) {
    const bool wasAirborne = std::exchange(fighter.seqRunner.airborne, fighter.body->y > 0);
    return wasAirborne ? fighter.body->vy < 0 : fighter.IsActFinished();
}

bool HasLandedAndSettled(const SpawnContext& ctx) {
    if (!IsLanded(*ctx.fighter.body)) return false;
    SettleOnGround(ctx);
    ctx.fighter.body->StopPush();
    return true;
}

// Reading the signal uses it up, so one guarded feint cannot end two steps.
bool TakeGuardedFeint(CFighter& opponent) {
    const bool guarded = opponent.mode.Test(ModeFlag::GuardedFeint);
    opponent.mode.Clear(ModeFlag::GuardedFeint);
    return guarded;
}

// Nothing is cleared until all the flags are up: when waiting for both, an early first arrival
// stays marked until the second joins it.
bool TakeArrivals(CFighter& fighter, auto... arrivals) {
    if (!fighter.stateFlags.TestAll(arrivals...)) return false;
    fighter.ClearFlag(arrivals...);
    return true;
}

// The act's end is tested first, so on a pass where both happen the hit act is not played.
bool EndsAtActEndOrWall(const SpawnContext& ctx, const SeqStep& step) {
    CFighter& fighter = ctx.fighter;
    if (CheckActEnd(ctx)) return true;
    if (!IsNearScreenEdge(fighter, ScreenEdge::Either)) return false;

    // The hit act does double duty here as the act for reaching the edge.
    if (step.hitAct != kSeqNoAct) fighter.body->RequestAct(step.hitAct, ActStart::Now);
    // The fighter clings only if WallStickUsed is clear, but the step is done at the edge either
    // way.
    if (CanCling(fighter) && !fighter.TestFlag(StateFlag::WallStickUsed)) {
        FaceStageCentre(*fighter.body);
        BeginWallStick(fighter);
    }
    return true;
}

// Done means that the cling did not come about. A cling that succeeds leaves the program by a
// request and answers false.
bool HasFailedToStick(CFighter& fighter) {
    if (!fighter.TestFlag(StateFlag::WallSticking)) return fighter.IsActFinished();
    if (!CanCling(fighter)) return true;

    PinToScreenEdge(*fighter.body);
    if (fighter.body->actEnded) {
        fighter.Request(BasicAction::WallStick);
        // This bars EndsAtActEndOrWall from starting another cling for as long as the flag stays
        // up.
        fighter.SetFlag(StateFlag::WallStickUsed);
        fighter.stateData.stickPhase = StickPhase::Clinging;
    }
    return false;
}

void StartWallProgramAtActEnd(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    PinToScreenEdge(*fighter.body);
    if (!fighter.IsActFinished()) return;
    if (!CanCling(fighter)) return fighter.Request(BasicAction::Airborne);

    int query = ClingQuery::WallProgram;
    // Up is tested before down and wins when both are held; with neither, the plain query stands.
    if (Holds(ctx, CheckCode::UpHeld)) {
        query = ClingQuery::WallProgramUp;
    } else if (Holds(ctx, CheckCode::DownHeld)) {
        query = ClingQuery::WallProgramDown;
    }
    BeginWallStick(fighter);
    // This overwrites the runner while the old program's step is still being judged. The caller
    // has to answer false afterwards, or SeqProgramProc would move the cursor past the new
    // program's first step.
    StartSeqProgram(ctx, AskClingHook(ctx, query), 0);
}

// A charge that is completed or let go replaces the program with a plain attack state.
bool IsChargeCutShort(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    const ChargeState& charge = fighter.stateData.charge;
    // The landing matters only to an air charge; a ground charge never asks for it.
    if (fighter.IsActFinished() || (charge.inAir && LandingCheck(ctx))) return true;

    const ChargeProgress progress = UpdateCharge(ctx);
    if (progress == ChargeProgress::Charging) return false;
    CheckActEnd(ctx);
    if (progress == ChargeProgress::Complete) {
        // From act 200, a full A or B charge goes to 201 and a full C charge to 203. A charge let
        // go early sets no new act.
        fighter.SetNextAct(fighter.body->act + (charge.button == CheckCode::CHeld ? kMaxPowerLevel : 1));
    }
    if (charge.inAir) {
        InstallProc(ctx, AirStrikeProc);
    } else {
        InstallRecovery(ctx, ExitMode::Neutral);
    }
    // Another procedure has taken over by now, and answering true would start the next step on top
    // of the attack.
    return false;
}

bool IsNearGround(CFighter& fighter, const SeqStep& step) {
    CTcb& body = *fighter.body;
    // The parameter is added to the height, so a negative one triggers above the ground: with -40
    // the body at y = 50 still waits, and at y = 40 the step is done.
    if (body.y + step.parameter > 0) return IsLanded(body) || fighter.IsActFinished();
    // Result act 310 becomes 311 with the stick forward and 309 with it back.
    if (step.resultAct != kSeqNoAct) body.RequestAct(step.resultAct + GetStickAlongFacing(fighter));
    return true;
}

}  // namespace

// Besides answering, many cases act on the fighter, so this must run at most once per pass. Cases
// that leave the program answer false to keep the walker from advancing it too.
bool SeqStepDone(const SpawnContext& ctx, const SeqStep& step) {
    CFighter& fighter = ctx.fighter;
    const CTcb& body = *fighter.body;
    const bool finished = fighter.IsActFinished();
    switch (step.end) {
        case SeqEnd::ActEnd: return finished;
        case SeqEnd::FallAtActEnd:
            if (finished) fighter.Request(BasicAction::Airborne);
            return false;
        case SeqEnd::HoldAtActEnd:
            if (finished) InstallRecovery(ctx, ExitMode::HoldUntilKnockedOut);
            return false;
        case SeqEnd::ActEndOrLanded: return finished || IsLanded(body);
        case SeqEnd::ActEndLandingAborts: return UnlessLandedFirst(ctx, finished);
        case SeqEnd::LandedActEndFalls: return HasLandedInAct(fighter);
        case SeqEnd::Apex: return HasPassedApex(fighter);
        case SeqEnd::LandedAndSettle: return HasLandedAndSettled(ctx);
        case SeqEnd::LandingAborts: return UnlessLandedFirst(ctx, false);
        case SeqEnd::HeldKeyOrActEnd: return CheckActEnd(ctx);
        case SeqEnd::FallingBelow: return finished || IsFallingBelow(body, step.parameter);
        case SeqEnd::Mash: return IsMashOver(ctx);
        case SeqEnd::MashOrLanded: return IsMashOver(ctx) || IsLanded(body);
        case SeqEnd::MashLandingAborts: return UnlessLandedFirst(ctx, IsMashOver(ctx));
        case SeqEnd::MashDriftOrLanded: return IsDriftingMashOver(ctx);
        // The signal is taken before the act's end is looked at, so it is cleared even when both
        // come on the same pass and cannot leak into a later step.
        case SeqEnd::ActEndOrOpponentGuarded: return TakeGuardedFeint(ctx.opponent) || finished;
        case SeqEnd::ReachWall: return EndsAtActEndOrWall(ctx, step);
        case SeqEnd::StickToWall: return HasFailedToStick(fighter);
        case SeqEnd::WallProgram: StartWallProgramAtActEnd(ctx); return false;
        case SeqEnd::Charge: return IsChargeCutShort(ctx);
        case SeqEnd::NearGround: return IsNearGround(fighter, step);
        case SeqEnd::FirstReach: return TakeArrivals(fighter, StateFlag::ProjectileArrivedA);
        case SeqEnd::SecondReach: return TakeArrivals(fighter, StateFlag::ProjectileArrivedB);
        case SeqEnd::BothReaches:
            return TakeArrivals(fighter, StateFlag::ProjectileArrivedA, StateFlag::ProjectileArrivedB);
        // An end mark can be a program's only step when it bears the id. It is never done.
        case SeqEnd::EndOfTable: break;
    }
    return false;
}
