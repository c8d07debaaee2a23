/*
 * Turns a kind number into the starting spin, size, motion and fade of an effect object that
 * already exists. SetupEffectPreset stores the kind, sets the common flags, draws the random
 * values into a Setup and calls the function of the family that holds the kind. Families with
 * several kinds read their direction or side from the kind's distance to the family's first.
 * IsEffectPresetDone later reads the stored kind and the countdown that LiveFor set, and tells
 * whether the effect is over. The common flags come first, because some families clear one of them
 * again.
 */
#include <array>
#include <cmath>

#include "effect/behaviour.h"
#include "effect/effect_ids.h"
#include "effect/effect_object.h"
#include "effect/object_tools.h"
#include "effect/preset.h"

namespace {

constexpr int kFaintAlpha = 8;
// The step that lies level: SpinAlongBlow gives step 0 an angle of 15 * (0 - 6) = -90, step 6
// gives 0 and step 12 gives 90, all negated for an object that faces right.
constexpr int kLevelStep = 6;  // in a family of thirteen directions

// One use of a preset, with the chance that every preset draws.
struct Setup {
    CTcb& object;
    float s;    // scale
    // A copy, so a FaceRight or TurnAround during the setup doesn't change what Sided returns.
    bool left;  // the facing at the start
    int r1;     // 0 to 999
    int r2;
    float m;  // 0 to 0.99
    float t;
    // Stays 0 until SetupEffectPreset has found the family.
    int step = 0;  // the kind's place in its family

    // `angle` as seen when facing left: it is negated for an object that faces right.
    int Sided(int angle) const { return left ? angle : -angle; }
    // From -reach to +reach.
    int Jitter(int reach) const { return r1 % (2 * reach + 1) - reach; }

    void Spin(int angle, float speed = 0.0f, float acceleration = 0.0f) const {
        StartSpin(object, {ToFloat(WrapDeg(angle)), speed, acceleration});
    }
    void SpinAlongBlow(int levelStep = kLevelStep) const { Spin(Sided(15 * (step - levelStep))); }
    void Size(Ramp ramp) const { StartSize(object, ramp); }
    // Loses an equal part in each frame, so the size reaches zero after kSprayFrames frames
    // whatever it started from.
    void ShrinkFrom(float size) const { Size({size, -size / kSprayFrames}); }

    // Drives the second pair of scales, which leaves the pair that Size starts untouched.
    void PostSize(Ramp ramp) const {
        object.StartScaleX2(ramp.value, ramp.speed, ramp.acceleration);
        object.StartScaleY2(ramp.value, ramp.speed, ramp.acceleration);
    }

    // The end of the animation no longer finishes the object; the countdown in IsEffectPresetDone
    // does. Kinds whose end is judged by ticks must call this.
    void LiveFor(int frames) const {
        object.flags.Clear(TcbFlag::FinishWithAct);
        object.effect.presetTicksLeft = FramesToTicks(frames);
    }

    // The turn slows, then reverses: with m and t at 0.5 it starts at 90 degrees with 0.4 per
    // frame, loses 0.01 per frame and turns back after 40 frames.
    void Flutter() const { StartSpin(object, {180.0f * m, 0.8f * t, -0.02f * m}); }
    float RandomSign() const { return r1 % 2 == 0 ? 1.0f : -1.0f; }

    void Strew(int dx, int dy) const {
        MoveBy(object, {ToFloat(dx), ToFloat(dy)});
        if (r2 % 2 == 0) object.TurnAround();
    }

    // Starts where that flight would end after `frames`, and flies it backwards.
    void Gather(Vec2 speed, Vec2 pull, int frames) const {
        const float time = ToFloat(frames);
        // Distance under constant acceleration. A speed of 1 and a pull of 0.02 over 34 frames
        // give 34 + 11.56 = 45.56, cut to 45 below. Negating both speed and pull covers the same
        // distance in the same time, so the flight ends within a unit of where the object stood.
        const Vec2 away = speed * time + pull * (time * time / 2);
        MoveBy(object, {std::trunc(away.x), std::trunc(away.y)});
        SetMotion(object, -speed, -pull);
        object.FaceRight();
    }
};

// The two flags belong together. Objects that don't come through the family table, such as the
// second tilted ring, need this call of their own.
void TurnAboutAnchor(CTcb& object) {
    object.drawFlags.Set(DrawFlag::RotateAboutAnchor);
    object.drawFlags.Clear(DrawFlag::NotMirrored);
}

// The way that an upright picture points when it is turned by `angle`.
Vec2 Upwards(int angle) {
    return Heading(angle + kQuarterTurn);
}

float RandWhole(int count) {
    return ToFloat(RandBelow(count));
}

// The table calls its function without a null test, so kinds that need nothing beyond the common
// flags still need one.
void SetUpStill(const Setup&) {}

void StartFlake(const Setup& p, int frames, float sign) {
    p.LiveFor(frames);
    p.Flutter();
    FadeOut(p.object, 0.01f * p.m + 0.01f);
    // m cancels out of the sideways part, which would stop after 200 frames, longer than either
    // flake lives. The rise depends on m: at 0.5 it starts at 2 per frame and turns into a fall
    // after 25 frames.
    SetMotion(p.object, {2.0f * p.m * sign, 4.0f * p.m}, {-0.01f * p.m * sign, -0.08f});
    p.Strew(p.r1 % 64 - 32, p.r2 % 96 - 32);
}

void SetUpFlakeOnGround(const Setup& p) {
    // Undoes the flag that SetupEffectPreset has just set; the other flakes keep it.
    p.object.flags.Clear(TcbFlag::PassesGround);
    p.Size({0.2f * p.m + 0.4f, 0.003f * p.t});
    StartFlake(p, p.r1 % 32 + 72, p.RandomSign());
}

void SetUpFlake(const Setup& p) {
    StartFlake(p, p.r1 % 24 + 48, -1.0f);
}

void SetUpSwellingFlash(const Setup& p) {
    FadeOut(p.object, 0.0f, 0.01f);
    p.Spin(0, 0.0f, 0.1f);
    // Growth stops after 24 frames, at a size of about 4.3.
    p.Size({0.0f, 0.36f, -0.015f});
}

void SetUpShrinkingFlash(const Setup& p) {
    p.Spin(RandAngle());
    p.Size({1.2f, -0.12f, 0.005f});
}

void SetUpDebris(const Setup& p) {
    // Squaring m favours small pieces: 0.5 gives 0.6, and the largest stay below 1.8. The same m
    // also sets the speed and the fall, so big pieces fly faster and drop harder.
    const float size = 1.6f * p.m * p.m + 0.2f;
    constexpr int kAxisDrawRange = 500;
    // 0 or 1. The chosen axis shrinks at half the rate, so it still has half its size when the
    // other reaches zero: 1 slows x, 0 slows y.
    const float slowAxis = ToFloat(RandRange(0, kAxisDrawRange) % 2);
    StartSizeX(p.object, {size, -size / kSprayFrames / (1.0f + slowAxis)});
    StartSizeY(p.object, {size, -size / kSprayFrames / (2.0f - slowAxis)});
    // The scale counts twice, outside and inside the bracket. With s = 1 and m = 0.5 the speed is
    // 2.4 * 6 = 14.4.
    const Vec2 velocity = Upwards(-(p.r1 % 161)) * (2.4f * p.s * (1.0f + 10.0f * p.m * p.s));
    SetMotion(p.object, velocity + Vec2{0.0f, p.s}, {0.0f, -0.3f * p.m - 0.4f});
    InstallEffectBehaviour(p.object, EffectBehaviour::Bounce);
    p.Spin(RandAngle(), 31.0f * p.m - 15.0f);
}

void SetUpBeamWithSpray(const Setup& p) {
    StartSizeY(p.object, {14.0f});
    // Multiplying a Ramp scales its start, speed and acceleration alike, so a larger beam is wider
    // but closes at the same moment, after about 28 frames.
    StartSizeX(p.object, Ramp{1.2f, -0.06f, 0.00125f} * p.s);
    p.Spin(kQuarterTurn);

    // The carrier is clear from start to end, so only the pieces its behaviour throws are seen. It
    // gets its flags from SpawnEffectObject and has no preset kind set here.
    CTcb& carrier = SpawnEffectObject(EffectAct::kSprayCarrier, p.object.x, p.object.y, 0.0f, p.left);
    carrier.StartColorFade(kClearWhite, kClearWhite, 0.0f, 0.0f);
    InstallEffectBehaviour(carrier, EffectBehaviour::DirectedSpray,
                           {.p0 = 100, .p1 = kUndirected, .p2 = 1, .p3 = EffectAct::kMote, .p8 = 200});
    AttachTo(carrier, p.object, true);
}

void SetUpSlashGlow(const Setup& p) {
    p.SpinAlongBlow();
    p.PostSize(Ramp{0.1f, 0.18f, -0.01f} * p.s);
    FadeOut(p.object, 0.0f, 0.005f);
}

void SetUpSlashCore(const Setup& p) {
    p.SpinAlongBlow();
    // The scale stretches x only. This axis is the same for all strengths and closes after about
    // 23 frames, before x does.
    StartSizeY(p.object, {1.8f, 0.04f, -0.01f});
    StartSizeX(p.object, Ramp{0.2f, 0.36f, -0.02f} * p.s);
}

void FadeLikeRing(const Setup& p) {
    FadeOut(p.object, 0.0625f, 0.0005f);
}

void SetUpBluntRing(const Setup& p) {
    p.Spin(0);
    p.PostSize({0.0f, 0.14f * p.s});
    FadeLikeRing(p);
}

// Also serves kThrustGlow, whose row differs in the pivot.
void SetUpThrustRing(const Setup& p) {
    p.SpinAlongBlow();
    p.PostSize({0.0f, 0.24f * p.s});
    FadeLikeRing(p);
}

// `levelStep` is the step that gets angle 0; it may be negative.
void StartThrustCore(const Setup& p, int levelStep) {
    p.SpinAlongBlow(levelStep);
    p.Size(Ramp{0.2f, 0.28f, -0.037f} * p.s);
}

void SetUpThrustCore(const Setup& p) {
    StartThrustCore(p, kLevelStep);
}

// Its directions go on counting from the first family's level one.
void SetUpBackThrustCore(const Setup& p) {
    // The family's own first kind cancels out, which leaves 15 * (kind - kThrustCore - 6). The
    // angles therefore depend on the distance between the two constants, and moving either one
    // turns these pictures.
    StartThrustCore(p, Preset::kThrustCore + kLevelStep - Preset::kBackThrustCore);
}

void SetUpBluntGlow(const Setup& p) {
    p.Spin(0);
    // Starts with neither size nor speed; the acceleration alone brings it to 0.8 * s after 20
    // frames.
    p.Size({0.0f, 0.0f, 0.004f * p.s});
    FadeLikeRing(p);
}

void SetUpBluntCore(const Setup& p) {
    p.Spin(0);
    p.Size(Ramp{0.3f, 0.24f, -0.03f} * p.s);
}

void SetUpIncomingStreak(const Setup& p) {
    const int angle = RandAngle();
    const Vec2 along = Heading(angle) * p.object.Forward(p.s);
    p.Spin(angle);
    StartSizeY(p.object, {2.4f, -0.24f, 0.01f});
    StartSizeX(p.object, Ramp{0.3f, 0.36f, -0.015f} * p.s);
    // Offset and velocity share `along`, so the scale drops out of the travel time: 300 / 4.8 =
    // 62.5 frames. The y size reaches zero much earlier, after about 14.
    MoveBy(p.object, along * -300.0f);
    SetVelocity(p.object, along * 4.8f);
}

// The callers have already worked the facing into `angle`, so the object itself is set to face
// right.
void DriftLikeBurst(const Setup& p, int angle) {
    SetVelocity(p.object, Upwards(angle) * (0.2f * p.s * (1.0f + 2.0f * p.m)));
    p.object.FaceRight();
}

void SetUpTwinBurst(const Setup& p) {
    const int angle = p.Jitter(30) + p.step * (p.left ? 90 : -180);
    FadeOut(p.object, 0.04f, 0.01f);
    p.Spin(angle);
    p.Size(Ramp{0.0f, 0.24f, -0.01f} * ((0.2f * p.m + 1.0f) * p.s));
    DriftLikeBurst(p, angle);
}

void SetUpTiltedRings(const Setup& p) {
    constexpr int kMostTilt = 72;
    const float angle = ToFloat(WrapDeg(p.Jitter(24) + p.Sided(120 * (p.step - 3))));
    // 1 for the first kind, 1/2 for the second, and so on. It weakens the slowdown: growth stops
    // after 32 frames at a share of 1 and after 64 at a half.
    const float share = 1.0f / ToFloat(p.step + 1);
    p.Spin(RandAngle());
    p.object.StartRotationX(angle, 0.0f, 0.0f);
    p.object.StartRotationY(RandWhole(kMostTilt), 0.0f, 0.0f);
    p.Size({0.0f, 0.08f, -0.0025f * share});
    p.object.StartColorFade(kOpaqueWhite, 0x00FF4001, 0.0f, 0.002f * share);

    CTcb& twin = SpawnEffectObject(EffectAct::kTiltedRing, p.object.x, p.object.y, 0.0f, p.left);
    TurnAboutAnchor(twin);
    StartSpin(twin, {ToFloat(RandAngle())});
    // The roles of the axes are swapped: the first ring has this angle about x and a random tilt
    // about y, the twin the reverse.
    twin.StartRotationY(angle, 0.0f, 0.0f);
    twin.StartRotationX(RandWhole(kMostTilt), 0.0f, 0.0f);
    // At a share of 1 the starting speed is zero, so the twin of the first kind opens by
    // acceleration alone.
    StartSize(twin, {0.0f, (1.0f - share) / 15.0f, 0.0025f * share});
    twin.StartColorFade(kOpaqueWhite, 0x00FF0104, 0.0f, 0.001f * share);
}

void SetUpCrossFlare(const Setup& p) {
    p.Spin(p.Jitter(24) + p.Sided(90 * p.step));
    StartSizeX(p.object, {0.96f, -0.1f});
    StartSizeY(p.object, {p.s, 0.24f, -0.01f});
}

void SetUpColdBurst(const Setup& p) {
    p.object.StartColorFade(kOpaqueWhite, 0x000149FF, 0.04f, 0.01f);
    p.Spin(RandAngle());
    p.Size(Ramp{1.0f, 0.48f, -0.02f} * ((0.5f * p.m + 0.2f) * p.s));
    DriftLikeBurst(p, p.Jitter(24) + p.step * (p.left ? 60 : -120));
}

// Eight directions, a little off.
int GetSprayAngle(const Setup& p) {
    // Step 2 with a jitter of -8 gives 82 when facing left and -98 when facing right.
    return p.Jitter(15) + p.Sided(45 * p.step);
}

void ThrowSprayPiece(const Setup& p, Vec2 velocity) {
    SetVelocity(p.object, velocity * (1.0f + 6.0f * p.m));
}

void SetUpSparkSpray(const Setup& p) {
    const int angle = GetSprayAngle(p);
    p.Spin(angle);
    // A scale of exactly 1 leaves the size alone and skips the random draw. Otherwise the piece
    // starts at 0.5 or s + 0.5.
    if (p.s != 1.0f) p.ShrinkFrom(RandWhole(2) * p.s + 0.5f);
    // The fixed drift is added before ThrowSprayPiece multiplies, so fast pieces also drift
    // further.
    ThrowSprayPiece(p, Upwards(angle) * (4.8f * p.s) + Vec2{-3.0f, 1.0f});
    InstallEffectBehaviour(p.object, EffectBehaviour::SparkPiece);
}

void SetUpBurstSpray(const Setup& p) {
    const int angle = GetSprayAngle(p);
    p.Spin(angle, RandWhole(30) - 15.0f);
    if (p.s != 1.0f) p.ShrinkFrom(RandWhole(3) * p.s + 2.0f);
    ThrowSprayPiece(p, Upwards(angle) * (2.4f * p.s));
    // Fades at the rate at which ShrinkFrom shrinks, one part in kSprayFrames per frame.
    FadeOut(p.object, 1.0f / kSprayFrames);
}

void ThrowInArc(const Setup& p, int angle, float speed) {
    const Vec2 direction = Upwards(angle) * (speed * p.s);
    p.Size({(p.m + 1.4f) * p.s, -0.1f});
    p.Spin(angle, 10.0f);
    // m lifts the throw more than it widens it: at 0.5 x is doubled and y multiplied by 3.5.
    SetVelocity(p.object, {-direction.x * (1.0f + 2.0f * p.m), direction.y * (1.0f + 5.0f * p.m)});
    p.object.FaceRight();
}

void SetUpLowArc(const Setup& p) {
    ThrowInArc(p, p.Jitter(10) - p.Sided(75 + 30 * p.step), 1.4f);
}

void SetUpHighArc(const Setup& p) {
    ThrowInArc(p, p.Jitter(15) - p.Sided(45 + 45 * p.step), 1.8f);
}

void SetUpPulsingSpray(const Setup& p) {
    const int angle = GetSprayAngle(p);
    p.Spin(angle, 15.0f);
    if (p.s != 1.0f) {
        // One value for both axes, -0.0125 * s or -0.0375 * s, while each axis draws its own start
        // of 0 or 0.5.
        const float drag = -0.025f * (RandWhole(2) + 0.5f) * p.s;
        StartSizeX(p.object, {0.5f * RandWhole(2), 0.01f, drag});
        StartSizeY(p.object, {0.5f * RandWhole(2), 0.01f, drag});
    }
    const Vec2 direction = Upwards(angle) * 4.8f;
    ThrowSprayPiece(p, {(direction.x * RandFraction() + 2.4f) * 0.5f, direction.y * RandFraction() + 0.8f});
    InstallEffectBehaviour(p.object, EffectBehaviour::PulsingPiece);
}

// Lifetime and flight get the same frame count, so the object ends as it arrives.
void GatherAndDim(const Setup& p, Vec2 speed, Vec2 pull, int frames) {
    p.LiveFor(frames);
    p.object.StartColorFade(kOpaqueWhite, 0x40FFFFFF, 0.01f * p.m + 0.01f, 0.005f);
    p.Gather(speed, pull, frames);
}

void SetUpGatherSideways(const Setup& p) {
    constexpr std::array<Vec2, 4> kSpeedAndPullSigns{{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};
    // r1 also sets the lifetime below, so the two are linked: the first pair of signs goes only
    // with 24, 28 or 32 frames.
    const Vec2 signs = kSpeedAndPullSigns[p.r1 % kSpeedAndPullSigns.size()];
    const float side = p.step == 0 ? 1.0f : -1.0f;
    p.Size({p.t / 2 + 1.4f, -0.02f});
    GatherAndDim(p, {side * -2.0f * (p.m / 5 + 1), signs.x * -1.4f * (p.t / 3 + 0.4f)},
                 {side * 0.56f * (p.m / 4 + 0.75f), signs.y * 0.2f * p.t}, p.r1 % 12 + 24);
}

void SetUpGatherRising(const Setup& p) {
    const float across = (p.step == 0 ? -1.0f : 1.0f) * (p.t / 2 + 0.1f);
    const float up = p.m / 5 + 1;
    p.Size({1.8f + p.t, -0.04f});
    GatherAndDim(p, {-1.2f * across, up}, {0.36f * across, -0.26f * up}, p.r1 % 12 + 36);
}

// Twelve directions, a little off.
Vec2 GetGatherDirection(const Setup& p) {
    // Step 0 covers 1 to 29 degrees and step 1 covers 31 to 59, so neighbouring directions never
    // overlap.
    return Upwards(p.Jitter(14) + p.Sided(15 + 30 * p.step)) * p.s;
}

void SetUpGatherNear(const Setup& p) {
    const int frames = p.r1 % 12 + 24;
    const Vec2 direction = GetGatherDirection(p);
    p.LiveFor(frames);
    FadeIn(p.object, 0.01f * p.m + 0.04f);
    // The flight is planned ten frames longer than the life, so the object ends short of the
    // centre.
    p.Gather(direction, direction * 0.02f, frames + 10);
}

void SetUpGatherFar(const Setup& p) {
    const int frames = p.r1 % 12 + 44;
    const Vec2 direction = GetGatherDirection(p);
    p.LiveFor(frames);
    p.object.drawFlags.Set(DrawFlag::IgnoreBrightness);
    p.Size({(2.0f * p.m + 1.0f) * p.s, -0.02f});
    p.object.StartColorFade(kOpaqueWhite, 0x20FFFFFF, 0.01f * p.m + 0.01f, 0.0f);
    // The pull opposes the speed and would reverse it after 100 frames; the flight is planned for
    // 61 at most.
    p.Gather(direction * 20.0f, direction * -0.2f, frames + p.r1 % 3 + 4);
}

void SetUpRisingSmoke(const Setup& p) {
    const float drift = p.RandomSign() * p.m;
    p.LiveFor(p.r1 % 24 + 40);
    p.Flutter();
    // The sideways drift turns back after 10 frames whatever m is, well within the life of 40 to
    // 63 frames.
    SetMotion(p.object, {0.03f * drift, 2.0f * p.m}, {-0.003f * drift, 0.02f * p.t});
    p.Strew(p.r1 % 96 - 48, 0);
}

void SetUpTumblingMote(const Setup& p) {
    p.Size({0.3f * p.m + 0.3f});
    // The direction of the spin is a fresh draw, so it isn't tied to the offsets taken from r1 and
    // r2.
    StartSpin(p.object, {180.0f * p.m, (RandBelow(2) == 0 ? -1.0f : 1.0f) * (8.0f * p.t + 4.0f)});
    SetMotion(p.object, {0.0f, 0.1f * p.m}, {0.0f, 0.001f * p.t});
    p.Strew(p.r1 % 96 - 48, p.r2 % 128 - 64);
}

void SetUpTwinkle(const Setup& p) {
    StartSpin(p.object, {180.0f * p.m});
    p.Size({0.8f, 0.1f, -0.06f});
    SetVelocity(p.object, Vec2{p.m - 0.5f, p.t - 0.5f} / 12.0f);
}

enum class Pivot : bool { Centre, Anchor };

// A family lasts until the next one's first kind.
struct PresetFamily {
    int first;
    void (*setUp)(const Setup&);
    Pivot pivot = Pivot::Centre;
};

// Must stay sorted by first kind, because the lookup is a binary search, and the first row must
// cover kind 0, or the step back from the search result would leave the table.
constexpr auto kPresetFamilies = std::to_array<PresetFamily>({
    {Preset::kFlakeOnGround, SetUpFlakeOnGround},
    {Preset::kFlake, SetUpFlake},
    {Preset::kSwellingFlash, SetUpSwellingFlash, Pivot::Anchor},
    {Preset::kShrinkingFlash, SetUpShrinkingFlash},
    {Preset::kStill, SetUpStill},
    {Preset::kDebris, SetUpDebris},
    {Preset::kBeamWithSpray, SetUpBeamWithSpray},
    {Preset::kSlashGlow, SetUpSlashGlow, Pivot::Anchor},
    {Preset::kSlashCore, SetUpSlashCore, Pivot::Anchor},
    {Preset::kBluntRing, SetUpBluntRing, Pivot::Anchor},
    {Preset::kThrustRing, SetUpThrustRing, Pivot::Anchor},
    {Preset::kThrustCore, SetUpThrustCore, Pivot::Anchor},
    {Preset::kBluntGlow, SetUpBluntGlow},
    {Preset::kThrustGlow, SetUpThrustRing},
    {Preset::kBackThrustCore, SetUpBackThrustCore, Pivot::Anchor},
    {Preset::kBluntCore, SetUpBluntCore},
    {Preset::kIncomingStreak, SetUpIncomingStreak, Pivot::Anchor},
    {Preset::kStillAlias, SetUpStill},
    {Preset::kTwinBurst, SetUpTwinBurst, Pivot::Anchor},
    {Preset::kTiltedRings, SetUpTiltedRings, Pivot::Anchor},
    {Preset::kCrossFlare, SetUpCrossFlare, Pivot::Anchor},
    {Preset::kColdBurst, SetUpColdBurst, Pivot::Anchor},
    {Preset::kSparkSpray, SetUpSparkSpray},
    {Preset::kBurstSpray, SetUpBurstSpray},
    {Preset::kLowArc, SetUpLowArc},
    {Preset::kHighArc, SetUpHighArc},
    {Preset::kPulsingSpray, SetUpPulsingSpray},
    {Preset::kGatherSideways, SetUpGatherSideways},
    {Preset::kGatherRising, SetUpGatherRising},
    {Preset::kGatherNear, SetUpGatherNear},
    {Preset::kGatherFar, SetUpGatherFar},
    {Preset::kRisingSmoke, SetUpRisingSmoke},
    {Preset::kTumblingMote, SetUpTumblingMote},
    {Preset::kTwinkle, SetUpTwinkle},
});

}  // namespace

void SetupEffectPreset(CTcb& object, int kind, float scale) {
    constexpr int kChanceRange = 1000;
    object.effect.presetKind = kind;
    object.flags.Set(TcbFlag::FinishWithPreset, TcbFlag::NoShadow, TcbFlag::PassesGround);
    object.StopMove();
    // Braces evaluate from left to right, so r1, r2, m and t are drawn in that order. The draws
    // come before the range test, so even an unknown kind uses up four of them.
    Setup setup{object,         scale,         object.IsFacingLeft(), RandBelow(kChanceRange), RandBelow(kChanceRange),
                RandFraction(), RandFraction()};
    // An unknown kind keeps the flags and the stop from above but gets no family.
    if (kind < 0 || kind >= kEffectPresetCount) return;

    // The search finds the first family that starts after `kind`; the one before it holds the
    // kind. For kSlashGlow + 4 the step is 4, an angle of -30 when facing left.
    const PresetFamily& family = *std::prev(std::ranges::upper_bound(kPresetFamilies, kind, {}, &PresetFamily::first));
    setup.step = kind - family.first;
    if (family.pivot == Pivot::Anchor) TurnAboutAnchor(object);
    family.setUp(setup);
}

// Each call takes a time step off the countdown, so call it once per update. While an attachment
// is pending the countdown stands still.
bool IsEffectPresetDone(CTcb& object) {
    if (object.flags.Test(TcbFlag::AttachPending)) return false;
    int& ticksLeft = object.effect.presetTicksLeft;
    ticksLeft = std::max(ticksLeft - object.GetTimeStep(), 0);

    const int kind = object.effect.presetKind;
    const bool spent = ticksLeft == 0 || object.scale <= 0.0f;
    const bool faded = AlphaOf(object.color) <= kFaintAlpha;
    switch (kind) {
        case Preset::kFlakeOnGround: return spent || faded;
        case Preset::kFlake: return spent || faded || object.flags.Test(TcbFlag::OffScreen);
        case Preset::kRisingSmoke: return spent;
        case Preset::kTwinkle: return object.actEnded;
        // Of the remaining kinds only the gathering ones end here, and they all call LiveFor. The
        // others return false, since their tick count was never set by their setup.
        default: return kind >= Preset::kGatherSideways && kind < Preset::kRisingSmoke && ticksLeft == 0;
    }
}
