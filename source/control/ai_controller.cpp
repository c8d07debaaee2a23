/*
 * Runs the CPU opponent's frame: AiUpdate lets the reflexes go first, then moves the routine on,
 * starts a new situation when idle and runs the current command's state. The states fill the
 * output pad and the request, which AiApplyOutput turns into command results. A command that ends
 * just sets cursor.advance, and StepRoutine acts on it in a later AiUpdate. AiInit wipes the whole
 * controller, so AiSetup has to come after it, while AiReset keeps side, character and level.
 */
#include "control/ai_controller.h"

#include <utility>

#include "battle/battle.h"
#include "control/ai_queries.h"
#include "control/ai_reflexes.h"
#include "control/ai_routine.h"
#include "control/ai_states.h"
#include "fighter/fighter.h"
#include "status/game_status.h"

namespace {

constexpr int kDemoLevel = 23;
constexpr int kRoutinePeriod = 600;

void StepRoutine(AiController& ai) {
    // A timer that has run out ends the command and the routine with it. This is also the case in
    // the first step after AiReset, which clears the timer.
    if (!AiTimerRuns(ai, AiTimer::Routine)) ai.cursor.advance = ai.cursor.aborted = true;
    if (!ai.cursor.advance) return;
    TimerBlockSet(ai.timers, AiTimer::Routine, kRoutinePeriod);
    AiAdvanceRoutine(ai);
}

// A fighter that has just come out of a reaction does not sit out its idle delay.
bool IsReadyForSituation(AiController& ai, const CFighter& fighter) {
    const bool isRecovering = fighter.IsDoing(BasicAction::QuickRecovery, BasicAction::WallRecovery);
    // The exchange uses the flag up even during one of the two recoveries; the idle delay then
    // applies as usual.
    if (std::exchange(ai.requestFlags.reactionEnded, false) && !isRecovering) return true;
    return !ai.reactionFlags.inReaction && !AiTimerRuns(ai, AiTimer::Command);
}

}  // namespace

void AiInit(AiController& ai) {
    ai = {};
}

void AiSetup(AiController& ai, int side, int levelBonus, int chara) {
    ai.side = side;
    ai.chara = chara;
    ai.level = GetMatchSetup().demo ? kDemoLevel : CGameStatus::GetDifficulty() + levelBonus;
}

void AiSetSetupWord(AiController& ai, int opponentChara) {
    ai.opponentChara = opponentChara;
}

void AiReset(AiController& ai) {
    ai.reactionFlags = {};
    ai.requestFlags = {};
    AiCancel(ai);
    TimerBlockClear(ai.timers, AiTimer::Reaction);
    TimerBlockClear(ai.timers, AiTimer::Routine);
}

void AiCancel(AiController& ai) {
    ai.output.Clear();
    ai.request = {};
    AiResetCommand(ai);
}

void AiResetCommand(AiController& ai) {
    ai.phase = AiPhase::Idle;
    // The fresh cursor has no state and counts as dispatched, so AiRunCommandState does nothing
    // until a command is loaded.
    ai.cursor = {};
    ai.commandFlags = {};
    TimerBlockClear(ai.timers, AiTimer::Command);
}

void AiEndCommand(AiController& ai) {
    ai.cursor.advance = true;
    ai.output.KeepStickOnly();
    ai.request = {};
    ai.reactionFlags.keepThroughContact = false;
}

AiContext AiMakeContext(AiController& ai) {
    CFighter& self = GetFighter(ai.side);
    return {ai, ai.cursor, self, self.Opponent()};
}

void AiUpdate(AiController& ai) {
    AiContext context = AiMakeContext(ai);
    const CFighter& fighter = context.self;
    if (fighter.mode.TestAny(ModeFlag::KnockedOut, ModeFlag::InHitStop) || AiTimerRuns(ai, AiTimer::Reaction)) return;
    ai.lastReaction = AiRunReflexes(context);
    if (ai.lastReaction) return;

    StepRoutine(ai);
    if (ai.phase == AiPhase::Idle && IsReadyForSituation(ai, fighter)) AiStartSituation(ai);
    AiRunCommandState(context);

    if (!fighter.CurrentAction().IsReaction()) {
        ai.reactionFlags.dRecoveryTried = ai.reactionFlags.aRecoveryTried = ai.reactionFlags.guardCancelTried = false;
    }
}

void AiApplyOutput(AiController& ai, CommandState& commands) {
    if (IsRoundCall() || IsRoundFight()) {
        AiWriteVirtualPad(ai.output, ai.request, GetFighter(ai.side).body->IsFacingLeft(), ai.side, commands);
    } else {
        // Dropped rather than kept, so that nothing decided outside these two parts of the round
        // is entered later.
        ai.output.Clear();
        ai.request = {};
    }
}
