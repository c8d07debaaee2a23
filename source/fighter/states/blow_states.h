// The flight of a launched fighter, from the blow to the ground.
#pragma once

#include "fighter/states/state_procs.h"

// The launch that the fighter's damage record describes.
void StartBlowAway(const SpawnContext& ctx);
// A launch without a hit, as at the end of a hold. The body keeps its act until that has ended.
void StartBlowFromRecord(const SpawnContext& ctx, const BlowParam& record);

void CrashOnGround(CFighter& fighter);
