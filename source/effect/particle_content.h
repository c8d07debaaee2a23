// The definition of a particle emitter. content/ supplies the records; a default record is never spawned.
//
// Common records (fired as frame event 10000 + id) play acts of the effect bank; a character's records (30000 + local
// id) play acts of its own bank. The pieces end with their act.
#pragma once

#include <array>
#include <cstdint>

#include "base/flag_set.h"

inline constexpr int kParticleDataCount = 858;
inline constexpr int kCommonParticleCount = 39;
inline constexpr int kNoParticle = -1;

enum class ParticleKind {
    Separator = -1,
    Spray = 0,
    Flakes = 1,
    Radial = 2,
    Bouncing = 3,
    Gather = 4,
    EllipticOrbit = 5,
    CircularOrbit = 6,
    Streaks = 7,
    Drops = 8,
    FlyToOwner = 9,
};

// The modes that a kind tells apart; any other value gives the kind's plain form.
enum class ParticleMode {
    SprayFromRing = 0,
    RadialFromRing = 1,
    StreakOutByAngle = 2,
    StreakOutBySpread = 3,
    StreakInBySpread = 4,
    SprayPulsing = 5,
    SprayByOffset = 6,
    SprayUpright = 7,
    Plain = 8,
};

enum class ParticleFlag {
    AtHitPoint = 1,
    EndsWhenOwnerIsHit = 2,
    FollowsOwner = 3,
    TurnsWithOwner = 8,
    PiecesFollowOwner = 9,
    NotWhileCharging = 10,
    StaysOpaque = 11,
    NeedsLandedHit = 12,
    UsesOwnerTime = 13,
    EndsWithOwner = 14,
    TracksOpponent = 15,
};

struct ParticleAct {
    int act = -1;
    int chance = 100;  // percent
};

struct ParticleData {
    ParticleKind kind = ParticleKind::Separator;
    ParticleMode mode = ParticleMode::Plain;
    std::array<ParticleAct, 5> acts{};
    int lifetime = 1;  // frames
    int interval = 1;  // frames between emissions
    int count = 1;     // pieces of each act at an emission
    int spreadX = 0;
    int spreadY = 0;
    int angleMin = 0;
    int angleMax = 360;
    int startScale = 100;  // percent
    int speed = 0;         // thousandths; sprays fly at speed / 10 units a frame and slow to a stop
    int endScaleX = 100;
    int endScaleY = 100;
    int param1 = 0;          // streaks: length of the picture; drops: frames to shrink; orbits: 1/100 degrees a frame
    int param2 = 0;          // drops: splash act; orbits: angular acceleration
    int param3 = 0;          // drops: highest floor; orbits: radius in hundredths
    int param4 = 0;          // drops: lowest floor; orbits: radius speed
    float spinSpeed = 0.0f;  // of orbiting pieces
    float spinAcceleration = 0.0f;
    float sortKey = 0.0f;  // 1 or more locks the pieces' place in the draw order
    FlagSet<ParticleFlag> flags{};
    int motionFrames = 0;  // 0: the length of the act
};

// The first id of a block: index 0 is the common block, index c + 1 that of character c. kNoParticle without one.
constexpr int GetCharaParticleBase(int index) {
    constexpr std::array<int, 29> kBases{0,   39,  71, 125, 189, 205, 270, 298, 343, 366, 475, 537, 582, 664, 692,
                                         700, 713, -1, -1,  -1,  753, -1,  -1,  802, -1,  -1,  -1,  -1,  830};
    return index >= 0 && index < static_cast<int>(kBases.size()) ? kBases[index] : kNoParticle;
}

// How many ids the block of that index holds.
constexpr int GetCharaParticleCount(int index) {
    const int first = GetCharaParticleBase(index);
    if (first == kNoParticle) return 0;
    for (int next = index + 1; next < 29; ++next) {
        if (GetCharaParticleBase(next) != kNoParticle) return GetCharaParticleBase(next) - first;
    }
    return kParticleDataCount - first;
}

using ParticleTable = std::array<ParticleData, kParticleDataCount>;

// Defined by content/fighters: writes every character's block into the table.
void FillCharaParticles(ParticleTable& table);

// Defined by content/effects: the common block and the characters' blocks.
const ParticleTable& GetParticleTable();

// The record of an id, or null.
inline const ParticleData* GetParticleData(int id) {
    return id >= 0 && id < kParticleDataCount ? &GetParticleTable()[id] : nullptr;
}
