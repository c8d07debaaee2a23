// Behaviours of loose effect objects: changes at set moments of their act, and emitters that throw out children.
// Comments name the parameters (EffectParams) that each reads. "size" is in percent, "speed" in thousandths.
#pragma once

#include "effect/effect_work.h"

enum class EffectBehaviour {
    None = 0,
    ClashCore = 62000,
    ClashFlare = 62002,
    ClashShrink = 62003,
    ClashFadeToBlue = 62004,
    CoolToRed = 62100,
    FadeToRose = 62105,
    SparkPiece = 62110,  // points along its flight, and bounces
    Bounce = 62115,
    Pop = 62120,
    PopWide = 62121,
    PopTall = 62122,
    PulsingPiece = 62130,
    Swell = 62131,
    RisingStreaks = 62140,
    HoldThenRush = 62141,
    Vanish = 62142,
    GatherNear = 62143,  // p0 size, p1 period, p2 end frame, p3 act, p8 speed; leader
    Gatherer = 62144,    // p0, p1 offset from its leader
    GatherFar = 62145,   // as GatherNear
    WarmBurst = 62150,
    ColdBurst = 62151,
    HoldSparks = 62160,  // p3 act; p1 is its own latch
    TurningHalo = 62161,
    BodyRings = 62162,  // p0 x offset, p1 the body's act or -1, p2 y offset
    DriftThenFade = 62170,
    FadeLate = 62180,
    SwellAndFade = 62181,
    FadeSlowly = 62182,
    CollapseAtCentre = 62183,
    GrowAtCentre = 62184,
    ReturnAndGrow = 62185,
    DriftSpray = 62190,  // p0 size, p1 and p2 bias in tenths, p3 act, p8 speed
    DriftSpraySoft = 62191,
    DriftSprayLasting = 62192,
    DriftSprayLarge = 62193,
    Fountain = 62200,       // p0 size, p1 y speed, p2 x speed, p3 act, p8 end frame
    DirectedSpray = 62210,  // p0 size, p1 direction or kUndirected, p2 number of acts, p3 first act, p8 speed
    Burst = 62211,          // p0 size, p1 count or -period, p2 end frame, p3 act, p8 speed
    OutwardSpray = 62212,   // as DirectedSpray
    StreakBurst = 62213,    // p0 size, p1 angle offset, p2 end frame, p3 act, p8 speed
    DebrisSpray = 62220,    // as DirectedSpray, with acts of the owner's bank
    SlowingDebris = 62221,
    Aura = 62230,      // p0 colour, p1 timer or kNoAuraTimer, p2 side, p3 state flag or kNoAuraFlag
    LevelOut = 62300,  // p1: pace in ten-thousandths, also of the next three
    FadeByPace = 62320,
    PauseAndRush = 62340,
    PauseAndWhirl = 62350,
    ScreenStreaks = 62400,      // p0 size, p1 period, p2 end frame, p3 act, p8 speed; link
    ConvergingStreaks = 62410,  // p0 size, p1 count, p2 end frame, p3 act, p8 speed
    AwaitThrowEscape = 62500,   // link
    ActionAura = 62600,         // p0: an AuraStage
    OwnerPace = 62800,
    Shatter = 62900,     // p0 size, p1 x speed, p2 y speed, p3 first act, p8 end frame; leader fighter
    SwingSpray = 62901,  // as DirectedSpray; leader fighter
    QuakeFinale = 62910,
    Expire = 62921,
    CountedFinale = 62922,  // p0 counts its runs
};

inline constexpr int kUndirected = 360;
inline constexpr int kNoAuraTimer = 32;
inline constexpr int kNoAuraFlag = 80;

namespace AuraStage {
inline constexpr int kLasting = 0;
inline constexpr int kDismissed = 1;
inline constexpr int kFading = 2;
}  // namespace AuraStage

void InstallEffectBehaviour(CTcb& object, EffectBehaviour behaviour, const EffectParams& params = {});

// The callback of every object with a behaviour. It runs the behaviour once for each frame of the object's act.
void UpdateEffectById(CTcb& object);
