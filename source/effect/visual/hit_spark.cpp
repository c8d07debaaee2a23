/*
 * Builds the sparks of a hit and the flash of a guard out of effect objects. SpawnHitSpark either
 * turns one of the fighter's effects, for directional kinds, or makes a Cluster of layers and
 * flying pieces from the kind, which SpawnCluster works through. A Spark carries place, facing,
 * flags and scale through these steps; its scale may change on the way, so the order of the steps
 * decides the size of later pieces. The last random direction is kept between calls until
 * ResetHitSparks.
 */
#include "effect/hit_spark.h"

#include <array>
#include <optional>

#include "base/math.h"
#include "effect/effect_ids.h"
#include "effect/effect_object.h"
#include "effect/object_tools.h"
#include "effect/preset.h"
#include "fighter/fighter.h"

namespace {

constexpr int kAngleStep = 15;
constexpr int kDirectionCount = SparkKind::kSlashLast - SparkKind::kSlashFirst + 1;
constexpr int kStrongSprayCount = 10;
constexpr int kSprayDirections = 8;
constexpr int kBurstPieces = 6;
constexpr float kEnlargement = 1.5f;
constexpr float kBlowScale = 0.7f;
constexpr std::uint32_t kGuardFadeColour = 0x008080FF;

// By strength.
constexpr std::array kSlashScales{0.2f, 0.4f, 0.7f};
// The tables here are indexed by the same strength, which SpawnHitSpark checks against the length
// of kSlashScales alone, so they must stay equally long.
constexpr std::array kBurstScales{0.3f, 0.45f, 0.65f};
constexpr std::array kSprayCounts{4, 5, 6};

int lastRandomSlash = 0;

struct Layer {
    int act;
    int preset;
};

// The layers of a spark, and the pieces that fly from it.
struct Cluster {
    std::optional<Layer> ring;
    std::optional<Layer> core;
    std::optional<Layer> glow;
    int sprayAct = kNoAct;
    int sprayCount = 0;
    int direction = 0;  // steps of kAngleStep, clockwise from level
};

struct Spark {
    const CTcb& source;
    Vec2 point;
    bool facingLeft;
    FlagSet<SparkFlag> flags;
    float scale;

    CTcb& Spawn(int act) const { return SpawnEffectObject(act, point.x, point.y, 0.0f, facingLeft); }

    CTcb& Spawn(const Layer& layer, float share = 1.0f) const {
        CTcb& object = Spawn(layer.act);
        SetupEffectPreset(object, layer.preset, scale * share);
        return object;
    }

    CFighter& Fighter() const { return GetFighter(flags.Test(SparkFlag::SecondSide) ? 1 : 0); }

    // An effect of the fighter's, turned by `angle` as seen when facing right.
    void SpawnTurnedEffect(int id, int angle, const CTcb& facing) const {
        // The angle is mirrored by `facing`, which need not be the fighter's own body: the punish
        // spark passes the source of the hit.
        CFighter& fighter = Fighter();
        const CBullet* slot = fighter.bullets.CreateEffectAt(id, *fighter.body, point.x, point.y);
        if (slot != nullptr) slot->tcb->rotation.value = facing.Forward(ToFloat(angle));
    }
};

// Draws again until the pick differs from the last one. The range must hold at least two values,
// or the loop would not end. After a reset the last pick counts as 0, so kSlashFirst itself cannot
// come first.
int DrawRandomSlash() {
    int pick = lastRandomSlash;
    while (pick == lastRandomSlash) {
        pick = RandRange(0, kDirectionCount);
    }
    lastRandomSlash = pick;
    return SparkKind::kSlashFirst + pick;
}

bool IsBurstKind(int kind) {
    return IsBetween(kind, SparkKind::kBlunt, SparkKind::kThrustLast);
}

// A kind's distance from kSlashFirst selects its presets, and its distance from kSlashLevel gives
// the direction, which is negative for kinds before the level one. Three kinds past level is 3, or
// 45 degrees clockwise. Without `strong` the count of 0 leaves sprayAct unused.
Cluster GetSlashCluster(int kind, bool strong) {
    const int step = kind - SparkKind::kSlashFirst;
    return {.ring = Layer{EffectAct::kSlashGlow, Preset::kSlashGlow + step},
            .core = Layer{EffectAct::kSlashCore, Preset::kSlashCore + step},
            .sprayAct = EffectAct::kStrongSlashPiece,
            .sprayCount = strong ? kStrongSprayCount : 0,
            .direction = kind - SparkKind::kSlashLevel};
}

Cluster GetBurstCluster(int kind, bool strong, int strength) {
    const int step = kind - SparkKind::kThrustFirst;
    Cluster cluster = kind == SparkKind::kBlunt
                          ? Cluster{.ring = Layer{EffectAct::kBluntRing, Preset::kBluntRing},
                                    .core = Layer{EffectAct::kBluntCore, Preset::kBluntCore},
                                    .glow = Layer{EffectAct::kBluntGlow, Preset::kBluntGlow}}
                          : Cluster{.ring = Layer{EffectAct::kThrustRing, Preset::kThrustRing + step},
                                    .core = Layer{EffectAct::kThrustCore, Preset::kThrustCore + step},
                                    .glow = Layer{EffectAct::kThrustGlow, Preset::kThrustGlow + step},
                                    .direction = kind - SparkKind::kThrustLevel};
    // Both branches above fill in the glow, so it can be dereferenced unchecked; a new branch
    // without one would break this. The strong glow keeps the preset of the kind.
    if (strong) cluster.glow->act = EffectAct::kStrongGlow;
    cluster.sprayAct = strong ? EffectAct::kStrongSparkPiece : EffectAct::kSparkPiece;
    cluster.sprayCount = strong ? kStrongSprayCount : kSprayCounts[strength];
    return cluster;
}

// Kinds outside both ranges get an empty cluster: no layers, no pieces, direction 0.
Cluster GetCluster(int kind, bool strong, int strength) {
    if (IsBurstKind(kind)) return GetBurstCluster(kind, strong, strength);
    return IsBetween(kind, SparkKind::kSlashFirst, SparkKind::kSlashLast) ? GetSlashCluster(kind, strong) : Cluster{};
}

void SpawnLayers(const Spark& spark, const Cluster& cluster) {
    constexpr std::array<std::pair<SparkFlag, float>, 3> kFixedSpins{
        {{SparkFlag::Spin150, 150.0f}, {SparkFlag::Spin120, 120.0f}, {SparkFlag::Spin45, 45.0f}}};
    if (cluster.ring) spark.Spawn(*cluster.ring);
    if (cluster.core) {
        CTcb& core = spark.Spawn(*cluster.core);
        for (const auto& [flag, angle] : kFixedSpins) {
            if (spark.flags.Test(flag)) StartSpin(core, {core.Forward(angle)});
        }
    }
    if (cluster.glow) spark.Spawn(*cluster.glow);
}

// A dash attack gets a spark along its dash; the acts of each run from straight up to straight down.
void SpawnPunishFlash(const Spark& spark, const Cluster& cluster) {
    constexpr int kDashDirections = 5;
    constexpr int kDashAngleStep = 45;
    for (const int first : {BodyAct::kDashLightAttack, BodyAct::kDashMediumAttack}) {
        // The distance from the first act of a group is the direction: step 0 turns the spark 90
        // degrees up, step 2 leaves it level. A match returns here, so the plain flash below is
        // for sources outside both groups.
        const int step = spark.source.act - first;
        if (step < 0 || step >= kDashDirections) continue;
        return spark.SpawnTurnedEffect(EffectId::kPunishSpark, kQuarterTurn - kDashAngleStep * step, spark.source);
    }
    CTcb& flash = spark.Spawn(EffectAct::kPunishFlash);
    if (cluster.core) SetupEffectPreset(flash, Preset::kSwellingFlash, 1.2f * spark.scale);
}

void SpawnBlowStreak(const Spark& spark, const Cluster& cluster) {
    CTcb& streak = spark.Spawn(EffectAct::kBlowStreak);
    if (!cluster.core) return;
    streak.drawFlags.Set(DrawFlag::RotateAboutAnchor);
    // Direction 2 is 30 degrees clockwise and becomes 30 when facing left and -30, wrapped, when
    // facing right.
    StartSpin(streak, {ToFloat(WrapDeg(kAngleStep * (spark.facingLeft ? cluster.direction : -cluster.direction)))});
    StartSizeX(streak, {1.0f, 0.8f, -0.04f});
    StartSizeY(streak, {1.0f, 0.4f, -0.02f});
    FadeOut(streak, 0.04f, 0.01f);
}

void SpawnSpray(const Spark& spark, const Cluster& cluster) {
    for (int i = 0; i < cluster.sprayCount; ++i) {
        spark.Spawn({cluster.sprayAct, Preset::kSparkSpray + (RandBelow(kSprayDirections) + 1) % kSprayDirections},
                    0.7f);
    }
}

void SpawnBurst(const Spark& spark) {
    for (int i = 0; i < kBurstPieces; ++i) {
        const int preset = Preset::kBurstSpray + (RandBelow(kBurstPieces) + 1) % kBurstPieces;
        CTcb& piece = spark.Spawn({EffectAct::kBurstPiece, preset}, 0.5f);
        piece.vx += RandFraction(kFineSteps) - 0.5f;
        piece.vy += RandFraction(kFineSteps) - 0.5f;
    }
}

void SpawnCluster(Spark& spark, int kind, int strength, bool withSpray) {
    const Cluster cluster = GetCluster(kind, spark.flags.Test(SparkFlag::Strong), strength);
    // Comes first so that layers, flash, streak and pieces can use the larger scale; at strength 2
    // a slash goes from 0.7 to 1.05.
    if (spark.flags.Test(SparkFlag::Enlarged)) spark.scale *= kEnlargement;
    SpawnLayers(spark, cluster);
    if (spark.flags.Test(SparkFlag::Punish)) SpawnPunishFlash(spark, cluster);
    if (spark.flags.Test(SparkFlag::ExtraSlash) && kind != SparkKind::kBlunt) {
        SpawnBlowStreak(spark, cluster);
        // Replaces the scale, enlargement included, for what is spawned from here on: spray pieces
        // come out at 0.7 * 0.7 = 0.49 or, since the caller's Spark is changed, burst pieces at
        // 0.35.
        spark.scale = kBlowScale;
    }
    if (withSpray) SpawnSpray(spark, cluster);
}

// Takes over an object that may still be playing an earlier flash, so the callback is dropped and
// the act is restarted even when it is the same one. The fade has no initial speed and depends on
// its acceleration alone.
void StartGuardLayer(CTcb& object, int act, float fadeAcceleration, bool facingLeft) {
    object.flags.Clear(TcbFlag::Inactive);
    object.flags.Set(TcbFlag::RetireWithAct, TcbFlag::FollowOwnerRaw);
    object.RequestAct(act, ActStart::AtCommit, ActRestart::Forced);
    object.callback = nullptr;
    object.SetFacingLeft(facingLeft);
    StartSize(object, {0.1f, 0.18f, -0.005f});
    object.StartColorFade(kOpaqueWhite, kGuardFadeColour, 0.0f, fadeAcceleration);
}

}  // namespace

void ResetHitSparks() {
    lastRandomSlash = 0;
}

void SpawnHitSpark(const CTcb& source, float x, float y, int kind, bool burst, int strength, bool facingLeft,
                   FlagSet<SparkFlag> flags) {
    if ((kind == SparkKind::kNone && !burst) || kind >= SparkKind::kCount) return;
    if (strength < 0 || strength >= std::ssize(kSlashScales)) strength = 0;
    // Resolved before the scale and the cluster are chosen, since those need a concrete direction.
    if (kind == SparkKind::kRandomSlash) kind = DrawRandomSlash();

    Spark spark{source, {x, y}, facingLeft, flags, (IsBurstKind(kind) ? kBurstScales : kSlashScales)[strength]};
    if (kind >= SparkKind::kDirectionalFirst) {
        // Directions run from straight up in steps of 15 degrees: the seventh is level, 90 - 6 *
        // 15 = 0, and a thirteenth would point straight down.
        const int angle = kQuarterTurn - (kind - SparkKind::kDirectionalFirst) * kAngleStep;
        spark.SpawnTurnedEffect(EffectId::kDirectionalSpark + strength, angle, *spark.Fighter().body);
    } else {
        SpawnCluster(spark, kind, strength, !burst);
    }
    if (burst && kind != SparkKind::kSilent) SpawnBurst(spark);
}

void StartGuardFlash(int side, bool facingLeft) {
    CFighter& fighter = GetFighter(side);
    StartGuardLayer(*fighter.GetSlotObject(SlotObject::kGuardFlash), EffectAct::kGuardShield, 0.01f, facingLeft);
    StartGuardLayer(*fighter.GetSlotObject(SlotObject::kGuardRipple), EffectAct::kGuardRipple, 0.025f, facingLeft);
}
