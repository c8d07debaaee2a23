// Lookups in a character's move records, costs and throw checks, and the start of an attack with its cost.
#pragma once

#include "fighter/move_content.h"

class CFighter;

// Takes an attack id and maps it itself; the fighter, when given, picks the variant by power level and act. An id
// without a move reads a harmless default record.
const MoveRecord& GetMoveRecord(CharaId chara, int attackId, const CFighter* fighter);

// These take a move index, or a special move's attack id.
const MoveCostRecord* FindMoveCostRecord(CharaId chara, int moveIndex);
int GetMovePowerGain(CharaId chara, int moveIndex);
// Null outside attacks, too.
const MoveCostRecord* FindCurrentMoveCost(const CFighter& fighter);

const ActHitInfo* FindActHitInfo(CharaId chara, int act);

int GetSpecialGaugeGain(CharaId chara, int number);
int GetSpecialAiScript(CharaId chara, int number);

// 0 light, 1 medium, 2 heavy; 0 outside attacks.
int GetAttackStrength(const CFighter& fighter);

// Installs the current attack's state procedure and charges its BG cost.
void StartAttackAction(CFighter& fighter);
