// A bare fight in which a test writes its own projectile and particle records, and runs the objects' part of a frame.
#pragma once

#include <cmath>
#include <vector>

#include "act/game_speed.h"
#include "effect/bullet_mgr.h"
#include "effect/object_tools.h"
#include "effect/particles.h"
#include "tests/support/bare_fight.h"

// This test program's own tables, which take the place of the content's.
BulletData& BulletRecord(int id);
ParticleData& ParticleRecord(int id);

class Range : public BareFight {
protected:
    enum Act { kHovering = 600, kFlying, kSteered, kHeld, kBrief, kFalling };
    static constexpr int kActFrames = 30;
    static constexpr int kBriefFrames = 4;
    static constexpr float kSpeed = 10;
    static constexpr Vec2 kMuzzle{50, 200};

    Range();

    void Run(int frames = 1);

    // A record that flies until something ends it.
    static BulletData& Shot(int id, BulletType type = BulletType::Plain);
    static CBullet* Fire(CFighter& fighter, int id);

    // Newest first.
    static std::vector<CTcb*> Showing(int id);
    static int Count(TcbList list);
    static void FillBattlePool();
    static void FillParticlePool();
    static bool AllObjectsAreFinite();
    void Sweep();
};
