/*
 * Supplies what a two-fighter step is run from: an event when it starts, end conditions while it
 * lasts and follow-ups when it is done. GetParticipants joins each role of the step to its fighter
 * and body, and conditions and follow-ups then deal with one participant at a time. Conditions are
 * not pure tests, since some count a timer or stop the body, so they should be asked once a frame
 * and not again once met. Follow-ups pass a fighter on to another state, in some cases through
 * LandedRecoveryProc, which works from the variant left in the state slot.
 */
#include "fighter/sequence/pair_steps.h"

#include <algorithm>

#include "base/math.h"
#include "battle/camera/camera.h"
#include "effect/screen_effects.h"
#include "fighter/states/action_states.h"
#include "fighter/states/blow_states.h"

namespace {

constexpr int kFirstFollowUpProgram = 64;
constexpr int kLandingsPerEnding = 4;  // after none, one, two or three held keys
constexpr float kTossLift = 16.0f;

constexpr BlowParam kDrop{.type = BlowType::Arc, .groundBounce = 0.2f, .wallRebound = 0.8f, .slowDownPercent = 16};
constexpr BlowParam kToss{.type = BlowType::Arc,
                          .frames = 13,
                          .vx = 16.0f,
                          .vy = 8.0f,
                          .groundBounce = 0.2f,
                          .wallRebound = 0.8f,
                          .reboundVx = 16.0f,
                          .reboundVy = 2.0f,
                          .slowDownPercent = 16};

// ---- Events ----

void ReplaceCameraEvents(CameraMode mode, int target, int frames) {
    ClearCameraEvents();
    PushCameraEvent(mode, target, frames);
}

// Moves both fighters by the same amount, so the gap between them is kept. With a distance of 80,
// a victim at 50 goes to 80 and the attacker moves by 30; a victim already far enough in gives a
// shift of 0. The attacker has to be moved first, while victim.x still holds the old place.
void KeepFromStageEdge(const SpawnContext& ctx, float distance) {
    CTcb& victim = *ctx.fighter.body;
    const float x =
        victim.x <= kStageCentreX ? std::max(victim.x, distance) : std::min(victim.x, kStageWidth - distance);
    ctx.opponent.body->x += x - victim.x;
    victim.x = x;
}

void RunScreenEvent(const SpawnContext& ctx, const PairSeqStep& step) {
    Camera& camera = GetCamera();
    switch (step.event) {
        case PairEvent::HoldCamera: return HoldCameraFor(step.parameter);
        case PairEvent::CameraOnAttacker:
            return ReplaceCameraEvents(CameraMode::COUNT_LOCK_GRND_P, ctx.opponent.side, step.parameter);
        case PairEvent::AirComboCamera:
            return ReplaceCameraEvents(CameraMode::COUNT_AIR_COMBO, kNoCameraTarget, step.parameter);
        case PairEvent::TintIn:
        case PairEvent::TintInAlt: return FadeScreenTintIn(step.parameter, kOpaqueWhite);
        case PairEvent::TintOut: return FadeScreenTintOut(step.parameter);
        case PairEvent::FocusSpeedX:
            // Written outright, even if the camera already has a higher value, unlike
            // RaiseFocusSpeed for one-fighter programs.
            camera.focusSpeedX = FromHundredths(step.parameter);
            return ctx.fighter.SetFlag(StateFlag::HoldsFocusSpeedX);
        case PairEvent::FocusSpeedY:
            camera.focusSpeedY = FromHundredths(step.parameter);
            return ctx.fighter.SetFlag(StateFlag::HoldsFocusSpeedY);
        case PairEvent::ZoomInWait:
            camera.requestedZoomWait = step.parameter;
            camera.zoomWaitRequested = true;
            return;
        // Some events end here because they act elsewhere: GetAttackerAct and GetCarrier read the
        // attacker's act and the third object to follow straight from the step.
        default: return;
    }
}

// ---- End conditions ----

bool StopOnGround(CTcb& body) {
    body.StopMove();
    // Lifts a body that has sunk below the ground to 0 and leaves a higher one where it is. The
    // result is always true, so that a condition can end with this call.
    body.y = std::max(body.y, 0.0f);
    return true;
}

bool IsFighterConditionMet(CFighter& fighter, PairEnd end, int parameter) {
    const CTcb& body = *fighter.body;
    switch (end) {
        case PairEnd::ScreenEdgeBehind: return IsNearScreenEdge(fighter, ScreenEdge::Behind);
        case PairEnd::StageEdgeBehind: return IsAtStageEdge(body.x, GetWallReach(fighter), body.IsFacingLeft(), true);
        case PairEnd::Frames:
            // The test itself moves the timer on, so a second call in the same frame would shorten
            // the wait. ExecPairStep clears the timer when the step starts.
            TimerBlockCountUp(fighter.timers, FighterTimer::ProgramWait, TimerPace::Full);
            return fighter.timers[FighterTimer::ProgramWait] >= FramesToTicks(parameter);
        default: return false;
    }
}

// ---- Follow-ups ----

void RequestAtOnce(CFighter& fighter, Action action) {
    // These hit reactions are not requested for a fighter in the air; it gets the forced reaction
    // instead. RepeatAction is set in both cases.
    const bool needsFooting = action.IsBetween(ReactionAction::HitHighLight, ReactionAction::HitCrouchingHeavy);
    if (needsFooting && fighter.IsAirborne()) {
        StartForcedReaction(fighter);
    } else {
        fighter.Request(action);
    }
    fighter.SetFlag(StateFlag::RepeatAction);
}

void Launch(const SpawnContext& ctx, const BlowParam& record, float lift) {
    StartBlowFromRecord(ctx, record);
    // BeginHold set this flag on the victim for the length of the hold, and the launch ends that.
    ctx.fighter.ClearFlag(StateFlag::NoRecovery);
    ctx.fighter.body->y += lift;
}

void RunFighterFollowUp(const SpawnContext& ctx, PairFollowUp followUp, int parameter) {
    using enum PairFollowUp;
    CFighter& fighter = ctx.fighter;
    if (IsBetween(followUp, LandThenNeutral, LandKey3ThenKnockDown)) {
        // Packs two things into 0 to 7: the remainder by 4 is the number of held keys, and 4 or
        // more means a knock-down. LandKey2ThenKnockDown gives 19 - 13 = 6, which is two keys and
        // then the knock-down.
        fighter.stateSlot.variant = ToIndex(followUp) - ToIndex(LandThenNeutral);
        return InstallProc(ctx, LandedRecoveryProc);
    }
    if (IsBetween(followUp, Program64, Program71)) {
        // The one-fighter program runs on the same runner, so the pair program is dropped first.
        // PairSeqProgramProc checks pairSteps after the follow-ups for this reason. Program66
        // gives 64 + 27 - 25 = 66.
        fighter.seqRunner.Reset();
        return StartSeqProgram(ctx, kFirstFollowUpProgram + ToIndex(followUp) - ToIndex(Program64), 0);
    }
    switch (followUp) {
        case RequestBasic: return RequestAtOnce(fighter, {ActionCategory::Basic, parameter});
        case RequestAttack: return RequestAtOnce(fighter, {ActionCategory::Attack, parameter});
        case RequestReaction: return RequestAtOnce(fighter, {ActionCategory::Reaction, parameter});
        case Neutral: return ReturnToNeutral(ctx);
        case Fall: return fighter.Request(BasicAction::Airborne);
        case ForcedLaunch: return StartForcedReaction(fighter);
        case Toss: return Launch(ctx, kToss, kTossLift);
        case Drop: return Launch(ctx, kDrop, 0);
        case ThenNeutral: return InstallRecovery(ctx, ExitMode::Neutral);
        case ThenFallOrNeutral: return InstallRecovery(ctx, ExitMode::FallOrNeutral);
        case ThenHold: return InstallRecovery(ctx, ExitMode::HoldUntilKnockedOut);
        case ThenKnockDown: return InstallRecovery(ctx, ExitMode::KnockDown);
        default: return;
    }
}

// A plain Release matches none of these, and the object goes on with no mark.
void MarkReleased(CTcb& body, PairFollowUp followUp) {
    if (followUp == PairFollowUp::ReleaseAndRemove) body.flags.Set(TcbFlag::Finished);
    if (followUp == PairFollowUp::ReleaseAndRemoveAtActEnd) body.flags.Set(TcbFlag::FinishWithAct);
    if (followUp == PairFollowUp::ReleaseAndEndWithAct) body.flags.Set(TcbFlag::RetireWithAct);
}

}  // namespace

// The order is also the index into the runner's conditionMet, so it must stay the same from call
// to call. Each role is a reference into the step, which has to outlive the array.
std::array<PairParticipant, 3> GetParticipants(const SpawnContext& ctx, const PairSeqStep& step) {
    return {{{step.victim, &ctx.fighter, ctx.fighter.body},
             {step.attacker, &ctx.opponent, ctx.opponent.body},
             {step.third, nullptr, ctx.fighter.seqRunner.thirdObject}}};
}

void RunPairEvent(const SpawnContext& ctx, const PairSeqStep& step) {
    CFighter& victim = ctx.fighter;
    CFighter& attacker = ctx.opponent;
    switch (step.event) {
        case PairEvent::StopBoth: victim.body->StopMove(); return attacker.body->StopMove();
        case PairEvent::ClampAttackerToWalls: return attacker.ClearFlag(StateFlag::PoseRunning);
        case PairEvent::AttackerMaySelectMoves: return attacker.mode.Set(ModeFlag::MayActWhileHolding);
        case PairEvent::VictimIntangible: return victim.body->options.Set(RequestOption::NotJudged);
        case PairEvent::TurnVictim: return victim.body->TurnAround();
        case PairEvent::StatusEffect: return victim.SetStatusEffect(static_cast<StatusKind>(step.parameter), -1);
        case PairEvent::ForbidNextRecovery: return victim.SetFlag(StateFlag::NoRecoveryNext);
        case PairEvent::HitsNotCounted: return attacker.SetFlag(StateFlag::HitsNotCounted);
        case PairEvent::NextHitNotCounted: return attacker.SetFlag(StateFlag::NextHitNotCounted);
        case PairEvent::KeepFromStageEdge: return KeepFromStageEdge(ctx, step.parameter);
        case PairEvent::ForbidAnyRecovery: return victim.SetFlag(StateFlag::Pinned);
        default: return RunScreenEvent(ctx, step);
    }
}

bool IsPairConditionMet(const SpawnContext& ctx, const PairSeqStep& step, const PairParticipant& who) {
    // A missing third object counts as done, or a step with a condition for it would never end.
    if (!who.body) return true;
    CTcb& body = *who.body;
    const bool finished = who.fighter ? who.fighter->IsActFinished() : body.actEnded;
    switch (who.role.end) {
        case PairEnd::None: return true;
        case PairEnd::ActEnd:
        case PairEnd::ActEndAlt: return finished;
        case PairEnd::LandedAndSettle:
            if (!IsLanded(body)) return false;
            body.StopPush();
            return StopOnGround(body);
        // Looks at the victim's body whichever role carries the condition, so the attacker can
        // wait for the victim's fall.
        case PairEnd::VictimFallingBelow: return IsFallingBelow(*ctx.fighter.body, step.parameter);
        // If the act is already over, the held key is not touched.
        case PairEnd::HeldKeyOrActEnd: return finished || ReleaseHeldKey(body);
        // A body at exactly 0 does not count yet. One that is below is stopped and put back at 0.
        case PairEnd::BelowGround: return body.y < 0 && StopOnGround(body);
        case PairEnd::HeldKey: return ReleaseHeldKey(body);
        default: return who.fighter && IsFighterConditionMet(*who.fighter, who.role.end, step.parameter);
    }
}

void RunPairFollowUp(const SpawnContext& ctx, const PairSeqStep& step, const PairParticipant& who) {
    const PairFollowUp followUp = who.role.followUp;
    if (IsBetween(followUp, PairFollowUp::ReleaseAndRemove, PairFollowUp::Release)) {
        // Clears the victim's pointer whichever role has the release, and from then on
        // SeqIsPartnerDone goes by the attacker instead.
        ctx.fighter.seqRunner.thirdObject = nullptr;
        if (who.body) MarkReleased(*who.body, followUp);
    } else if (who.fighter) {
        // The context is built anew around the participant, so that for the attacker ctx.fighter
        // is the attacker. A third object has no fighter, and follow-ups other than the releases
        // do nothing for it.
        RunFighterFollowUp(InitSpawnContext(*who.fighter), followUp, step.parameter);
    }
}

void LandedRecoveryProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    // A reference, so that the countdown is kept in the slot between calls.
    int& landing = fighter.stateSlot.variant;
    if (!IsLanded(*fighter.body)) return;

    const int keysLeft = landing % kLandingsPerEnding;
    if (keysLeft > 0 && !CheckActEnd(ctx)) return;
    // The count stops at 1 and never drops to 0, which keeps the ending intact. From 6 it goes to
    // 5 after the first key; the second key then passes with 5 still in place, which is at least 4
    // and so knocks down. Taking off one more each time would turn 4 into 3, a neutral ending with
    // three keys.
    if (keysLeft > 1) {
        --landing;
        return;
    }

    const bool knockDown = landing >= kLandingsPerEnding;
    // An act still running is left to finish under the recovery; one that is over is left right
    // away.
    if (!fighter.IsActFinished()) return InstallRecovery(ctx, knockDown ? ExitMode::KnockDown : ExitMode::Neutral);
    if (knockDown) return fighter.Request(ReactionAction::Down);
    ReturnToNeutral(ctx);
}
