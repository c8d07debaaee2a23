// What the steps of move selection share: the best candidate so far, and a few small rules.
#pragma once

#include <optional>

#include "fighter/fighter.h"

struct MoveChoice {
    std::optional<Action> action;
    CommandMatch* match = nullptr;  // the input that asked for it
};

enum class SelectMode : bool {
    Scan,    // keep the best of all commands and leave its input to the caller
    Direct,  // take the first command that qualifies and spend its input
};

// Commands that come before the tables.
enum class FixedCommand : bool { PowerUp, Throw };

// Recognised this frame, and ahead of the choice so far.
bool Outranks(const CFighter& fighter, const CommandEntry& command, const MoveChoice& choice);

// A fighter in free flight may turn to the opponent; in any other jump it may not.
inline void TurnForNewMove(CFighter& fighter) {
    fighter.TurnToOpponent(fighter.TestFlag(StateFlag::JumpAction));
}

// Turns the fighter and reads the jump's direction from the stick, if the action is a jump.
void AimIfJump(CFighter& fighter, Action action);

// An entry of an attack table, which must not be kNoMove, as an action.
Action MapAirAttackId(int entry);

// Of one of the six throw commands.
AttackVariant GetThrowVariant(CommonCommand command);

// Commands whose moves are paid from the BG gauge.
bool IsBgCommand(CommonCommand command);
bool IsLowAttackId(int id);
bool IsFreeToMove(const CFighter& fighter);
// The opponent is attacking near enough to make a held back a guard.
bool IsOpponentThreat(const CFighter& fighter);
// Whether a row of the cancel table lets the jump command through.
bool IsCancelAllowed(const CancelRow& row, CommonCommand jump);
