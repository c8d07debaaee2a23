/*
 * Steps the CPU through its routines, which are fixed-length rows of command bytes.
 * AiStartSituation picks a routine to suit the opponent's action and range, AiLoadRoutine puts the
 * cursor on its first byte, and AiAdvanceRoutine then fetches the next command, follows a jump or
 * goes idle at the end. A command's parameter is consumed as soon as the command is set, so the
 * cursor rests on the last byte used. A routine without an End runs on into the next one.
 */
#include "control/ai_routine.h"

#include <array>
#include <optional>

#include "base/math.h"
#include "base/random.h"
#include "battle/battle.h"
#include "control/ai_queries.h"
#include "control/ai_tables.h"
#include "control/ai_temperament.h"
#include "fighter/fighter.h"
#include "status/game_status.h"

namespace {

using enum AiCommand;

constexpr int kRandomRoutineCount = 8;
constexpr std::array kRandomAirRoutines{113, 115, 116, 117};
constexpr int kRandomOwnRoutineCount = 4;
constexpr int kLastCommonRoutine = kAiCommonRoutineCount - 1;
// The character's routines are numbered straight after the common ones.
constexpr int kLastOwnRoutine = kLastCommonRoutine + kAiCharaRoutineCount;
constexpr int kThreeStocks = 3;
constexpr int kLevelWithoutHesitation = 10;
constexpr int kDemoStage = 8;
constexpr int kDemoDifficulty = 7;

// These two close their blocks, so running past them yields End instead of reading on into a
// foreign or absent row.
bool IsLastRoutine(int routine) {
    return routine == kLastCommonRoutine || routine == kLastOwnRoutine;
}

// Read where it stands: a jump in a routine's first byte is not followed, but its target is still its parameter.
bool TakesParameter(AiCommand command) {
    return IsBetween(command, Stand, Goto);
}

// Moves the cursor one byte on, into the next routine if need be.
AiCommand StepCursor(AiController& ai) {
    AiRoutineCursor& cursor = ai.cursor;
    if (cursor.position + 1 < kAiRoutineLength) return cursor.bytes[++cursor.position];
    // The cursor stays on the last byte, so another step gives End again.
    if (IsLastRoutine(cursor.routine)) return End;
    cursor.bytes = AiGetRoutine(++cursor.routine, ai.side);
    cursor.position = 0;
    return cursor.bytes[0];
}

void SetCommand(AiController& ai, AiCommand command) {
    AiRoutineCursor& cursor = ai.cursor;
    cursor.command = command;
    cursor.dispatched = false;
    // Stepping here leaves the cursor on the parameter, and the next step finds the following
    // command. The parameter may be the first byte of the next routine.
    cursor.parameter = TakesParameter(command) ? ToIndex(StepCursor(ai)) : AiRoutineCursor::kNoParameter;
}

// The routine that a selector byte jumps to; nothing for any other byte.
std::optional<int> SelectRoutine(const AiController& ai, AiCommand selector) {
    const CFighter& fighter = GetFighter(ai.side);
    // The byte after the selector is the target for yes, the one after that for no. Peeking works
    // because the cursor still stands on the selector.
    const auto branch = [&ai](bool yes) { return ToIndex(AiPeekByte(ai, yes ? 1 : 2)); };
    switch (selector) {
        case Goto: return ToIndex(AiPeekByte(ai, 1));
        case GotoRandomCommon:
            if (fighter.IsAirborne()) return kRandomAirRoutines[RandBelow(kRandomAirRoutines.size())];
            return kAiFirstRandomRoutine + RandBelow(kRandomRoutineCount);
        case GotoRandomOwn: return kAiFirstCharaRoutine + RandBelow(kRandomOwnRoutineCount);
        case BranchHardDifficulty: return branch(AiIsHardDifficulty());
        case BranchFullStock: return branch(fighter.HasGauge(kStockGaugeFull));
        case BranchThirdStock: return branch(fighter.HasGauge(kThirdOfStock));
        default: return std::nullopt;
    }
}

AiCommand NextByte(AiController& ai) {
    // An aborted routine ends here without reading another byte.
    if (ai.cursor.aborted) return End;
    AiCommand byte = StepCursor(ai);
    while (byte == KeepThroughContact) {
        byte = StepCursor(ai);
    }
    // With three stocks the byte is returned as it is and becomes the command; with fewer the
    // routine ends.
    return byte == IfThreeStocks && !GetFighter(ai.side).HasGaugeStocks(kThreeStocks) ? End : byte;
}

void BeginIdle(AiController& ai) {
    ai.requestFlags = {};
    AiResetCommand(ai);
    ai.request = {};
    // The idle delay runs on the Command timer, which is why the caller returns at once instead of
    // clearing that timer.
    TimerBlockSet(ai.timers, AiTimer::Command, ai.idleDelay);
    ai.idle = true;
}

// A weak CPU is slow to follow one attack with the next.
void Hesitate(AiController& ai) {
    // After a jump this is already the first command of the new routine.
    const AiCommand command = ai.cursor.command;
    const bool isAttack = IsBetween(command, A, AirLever3) || IsBetween(command, FirstSpecial, LastSpecial) ||
                          IsBetween(command, RandomLight, RandomUtility);
    // The upper bound shrinks with the level: 6 at level 4, and 0 at level 10.
    if (isAttack) TimerBlockSet(ai.timers, AiTimer::Reaction, RandRange(0, kLevelWithoutHesitation - ai.level));
}

}  // namespace

AiCommand AiPeekByte(const AiController& ai, int ahead) {
    const AiRoutineCursor& cursor = ai.cursor;
    const int position = cursor.position + ahead;
    if (position < kAiRoutineLength) return cursor.bytes[position];
    // Reaches one routine ahead at most: from the last byte, ahead = 2 gives byte 1 of the next
    // routine.
    return IsLastRoutine(cursor.routine) ? End : AiGetRoutine(cursor.routine + 1, ai.side)[position - kAiRoutineLength];
}

void AiLoadRoutine(AiController& ai, int routine) {
    // Resets the whole cursor, including an abort left over from the previous routine.
    ai.cursor = {};
    ai.cursor.routine = routine;
    ai.cursor.bytes = AiGetRoutine(routine, ai.side);
    SetCommand(ai, ai.cursor.bytes[0]);
}

void AiAdvanceRoutine(AiController& ai) {
    ai.cursor.advance = false;
    const AiCommand byte = NextByte(ai);
    // An End met while already idle does not restart the delay; it becomes the current command and
    // idle stays set.
    if (byte == End && !ai.idle) {
        BeginIdle(ai);
        return;
    }
    if (const auto routine = SelectRoutine(ai, byte)) {
        AiLoadRoutine(ai, *routine);
    } else {
        SetCommand(ai, byte);
    }
    if (byte != End) ai.idle = false;
    Hesitate(ai);
    // Keeps time left over from the previous command from counting towards the new one.
    TimerBlockClear(ai.timers, AiTimer::Command);
}

void AiStartSituation(AiController& ai) {
    ai.phase = AiPhase::Running;
    ai.idle = false;
    TimerBlockClear(ai.timers, AiTimer::Command);

    // A demo match ignores the real stage and difficulty and plays with fixed ones.
    ai.temperament = GetMatchSetup().demo ? AiPickTemperament(kDemoStage, kDemoDifficulty)
                                          : AiPickTemperament(CGameStatus::GetStage(), CGameStatus::GetDifficulty());
    // The order matters: the class depends on the temperament, and both the entry and the idle
    // delay depend on the class.
    ai.choiceClass = AiPickClass(ai.temperament, GetRoundTimeCount());
    ai.situationPick = AiPickSituationEntry(ai.choiceClass);
    ai.idleDelay = AiPickIdleDelay(ai.choiceClass);

    const OpponentSituation& situation = GetFighter(ai.side).situation;
    const AiSituationTable& table = GetAiCharaData(ai.side).tables.situations;
    // The opponent's action class selects the table, the range zone its row and the pick the
    // routine. Unlike an advance, this start adds no hesitation.
    AiLoadRoutine(ai, table[situation.opponentActionClass][situation.rangeZone][ai.situationPick]);
}
