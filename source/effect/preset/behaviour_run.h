// One run of an effect behaviour, with the steps that behaviours and emitters share.
#pragma once

#include "effect/behaviour.h"
#include "effect/effect_object.h"
#include "effect/object_tools.h"

// It keeps its own copy of what children are made from: making a child may recycle the object itself.
struct BehaviourRun {
    explicit BehaviourRun(CTcb& runner)
        : object(runner),
          t(runner.GetActTime()),
          params(runner.effect.params),
          position(PositionOf(runner)),
          facingLeft(runner.IsFacingLeft()),
          flippedV(runner.IsFlippedV()) {}

    CTcb& SpawnChild(int act) const { return SpawnEffectObject(act, position.x, position.y, 0.0f, facingLeft); }
    // A vector along the object's facing and flip as a vector of the world.
    Vec2 Oriented(Vec2 vector) const { return {facingLeft ? -vector.x : vector.x, flippedV ? -vector.y : vector.y}; }
    bool IsEvery(int period) const { return t % std::max(period, 1) == 0; }

    CTcb& object;
    int t;  // the act time
    EffectParams params;
    Vec2 position;
    bool facingLeft;
    bool flippedV;
};

using BehaviourFunction = void (*)(const BehaviourRun&);

struct BehaviourEntry {
    EffectBehaviour id;
    BehaviourFunction run;
};

// From -80 to 80.
inline float RandScatterOffset() {
    constexpr int kReach = 80;
    return ToFloat(RandRange(-kReach, kReach + 1));
}

// From -80 to 80 on each axis, x drawn first.
inline Vec2 RandScatter() {
    return {RandScatterOffset(), RandScatterOffset()};
}

inline void SpinAtRandom(CTcb& object, float speed = 0.0f, float acceleration = 0.0f) {
    StartSpin(object, {ToFloat(RandAngle()), speed, acceleration});
}

// The direction of the object's flight in degrees, by the rough half turn that sparks use.
float GetFlightAngle(const CTcb& object);

// Null for a behaviour that is no emitter.
BehaviourFunction FindEffectEmitter(EffectBehaviour id);
