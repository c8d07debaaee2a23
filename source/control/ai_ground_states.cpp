// The CPU's commands for standing, walking, guarding and dashing.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "base/math.h"
#include "base/random.h"
#include "battle/battle.h"
#include "control/ai_queries.h"
#include "control/ai_states.h"
#include "fighter/fighter.h"

namespace {

// A time limit of `least` frames plus up to `steps` - 1 steps.
struct Patience {
    // All in frames but `steps`, which counts the possible outcomes, so the longest limit is least
    // + (steps - 1) * stepFrames.
    int least;
    int steps;
    int stepFrames;
};

// Gives 180, 200, 220 or 240 frames. Walking gets 120 to 240 in steps of 20, and keeping a
// distance any whole number from 150 to 209.
constexpr Patience kWaitPatience{180, 4, 20};
constexpr Patience kWalkPatience{120, 7, 20};
constexpr Patience kKeepDistancePatience{150, 60, 1};

constexpr int kNearestKeptDistance = 128;
constexpr int kFarthestKeptDistance = 480;
// A correction starts when the distance is off by more than 32 and stops with less than 4 to go.
// The gap between the two keeps the fighter from stepping to and fro around the goal.
constexpr int kDistanceSlack = 32;
constexpr int kDistanceArrival = 4;
constexpr int kRedecideFrames = 16;
constexpr int kLeastGuardFrames = 4;

void StartTimer(AiContext& context, AiTimer timer, const Patience& patience) {
    TimerBlockSet(context.ai.timers, timer, patience.least + RandBelow(patience.steps) * patience.stepFrames);
}

// ---- Holding the stick ----

void HoldStickState(AiContext& context) {
    // AiHoldCheck comes first: when it returns true, the timer is not looked at in this frame.
    if (!AiHoldCheck(context) && !AiTimerRuns(context.ai, AiTimer::Command)) AiEndCommand(context);
}

void WaitZoneState(AiContext& context) {
    if (AiZoneReached(context, AiZoneTest::Range) || !AiTimerRuns(context.ai, AiTimer::Command)) AiEndCommand(context);
}

// ---- Asking for a common command and seeing it through ----

bool IsRequested(const AiContext& context, auto... commands) {
    // Reads the copy in the command's work, because AiRelease has already emptied ai.request when
    // FollowRequestState asks.
    return ((context.cursor.work.request.common == commands) || ...);
}

void FollowRequestState(AiContext& context) {
    const bool isThrow =
        IsRequested(context, CommonCommand::ThrowForward, CommonCommand::ThrowBack, CommonCommand::AirThrow);
    // A throw ends the command here without waiting for its flag to go. Other requests, such as a
    // run, last until the awaited flag is no longer set.
    if (isThrow || !context.self.inputFlags.Test(context.cursor.work.awaited)) AiEndCommand(context);
}

void AwaitRequestState(AiContext& context) {
    if (context.self.inputFlags.Test(context.cursor.work.awaited)) {
        // The flag shows that the request has taken effect, so it is withdrawn and not entered
        // again.
        AiRelease(context);
        context.cursor.state = FollowRequestState;
        // An air jump is over for the command as soon as it has begun; there is nothing to follow.
        if (IsRequested(context, CommonCommand::AirJump)) AiEndCommand(context);
    } else if (!AiTimerRuns(context.ai, AiTimer::Command)) {
        AiEndCommand(context);
    }
}

void RequestState(AiContext& context) {
    if (AiHoldCheck(context)) return;
    context.ai.request = context.cursor.work.request;
    // The wait starts with the request and not in AiRequestAndWait, so frames spent in AiHoldCheck
    // don't use up the patience.
    TimerBlockSet(context.ai.timers, AiTimer::Command, context.cursor.work.frames);
    context.cursor.state = AwaitRequestState;
}

// ---- Walking ----

void WalkingForwardState(AiContext& context) {
    const AiCommandWork& work = context.cursor.work;
    if (AiZoneReached(context, AiZoneTest::Range, work.strict)) {
        AiEndCommand(context);
    } else if (!AiTimerRuns(context.ai, AiTimer::Walk)) {
        // Failing to get into reach drops the routine, since what follows may depend on it.
        // Failing to reach a zone just moves on to the next command.
        const bool needsToArrive = work.targetZone == kAiReachTarget;
        needsToArrive ? AiAbortRoutine(context) : AiEndCommand(context);
    }
}

void BeginWalkForwardState(AiContext& context) {
    if (AiHoldCheck(context)) return;
    AiEnter(context, WalkingForwardState);
    // Pressed after AiEnter, so the stick points forward in this frame even if WalkingForwardState
    // has already ended the command.
    context.ai.output.Set(AiPadBit::Forward);
}

void WalkingBackState(AiContext& context) {
    if (AiBackOffDone(context, context.cursor.work.strict) || !AiTimerRuns(context.ai, AiTimer::Walk)) {
        AiEndCommand(context);
    }
}

void BeginWalkBackState(AiContext& context) {
    if (AiHoldCheck(context)) return;
    context.ai.output.Set(AiPadBit::Back);
    // Assigned and not entered, so Back is held for a frame before the distance is checked for the
    // first time.
    context.cursor.state = WalkingBackState;
}

// ---- Keeping a distance ----

// Ends the command when it is over; true when it is time for a new decision.
bool IsTimeToRedecide(AiContext& context) {
    const bool isOnFoot = context.self.CurrentAction().IsBetween(BasicAction::Stand, BasicAction::WalkBack);
    if (context.self.situation.rangeZone == 0) {
        // Here the stick stays as it is for the frame, while the other way out below lets go of
        // it.
        AiEndCommand(context);
    } else if (!isOnFoot || !AiTimerRuns(context.ai, AiTimer::Command)) {
        AiReleaseAndEnd(context);
    } else if (!AiTimerRuns(context.ai, AiTimer::Redecide)) {
        TimerBlockSet(context.ai.timers, AiTimer::Redecide, kRedecideFrames);
        return true;
    }
    return false;
}

int ExcessDistance(const AiContext& context) {
    // Positive when the opponent is too far away, negative when too close.
    return GetBattleState().distance.x - context.cursor.work.distance;
}

void DecideDistanceState(AiContext& context);

void CorrectDistanceState(AiContext& context) {
    if (!IsTimeToRedecide(context)) return;
    const int excess = ExcessDistance(context);
    // Turned so that it shrinks towards zero in either direction. Walking back with an excess of
    // -40 leaves 40 to go; having overshot to +5 leaves -5, which also stops the walk.
    const int stillToGo = context.cursor.work.stick == AiPadBit::Forward ? excess : -excess;
    if (stillToGo >= kDistanceArrival) return;
    AiRelease(context);
    // The next decision still waits for the redecide timer that was just set, so the fighter
    // stands for about 16 frames before it can walk again.
    context.cursor.state = DecideDistanceState;
}

void DecideDistanceState(AiContext& context) {
    if (!IsTimeToRedecide(context)) return;
    // Clears the stick first, so a distance within the slack leaves it neutral.
    AiRelease(context);
    const int excess = ExcessDistance(context);
    if (std::abs(excess) <= kDistanceSlack) return;
    context.cursor.work.stick = excess > 0 ? AiPadBit::Forward : AiPadBit::Back;
    context.ai.output.Set(context.cursor.work.stick);
    context.cursor.state = CorrectDistanceState;
}

// ---- Guarding ----

void GuardState(AiContext& context) {
    if (!AiGuardHold(context)) AiEndCommand(context);
}

void GuardUntilOpeningState(AiContext& context) {
    // Also lets go of the guard as soon as the opponent's current key has a cue.
    if (!AiGuardHold(context) || AiOpponentKeyHasCue(context)) AiEndCommand(context);
}

void RideOutReactionState(AiContext& context) {
    if (!context.self.CurrentAction().IsReaction()) AiEndCommand(context);
}

void GuardUntilReactionState(AiContext& context) {
    GuardState(context);
    // Once a reaction has begun, its end and no longer AiGuardHold decides when the command is
    // over.
    if (context.self.CurrentAction().IsReaction()) context.cursor.state = RideOutReactionState;
}

// Projectiles and low attacks are met crouching, everything else standing.
AiPadBit AiChooseGuard(const AiContext& context) {
    if (context.self.IsAirborne()) return AiPadBit::AirGuard;
    const int attackClass = context.self.situation.opponentActionClass;
    const bool isLow = IsBetween(attackClass, ToIndex(AiAttackClass::LowLight), ToIndex(AiAttackClass::LowHeavy));
    // An opponent that is not in an attack action is met crouching whatever its class. During an
    // attack, class 20 gives a crouching guard and class 13 a standing one.
    return isLow || !context.opponent.CurrentAction().IsAttack() ? AiPadBit::CrouchGuard : AiPadBit::StandGuard;
}

void StartGuard(AiContext& context, AiPadBit guard, AiState state) {
    // Ends the command but not the routine, so the next command gets its turn.
    if (!AiCanGuard(context)) return AiEndCommand(context);
    context.ai.output.Set(guard);
    // The pad and the timer have to be ready before AiEnter, which runs the guard state in this
    // same frame.
    TimerBlockSet(context.ai.timers, AiTimer::Command, kLeastGuardFrames);
    AiEnter(context, state);
}

// ---- The talis dash ----

bool CanTalisDash(const AiContext& context) {
    // The round call needs its own test, because AiApplyOutput passes the CPU's input on during it
    // too.
    return !IsRoundCall() && context.self.IsNotOverheated();
}

bool IsTalisDashing(const AiContext& context) {
    return context.self.inputFlags.Test(InputFlag::TalisDash);
}

void HoldApproachInput(AiContext& context) {
    AiRelease(context);
    context.ai.output.Set(AiPadBit::D);
    // A vertical approach holds D without a direction.
    if (!context.cursor.work.vertical) context.ai.output.Set(AiPadBit::Forward);
}

void HoldApproachState(AiContext& context) {
    // Against an opponent in the air the straight-line distance counts, as the horizontal range
    // leaves out the height.
    const AiZoneTest test = context.cursor.work.vertical ? AiZoneTest::Distance : AiZoneTest::Range;
    if (!IsTalisDashing(context) || AiZoneReached(context, test)) AiReleaseAndEnd(context);
}

void AwaitApproachState(AiContext& context) {
    // One frame after the request the dash must have begun; otherwise the approach is given up.
    if (!IsTalisDashing(context)) return AiReleaseAndEnd(context);
    HoldApproachInput(context);
    context.cursor.state = HoldApproachState;
}

void ApproachState(AiContext& context) {
    const AiZoneTest test = context.cursor.work.vertical ? AiZoneTest::Distance : AiZoneTest::NearArea;
    if (AiZoneReached(context, test) && !context.ai.commandFlags.skipNearTest) return AiReleaseAndEnd(context);
    HoldApproachInput(context);
    // Has to follow HoldApproachInput, whose AiRelease would wipe the request.
    context.ai.request = AiRequest::Common(CommonCommand::TalisDash);
    // Lets later talis dashes start close to the opponent, until AiResetCommand clears the flag.
    context.ai.commandFlags.skipNearTest = true;
    context.cursor.state = AwaitApproachState;
}

// Strikes out of the dash as soon as the opponent is in any area: B against projectiles, else A.
bool TryDashAttack(AiContext& context) {
    if (!AiZoneReached(context, AiZoneTest::AnyArea) || !IsTalisDashing(context)) return false;
    context.ai.request = AiRequest::Common(AiOpponentProjectileLive(context) ? CommonCommand::B : CommonCommand::A);
    // The request stands for this frame and is withdrawn when the next state runs.
    context.cursor.state = AiReleaseAndEnd;
    return true;
}

void HoldDMoveState(AiContext& context) {
    if (!IsTalisDashing(context) || AiZoneReached(context, AiZoneTest::NearArea)) AiReleaseAndEnd(context);
    // Runs even when the line above has ended the command, so the dash can still finish with a
    // strike. In the opposite order AiReleaseAndEnd would wipe the attack request.
    TryDashAttack(context);
}

void BeginDMoveState(AiContext& context) {
    if (TryDashAttack(context)) return;
    // A forced move lets go here, in the frame after the dash was requested, unless an attack has
    // just come out of it.
    if (!IsTalisDashing(context) || context.cursor.work.forced) return AiReleaseAndEnd(context);
    context.cursor.state = HoldDMoveState;
}

}  // namespace

void AiHoldStick(AiContext& context, AiPadBit stick, int frames) {
    context.ai.output.Set(stick);
    // Must be set before AiEnter: HoldStickState runs at once and would take a stopped timer for
    // the end of the command.
    TimerBlockSet(context.ai.timers, AiTimer::Command, frames);
    AiEnter(context, HoldStickState);
}

void AiRequestAndWait(AiContext& context, CommonCommand command, InputFlag awaited, int frames) {
    AiCommandWork& work = context.cursor.work;
    work.request = AiRequest::Common(command);
    work.awaited = awaited;
    work.frames = frames;
    AiEnter(context, RequestState);
}

void AiWaitZone(AiContext& context, AiPadBit stick, int targetZone) {
    context.cursor.work.targetZone = targetZone;
    // Already being in the zone ends the command before the stick is touched.
    if (AiZoneReached(context, AiZoneTest::Range)) return AiEndCommand(context);
    StartTimer(context, AiTimer::Command, kWaitPatience);
    context.ai.output.Set(stick);
    AiEnter(context, WaitZoneState);
}

void AiWalkForward(AiContext& context, int targetZone, bool strict) {
    context.cursor.work.targetZone = targetZone;
    context.cursor.work.strict = strict;
    if (AiZoneReached(context, AiZoneTest::Range, strict)) return AiEndCommand(context);
    // Started before BeginWalkForwardState, so frames spent waiting in AiHoldCheck count against
    // the walking time.
    StartTimer(context, AiTimer::Walk, kWalkPatience);
    AiEnter(context, BeginWalkForwardState);
}

void AiWalkBack(AiContext& context, int targetZone, bool strict) {
    context.cursor.work.targetZone = targetZone;
    context.cursor.work.strict = strict;
    if (AiBackOffDone(context, strict)) return AiEndCommand(context);
    StartTimer(context, AiTimer::Walk, kWalkPatience);
    AiEnter(context, BeginWalkBackState);
}

void AiKeepDistance(AiContext& context) {
    if (context.self.situation.rangeZone == 0) return AiEndCommand(context);
    // The goal is the present distance, moved into 128 to 480. From 600 the fighter closes in
    // towards 480, from 90 it backs off towards 128, and from 300 it holds its place.
    context.cursor.work.distance = std::clamp(GetBattleState().distance.x, kNearestKeptDistance, kFarthestKeptDistance);
    StartTimer(context, AiTimer::Command, kKeepDistancePatience);
    // A cleared timer makes the first decision fall in this frame instead of up to 16 frames
    // later.
    TimerBlockClear(context.ai.timers, AiTimer::Redecide);
    AiEnter(context, DecideDistanceState);
}

void AiGuardOnce(AiContext& context, AiPadBit guard) {
    StartGuard(context, guard, GuardState);
}

void AiAutoGuard(AiContext& context, AiGuardEnd end) {
    // Indexed by AiGuardEnd, which StartGuard's caller in kFamilies makes from the command's
    // offset, so the order has to match the commands from GuardUntilRecovered to
    // GuardUntilOpening.
    constexpr std::array<AiState, 3> kStates{GuardUntilReactionState, GuardState, GuardUntilOpeningState};
    StartGuard(context, AiChooseGuard(context), kStates[ToIndex(end)]);
}

void AiDApproach(AiContext& context, int targetZone, bool vertical) {
    if (!CanTalisDash(context)) return AiReleaseAndEnd(context);
    context.cursor.work.targetZone = targetZone;
    context.cursor.work.vertical = vertical;
    context.cursor.state = ApproachState;
}

void AiDMove(AiContext& context, AiPadBit stick, bool forced) {
    AiController& ai = context.ai;
    // Close to the opponent a dash gains nothing, unless it is forced or a combo or an earlier
    // approach has set skipNearTest.
    const bool isPointless = AiZoneReached(context, AiZoneTest::NearArea) && !ai.commandFlags.skipNearTest && !forced;
    if (!CanTalisDash(context) || isPointless) return AiReleaseAndEnd(context);
    ai.request = AiRequest::Common(context.self.IsAirborne() ? CommonCommand::AirTalisDash : CommonCommand::TalisDash);
    ai.output.Set(stick);
    ai.output.Set(AiPadBit::D);
    context.cursor.work.forced = forced;
    context.cursor.state = BeginDMoveState;
    TimerBlockClear(ai.timers, AiTimer::Command);
}
