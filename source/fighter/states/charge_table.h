// Which common attacks each character can charge by holding the button, and the acts that show it.
#pragma once

#include <array>

#include "act/chara_id.h"
#include "fighter/actions.h"

struct ChargeEntry {
    AttackAction attack = AttackAction::Nothing;
    int frames = 0;  // to hold at the held key
};

// The first positions have one pair of acts each; those from kFirstHeavyCharge have a pair for every power level.
inline constexpr int kChargePositions = 10;
inline constexpr int kFirstHeavyCharge = 6;
using ChargeRow = std::array<ChargeEntry, kChargePositions>;

const ChargeRow& GetChargeRow(CharaId chara);  // 0 to 28
int GetChargingAct(int position, int powerLevel);
int GetChargedAct(int position, int powerLevel);
