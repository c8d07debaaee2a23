// The table that gives each creation type the function that builds its projectiles.
#pragma once

#include "effect/bullet_mgr.h"

// Builds the projectiles of global id `id`; answers the first of them, or null.
using BulletCreator = CBullet*(CBulletMgr& manager, int id, CTcb& source);

struct BulletCreateEntry {
    BulletCreator* create = nullptr;
    int trailInterval = -1;  // frames between trail pieces
    int fanCount = -1;       // 0: one projectile, anywhere in the fan
};

// Null for a number that is no creation type.
const BulletCreateEntry* GetBulletCreateEntry(BulletType type);

// How often the common update leaves a trail piece for the type; not above 0 for never.
int GetTrailInterval(BulletType type);

// One projectile with that behaviour, or null.
CBullet* SpawnWith(BulletFunction behaviour, CBulletMgr& manager, int id, CTcb& source);

// The behaviour of a projectile that only its act moves.
void UpdatePlain(CBullet& slot);

// placed_bullets.cpp
BulletCreator CreatePlain, CreateRepeating, CreateUnderOpponent, CreateAtOpponent, CreateOpponentBound,
    CreateStanceEffect, CreateReplacement, CreateHeldButton, CreateWeightedChoice, CreateSelector;
// polar_bullets.cpp
BulletCreator CreateFan, CreateReAiming, CreateRing, CreateRandomSpeed, CreateScatter;
// homing_bullets.cpp
BulletCreator CreateHoming, CreateSteppedHoming;
// path_bullets.cpp
BulletCreator CreateWave, CreateSine, CreateArc, CreateLine, CreateReach;
// companion.cpp, missile.cpp, orb.cpp
BulletCreator CommandCompanion, CreateMissiles, CreateOrb;
