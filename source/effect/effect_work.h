// The part of a battle object that only the projectile, particle and effect code reads.
#pragma once

#include "effect/work_area.h"

class CFighter;
class CParticleObject;
class CTcb;
enum class EffectBehaviour;

// An object that another one is carried along by, and where it stood when last seen (thousandths of a unit).
struct CarryAnchor {
    CTcb* object = nullptr;
    int x = 0;
    int y = 0;
};

// The parameters of an effect behaviour. What each means is listed with the behaviour (effect/behaviour.h).
struct EffectParams {
    int p0 = 0;
    int p1 = 0;
    int p2 = 0;
    int p3 = 0;
    int p8 = 0;
};

struct EffectWork {
    CarryAnchor anchor;
    CParticleObject* emitter = nullptr;  // the emitter that made this object, while it lives

    int presetKind = 0;
    int presetTicksLeft = 0;

    EffectBehaviour behaviour{};
    int lastActTime = 0;  // act time of the behaviour's last run
    EffectParams params;
    CTcb* link = nullptr;               // the object a behaviour watches
    CTcb* leader = nullptr;             // the object that gathering sparks fly to
    CFighter* leaderFighter = nullptr;  // the fighter whose bank a behaviour takes its pieces from

    WorkArea work;  // state of the object's per-frame callback
};
