// What the attack states share with each other and with the sequence programs.
#pragma once

#include "fighter/states/state_procs.h"

void AirAttackProc(const SpawnContext& ctx);
void AirStrikeProc(const SpawnContext& ctx);

// Takes over, and answers true, when the character can charge the current attack.
bool StartChargeAttack(const SpawnContext& ctx);

enum class ChargeProgress { Charging, Complete, Released };

// One frame at the held key of a charge.
ChargeProgress UpdateCharge(const SpawnContext& ctx);

void StartPowerUp(const SpawnContext& ctx, int act);
