// Walks a victim, its attacker and perhaps a projectile through a two-fighter program, all from the victim's state.
#include <algorithm>

#include "act/act_bank.h"
#include "battle/battle.h"
#include "battle/presentation/freeze.h"
#include "fighter/sequence/pair_steps.h"
#include "fighter/states/action_states.h"

namespace {

constexpr float kSnapGap = 0.2f;  // keeps the two from standing at the very same x

// Before the program has started, the catch still lies with the fighter.
CTcb* GetThirdObject(const CFighter& victim) {
    return victim.seqRunner.pairSteps ? victim.seqRunner.thirdObject : victim.holdingObject;
}

void ShakeOffHit(CFighter& fighter) {
    fighter.body->hit.Clear();
    fighter.body->StopPush();
    SetFreezeTimer(fighter.side, 0);
}

// Each of the two moves by kSnapGap in opposite directions, so they end up 0.4 apart. The victim
// has to be placed first, because its position is worked out from where the anchor stood before it
// stepped back.
void SnapVictimTo(CFighter& victim, CTcb& anchor) {
    CTcb& body = *victim.body;
    body.SetPos(anchor.x + anchor.Forward(kSnapGap), anchor.y);
    body.StopMove();
    anchor.x -= anchor.Forward(kSnapGap);
    // ReadOffsets overwrites these on shift keys only, so offsets from an earlier hold would
    // otherwise still apply after the snap.
    victim.seqRunner.offsetX = 0;
    victim.seqRunner.offsetY = 0;
}

// In a hold, the victim's shift commands say where it hangs.
void ReadOffsets(SeqRunner& runner, const ActKey& key) {
    // A key with another command leaves the last offsets in force, and the victim keeps hanging
    // where the last shift put it.
    if (key.moveCommand != MoveCommand::Shift) return;
    runner.offsetX = key.moveX;
    runner.offsetY = key.moveY;
}

void PlaceVictimAt(CFighter& victim, const CTcb& anchor) {
    CTcb& body = *victim.body;
    SeqRunner& runner = victim.seqRunner;
    ReadOffsets(runner, *body.key);
    body.SetPos(anchor.x + body.Forward(static_cast<float>(runner.offsetX)),
                anchor.y + static_cast<float>(runner.offsetY));
    // Speeds are kept along each body's own facing. The inner call turns the anchor's speed into a
    // stage direction and the outer one turns that into the victim's: 3 stays 3 when both face the
    // same way and becomes -3 when they face each other.
    body.vx = body.Forward(anchor.Forward(anchor.vx));
    body.ax = body.Forward(anchor.Forward(anchor.ax));
    body.vy = anchor.vy;
    body.ay = anchor.ay;
}

// Null when the step leaves the victim to its own motion.
const CTcb* GetCarrier(const SpawnContext& ctx, const PairSeqStep& step) {
    // The flag wins over the event when a step has both. The third object may be null, and then
    // nobody carries the victim either.
    if (step.flags.followAttacker) return ctx.opponent.body;
    return step.event == PairEvent::FollowThirdObject ? ctx.fighter.seqRunner.thirdObject : nullptr;
}

void PlayStepAct(CFighter& fighter, int act, const PairSeqStep& step) {
    fighter.SetNextAct(act);
    if (step.flags.keepMotion) {
        fighter.body->options.Set(RequestOption::IgnoreKeyMoves);
    } else {
        fighter.body->StopMove();
    }
}

int GetAttackerAct(const SpawnContext& ctx, const PairSeqStep& step) {
    // The strength is added to the act number: act 200 with a baseAct of 2 plays act 202.
    if (step.event == PairEvent::AttackerActByStrength) return step.attacker.act + ctx.fighter.seqRunner.baseAct;
    if (step.event == PairEvent::AttackerActByStick) return step.attacker.act + GetStickAlongFacing(ctx.opponent);
    return step.attacker.act;
}

void StartStepActs(const SpawnContext& ctx, const PairSeqStep& step) {
    CFighter& victim = ctx.fighter;
    if (step.victim.act != kSeqNoAct) {
        PlayStepAct(victim, step.victim.act, step);
        const bool snapped = step.flags.snapToAttacker || step.flags.snapToThirdObject;
        // SnapVictimTo leaves the offsets at 0, so a carried victim takes them at once from the
        // first key of its new act. Without a carrier nothing would use them.
        if (snapped && GetCarrier(ctx, step))
            ReadOffsets(victim.seqRunner, victim.body->GetAct().GetKey(step.victim.act, 0));
    }
    if (step.attacker.act != kSeqNoAct) {
        PlayStepAct(ctx.opponent, GetAttackerAct(ctx, step), step);
        StartSpecialMoveZoom(ctx.opponent.side);
    }
    if (CTcb* third = victim.seqRunner.thirdObject; third && step.third.act != kSeqNoAct) {
        third->RequestAct(step.third.act);
        if (step.flags.keepMotion) third->options.Set(RequestOption::IgnoreKeyMoves);
    }
}

// Damage and snaps come before the acts, since StartStepActs may fill in offsets that a snap would
// wipe out again. If a step asks for both snaps and there is a third object, that one decides the
// victim's place because it comes last.
void ExecPairStep(const SpawnContext& ctx, const PairSeqStep& step) {
    CFighter& victim = ctx.fighter;
    SeqRunner& runner = victim.seqRunner;
    CTcb* third = runner.thirdObject;
    if (step.damage != 0) ApplyHitDamage(victim.side, step.damage, third ? *third : *ctx.opponent.body, true);
    if (step.flags.snapToAttacker) SnapVictimTo(victim, *ctx.opponent.body);
    if (step.flags.snapToThirdObject && third) SnapVictimTo(victim, *third);

    runner.conditionMet = {};
    StartStepActs(ctx, step);
    RunPairEvent(ctx, step);
    runner.lastExecuted = runner.cursor;
    // PairEnd::Frames counts on the timer of the fighter whose role asks for it, so both start
    // from zero with each step.
    TimerBlockClear(victim.timers, FighterTimer::ProgramWait);
    TimerBlockClear(ctx.opponent.timers, FighterTimer::ProgramWait);
}

// A condition that has been met stays met while the others are waited for.
bool IsPairStepDone(const SpawnContext& ctx, const PairSeqStep& step) {
    auto& met = ctx.fighter.seqRunner.conditionMet;
    const auto participants = GetParticipants(ctx, step);
    // The short circuit matters, because testing a condition can count a timer or stop a body, and
    // one that is met must not be tested again. The loop has no early exit, so the conditions
    // still open are all tested in the same call and their waits run side by side.
    for (std::size_t i = 0; i < participants.size(); ++i)
        met[i] = met[i] || IsPairConditionMet(ctx, step, participants[i]);
    return std::ranges::find(met, false) == met.end();
}

// The participants are gathered once, before the loop. The third object's body therefore stays at
// hand for its own follow-up even if an earlier one has already cleared the runner's pointer.
void FinishPairStep(const SpawnContext& ctx, const PairSeqStep& step) {
    for (const PairParticipant& who : GetParticipants(ctx, step))
        RunPairFollowUp(ctx, step, who);
    if (step.flags.last && (ctx.fighter.GetCurrentAttributeFlags() & ReactionTrait::kWallsAtEnd)) {
        ctx.fighter.ClearFlag(StateFlag::PoseRunning);
        ctx.opponent.ClearFlag(StateFlag::PoseRunning);
    }
}

// Such a step has nothing to wait for, so its follow-ups run in the same call that started it.
bool EndsAtOnce(const PairSeqStep& step) {
    return step.flags.last && step.victim.end == PairEnd::None && step.attacker.end == PairEnd::None &&
           step.third.end == PairEnd::None;
}

void TakeOver(CFighter& attacker) {
    ClearStateSlot(attacker.stateSlot);
    attacker.request.Cancel();
    ShakeOffHit(attacker);
}

void BeginHold(const SpawnContext& ctx, const PairSeqStep& first) {
    CFighter& victim = ctx.fighter;
    CFighter& attacker = ctx.opponent;
    if (first.flags.takeOverAttacker) {
        TakeOver(attacker);
    } else {
        // CanStartPairSeq sets Holding for every attacker. It is dropped here for one that is not
        // taken over, and so the freeze below depends on it.
        attacker.mode.Clear(ModeFlag::Holding);
    }
    if (CTcb* third = victim.seqRunner.thirdObject; third && first.flags.holdThirdObject) third->PrepareForHold();
    if (attacker.mode.Test(ModeFlag::Holding)) SetBattleFreeze(true);

    victim.body->StopMove();
    victim.SetFlag(StateFlag::NoRecovery);
    // Recorded before ExecPairStep deals the first step's damage, so the value is the life from
    // before the throw.
    GetRoundRecord(victim.side).lifeBarShown = victim.life;
    if (victim.GetCurrentAttributeFlags() & ReactionTrait::kIgnoresWalls) {
        victim.SetFlag(StateFlag::PoseRunning);
        attacker.SetFlag(StateFlag::PoseRunning);
    }
}

}  // namespace

// More than a query: when the answer is true, the victim has already been sent into its forced
// reaction, and callers only have to return. With a third object the attacker's state is not
// looked at; without one, the hold ends as soon as the attacker is in a reaction itself.
bool SeqIsPartnerDone(const SpawnContext& ctx) {
    const CTcb* third = GetThirdObject(ctx.fighter);
    const bool holdsOn =
        third ? !third->IsFree() && (third->kind == TcbKind::Projectile || third->kind == TcbKind::Attachment)
              : !ctx.opponent.CurrentAction().IsReaction();
    if (!holdsOn) StartForcedReaction(ctx.fighter);
    return !holdsOn;
}

bool CanStartPairSeq(const SpawnContext& ctx) {
    CFighter& victim = ctx.fighter;
    CFighter& attacker = ctx.opponent;
    // The reaction is tested first, so that SeqIsPartnerDone cannot force a reaction on a fighter
    // that is not in a pair reaction at all.
    if (!victim.CurrentAction().IsPairReaction() || SeqIsPartnerDone(ctx)) return false;

    // The victim faces its captor, unless it is being passed on within a hold.
    const CTcb* third = GetThirdObject(victim);
    // Has to be read before Holding is set below, or a new catch by the attacker would look like
    // one already under way and the victim would not be turned.
    const bool alreadyHeld = third ? third->flags.Test(TcbFlag::HeldInPair) : attacker.mode.Test(ModeFlag::Holding);
    if (!alreadyHeld) victim.body->SetFacingLeft((third ? third : attacker.body)->IsFacingRight());

    attacker.mode.Set(ModeFlag::Holding);
    victim.ClearFlag(StateFlag::JumpAction);
    victim.body->flags.Clear(TcbFlag::FallFloor, TcbFlag::MirroredMotion);
    return true;
}

void StartPairSeqProgram(const SpawnContext& ctx, int chara, int program, int baseAct) {
    CFighter& victim = ctx.fighter;
    CFighter& attacker = ctx.opponent;
    SeqRunner& runner = victim.seqRunner;
    if (!runner.StartPair(chara, program, baseAct)) return StartForcedReaction(victim);
    const PairSeqStep& first = *runner.CurrentPairStep();
    // An attacker that was hit or knocked out in the meantime cannot be taken over. Holding is
    // cleared again because CanStartPairSeq may have set it.
    if (first.flags.takeOverAttacker && (attacker.CurrentAction().IsReaction() || attacker.IsKnockedOut())) {
        attacker.mode.Clear(ModeFlag::Holding);
        return StartForcedReaction(victim);
    }

    // BeginHold and ExecPairStep read the third object from the runner, so it is filled in before
    // either of them.
    runner.thirdObject = victim.holdingObject;
    victim.stateSlot = {.variant = baseAct};
    victim.stateData.dash = {};
    BeginHold(ctx, first);
    ExecPairStep(ctx, first);
    if (EndsAtOnce(first)) {
        FinishPairStep(ctx, first);
    } else {
        InstallProc(ctx, PairSeqProgramProc);
    }
    ShakeOffHit(victim);
}

// Goes forward by at most one step per call. The next step is started here, but its conditions are
// first tested in the next call, unless it ends at once.
void PairSeqProgramProc(const SpawnContext& ctx) {
    SeqRunner& runner = ctx.fighter.seqRunner;
    if (SeqIsPartnerDone(ctx)) return;
    // Reached when the cursor has passed the final row of a program without a step marked last:
    // the call that moved it returned without doing more, and this one lets the victim go.
    if (!runner.CurrentPairStep()) return StartForcedReaction(ctx.fighter);

    const PairSeqStep& step = *runner.CurrentPairStep();
    // The victim is moved before the conditions are tested, so that heights and edges are judged
    // by its place in this frame.
    if (const CTcb* carrier = GetCarrier(ctx, step)) PlaceVictimAt(ctx.fighter, *carrier);
    if (!IsPairStepDone(ctx, step)) return;
    FinishPairStep(ctx, step);

    // A follow-up may have put the victim's runner to other use.
    if (step.flags.last || !runner.pairSteps) return;
    ++runner.cursor;
    const PairSeqStep* next = runner.CurrentPairStep();
    if (!next) return;
    ExecPairStep(ctx, *next);
    if (EndsAtOnce(*next)) FinishPairStep(ctx, *next);
}
