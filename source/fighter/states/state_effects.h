// The flashes, trails and dust that the action states throw off.
#pragma once

#include "fighter/states/state_slot.h"

class CTcb;

void SpawnAirDashFlash(const CTcb& body, bool forward);
void SpawnAirDashTrail(const SpawnContext& ctx, bool forward);
void ShowReflectFlash(CFighter& fighter);
// Fades the two slot objects that a charging act may have lit.
void FadeChargeGlow(CFighter& fighter);
void SpawnWallImpact(CFighter& fighter);
