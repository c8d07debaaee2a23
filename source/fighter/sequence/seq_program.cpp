// Walks a fighter through a one-fighter program.
#include "base/math.h"
#include "battle/camera/close_up.h"
#include "fighter/sequence/seq_steps.h"

namespace {

int WithBase(const SeqRunner& runner, int act, bool addBase) {
    return addBase ? act + runner.baseAct : act;
}

// A steered step takes its offset from the stick and ignores the base act. With base act 2, hit
// act 300 plays as 302 on an ordinary step that adds the base, but as 301 on a steered one with
// the stick forward.
int GetContactAct(const CFighter& fighter, const SeqStep& step, int act, bool addBase) {
    return step.action == SeqAction::SteerByStick ? act + GetStickAlongFacing(fighter)
                                                  : WithBase(fighter.seqRunner, act, addBase);
}

bool HasBranchingHit(const SpawnContext& ctx) {
    return ctx.fighter.body->flags.Test(TcbFlag::AttackLanded) && !ctx.fighter.TestFlag(StateFlag::HitOffTheGround) &&
           !ctx.opponent.mode.Test(ModeFlag::Uncatchable);
}

// Picks the act that replaces the next step's: a hit comes before a guard, and a guard before the wall.
void SeqCheckCondition(const SpawnContext& ctx, const SeqStep& step) {
    CFighter& fighter = ctx.fighter;
    SeqRunner& runner = fighter.seqRunner;
    // The weakest choice is written first and overwritten by the stronger ones below, so the order
    // of these three tests is the priority.
    if (step.wallAct != kSeqNoAct && IsNearScreenEdge(fighter, ScreenEdge::Ahead)) {
        runner.overrideAct = WithBase(runner, step.wallAct, step.flags.addBaseToWallAct);
    }
    if (step.resultAct != kSeqNoAct && fighter.body->flags.Test(TcbFlag::AttackGuarded)) {
        runner.overrideAct = GetContactAct(fighter, step, step.resultAct, step.flags.addBaseToResultAct);
    }
    if (step.hitAct != kSeqNoAct && HasBranchingHit(ctx)) {
        runner.overrideAct = GetContactAct(fighter, step, step.hitAct, step.flags.addBaseToHitAct);
        if (step.action == SeqAction::ForgetHit && ctx.opponent.UpdateWatchedAct())
            ctx.opponent.SetWatchedAct(step.hitAct);
    }
}

void SeqExecStep(const SpawnContext& ctx, const SeqStep& step) {
    CFighter& fighter = ctx.fighter;
    CTcb& body = *fighter.body;
    SeqRunner& runner = fighter.seqRunner;
    if (step.flags.stopsInFreeze) body.options.Set(RequestOption::StopInFreeze);
    // Assigned rather than set, so that a lock from the previous step ends with that step.
    body.flags.Assign(TcbFlag::LocksVictim, step.flags.locksVictim);
    SeqStepAction(ctx, step);

    // A branch replaces only the act: this step's flags and action apply all the same. With
    // neither an override nor an act of its own, the step lets the current act play on.
    if (runner.overrideAct != SeqRunner::kNone) {
        fighter.SetNextAct(runner.overrideAct);
    } else if (step.act != kSeqNoAct) {
        fighter.SetNextAct(WithBase(runner, step.act, step.flags.addBaseToAct));
    }
    if (step.flags.turnToOpponent) fighter.TurnToOpponent(true);

    runner.lastExecuted = runner.cursor;
    // The branch is spent. Left in place, it would count as a new branch on the next pass and cut
    // this step short.
    runner.overrideAct = SeqRunner::kNone;
    // The starting value for HasPassedApex, which compares with the previous pass.
    runner.airborne = body.y > 0;
    StartSpecialMoveZoom(fighter.side);
}

void EndProgram(const SpawnContext& ctx, const SeqStep& last) {
    CFighter& fighter = ctx.fighter;
    if (fighter.IsAirborne()) {
        fighter.jumpDirection = JumpDirection::Vertical;
        fighter.Request(BasicAction::Airborne);
    } else if (IsBetween(last.end, SeqEnd::ActEndOrLanded, SeqEnd::LandedActEndFalls)) {
        fighter.Request(BasicAction::Landing);
    } else {
        NeutralRefresh(ctx);
    }
    fighter.seqRunner.Reset();
    fighter.stateSlot.proc = nullptr;
}

}  // namespace

void StartSeqProgram(const SpawnContext& ctx, int program, int baseAct) {
    CFighter& fighter = ctx.fighter;
    TimerBlockClear(fighter.timers, FighterTimer::Charge);
    TimerBlockClear(fighter.timers, FighterTimer::ProgramWait);
    fighter.stateData.dash = {};
    // A failed start leaves the runner as it was, but the timers and the dash are already cleared.
    if (!fighter.seqRunner.Start(fighter.character, program, baseAct)) return ReturnToNeutral(ctx);

    fighter.stateSlot.variant = baseAct;
    SeqExecStep(ctx, *fighter.seqRunner.CurrentStep());
    InstallProc(ctx, SeqProgramProc);
}

void SeqProgramProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    SeqRunner& runner = fighter.seqRunner;
    if (!runner.CurrentStep()) return ReturnToNeutral(ctx);
    const SeqStep& step = *runner.CurrentStep();
    // Branches are looked for first, and one that fires skips SeqStepDone with all its side
    // effects for this pass.
    SeqCheckCondition(ctx, step);
    const bool branches = runner.overrideAct != SeqRunner::kNone;
    if (!branches && !SeqStepDone(ctx, step)) return;

    // The cursor stays put and the same step starts again, action included, until the body is
    // playing the step's own act.
    const bool repeats = step.action == SeqAction::RepeatUntilAct &&
                         fighter.body->act != WithBase(runner, step.act, step.flags.addBaseToAct);
    if (repeats) return SeqExecStep(ctx, step);
    // A branch on a last step goes on instead: if row 3 is last and its hit act fires, row 4
    // starts with that act in place of its own.
    if (step.flags.last && !branches) return EndProgram(ctx, step);

    ++runner.cursor;
    // The step reference points into the character's table, not the runner, so it is still good
    // after the cursor has moved.
    if (const SeqStep* next = runner.CurrentStep()) return SeqExecStep(ctx, *next);
    EndProgram(ctx, step);
}
