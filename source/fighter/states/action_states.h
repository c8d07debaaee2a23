// How a new action finds its first state procedure, and the attribute tables read when it begins.
#pragma once

#include <cstdint>

#include "fighter/states/reaction_content.h"
#include "fighter/states/state_slot.h"

inline constexpr int kNoMoveIndex = 65535;

struct BasicActionAttr {
    uint16_t flags = 0;  // BasicTrait
    Stance stance = Stance::Unchanged;
    InputKind inputKind = InputKind::Other;
    uint8_t actionParameter = 0;
    uint8_t pushPercent = 0;
    uint8_t pushDecelerationPercent = 0;
    Footing footing = Footing::ByHeight;
};

const BasicActionAttr& GetBasicActionAttr(int id);

// The character's own record, else the common one, else a record of zeros.
const ReactionAttr& GetCharaMoveInfo(int chara, int id);

// Sets and clears the six stance bits of the mode word; Stance::Unchanged leaves them.
void ApplyStanceFlags(CFighter& fighter, Stance stance);

// Attack id to index in the normal-move table, refined by the fighter's power level and act when one is given.
// Special moves pass through; ids without a move give kNoMoveIndex.
int MapMoveIndex(int attackId, const CFighter* fighter);
// The inverse; values beyond the table pass through.
int MoveIndexToAttackId(int moveIndex);

void StartBasicState(CFighter& fighter);
void StartReactionState(CFighter& fighter);

// First-frame procedures; the argument is the action's id.
void BasicStateDispatch(const SpawnContext& ctx);
void AttackStateDispatch(const SpawnContext& ctx);
void DamageStateDispatch(const SpawnContext& ctx);

// Trades a power level and the whole BG gauge for breaking out of a combo.
void TryPowerRelease(const SpawnContext& ctx);

// Remembers the current action for the hit classification.
void StampHitAction(CFighter& fighter);

// Launches the fighter with the plainest blow, whatever it was doing.
void StartForcedReaction(CFighter& fighter);
void StartGroundRecovery(CFighter& fighter);
void SpawnLandingDust(CFighter& fighter);
