// A live particle emitter, and the steps that every kind of emitter takes in a frame.
#pragma once

#include "effect/particles.h"
#include "fighter/actions.h"

class CFighter;

enum class ParticleState { Free = -1, Live = 0, Dead = 1 };

class CParticleObject {
public:
    CParticleObject() = default;
    CParticleObject(const CParticleObject&) = default;
    CParticleObject& operator=(const CParticleObject&) = default;
    virtual ~CParticleObject() = default;

    const ParticleData& Data() const { return GetParticleTable()[id]; }
    bool Has(ParticleFlag flag) const { return Data().flags.Test(flag); }
    // Null without one.
    CFighter* Fighter() const;
    // A distance along the emitter's facing as one of the world.
    int Forward(int distance) const { return facingRight ? distance : -distance; }

    CParticleObject* older = nullptr;
    CParticleObject* newer = nullptr;  // of a free emitter: the next free one
    CTcb* owner = nullptr;             // may be cleared while the emitter runs
    void (*callback)(CParticleObject&) = nullptr;
    Action action;  // the fighter's, at spawn
    ParticleState state = ParticleState::Free;
    int id = 0;
    int age = 0;  // whole frames
    int x = 0;
    int y = 0;
    bool common = false;  // its pieces play acts of the effect bank
    int ownerGroup = 0;
    int offsetX = 0;  // from the owner, along the facing
    int offsetY = 0;
    int ownerDrawOffsetX = 0;  // when last read
    int ownerDrawOffsetY = 0;
    bool facingRight = true;
    int fighter = kNoParticleFighter;
    float exactAge = 0.0f;
    int lastEmissionAge = -1;
};

inline constexpr int kParticlePoolSize = 300;

void AllocParticlePool();
// Null when the pool is empty.
CParticleObject* AllocParticle();
CParticleObject* CreateParticle(int id, int x, int y, bool facingRight, int fighter, bool common, CTcb& owner);

// Whether the emitter may emit in this frame.
bool ParticleGate(CParticleObject& emitter);
// Ages the emitter, ends it when its time has come, and moves it with its owner.
void TickParticle(CParticleObject& emitter);
// Makes the battle objects forget the emitter, and with `remove` ends them.
void UnlinkParticle(const CParticleObject& emitter, bool remove);

// One frame of an emitter of any kind.
void RunEmitter(CParticleObject& emitter);
