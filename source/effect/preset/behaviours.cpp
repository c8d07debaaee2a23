/*
 * Advances effect objects from moment to moment. InstallEffectBehaviour gives an object its
 * callback, behaviour and parameters, and UpdateEffectById then does one run for each new act
 * time. A run takes a snapshot of the object, applies the changes that kTimedChanges lists for
 * exactly that moment, and last calls the function found in kBehaviours or else among the
 * emitters. A behaviour that has to remember something between runs writes it to
 * object.effect.params, because run.params is a copy that is gone after the run.
 */
#include <array>
#include <cmath>
#include <span>

#include "battle/camera/camera.h"
#include "effect/effect_ids.h"
#include "effect/preset.h"
#include "effect/preset/behaviour_run.h"
#include "fighter/fighter.h"

namespace {

using Run = const BehaviourRun&;
using enum EffectBehaviour;

// The alpha byte is zero, so a fade to this colour turns blue and vanishes at the same time.
constexpr std::uint32_t kClearBlue = 0x000000FF;

// ---- One change at one moment ----

void Resize(CTcb& object, float speed, float acceleration) {
    // The ramp starts from the present width, so a size that is still changing goes on without a
    // jump.
    StartSize(object, {object.scaleX.value, speed, acceleration});
}

// Starts from opaque white whatever colour the object has now. With opaque white as the target and
// no rate it therefore just resets the colour, as RestartAtCentre uses it.
void FadeTo(CTcb& object, std::uint32_t colour, float rate, float acceleration) {
    object.StartColorFade(kOpaqueWhite, colour, rate, acceleration);
}

// The fade starts at rate zero and only gathers speed: 0.005 takes about 20 frames, 0.001 about
// 45. The flag ends the object with its act.
void EndWithFade(CTcb& object, float acceleration) {
    object.flags.Set(TcbFlag::FinishWithAct);
    FadeOut(object, 0.0f, acceleration);
}

// The shrinking speed of 0.24 is used up after 0.24 / 0.02 = 12 frames, and then the size grows
// again. Width and height scale the whole ramp, so both axes turn at the same frame whatever their
// proportions.
void PopTo(CTcb& object, float width, float height) {
    constexpr Ramp kPop{1.6f, -0.24f, 0.02f};
    StartSizeX(object, kPop * width);
    StartSizeY(object, kPop * height);
}

// Sets no motion of its own; CollapseAtCentre clears the motion before it calls this.
void RestartAtCentre(CTcb& object, Ramp size) {
    Place(object, kScreenCentre);
    StartSize(object, size);
    SpinAtRandom(object);
    FadeTo(object, kOpaqueWhite, 0.0f, 0.0f);
}

// At 0.02 a frame the fade lasts about 50 frames. Begun at 64 by QuakeFinale or at a count of 96
// by RunCountedFinale, it is over before those finish the object at 128 and 200.
void StartFinale(CTcb& object) {
    StartSize(object, {1.0f, 0.0f, 0.005f});
    FadeOut(object, 0.02f);
}

// A change fires only when the act time equals `time`, so a moment that is skipped is lost.
// Entries with the same id and time all run, in table order: at 96 CollapseAtCentre restarts the
// object and then hands it to SwellAndFade, which counts from the next update.
struct TimedChange {
    EffectBehaviour id;
    int time;
    void (*change)(CTcb&);
};

// clang-format off
constexpr auto kTimedChanges = std::to_array<TimedChange>({
    {ClashCore, 8, [](CTcb& o) { Resize(o, 0.01f, 0.0f); FadeTo(o, 0x0000CFFF, 0.1f, 0.01f); }},
    {ClashFlare, 5, [](CTcb& o) { FadeOut(o, 0.04f, 0.01f); }},
    {ClashShrink, 4, [](CTcb& o) { Resize(o, -0.3f, 0.03f); }},
    {ClashFadeToBlue, 8, [](CTcb& o) { FadeTo(o, kClearBlue, 0.04f, 0.01f); }},
    {CoolToRed, 3, [](CTcb& o) { FadeTo(o, 0xFFFF0101, 0.04f, 0.01f); }},
    {CoolToRed, 3, [](CTcb& o) { StartSize(o, {o.scale, -o.scale / 9, o.scale / 180}); }},
    {FadeToRose, 20, [](CTcb& o) { FadeTo(o, 0x00FF2060, 0.0f, 0.04f); }},
    {SparkPiece, 12, [](CTcb& o) { FadeTo(o, kClearBlue, 0.04f, 0.01f); }},
    {Pop, 8, [](CTcb& o) { SpinAtRandom(o); PopTo(o, 1.0f, 1.0f); }},
    {PopWide, 8, [](CTcb& o) { StartSpin(o, {}); PopTo(o, 1.2f, 0.4f); }},
    {PopTall, 8, [](CTcb& o) { StartSpin(o, {}); PopTo(o, 0.4f, 1.2f); }},
    {PulsingPiece, 24, [](CTcb& o) { FadeTo(o, kClearBlue, 0.04f, 0.01f); }},
    {HoldThenRush, 6, [](CTcb& o) { StartSize(o, kUnitRamp); }},
    {HoldThenRush, 16, [](CTcb& o) { SetMotion(o, {}); }},
    {HoldThenRush, 32, [](CTcb& o) { StartSize(o, {1.0f, 0.0f, 0.001f}); SetMotion(o, {}, {1.0f, 0.0f}); }},
    {HoldThenRush, 32, [](CTcb& o) { FadeTo(o, 0x000101FF, 0.0f, 0.01f); }},
    {DriftThenFade, 32, [](CTcb& o) { o.ax = RandFraction() / 5; o.ay = -RandFraction() / 5; }},
    {DriftThenFade, 64, [](CTcb& o) { EndWithFade(o, 0.005f); }},
    {FadeLate, 48, [](CTcb& o) { EndWithFade(o, 0.005f); }},
    {SwellAndFade, 64, [](CTcb& o) { StartSize(o, {0.0f, 0.05f}); EndWithFade(o, 0.01f); }},
    {FadeSlowly, 96, [](CTcb& o) { EndWithFade(o, 0.001f); }},
    {CollapseAtCentre, 96, [](CTcb& o) { SetMotion(o, {}); RestartAtCentre(o, {3.2f, -0.1f}); }},
    {CollapseAtCentre, 96, [](CTcb& o) { o.effect.behaviour = SwellAndFade; }},
    {GrowAtCentre, 96, [](CTcb& o) { RestartAtCentre(o, {0.0f, 0.0f, 0.001f}); }},
    {GrowAtCentre, 192, [](CTcb& o) { EndWithFade(o, 0.001f); }},
    {ReturnAndGrow, 96, [](CTcb& o) { SetMotion(o, {}); StartSize(o, {2.0f, 0.024f}); }},
    {ReturnAndGrow, 96, [](CTcb& o) { SpinAtRandom(o); FadeIn(o, 0.0f, 0.001f); }},
    {ReturnAndGrow, 192, [](CTcb& o) { EndWithFade(o, 0.01f); }},
    {QuakeFinale, 64, StartFinale},
});
// clang-format on

// ---- Every frame ----

void RunBounce(Run run) {
    // Acts only at or below the ground. Lifting the object to 10 keeps the same contact from
    // counting again. A fall at -20 returns as 0.8 * 20 + 6 = 22, so impacts slower than 30 come
    // back faster and harder ones slower.
    CTcb& object = run.object;
    if (object.y > 0.0f) return;
    object.y = 10.0f;
    object.vy = -0.8f * object.vy + 6.0f;
    object.ay = -0.8f;
}

void RunSparkPiece(Run run) {
    CTcb& object = run.object;
    // The added quarter turn lays the picture's height along the flight, and the height follows
    // the speed: 80 units a frame give 80 / 100 + 0.2 = 1. The bounce comes last, so a new
    // direction shows from the next run.
    StartSpin(object, {object.Forward(GetFlightAngle(object) + kQuarterTurn)});
    StartSizeY(object, {Vec2{object.vx, object.vy}.Length() / 100.0f + 0.2f});
    RunBounce(run);
}

// Rises to 0.3 in about 3 frames and falls back to zero in about 5, over and over. The start
// values 0.001 and 0.3 do not meet the tests themselves, so a ramp that has just begun is not
// begun again.
void Pulse(CTcb& object, float size, void (*start)(CTcb&, Ramp)) {
    constexpr float kLargest = 0.3f;
    if (size <= 0.0f) start(object, {0.001f, 0.12f, -0.0125f});
    if (size > kLargest) start(object, {kLargest, 0.0f, -0.025f});
}

// Width and height are tested apart, so axes that start at different sizes pulse out of step.
void RunPulsingPiece(Run run) {
    Pulse(run.object, run.object.scaleX.value, StartSizeX);
    Pulse(run.object, run.object.scaleY.value, StartSizeY);
    RunBounce(run);
}

void RunSwell(Run run) {
    StartSize(run.object, {run.object.scale, 0.02f});
}

void RunSlowingDebris(Run run) {
    // Losing a tenth of the speed each run against a pull of 0.2 lets the fall settle near 2 units
    // a frame. This also replaces the acceleration that the emitter gave the piece.
    SetMotion(run.object, Vec2{run.object.vx, run.object.vy} * 0.9f, {0.0f, -0.2f});
}

void RunVanish(Run run) {
    Finish(run.object);
}

void RunExpire(Run run) {
    if (run.t >= 96) Finish(run.object);
}

void RunQuakeFinale(Run run) {
    if (run.t >= 128) return Finish(run.object);
    // Quakes at 72, 96 and 120. The growth and fade come from the QuakeFinale entry in
    // kTimedChanges.
    if (run.t > 64 && run.IsEvery(24)) CameraQuake(0, 12);
}

// p0 counts runs, not act time, so a restart of the act does not set it back. The test reads the
// copy from before the increment: counted from 0, the 97th run starts the finale and the 200th
// finishes.
void RunCountedFinale(Run run) {
    if (run.params.p0 == 96) StartFinale(run.object);
    if (++run.object.effect.params.p0 >= 200) Finish(run.object);
}

// ---- Timelines at a pace of their own ----

float PaceOf(Run run) {
    // p1 holds ten-thousandths: 20000 is double pace and brings a moment due at 48 forward to 24.
    return ToFloat(run.params.p1) / 10000.0f;
}

// Without a pace the moment never comes.
bool IsAtPacedTime(Run run, float time) {
    // The test for zero must come first, as it guards the division by the pace.
    return run.params.p1 != 0 && run.t == ToInt(time / PaceOf(run));
}

// Compares the whole colour, not just alpha, so a fade that ends in kClearBlue does not finish the
// object here.
void FinishWhenClear(CTcb& object) {
    if (object.color == kClearWhite) Finish(object);
}

void FadeFromPacedTime(Run run, float time) {
    run.object.drawFlags.Set(DrawFlag::RotateAboutAnchor);
    // The acceleration is scaled too, so a faster timeline also fades faster.
    if (IsAtPacedTime(run, time)) FadeOut(run.object, 0.0f, 0.01f * PaceOf(run));
    FinishWhenClear(run.object);
}

void TurnLevel(Run run) {
    for (TcbTween* tilt : {&run.object.rotationX, &run.object.rotationY}) {
        // Restarting the ramp each run takes off a twelfth of what is left, so the tilt eases
        // towards zero: at pace 1, 24 loses 2, then 22 loses about 1.8. A tilt that is not turning
        // is left alone, and a pace of zero stops it where it is.
        if (tilt->speed != 0.0f) *tilt = {tilt->value, -tilt->value / 12.0f * PaceOf(run), 0.0f};
    }
}

void RunLevelOut(Run run) {
    FadeFromPacedTime(run, 48.0f);
    TurnLevel(run);
}

void RunFadeByPace(Run run) {
    FadeFromPacedTime(run, 44.0f);
}

// Slows to a crawl, then bursts on. A whirl keeps its spin's acceleration through both.
void PauseAndGoOn(Run run, bool whirls) {
    CTcb& object = run.object;
    // Copied first, because StartSpin and Resize overwrite the ramps that the new values are
    // worked out from.
    const TcbTween spin = object.rotation;
    const TcbTween size = object.scaleX;
    const float spinAcceleration = whirls ? spin.acceleration : 0.0f;
    if (IsAtPacedTime(run, 24.0f)) {
        StartSpin(object, {spin.value, spin.speed / 10, spinAcceleration / -10});
        Resize(object, size.speed / 10, size.acceleration / -10);
        FadeTo(object, kOpaqueWhite, 0.0f, 0.0f);
    } else if (IsAtPacedTime(run, 40.0f)) {
        // Undoes the division by ten made at the pause. An acceleration a became a / -10 there and
        // becomes -10a here, so it is ten times as strong and reversed. A spin that does not whirl
        // had none and simply gets its old speed back.
        StartSpin(object, {spin.value, whirls ? spin.speed : spin.speed * 10, spinAcceleration * 100});
        Resize(object, 0.0f, size.acceleration * 100);
    }
    FadeFromPacedTime(run, 40.0f);
}

void RunActionAura(Run run) {
    CTcb& object = run.object;
    object.drawFlags.Set(DrawFlag::RotateAboutAnchor);
    // An aura ends when someone sets its stage or when its tie to the action is cut. The kFading
    // stage lets the fade start only once, although the condition stays true.
    const bool dismissed = run.params.p0 == AuraStage::kDismissed || !object.flags.Test(TcbFlag::BoundToAction);
    if (dismissed && run.params.p0 != AuraStage::kFading) {
        object.StartColorFade(0xCCFFFFFF, kClearWhite, 1.0f / 12, 0.0f);
        object.effect.params.p0 = AuraStage::kFading;
        CFighter* owner = object.ownerFighter;
        // The owner may already point to another aura, which must not be cleared.
        if (owner != nullptr && owner->auraObject == &object) owner->auraObject = nullptr;
    }
    FinishWhenClear(object);
    if (object.scaleX.speed < 0.0f) Resize(object, 0.0f, 0.0f);
    TurnLevel(run);
}

// ---- Bursts in several stages ----

// Four flares, four frames apart, between a core and a halo.
struct StagedBurst {
    // The act time of the first flare: 6 puts the flares at 6, 10, 14 and 18, with the core at the
    // first and the halo at the last.
    int start;
    std::array<int, 4> flareActs;
    int haloAct;
};

constexpr StagedBurst kWarmBurst{
    6,
    {EffectAct::kWarmFlare, EffectAct::kWarmCrossFlare, EffectAct::kWarmCrossFlare, EffectAct::kWarmFlare},
    EffectAct::kWarmFlare};
constexpr StagedBurst kColdBurst{
    12,
    {EffectAct::kColdFlare, EffectAct::kColdCrossFlare, EffectAct::kColdFlare, EffectAct::kColdCrossFlare},
    EffectAct::kColdHalo};

// The ramps only open the layer up. Its end comes from the behaviour: ClashShrink turns the size
// round at 4, ClashFlare starts the fade at 5.
void SpawnBurstLayer(Run run, int act, int angle, Ramp width, Ramp height, EffectBehaviour behaviour) {
    CTcb& layer = run.SpawnChild(act);
    StartSpin(layer, {ToFloat(WrapDeg(angle))});
    StartSizeX(layer, width);
    StartSizeY(layer, height);
    InstallEffectBehaviour(layer, behaviour);
}

void RunStagedBurst(Run run, const StagedBurst& burst) {
    constexpr int kStageFrames = 4;
    constexpr Ramp kFlareLength{0.0f, 0.6f, -0.03f};
    constexpr Ramp kFlareWidth{0.0f, 0.1f, -0.005f};
    constexpr Ramp kCoreSize{0.0f, 1.0f};
    // Drawn before the early return, so a run that throws nothing still takes a number from the
    // random sequence.
    const int angle = RandAngle();
    const int elapsed = run.t - burst.start;
    const int stage = elapsed / kStageFrames;
    // The sign needs its own test, since -3 / 4 is also stage 0.
    if (elapsed < 0 || elapsed % kStageFrames != 0 || stage >= std::ssize(burst.flareActs)) return;

    if (stage == 0) {
        // Hides the object's own picture; it lives on unseen to throw the later stages.
        StartSize(run.object, {});
        run.object.StartColorFade(kClearWhite, kClearWhite, 0.0f, 0.0f);
        SpawnBurstLayer(run, EffectAct::kBurstCore, RandAngle(), kCoreSize, kCoreSize, ClashShrink);
    }
    const int across = stage % 2 == 1 ? RandRange(45, 136) : 0;
    SpawnBurstLayer(run, burst.flareActs[stage], angle + across, kFlareLength, kFlareWidth, ClashFlare);
    if (stage + 1 == std::ssize(burst.flareActs)) {
        SpawnBurstLayer(run, burst.haloAct, 0, kFlareLength, kFlareLength, ClashFlare);
        run.object.flags.Set(TcbFlag::FinishWithAct, TcbFlag::Finished);
    }
}

void RunColdBurst(Run run) {
    RunStagedBurst(run, kColdBurst);
    // A mote is thrown on every run, between the stages too. The preset comes first so that the
    // ramps set here are the ones that last.
    const Vec2 velocity = RandScatter() / 12.0f;
    CTcb& mote = run.SpawnChild(EffectAct::kMote);
    SetupEffectPreset(mote, Preset::kStill, 0.5f + RandFraction());
    // Truncation leaves an axis slower than 1 without acceleration: a scatter of 30 gives 2.5 and
    // pulls by up to 2, a scatter of 10 gives none.
    SetMotion(mote, velocity, {std::trunc(velocity.x) * RandFraction(), std::trunc(velocity.y) * RandFraction()});
    const int angle = RandAngle();  // before the speed, unlike SpinAtRandom
    StartSpin(mote, {ToFloat(angle), ToFloat(10 - RandBelow(20))});
    FadeIn(mote, 0.0f, 0.05f);
    StartSize(mote, {2.4f, -0.05f});
}

// Becomes a halo that fades in and out over the length of the act it had.
void RunTurningHalo(Run run) {
    CTcb& object = run.object;
    // Kept in the object itself, as later runs need it.
    int& fadeOutTime = object.effect.params.p3;
    if (object.act != EffectAct::kBurstPiece && run.t > 0) {
        // Read before PlayNow changes the act. A length of 60 fades in over 20 frames, holds, and
        // fades out from 40 to 60.
        const int length = object.GetActLength();
        PlayNow(object, EffectAct::kBurstPiece);
        object.flags.Set(TcbFlag::FinishWithAct);
        object.StartRotationY(-72.0f, 0.0f, 0.0f);
        StartSpin(object, {0.0f, 5.0f});
        StartSize(object, {0.25f, 0.001f});
        fadeOutTime = 2 * length / 3;
        // Alpha starts at 1, not 0, or FinishWhenClear could take the new halo for one that has
        // faded.
        object.StartColorFade(0x01FFFFFF, kOpaqueWhite, 3.0f / AtLeastOne(length), 0.0f);
    } else if (object.act == EffectAct::kBurstPiece && run.t == fadeOutTime) {
        FadeOut(object, 2.0f / AtLeastOne(fadeOutTime));
    }
    FinishWhenClear(object);
}

void RunAwaitThrowEscape(Run run) {
    constexpr int kPieces = 8;
    constexpr float kPerFrame = 1.0f / 24;
    const CTcb* link = run.object.effect.link;
    if (link == nullptr || !link->flags.Test(TcbFlag::ThrowEscaped)) return;
    // Finishing at the first sight of the flag makes the burst happen once.
    Finish(run.object);

    const auto spawn = [&](int act) -> CTcb& {
        return SpawnEffectObject(act, run.position.x, run.position.y, 0.0f, true);
    };
    CTcb& ring = spawn(EffectAct::kEscapeRing);
    StartSize(ring, {0.0f, 0.2f});
    FadeOut(ring, 0.0f, 0.01f);
    for (int i = 0; i < kPieces; ++i) {
        CTcb& shard = spawn(EffectAct::kEscapeShard);
        // The family at kBurstSpray has eight kinds, 114 to 121, before kLowArc begins, so kPieces
        // must not grow past 8.
        SetupEffectPreset(shard, Preset::kBurstSpray + i, 1.0f);
        StartSize(shard, {1.0f, -kPerFrame});
    }
    for (int i = 0; i < kPieces; ++i) {
        CTcb& puff = spawn(EffectAct::kEscapePuff);
        SetupEffectPreset(puff, Preset::kBurstSpray + i, 0.5f);
        FadeOut(puff, 0.0f, 0.005f);
        StartSize(puff, {0.0f, kPerFrame});
    }
}

constexpr auto kBehaviours = std::to_array<BehaviourEntry>({
    {SparkPiece, RunSparkPiece},
    {Bounce, RunBounce},
    {PulsingPiece, RunPulsingPiece},
    {Swell, RunSwell},
    {Vanish, RunVanish},
    {WarmBurst, [](Run run) { RunStagedBurst(run, kWarmBurst); }},
    {ColdBurst, RunColdBurst},
    {TurningHalo, RunTurningHalo},
    {SlowingDebris, RunSlowingDebris},
    {LevelOut, RunLevelOut},
    {FadeByPace, RunFadeByPace},
    {PauseAndRush, [](Run run) { PauseAndGoOn(run, false); }},
    {PauseAndWhirl, [](Run run) { PauseAndGoOn(run, true); }},
    {AwaitThrowEscape, RunAwaitThrowEscape},
    {ActionAura, RunActionAura},
    {QuakeFinale, RunQuakeFinale},
    {Expire, RunExpire},
    {CountedFinale, RunCountedFinale},
});

// Null for a behaviour that has only timed changes, such as Pop, or none.
BehaviourFunction FindBehaviour(EffectBehaviour id) {
    const auto entry = std::ranges::find(kBehaviours, id, &BehaviourEntry::id);
    return entry != kBehaviours.end() ? entry->run : FindEffectEmitter(id);
}

}  // namespace

// An object at rest gives 0, as atan2 of two zeros does.
float GetFlightAngle(const CTcb& object) {
    constexpr float kRoughPi = 3.1415f;
    return std::atan2(object.vy, object.vx) / kRoughPi * kHalfTurn;
}

// Leaves lastActTime alone, so the new behaviour first runs when the act time differs from the one
// stored there.
void InstallEffectBehaviour(CTcb& object, EffectBehaviour behaviour, const EffectParams& params) {
    object.callback = UpdateEffectById;
    object.effect.behaviour = behaviour;
    object.effect.params = params;
}

void UpdateEffectById(CTcb& object) {
    const EffectBehaviour id = object.effect.behaviour;
    // Stands before the act time test, so the step follows the owner even while the object's time
    // stands still.
    if (id == OwnerPace && object.ownerFighter != nullptr) object.frameStep = object.ownerFighter->body->GetTimeStep();

    const BehaviourRun run(object);
    // An act time that has not moved on would fire its changes and throw its children twice.
    if (run.t == object.effect.lastActTime) return;
    for (const TimedChange& timed : kTimedChanges) {
        if (timed.id == id && timed.time == run.t) timed.change(object);
    }
    if (const BehaviourFunction behaviour = FindBehaviour(id)) behaviour(run);
    // Asked again, not taken from run.t, because a behaviour may have started another act, as
    // RunTurningHalo does.
    object.effect.lastActTime = object.GetActTime();
}
