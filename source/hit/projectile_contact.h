// Contacts in which at least one side is not a fighter's body: projectiles that strike, are struck, caught, absorbed,
// cancelled by others or picked up.
#pragma once

#include "hit/hit_record.h"

// Resolves such a record. True when it was taken, which uses up both sides' roles for the frame.
bool ClassifyHit(HitRecord& record);
