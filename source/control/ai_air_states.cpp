// The CPU's commands for jumping.
#include <array>

#include "control/ai_queries.h"
#include "control/ai_states.h"
#include "fighter/fighter.h"

namespace {

constexpr int kAirJumpFrames = 10;
// Upper limit for the strike itself, counted from the button and not from take-off.
constexpr int kJumpStrikeFrames = 120;

// Frames from take-off to the button, for A, B and C.
using ButtonDelays = std::array<int, 3>;

// Only B has a table by character when falling; the other delays are shared, apart from one
// exception each for rising B and falling A. The result is indexed by JumpAttackButton.
ButtonDelays JumpAttackDelays(CharaId chara, AiJumpTiming timing) {
    constexpr std::array<int, kCharaCount> kFallingB{18, 28, 18, 15, 18, 28, 5,  25, 24, 28, 1,  15, 28, 22, 28,
                                                     18, 28, 28, 28, 28, 28, 28, 25, 28, 28, 28, 28, 28, 28};
    switch (timing) {
        case AiJumpTiming::Rising: return {12, chara == Chara::kGrumbold ? 1 : 10, 8};
        case AiJumpTiming::Falling: return {chara == Chara::kVermil ? 38 : 32, kFallingB[chara], 25};
        case AiJumpTiming::AtOnce: break;
    }
    // AtOnce ends up here and gets a delay of 0 for all three buttons.
    return {};
}

// Waits for the take-off. True in the frame in which it turns out to be a jump; being launched ends the command.
bool HasJumped(AiContext& context) {
    if (!context.self.IsAirborne()) return false;
    // Being airborne is not enough, because a hit can also lift the fighter. The input flag tells
    // a jump of its own from a launch.
    const bool isJump = context.self.inputFlags.Test(InputFlag::AnyJump);
    isJump ? AiRelease(context) : AiEndCommand(context);
    return isJump;
}

// True, and the command ends, on landing or when an attack connects.
bool FollowFlight(AiContext& context) {
    const CFighter& self = context.self;
    if (self.IsAirborne() && self.CurrentAction().IsAttack()) AiRelease(context);
    const bool isOver = AiStopsAtContact(context) || self.IsDoing(BasicAction::Landing);
    if (isOver) AiEndCommand(context);
    return isOver;
}

// The second jump is available once per flight, so the command ends at once when it has been used.
// Otherwise the request is given at most kAirJumpFrames to show up as a jump.
void AiAirJump(AiContext& context, AiPadBit stick) {
    if (context.self.TestFlag(StateFlag::DoubleJumpUsed)) return AiEndCommand(context);
    AiRequestAndWait(context, CommonCommand::AirJump, InputFlag::AnyJump, kAirJumpFrames);
    context.ai.output.Set(stick);
}

void FlyState(AiContext& context) {
    // The result can be dropped because FollowFlight ends the command itself.
    FollowFlight(context);
}

void JumpRiseState(AiContext& context) {
    if (HasJumped(context)) context.cursor.state = FlyState;
}

void ClimbState(AiContext& context) {
    // Upward speed is positive and falls during the jump. An endVelocity of 0 ends the command at
    // the top, a positive one while still rising and a negative one on the way down.
    if (context.self.body->vy <= context.cursor.work.endVelocity) AiEndCommand(context);
}

void JumpUntilRiseState(AiContext& context) {
    if (HasJumped(context)) AiEnter(context, ClimbState);
}

// ---- Jumping off a wall ----

void CrossUpFallState(AiContext& context) {
    // Without endAtPeak the command lasts until the fighter is no longer airborne.
    const bool hasPeaked = context.cursor.work.endAtPeak && context.self.body->vy <= 0;
    if (!context.self.IsAirborne() || hasPeaked) AiEndCommand(context);
}

// Pushes away from the nearer wall until the fighter has kicked off it.
void CrossUpSteerState(AiContext& context) {
    if (!context.self.IsAirborne()) return AiEndCommand(context);
    AiRelease(context);
    if (context.self.TestFlag(StateFlag::WallJumpUsed)) {
        context.cursor.state = CrossUpFallState;
        return;
    }
    // The variant counts from CrossUpForwardHigh, so the low kinds are the odd ones:
    // CrossUpBackLow is 82 - 79 = 3 and steers down.
    const bool dives = context.cursor.work.variant % 2 != 0;
    if (context.self.body->x > kStageCentreX) {
        context.ai.output.Set(dives ? AiPadBit::DownLeft : AiPadBit::UpLeft);
    } else {
        context.ai.output.Set(dives ? AiPadBit::DownRight : AiPadBit::UpRight);
    }
}

void CrossUpRiseState(AiContext& context) {
    if (HasJumped(context)) AiEnter(context, CrossUpSteerState);
}

// ---- Jump attacks ----

int JumpAttackButton(const AiContext& context) {
    // The variant packs direction + 3 * timing + 9 * button, as AiJumpAttackCommand builds it.
    // Variant 14 is button 14 / 9 = 1 (B), timing 14 / 3 % 3 = 1 (AtOnce) and direction 14 % 3 = 2
    // (Back).
    return context.cursor.work.variant / (kAiJumpDirectionCount * kAiJumpTimingCount);
}

void JumpStrikeState(AiContext& context) {
    // FollowFlight comes first and has already ended the command when it returns true, so the
    // timer is only asked while the flight goes on.
    if (!FollowFlight(context) && !AiTimerRuns(context.ai, AiTimer::JumpAttack)) AiEndCommand(context);
}

// Landing before the delay is over ends the command without an attack. The JumpAttack timer serves
// twice: first for this delay, then as the limit of the strike.
void JumpDelayState(AiContext& context) {
    if (!context.self.IsAirborne()) return AiEndCommand(context);
    if (AiTimerRuns(context.ai, AiTimer::JumpAttack)) return;
    AiRelease(context);
    context.ai.request = AiRequest::Common(CommonCommand::A + JumpAttackButton(context));
    TimerBlockSet(context.ai.timers, AiTimer::JumpAttack, kJumpStrikeFrames);
    context.cursor.state = JumpStrikeState;
}

void JumpAttackRiseState(AiContext& context) {
    // Any way of leaving the ground counts here, unlike in HasJumped, which insists on a jump.
    if (!context.self.IsAirborne()) return;
    const auto timing =
        static_cast<AiJumpTiming>(context.cursor.work.variant / kAiJumpDirectionCount % kAiJumpTimingCount);
    // Variant 15 is an upward jump with a falling B, so its delay comes from the character's entry
    // in kFallingB.
    const int delay = JumpAttackDelays(context.ai.chara, timing)[JumpAttackButton(context)];
    TimerBlockSet(context.ai.timers, AiTimer::JumpAttack, delay);
    AiRelease(context);
    context.cursor.state = JumpDelayState;
}

void JumpAttackTakeOffState(AiContext& context) {
    if (AiHoldCheck(context)) return;
    AiRelease(context);
    context.ai.output.Set(AiJumpStick(context.cursor.work.variant % kAiJumpDirectionCount));
    context.cursor.state = JumpAttackRiseState;
}

}  // namespace

// The direction must be 0 to 2, in the order of AiJumpDirection.
AiPadBit AiJumpStick(int direction) {
    constexpr std::array kSticks{AiPadBit::Up, AiPadBit::UpForward, AiPadBit::UpBack};
    return kSticks[direction];
}

void AiJump(AiContext& context, AiPadBit stick) {
    if (AiIsBoss(context)) return;
    if (context.self.IsAirborne()) return AiAirJump(context, stick);
    context.ai.output.Set(stick);
    context.cursor.state = JumpRiseState;
}

void AiJumpUntil(AiContext& context, AiPadBit stick, float endVelocity, bool superJump) {
    if (AiIsBoss(context)) return;
    // In the air neither endVelocity nor superJump is used: the call becomes a plain air jump,
    // which is followed by its own wait and not by ClimbState.
    if (context.self.IsAirborne()) return AiAirJump(context, stick);
    if (superJump) context.ai.request = AiRequest::Common(CommonCommand::SuperJump);
    context.ai.output.Set(stick);
    context.cursor.work.endVelocity = endVelocity;
    context.cursor.state = JumpUntilRiseState;
}

void AiCrossUp(AiContext& context, int kind, bool endAtPeak) {
    // The kind is an offset from CrossUpForwardHigh. The back kinds start at 81 - 79 = 2, so 0 and
    // 1 jump forward.
    const bool jumpsBack = kind >= AiCommand::CrossUpBackHigh - AiCommand::CrossUpForwardHigh;
    context.cursor.work.variant = kind;
    context.cursor.work.endAtPeak = endAtPeak;
    context.ai.output.Set(jumpsBack ? AiPadBit::UpBack : AiPadBit::UpForward);
    context.cursor.state = CrossUpRiseState;
}

void AiJumpAttack(AiContext& context, int variant) {
    context.cursor.work.variant = variant;
    AiEnter(context, JumpAttackTakeOffState);
}

void AiWaitForLanding(AiContext& context) {
    // The function makes itself the state and so runs again until the fighter is down. This comes
    // before the test so that it cannot overwrite what AiEndCommand does when the fighter already
    // stands.
    context.cursor.state = AiWaitForLanding;
    if (!context.self.IsAirborne()) AiEndCommand(context);
}
