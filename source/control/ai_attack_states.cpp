// The CPU's commands for normals, specials and throws.
#include <algorithm>
#include <array>
#include <optional>

#include "battle/battle.h"
#include "control/ai_queries.h"
#include "control/ai_states.h"
#include "control/ai_temperament.h"
#include "fighter/fighter.h"

namespace {

using Common = CommonCommand;
using Pad = AiPadBit;

// Frames a button move may take to show up as an attack before the command is given up; specials
// have their own limit below.
constexpr int kButtonPatience = 8;
constexpr int kSpecialPatience = 4;

// One ground normal: the command to request and the pad input that goes with it. An empty stick
// means the button alone.
struct GroundButtonMove {
    CommonCommand command;
    AiPadBit button;
    std::optional<AiPadBit> stick;
};

// From AiCommand::A to SecondLeverC.
constexpr auto kGroundButtonMoves = std::to_array<GroundButtonMove>({
    {Common::A, Pad::A, {}},
    {Common::LeverA, Pad::A, Pad::Forward},
    {Common::CrouchA, Pad::A, Pad::Down},
    {Common::SecondLeverA, Pad::A, Pad::DownForward},
    {Common::B, Pad::B, {}},
    {Common::LeverB, Pad::B, Pad::Forward},
    {Common::CrouchB, Pad::B, Pad::Down},
    {Common::SecondLeverB, Pad::B, Pad::DownForward},
    {Common::C, Pad::C, {}},
    {Common::LeverC, Pad::C, Pad::Forward},
    {Common::CrouchC, Pad::C, Pad::Down},
    {Common::SecondLeverC, Pad::C, Pad::DownForward},
});

bool IsInDashWindow(const CFighter& fighter) {
    return fighter.TestFlag(StateFlag::DashWindow) && !fighter.TestFlag(StateFlag::NoTalisAction);
}

void FollowAttackState(AiContext& context) {
    const CFighter& self = context.self;
    // Follows an attack that has already been recognised as the new one. The end of the attack, an
    // open dash window or a contact that counts as a stop each finish the command.
    if (!self.CurrentAction().IsAttack() || IsInDashWindow(self) || AiStopsAtContact(context)) AiEndCommand(context);
}

// Contact here is still the previous attack's: the request stays on until the new one cancels it.
void FollowPressState(AiContext& context) {
    const CFighter& self = context.self;
    if (IsInDashWindow(self)) {
        AiEndCommand(context);
    } else if (!self.CurrentAction().IsAttack()) {
        // No attack is running yet, so the command waits until its patience is used up.
        if (!AiTimerRuns(context.ai, AiTimer::Command)) AiEndCommand(context);
    } else if (!self.body->HasHitContact()) {
        // An attack without contact is taken as the new move. The button and the request are
        // dropped so that they do not ask for it again, while the stick stays as it was.
        context.ai.output.KeepStickOnly();
        context.ai.request = {};
        TimerBlockClear(context.ai.timers, AiTimer::Command);
        context.cursor.state = FollowAttackState;
    }
}

void PressState(AiContext& context) {
    if (!context.self.TestFlag(StateFlag::NoAttack)) return;
    // The patience counts from here and not from AiButtonMove, and it must be set before
    // FollowPressState, which reads the timer.
    TimerBlockSet(context.ai.timers, AiTimer::Command, kButtonPatience);
    AiEnter(context, FollowPressState);
}

bool IsPerforming(const AiContext& context) {
    // The variant holds the final command row, with the offset for level or power-up already added
    // by AiPerformCharaCommand.
    return context.self.request.IsCurrentSpecial(context.cursor.work.variant);
}

void PerformSpecialState(AiContext& context) {
    if (!IsPerforming(context) || AiStopsAtContact(context)) AiEndCommand(context);
}

void StartSpecialState(AiContext& context) {
    if (IsPerforming(context)) {
        AiRelease(context);
        context.cursor.state = PerformSpecialState;
    } else if (!AiTimerRuns(context.ai, AiTimer::Command)) {
        // The special has not started within its patience, for instance because the fighter was
        // busy, so the routine moves on.
        AiEndCommand(context);
    }
}

// A levelled move has a command row for each power level, and a super a second one for the power-up.
int CommandRowOffset(const AiContext& context, int command) {
    // Rows of one move lie next to each other. At power level 3 a levelled command 10 is performed
    // from row 10 + 2 = 12; a super at 10 uses row 11 when powered up and row 10 otherwise. A boss
    // stays on the row it was given.
    if (AiIsBoss(context)) return 0;
    const CFighter& self = context.self;
    const CommandRecord& record = self.commands.chara[command].record;
    if (record.HasAnyFlag(CommandFlag::kClassLevelled)) return self.GetPowerLevel() - 1;
    return record.HasAnyFlag(CommandFlag::kClassSuper) && self.IsPoweredUp() ? 1 : 0;
}

const AiRandomMove& ForFooting(const AiContext& context, const AiRandomRow& row) {
    return context.self.IsAirborne() ? row.air : row.ground;
}

std::optional<AiCommand> DrawCommand(const AiRandomMove& move) {
    // With all weights at 0 there is nothing to draw, so the callers get no command and end
    // instead.
    if (std::ranges::max(move.weights) == 0) return std::nullopt;
    return move.commands[AiWeightedChoice(move.weights)];
}

}  // namespace

void AiButtonMove(AiContext& context, AiCommand button) {
    if (IsRoundCall()) return AiReleaseAndEnd(context);
    AiController& ai = context.ai;
    // Commands from AirLever1 on are sent as a request alone, without pad input. They must be
    // caught before the table below, which has rows for the ground moves only.
    if (button >= AiCommand::AirLever1) {
        ai.request = AiRequest::Common(Common::AirLever1 + (button - AiCommand::AirLever1));
    } else {
        // The row is the distance from AiCommand::A, so CrouchB gives 102 - 96 = 6. The table must
        // keep the order of the enum.
        const GroundButtonMove& move = kGroundButtonMoves[button - AiCommand::A];
        ai.request = AiRequest::Common(move.command);
        ai.output.Set(move.button);
        if (move.stick) ai.output.Set(*move.stick);
    }
    context.cursor.state = PressState;
}

void AiRandomButtonMove(AiContext& context, const AiRowsByArea& rows) {
    // By id alone, whatever the category: actions numbered like the dash's three stages hold the move back too.
    if (context.self.CurrentAction().IdIsBetween(BasicAction::DashPrepare, BasicAction::TalisDash)) return;
    constexpr int kFarStandingArea = kAiAreaCount - kAiAreaHeightCount;
    // kAiNoArea is no row of the table, so it is replaced by the first area of the last group
    // before the lookup.
    const int area = context.self.situation.area;
    const AiRandomMove& move = ForFooting(context, rows[area == kAiNoArea ? kFarStandingArea : area]);
    // The chance is rolled before a move is drawn. A failed roll and an empty row both end the
    // command without an attack.
    const auto button = AiChance(move.chance) ? DrawCommand(move) : std::nullopt;
    button ? AiButtonMove(context, *button) : AiEndCommand(context);
}

void AiRandomSpecial(AiContext& context, const AiRandomRow& row) {
    const AiRandomMove& move = ForFooting(context, row);
    // Unlike for the button moves, the chance is not rolled here: any value other than 0 lets the
    // draw go ahead.
    const auto special = move.chance != 0 ? DrawCommand(move) : std::nullopt;
    special ? AiPerformCharaCommand(context, *special - AiCommand::FirstSpecial) : AiEndCommand(context);
}

void AiPerformCharaCommand(AiContext& context, int command) {
    if (GetMatchSetup().demo) return AiEndCommand(context);
    // The offset is worked out once, when the command starts. The same row goes into the request
    // and into the variant that IsPerforming compares later, so a change of power level in between
    // does not confuse the check.
    context.cursor.work.variant = command + CommandRowOffset(context, command);
    context.ai.request = AiRequest::Special(context.cursor.work.variant);
    TimerBlockSet(context.ai.timers, AiTimer::Command, kSpecialPatience);
    context.cursor.state = StartSpecialState;
}

// Both fighters must be on the ground or both in the air, and the opponent must not be in a
// reaction.
bool AiCanSeize(const AiContext& context) {
    return !AiIsBoss(context) && !context.opponent.CurrentAction().IsReaction() &&
           context.self.IsAirborne() == context.opponent.IsAirborne();
}

void AiThrow(AiContext& context, CommonCommand onGround, int frames) {
    if (!AiCanSeize(context)) {
        AiEndCommand(context);
    } else if (context.self.IsAirborne()) {
        // The ground command is ignored in the air, where the forward air throw is the only one
        // requested. Each branch waits for its own input flag as the sign that the throw came out.
        AiRequestAndWait(context, Common::AirThrowForward, InputFlag::DirectedAirThrow, frames);
    } else {
        AiRequestAndWait(context, onGround, InputFlag::DirectedThrow, frames);
    }
}
