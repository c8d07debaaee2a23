// The meaning of every command byte: which state machine it starts, and who may not use it.
#include <algorithm>
#include <array>

#include "base/math.h"
#include "control/ai_queries.h"
#include "control/ai_routine.h"
#include "control/ai_states.h"
#include "control/ai_tables.h"
#include "control/ai_temperament.h"
#include "fighter/fighter.h"

namespace {

using enum AiCommand;

// Frames that AiRequestAndWait allows, counted from the request, for the awaited input flag to
// show; after that the command ends.
constexpr int kDashPatience = 10;
constexpr int kThrowPatience = 8;
constexpr int kFootingThrowPatience = 10;
constexpr int kPowerUpPatience = 8;

// Percent at level 0, and what each level takes off.
constexpr int kRefusalChance = 100;
// Level 0 refuses at 100 percent, level 4 at 60 and level 10 at 0. Higher levels go negative, such
// as -130 at level 23.
constexpr int kRefusalPerLevel = 10;
constexpr int kDropComboChance = 30;
// The chance to drop a combo is 30 percent at level 0, 15 at level 5 and 0 from level 10 on.
constexpr int kDropComboPerLevel = 3;

constexpr std::array kBackThrowers{Chara::kVermil,    Chara::kGlacienne, Chara::kMothlin, Chara::kGrumbold,
                                   Chara::kVesperine, Chara::kKestrex,   Chara::kCharrow, Chara::kAurelis};
constexpr std::array kUninterruptibleActionIds{64, 65};

// The vertical speed at which a jump hands over: at take-off, rising, at the top, falling.
constexpr std::array kJumpEndVelocities{999.0F, 14.0F, 0.0F, -12.0F};

// In numpad order from 1 to 9, indexed by the distance from TalisDownBack: 0 is DownBack, 4 is
// Neutral, 5 is Forward. The commands up to TalisUpForward have to keep this order.
constexpr std::array kNumpadSticks{AiPadBit::DownBack, AiPadBit::Down,    AiPadBit::DownForward,
                                   AiPadBit::Back,     AiPadBit::Neutral, AiPadBit::Forward,
                                   AiPadBit::UpBack,   AiPadBit::Up,      AiPadBit::UpForward};

// Jump attacks from this number up to LastJumpAttack get their own row in kFamilies, because they
// are not started while overheated.
constexpr AiCommand kFirstHeavyJumpAttack =
    AiJumpAttackCommand(AiJumpDirection::Up, AiJumpTiming::Rising, AiAttackButton::C);

// Starts the command that comes `n` places after the first of its family.
using StartCommand = void (*)(AiContext&, int n);

// What an overheated fighter does with the command: start it as usual, give up the whole routine,
// or skip just this command and go on with the routine.
enum class Overheated : std::uint8_t { Allowed, Aborts, Ends };

// A run of command bytes, both ends included, that share one start function and the same
// restrictions. The start function gets the distance from `first`, so the order of the commands
// within a run carries meaning.
struct Family {
    AiCommand first;
    AiCommand last;
    StartCommand start;
    bool notForBoss = false;
    Overheated overheated = Overheated::Allowed;
    bool refusable = false;
};

// Ending the command lets the routine go on to its next one, so a condition that holds costs
// nothing but the step itself. A condition that fails drops the rest of the routine.
void GoOnIf(AiContext& context, bool condition) {
    condition ? AiEndCommand(context) : AiAbortRoutine(context);
}

void ContinueCombo(AiContext& context, bool connected) {
    // The drop is rolled only after a hit has connected, so a miss ends the routine at any level.
    const bool goesOn = connected && !AiChance(kDropComboChance - kDropComboPerLevel * context.ai.level);
    // After a hit the opponent is likely to be close, and without this flag a following talis dash
    // would call itself off in its near test.
    if (goesOn) context.ai.commandFlags.skipNearTest = true;
    GoOnIf(context, goesOn);
}

bool IsOpponentOpen(const AiContext& context) {
    const ModeFlags& mode = context.opponent.mode;
    return mode.Test(ModeFlag::AttackStance) &&
           !mode.TestAny(ModeFlag::Airborne, ModeFlag::AirborneChanged, ModeFlag::SpecialStance) &&
           std::ranges::count(kUninterruptibleActionIds, context.self.GetActionId()) == 0;
}

void StartDashForward(AiContext& context, int /*n*/) {
    // Request and awaited flag have to belong together: the command waits for this flag to appear
    // and then lasts until it is gone.
    if (context.self.IsAirborne()) {
        AiRequestAndWait(context, CommonCommand::AirDashRight, InputFlag::AirDashForward, kDashPatience);
    } else {
        AiRequestAndWait(context, CommonCommand::DashRight, InputFlag::Run, kDashPatience);
    }
}

void StartDashBack(AiContext& context, int /*n*/) {
    if (context.self.IsAirborne()) {
        AiRequestAndWait(context, CommonCommand::AirDashLeft, InputFlag::AirDashBack, kDashPatience);
    } else {
        AiRequestAndWait(context, CommonCommand::DashLeft, InputFlag::BackStep, kDashPatience);
    }
}

void StartGuardOnce(AiContext& context, int n) {
    // Only the first command of the family adds Down. If guarding turns out to be impossible,
    // AiEndCommand leaves the stick alone, so Down is still held for that frame.
    if (n == 0) context.ai.output.Set(AiPadBit::Down);
    AiGuardOnce(context, context.self.IsAirborne() ? AiPadBit::AirGuard : AiPadBit::CrouchGuard);
}

void StartForcedGuard(AiContext& context, int n) {
    // Relies on the guard bits following StandGuard in the same order as the commands from
    // ForceStandGuard to ForceAirGuard.
    const AiPadBit guard = AiPadBit::StandGuard + n;
    if (guard == AiPadBit::CrouchGuard) context.ai.output.Set(AiPadBit::Down);
    AiGuardOnce(context, guard);
}

int ApproachTarget(int n) {
    // The last command of the run means the reach instead of a zone; for the others the offset is
    // the zone number. The rush family uses this function too, so both runs need the same layout.
    return n == TalisChaseReach - TalisChaseZone0 ? kAiReachTarget : n;
}

template <bool SuperJump>
void StartJumpUntil(AiContext& context, int n) {
    // The remainder picks the direction and the quotient the end velocity. With n =
    // kAiJumpDirectionCount + 1 that is the second direction and 14.0. A family may span at most
    // four times the direction count, or the velocity index leaves the array.
    AiJumpUntil(context, AiJumpStick(n % kAiJumpDirectionCount), kJumpEndVelocities[n / kAiJumpDirectionCount],
                SuperJump);
}

void StartLandThenJump(AiContext& context, int /*n*/) {
    // In the air this does nothing, and the cursor's state stays AiDispatchCommand. The command is
    // therefore dispatched anew each frame until the fighter has landed, and then it jumps.
    if (!context.self.IsAirborne()) AiJump(context, AiPadBit::Up);
}

void StartButtonMove(AiContext& context, int /*n*/) {
    AiButtonMove(context, context.cursor.command);
}

void StartJumpAttack(AiContext& context, int /*n*/) {
    // Counts from FirstJumpAttack instead of using `n`, because the heavy jump attacks come
    // through a family that starts at a later command.
    AiJumpAttack(context, context.cursor.command - FirstJumpAttack);
}

void StartThrow(AiContext& context, int /*n*/) {
    const bool backwards = context.cursor.command == ThrowBack;
    AiThrow(context, backwards ? CommonCommand::ThrowBack : CommonCommand::ThrowForward, kThrowPatience);
}

void StartThrowByFooting(AiContext& context, int /*n*/) {
    const bool backwards = std::ranges::count(kBackThrowers, context.ai.chara) != 0;
    AiThrow(context, backwards ? CommonCommand::ThrowBack : CommonCommand::ThrowForward, kFootingThrowPatience);
}

const AiRandomMoves& RandomMoves(const AiContext& context) {
    return GetAiCharaData(context.ai.side).tables.randomMoves;
}

void StartSpecialByArea(AiContext& context, const AiRowsByArea& rows) {
    const int area = context.self.situation.area;
    // kAiNoArea is one past the last row, so it must not be used as an index. The command ends and
    // the routine goes on.
    area == kAiNoArea ? AiEndCommand(context) : AiRandomSpecial(context, rows[area]);
}

void StartRangedSpecial(AiContext& context, int /*n*/) {
    const auto& rows = RandomMoves(context).ranged;
    // With four rows this is 9 + 1 - 4 = 6. Areas 0 to 6 fall to row 0 through the max below, area
    // 7 takes row 1, area 8 row 2 and no area, which is 9, row 3.
    const int areasInFirstRow = kAiNoArea + 1 - static_cast<int>(rows.size());
    AiRandomSpecial(context, rows[std::max(context.self.situation.area - areasInFirstRow, 0)]);
}

void StartGrab(AiContext& context, int /*n*/) {
    // When the opponent can't be seized, the grab is skipped without giving up the routine.
    AiCanSeize(context) ? AiRandomSpecial(context, RandomMoves(context).grab) : AiEndCommand(context);
}

// Doing nothing here means being dispatched again in the next frame.
void Stay(AiContext& /*context*/, int /*n*/) {}

// Guards are the refusable commands: at low levels AiDispatchCommand mostly skips them.
constexpr Family Guard(AiCommand first, AiCommand last, StartCommand start) {
    return {.first = first, .last = last, .start = start, .refusable = true};
}

constexpr Family NotForBoss(AiCommand first, AiCommand last, StartCommand start,
                            Overheated overheated = Overheated::Allowed) {
    return {.first = first, .last = last, .start = start, .notForBoss = true, .overheated = overheated};
}

// The first family that holds a byte is its own, so exceptions come before the rule.
// clang-format off
constexpr auto kFamilies = std::to_array<Family>({
    NotForBoss(Crouch, Crouch, [](AiContext& c, int) { AiHoldStick(c, AiPadBit::Down, c.cursor.parameter); }),
    {Stand, StandEvenIfBusy, [](AiContext& c, int) { AiHoldStick(c, AiPadBit::Neutral, c.cursor.parameter); }},
    {Idle, Idle, Stay},
    {FirstLongIdle, LastLongIdle, Stay},
    {DashForward, DashForward, StartDashForward},
    {DashBackAlt, DashBack, StartDashBack},

    Guard(GuardOnceDown, GuardOnceAlt, StartGuardOnce),
    Guard(GuardUntilRecovered, GuardUntilOpening, [](AiContext& c, int n) { AiAutoGuard(c, static_cast<AiGuardEnd>(n)); }),
    {ForceStandGuard, ForceAirGuard, StartForcedGuard},

    {WaitZone0, WaitZone2, [](AiContext& c, int n) { AiWaitZone(c, AiPadBit::Neutral, n); }},
    NotForBoss(CrouchWaitZone0, CrouchWaitZone2, [](AiContext& c, int n) { AiWaitZone(c, AiPadBit::Down, n); }),
    {WalkZone0, WalkZone2, [](AiContext& c, int n) { AiWalkForward(c, n, false); }},
    {WalkDeepZone0, WalkDeepZone2, [](AiContext& c, int n) { AiWalkForward(c, n, true); }},
    {WalkIntoReach, WalkIntoReach, [](AiContext& c, int) { AiWalkForward(c, kAiReachTarget, false); }},
    {RetreatZone1, RetreatZone3, [](AiContext& c, int n) { AiWalkBack(c, n + 1, false); }},
    {RetreatDeepZone1, RetreatDeepZone3, [](AiContext& c, int n) { AiWalkBack(c, n + 1, true); }},
    {KeepDistance, KeepDistance, [](AiContext& c, int) { AiKeepDistance(c); }},

    NotForBoss(TalisChaseZone0, TalisChaseReach,
               [](AiContext& c, int n) { AiDApproach(c, ApproachTarget(n), c.opponent.IsAirborne()); }, Overheated::Aborts),
    NotForBoss(TalisRushZone0, TalisRushReach,
               [](AiContext& c, int n) { AiDApproach(c, ApproachTarget(n), false); }, Overheated::Aborts),
    NotForBoss(TalisDownBack, TalisUpForward,
               [](AiContext& c, int n) { AiDMove(c, kNumpadSticks[n], true); }, Overheated::Aborts),

    {JumpUp, JumpBack, [](AiContext& c, int n) { AiJump(c, AiJumpStick(n)); }},
    {LandThenJump, LandThenJump, StartLandThenJump},
    {TakeOffUp, FallBack, StartJumpUntil<false>},
    {SuperTakeOffUp, SuperFallBack, StartJumpUntil<true>},
    {CrossUpForwardHigh, CrossUpBackLow, [](AiContext& c, int n) { AiCrossUp(c, n, false); }},
    {CrossUpForwardToPeak, CrossUpBackToPeak, [](AiContext& c, int n) { AiCrossUp(c, 2 * n, true); }},
    {WaitForLanding, WaitForLanding, [](AiContext& c, int) { AiWaitForLanding(c); }},

    NotForBoss(CrouchA, SecondLeverA, StartButtonMove),
    NotForBoss(CrouchB, SecondLeverB, StartButtonMove),
    NotForBoss(C, SecondLeverC, StartButtonMove, Overheated::Aborts),
    NotForBoss(AirLever1, AirLeverC3, StartButtonMove),
    {A, LeverB, StartButtonMove},
    NotForBoss(kFirstHeavyJumpAttack, LastJumpAttack, StartJumpAttack, Overheated::Ends),
    NotForBoss(FirstJumpAttack, LastJumpAttack, StartJumpAttack),
    {Throw, ThrowAlt2, StartThrow},
    {ThrowByFooting, ThrowByFooting, StartThrowByFooting},
    {FirstSpecial, LastSpecial, AiPerformCharaCommand},
    {PowerUp, PowerUp,
     [](AiContext& c, int) { AiRequestAndWait(c, CommonCommand::PowerUp, InputFlag::PowerUp, kPowerUpPatience); }},

    {RandomLight, RandomLight, [](AiContext& c, int) { AiRandomButtonMove(c, RandomMoves(c).light); }},
    {RandomMedium, RandomMedium, [](AiContext& c, int) { AiRandomButtonMove(c, RandomMoves(c).medium); }},
    NotForBoss(RandomHeavy, RandomHeavy,
               [](AiContext& c, int) { AiRandomButtonMove(c, RandomMoves(c).heavy); }, Overheated::Aborts),
    {RandomSpecial, RandomSpecial, [](AiContext& c, int) { StartSpecialByArea(c, RandomMoves(c).special); }},
    {RandomSuper, RandomSuper, [](AiContext& c, int) { StartSpecialByArea(c, RandomMoves(c).super); }},
    {RandomRangedSpecial, RandomRangedSpecial, StartRangedSpecial},
    {RandomGrab, RandomGrab, StartGrab},
    {RandomUtility, RandomUtility, [](AiContext& c, int) { AiRandomSpecial(c, RandomMoves(c).utility); }},

    {IfHardDifficulty, IfHardDifficulty, [](AiContext& c, int) { GoOnIf(c, AiIsHardDifficulty()); }},
    {IfOpponentOpen, IfOpponentOpen, [](AiContext& c, int) { GoOnIf(c, IsOpponentOpen(c)); }},
    {IfNear, IfNear, [](AiContext& c, int) { GoOnIf(c, c.self.situation.rangeZone <= 1); }},
    {IfOpponentHit, IfOpponentHit, [](AiContext& c, int) { GoOnIf(c, c.opponent.IsInReaction()); }},
    {IfContact, IfContact, [](AiContext& c, int) { ContinueCombo(c, c.self.body->HasHitContact()); }},
    {IfLanded, IfLanded, [](AiContext& c, int) { ContinueCombo(c, c.self.body->flags.Test(TcbFlag::AttackLanded)); }},
    {IfNotGuarded, IfNotGuarded, [](AiContext& c, int) { GoOnIf(c, !c.self.body->flags.Test(TcbFlag::AttackGuarded)); }},
    {IfNotLanded, IfNotLanded, [](AiContext& c, int) { GoOnIf(c, !c.self.body->flags.Test(TcbFlag::AttackLanded)); }},
});
// clang-format on

const Family* FindFamily(AiCommand command) {
    const auto holds = [command](const Family& family) { return IsBetween(command, family.first, family.last); };
    const auto found = std::ranges::find_if(kFamilies, holds);
    // Null stands for a byte that no family holds; the dispatcher ends such a command at once.
    return found == kFamilies.end() ? nullptr : &*found;
}

void ReadContactMarker(AiController& ai) {
    // The marker stands behind the command it applies to, so it has to be looked up when that
    // command starts. AiEndCommand clears the flag again, which limits the marker to one command.
    const AiCommand next = AiPeekByte(ai, 1);
    if (next == KeepThroughContact) ai.reactionFlags.keepThroughContact = true;
    if (next == StopAtContact) ai.reactionFlags.keepThroughContact = false;
}

}  // namespace

// Lets go of the stick as well, unlike AiEndCommand, which keeps it for the frame.
void AiRelease(AiContext& context) {
    context.ai.output.Clear();
    context.ai.request = {};
}

void AiEndCommand(AiContext& context) {
    AiEndCommand(context.ai);
}

void AiReleaseAndEnd(AiContext& context) {
    AiRelease(context);
    AiEndCommand(context);
}

void AiAbortRoutine(AiContext& context) {
    // AiEndCommand sets only `advance`; together with this flag the next StepRoutine ends the
    // routine instead of taking its next command.
    context.cursor.aborted = true;
    AiEndCommand(context);
}

// Runs the new state in this same frame, whereas a plain assignment to cursor.state waits for the
// next one. The state is stored before the call so that it can name its own successor without
// being overwritten.
void AiEnter(AiContext& context, AiState state) {
    context.cursor.state = state;
    state(context);
}

void AiRunCommandState(AiContext& context) {
    AiRoutineCursor& cursor = context.cursor;
    if (!cursor.dispatched) {
        // Keeps a delay or duration left over from the previous command from counting for the new
        // one.
        TimerBlockClear(context.ai.timers, AiTimer::Command);
        cursor.state = AiDispatchCommand;
        cursor.dispatched = true;
    }
    if (cursor.state != nullptr) cursor.state(context);
}

// Checks in a fixed order whether the command may start, then hands over to its family. The start
// function normally installs a state of its own; if it neither does so nor ends the command, this
// function runs again in the next frame.
void AiDispatchCommand(AiContext& context) {
    // Here the stick that AiEndCommand left in place for the previous command's last frame is let
    // go.
    AiRelease(context);
    // Rolled for every dispatch, although only refusable families look at the result. Moving it
    // behind the family lookup would change how often AiChance is called.
    const bool refuses = AiChance(kRefusalChance - kRefusalPerLevel * context.ai.level);
    ReadContactMarker(context.ai);

    const AiCommand command = context.cursor.command;
    const Family* family = FindFamily(command);
    // An unknown or refused command is merely skipped; the routine goes on with the next one.
    if (family == nullptr || (family->refusable && refuses)) return AiEndCommand(context);
    // Comes before the boss test, so an overheated boss gives up the routine at a talis dash,
    // while one that is not overheated just skips the dash.
    if (family->overheated != Overheated::Allowed && context.self.IsOverheated()) {
        // True for Ends, which skips the command, and false for Aborts, which drops the routine.
        return GoOnIf(context, family->overheated == Overheated::Ends);
    }
    if (family->notForBoss && AiIsBoss(context)) return AiEndCommand(context);
    family->start(context, command - family->first);
}
