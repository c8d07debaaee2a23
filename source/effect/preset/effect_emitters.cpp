// The behaviours whose job is to throw out children: sprays, fountains, streaks and auras.
#include <array>

#include "base/math.h"
#include "battle/objects/battle_objects.h"
#include "effect/effect_ids.h"
#include "effect/preset.h"
#include "effect/preset/behaviour_run.h"
#include "fighter/fighter.h"

namespace {

using Run = const BehaviourRun&;

// How far above the leader's position gatherers appear and aim.
constexpr float kBodyHeight = 120.0f;
// Longer than the 80 that scatter reaches on an axis, so a spray aimed along an axis never flies
// backwards on it.
constexpr float kBiasLength = 100.0f;

// Hundredths. Valid only where p0 is a size: RunAura keeps a colour there, RunBodyRings an offset.
float SizeOf(Run run) {
    return ToFloat(run.params.p0) / kCenti;
}

// Thousandths. RunFountain and RunShatter read p8 as their end time instead and must not call
// this.
float SpeedOf(Run run) {
    return ToFloat(run.params.p8) / kMilli;
}

// A child's size: `least` times the emitter's, and up to once more.
float DrawSize(Run run, float least) {
    return (RandFraction() + least) * SizeOf(run);
}

// p2 is a count of acts and the upper bound is exclusive: p3 = 40 and p2 = 3 give 40, 41 or 42.
int DrawAct(Run run) {
    return run.params.p3 + RandRange(0, run.params.p2);
}

// Up to a third of `most`.
float DrawPull(float most) {
    return most * RandFraction() / 3;
}

// Callers carry on after this, so the run that reaches p2 still throws its children.
void FinishAtEndFrame(Run run) {
    if (run.t >= run.params.p2) Finish(run.object);
}

// Takes an offset of the world; SpawnLoose and SpawnInBank turn theirs by the emitter's facing
// first. Streaks that need the anchor set its flag again afterwards.
CTcb& Loosen(CTcb& child, Vec2 offset) {
    child.drawFlags.Clear(DrawFlag::RotateAboutAnchor);
    child.flags.Set(TcbFlag::PassesGround);
    MoveBy(child, offset);
    return child;
}

CTcb& SpawnLoose(Run run, int act, Vec2 offset) {
    return Loosen(run.SpawnChild(act), run.Oriented(offset));
}

// A child that plays an act of a fighter's bank, as a copy of the emitter.
CTcb& SpawnInBank(Run run, const CFighter& fighter, int act, Vec2 offset) {
    // Only an emitter of the fighter's own side plays the fighter's bank. A copy of any other would play another
    // bank's acts, so there the fighter's body stands in as the parent.
    CTcb* parent = run.object.ownerSide == fighter.side ? &run.object : nullptr;
    CTcb& child = *CreateTcb(parent, fighter.side, TcbKind::ActObject, nullptr, true);
    Place(child, run.position);
    child.SetFacingLeft(run.facingLeft);
    PlayNow(child, act);
    return Loosen(child, run.Oriented(offset));
}

CTcb& SpawnFragment(Run run, const CFighter& fighter, int act, Vec2 offset) {
    CTcb& child = SpawnInBank(run, fighter, act, offset);
    // Has to follow the start of the act in SpawnInBank, as it picks a frame of that act.
    child.SetFrame(1);
    child.flags.Set(TcbFlag::FinishWithAct);
    return child;
}

// The spin runs out after 4.8 / 0.12 = 40 frames. A child that lives 24 frames never gets there;
// one that lives 48 turns back near its end.
void Tumble(CTcb& child) {
    SpinAtRandom(child, 4.8f, -0.12f);
}

// Fades in while it tumbles and shrinks to nothing.
void StartSprayLooks(CTcb& child, float size, float frames) {
    FadeIn(child, 0.0f, 0.1f);
    // Reaches zero after exactly `frames`, whatever the size.
    StartSize(child, {size, -size / frames});
    Tumble(child);
}

// ---- Sprays ----

Vec2 GetSprayVelocity(Run run, Vec2 scatter) {
    // With scatter (30, -20), a heading along +x and a speed of 0.1 the result is (13, -2).
    const Vec2 bias = run.params.p1 == kUndirected ? Vec2{} : Heading(run.params.p1) * kBiasLength;
    return (scatter + bias) * SpeedOf(run);
}

void ThrowSprayChild(Run run, CTcb& child, Vec2 scatter) {
    const Vec2 velocity = GetSprayVelocity(run, scatter);
    // This braking brings the child to rest in the same 24 frames in which it shrinks to nothing.
    SetMotion(child, velocity, velocity / -kSprayFrames);
    StartSprayLooks(child, DrawSize(run, 2.0f), kSprayFrames);
}

void RunDirectedSpray(Run run) {
    // One scatter serves for both place and velocity, so a child starts on the side towards which
    // it flies.
    const Vec2 scatter = RandScatter();
    ThrowSprayChild(run, SpawnLoose(run, DrawAct(run), scatter * SizeOf(run)), scatter);
}

void RunOutwardSpray(Run run) {
    if (!run.IsEvery(2)) return;
    const Vec2 scatter = RandScatter();
    const Vec2 velocity = GetSprayVelocity(run, scatter);
    CTcb& child = SpawnLoose(run, DrawAct(run), scatter * (2 * SizeOf(run)));
    // Unlike a directed spray, the sideways speed grows, doubling in 12 frames, and the child
    // lives twice as long.
    SetMotion(child, velocity, {velocity.x / 12, 0.03f * RandFraction(kFineSteps)});
    StartSprayLooks(child, DrawSize(run, 2.0f), 2 * kSprayFrames);
}

void RunBurst(Run run) {
    // A p1 of zero or more is the number of children per run; a negative one is a period, so -3
    // throws one at every third frame. The end is tested only on runs that throw: with -3 and p2 =
    // 10 the emitter ends at 12.
    const int count = run.params.p1 >= 0 ? run.params.p1 : (run.IsEvery(-run.params.p1) ? 1 : 0);
    if (count > 0) FinishAtEndFrame(run);
    for (int i = 0; i < count; ++i) {
        const Vec2 scatter = RandScatter();
        const Vec2 velocity = scatter * SpeedOf(run);
        CTcb& child = SpawnLoose(run, run.params.p3, scatter);
        SetMotion(child, velocity, velocity / -kSprayFrames);
        StartSprayLooks(child, DrawSize(run, 0.5f), kSprayFrames);
    }
}

void RunStreakBurst(Run run) {
    FinishAtEndFrame(run);
    const Vec2 scatter = RandScatter();
    const Vec2 velocity = scatter * SpeedOf(run);
    const float size = DrawSize(run, 2.0f);
    CTcb& child = SpawnLoose(run, run.params.p3, scatter * (2 * SizeOf(run)));
    child.drawFlags.Set(DrawFlag::IgnoreBrightness);
    // The speed doubles over the same 12 frames in which the height shrinks to zero.
    SetMotion(child, velocity, velocity / 12);
    child.StartColorFade(kOpaqueWhite, kOpaqueWhite, 0.0f, 0.0f);
    StartSizeY(child, {size, -size / 12});
    // Needs the velocity set above. p1 is the angle between the picture and its flight.
    StartSpin(child, {child.Forward(GetFlightAngle(child) + ToFloat(run.params.p1))});
}

// A rate of 0.04 clears the child in 25 frames; an acceleration of 0.01 takes about 14 and one of
// 0.002 about 32. The size ramp is multiplied by the emitter's size.
struct DriftStyle {
    float fadeRate;
    float fadeAcceleration;
    Ramp size{1.0f, 0.03f};
};

void SprayDrifting(Run run, const DriftStyle& style) {
    const float speed = SpeedOf(run);
    // p1 and p2 shift the scatter in tenths of a unit: 200 adds 20 before the speed is applied.
    // The result is the start offset, and a sixth of it the velocity.
    const Vec2 scatter = (RandScatter() + Vec2{ToFloat(run.params.p1), ToFloat(run.params.p2)} / 10) * speed;
    CTcb& child = SpawnLoose(run, run.params.p3, scatter);
    SetMotion(child, scatter / 6, Vec2{DrawPull(0.2f), DrawPull(1.2f)} * speed);
    SpinAtRandom(child);
    FadeOut(child, style.fadeRate, style.fadeAcceleration);
    StartSize(child, style.size * SizeOf(run));
}

void RunFountain(Run run) {
    // p8 is the end time here.
    if (run.t >= run.params.p8) return Finish(run.object);
    const Vec2 scatter = RandScatter();
    CTcb& child = SpawnLoose(run, run.params.p3, scatter);
    // p2 scales the sideways scatter and p1 the vertical one. With p1 = 100 the rise starts
    // between 10 and 26 units a frame, against a pull of 1.2 to 1.6.
    SetMotion(child, {scatter.x * ToFloat(run.params.p2) / kMilli, scatter.y * ToFloat(run.params.p1) / kMilli + 18.0f},
              {DrawPull(0.2f), -DrawPull(1.2f) - 1.2f});
    // One fraction scales both spin and braking, so fast and slow pieces alike stop turning after
    // 4.8 / 0.2 = 24 frames, just as their size reaches zero.
    const float whirl = RandFraction(1000);
    SpinAtRandom(child, 4.8f * whirl, -0.2f * whirl);
    child.StartColorFade(kOpaqueWhite, kOpaqueWhite, 0.0f, 0.01f);
    StartSize(child, Ramp{1.2f, -0.05f} * SizeOf(run));
}

// ---- Pieces from a fighter's bank ----

void RunDebrisSpray(Run run) {
    constexpr int kPieces = 3;
    const CFighter* owner = run.object.ownerFighter;
    for (int i = 0; owner != nullptr && i < kPieces; ++i) {
        // The 10 units upwards are added after the speed factor, so even a slow spray is tossed
        // up.
        const Vec2 velocity = GetSprayVelocity(run, RandScatter()) + Vec2{0.0f, 10.0f};
        CTcb& child = SpawnInBank(run, *owner, DrawAct(run), {});
        const float size = DrawSize(run, 2.0f);  // drawn before the fall, as a spray draws it
        SetMotion(child, velocity, {0.0f, -0.3f * RandFraction(kFineSteps)});
        FadeOut(child, 0.0f, 0.001f);
        StartSize(child, {size});
        Tumble(child);
        // From its first run SlowingDebris replaces the fall set above with its own steady pull.
        InstallEffectBehaviour(child, EffectBehaviour::SlowingDebris);
    }
}

void RunShatter(Run run) {
    const CFighter* fighter = run.object.effect.leaderFighter;
    // p8 is the end time, and a leader that is gone ends the emitter too.
    if (run.t >= run.params.p8 || fighter == nullptr) return Finish(run.object);
    const Vec2 scatter = RandScatter();
    // Each run throws the next act of the bank: p3 at time 1, p3 + 1 at time 2, and up to p3 + 8
    // when p8 is 10. The bank needs an act for every one of those frames.
    CTcb& child = SpawnFragment(run, *fighter, run.params.p3 + run.t - 1, scatter * 0.2f);
    SetMotion(child,
              {scatter.x * ToFloat(run.params.p1) / kMilli - 1.2f, scatter.y * ToFloat(run.params.p2) / kMilli + 3.0f},
              {DrawPull(0.1f), -DrawPull(0.6f) - 0.3f});
    // As in RunFountain the ratio is fixed, here 8 / 0.2 = 40 frames until a piece stops turning.
    const float whirl = 2 * RandFraction(2000);
    SpinAtRandom(child, 8.0f * whirl, -0.2f * whirl);
    child.StartColorFade(0xCCFFFFFF, kClearWhite, 0.04f, 0.0f);
    StartSize(child, {1.2f * SizeOf(run), -0.02f});
}

// Leaves a parameter as it was. Directions in the table run from 0 up, so -1 is free for this.
constexpr int kKeep = -1;

// Where a swing throws its spray, frame by frame.
struct SwingFrame {
    int direction = kKeep;
    // Thousandths, as SpeedOf reads it from p8.
    int speed = kKeep;
};

// The frames are indexed by the frame of the object's act; frames past the sixth keep what was
// set.
struct SwingPath {
    int act;
    std::array<SwingFrame, 6> frames;
};

// Values carry over from frame to frame. In act 202, frame 1 sets speed 30 and frame 2 sets 60;
// frames 3 and 4 change only the direction and so still throw at 60.
constexpr auto kSwingPaths = std::to_array<SwingPath>({
    {200, {{{150}, {130}, {110}, {90}, {80}, {}}}},
    {201, {{{225}, {247}, {270}, {315}, {350, 40}, {25, 40}}}},
    {202, {{{135}, {90, 30}, {30, 60}, {345}, {315}, {}}}},
    {221, {{{210}, {240}, {270}, {315}, {0, 40}, {15, 40}}}},
});

// False when the object's act is no swing.
bool AimAlongSwing(CTcb& object) {
    const auto path = std::ranges::find(kSwingPaths, object.act, &SwingPath::act);
    if (path == kSwingPaths.end()) return false;
    const SwingFrame frame = object.frame < std::ssize(path->frames) ? path->frames[object.frame] : SwingFrame{};
    // Written to the object, not to a run's copy, so that later frames with kKeep find it.
    if (frame.direction != kKeep) object.effect.params.p1 = frame.direction;
    if (frame.speed != kKeep) object.effect.params.p8 = frame.speed;
    return true;
}

void RunSwingSpray(Run start) {
    const CFighter* fighter = start.object.effect.leaderFighter;
    const int pieces = AimAlongSwing(start.object) ? 4 : 2;
    // A second snapshot is needed, since `start` was taken before AimAlongSwing changed the
    // direction and speed.
    const BehaviourRun run(start.object);
    for (int i = 0; fighter != nullptr && i < pieces; ++i) {
        const Vec2 scatter = RandScatter();
        // Without a leader nothing is thrown, yet the emitter lives on.
        ThrowSprayChild(run, SpawnFragment(run, *fighter, DrawAct(run), scatter * SpeedOf(run)), scatter);
    }
}

// ---- Gathering ----

void SpawnGatherers(Run run, int reachX, int reachY) {
    // Fetched before any child is made, because making one may recycle the emitter.
    CTcb* leader = run.object.effect.leader;
    // Only an act time of exactly p2 ends the emitter, and a child due at that moment is still
    // thrown.
    if (run.t == run.params.p2) Finish(run.object);
    if (!run.IsEvery(run.params.p1)) return;

    const Vec2 scatter = RandScatter();
    const Vec2 velocity = scatter * SpeedOf(run);
    CTcb& child = SpawnLoose(run, run.params.p3, scatter * (2 * SizeOf(run)));
    child.y += kBodyHeight;
    // The random offsets spread the gatherers' targets, so they do not all meet in one point.
    InstallEffectBehaviour(child, EffectBehaviour::Gatherer, {.p0 = RandSpread(reachX), .p1 = RandSpread(reachY)});
    child.effect.leader = leader;
    SetMotion(child, velocity, {velocity.x / -kSprayFrames, 0.1f * RandFraction(kFineSteps)});
    // The looks last 48 frames, so the child has shrunk to nothing just as RunGatherer moves it at
    // kArrival.
    StartSprayLooks(child, DrawSize(run, 2.0f), 2 * kSprayFrames);
}

void RunGatherer(Run run) {
    constexpr int kSteerFrom = 12;
    constexpr int kArrival = 48;
    CTcb& object = run.object;
    // Every later step needs the leader's position, so a gatherer that has lost its leader ends.
    if (object.effect.leader == nullptr) return Finish(object);
    const Vec2 leader = PositionOf(*object.effect.leader) + Vec2{ToFloat(run.params.p0), 0.0f};

    if (run.t == kArrival) {
        // The jump goes unseen because the size is zero here. The new ramp then swells for 0.12 /
        // 0.005 = 24 frames while the fade cuts it short after about 10.
        Place(object, leader + Vec2{0.0f, 150.0f + ToFloat(run.params.p1)});
        SetMotion(object, {});
        StartSize(object, {0.0f, 0.12f, -0.005f});
        FadeOut(object, 0.0f, 0.02f);
    } else if (run.t >= kSteerFrom && run.t < kArrival) {
        const Vec2 gap = leader + Vec2{0.0f, kBodyHeight - ToFloat(run.params.p1)} - run.position;
        // Keeps four fifths of the velocity and adds a hundredth of the gap: from rest, a gap of
        // 200 gives 2 units a frame. Mirrored turns the gap from world direction to the object's
        // facing, in which its velocity is kept.
        SetVelocity(object, (Vec2{object.vx, object.vy} * 4 + Mirrored(object, gap) / 20) / 5);
    }
}

// ---- Streaks ----

// `slowness` divides its speed.
CTcb& SpawnRisingStreak(Run run, Vec2 foot, float slowness, float leastWidth) {
    constexpr float kStreakLift = 30.0f;
    const float x = foot.x - RandScatterOffset();
    // The random mirroring here and the random half turn below show one picture in four ways.
    const bool facingLeft = run.facingLeft != (RandBelow(2) == 1);
    CTcb& streak = SpawnEffectObject(EffectAct::kRisingStreak, x, foot.y + kStreakLift, 0.0f, facingLeft);
    streak.drawFlags.Set(DrawFlag::RotateAboutAnchor);
    // 20 to 60 units a frame; an aura's slowness of 10 makes that 2 to 6. The acceleration is not
    // divided.
    const float speed = ToFloat(RandRange(20, 61)) / slowness;
    SetMotion(streak, {0.0f, speed}, {0.0f, RandFraction() + 0.2f});
    StartSpin(streak, {ToFloat(kHalfTurn * RandBelow(2))});
    StartSizeX(streak, {RandFraction(80) + leastWidth, -0.01f});
    StartSizeY(streak, kUnitRamp);
    return streak;
}

void RunRisingStreaks(Run run) {
    // The fade quickens with the emitter's age: a streak thrown at 10 lasts about 14 frames, one
    // thrown at 40 about 7. They rise from the ground, whatever the emitter's height.
    FadeOut(SpawnRisingStreak(run, {run.position.x, 0.0f}, 1.0f, 0.2f), 0.0f, 0.001f * ToFloat(run.t));
}

// An index out of range means that the timer or flag is not used, and the range test must come
// before the lookup. With neither in use the aura ends.
bool DoesAuraLast(const CFighter& owner, const EffectParams& params) {
    const bool byTimer = params.p1 >= 0 && params.p1 < kNoAuraTimer && owner.timers.IsRunning(params.p1);
    const bool byFlag = params.p3 >= 0 && params.p3 < kNoAuraFlag && owner.TestFlag(static_cast<StateFlag>(params.p3));
    return byTimer || byFlag;
}

void RunAura(Run run) {
    const CFighter* owner = run.object.ownerFighter;
    if (owner == nullptr || !IsFighterSide(run.params.p2)) return Finish(run.object);
    // While the owner is inactive or hidden the aura neither follows nor ends; it only waits.
    if (run.t < 12 || owner->body->flags.TestAny(TcbFlag::Inactive, TcbFlag::Hidden)) return;

    // The body followed is that of side p2, while the timers and flags that keep the aura alive
    // are the owner's.
    const Vec2 foot = PositionOf(*GetFighter(run.params.p2).body);
    Place(run.object, foot);
    if (!DoesAuraLast(*owner, run.params)) return Finish(run.object);
    if (!run.IsEvery(8)) return;
    const auto colour = static_cast<std::uint32_t>(run.params.p0);
    // Uses the foot, since run.position dates from before the move. Fading to the same colour at
    // zero alpha keeps the tint to the end.
    SpawnRisingStreak(run, foot, 10.0f, 0.5f).StartColorFade(colour, WithAlpha(colour, 0), 0.0f, 0.01f);
}

void RunScreenStreaks(Run run) {
    if (run.t < 12) return;
    const CTcb* link = run.object.effect.link;
    // The emitter's own rotation sets the direction of all its streaks.
    const float spin = run.object.rotation.value;
    // Also ends as soon as the linked object is gone or no longer darkens the screen.
    if (run.t >= run.params.p2 || link == nullptr || !link->HasKeyFlag(KeyFlag::Darken)) Finish(run.object);
    if (!run.IsEvery(run.params.p1)) return;

    const float side = run.facingLeft ? 1.0f : -1.0f;
    const Vec2 flight = Heading(ToInt(spin * side)) * (kBiasLength * SpeedOf(run));
    CTcb& child = SpawnLoose(run, run.params.p3, {});
    child.drawFlags.Set(DrawFlag::RotateAboutAnchor, DrawFlag::ScreenSpace, DrawFlag::IgnoreZoom);
    Place(child, {ToFloat(RandBelow(640)), ToFloat(RandBelow(480))});
    // Moves the streak back against its flight by up to 50 frames of travel, so that some enter
    // from beyond the screen's edge.
    MoveBy(child, Vec2{-side * flight.x * RandFraction(kFineSteps), flight.y * RandFraction(kFineSteps)} * 50.0f);
    SetMotion(child, -flight);
    FadeIn(child, 0.0f, 0.1f);
    const float size = DrawSize(run, 0.5f);
    // The streak stretches as it thins: after about 16 frames the height is gone and the width has
    // reached `size`.
    StartSizeX(child, {0.0f, 0.0f, size / 128});
    StartSizeY(child, {size, 0.0f, -size / 128});
    StartSpin(child, {spin});
}

void RunConvergingStreaks(Run run) {
    constexpr float kFlightFrames = 40.0f;
    FinishAtEndFrame(run);
    for (int i = 0; i < run.params.p1; ++i) {
        const int angle = RandAngle();
        const Vec2 flight = Heading(run.facingLeft ? -angle : angle) * (kBiasLength * SpeedOf(run));
        CTcb& child = SpawnLoose(run, run.params.p3, {});
        child.drawFlags.Set(DrawFlag::RotateAboutAnchor);
        // Starts 40 frames of flight away, so the line of flight leads through the emitter. The
        // move is in world direction and the motion along the child's facing, hence Mirrored here
        // only.
        MoveBy(child, Mirrored(child, flight) * -kFlightFrames);
        SetMotion(child, flight);
        FadeIn(child, 0.0f, 0.1f);
        StartSizeX(child, {0.0f, 0.0f, DrawSize(run, 0.5f) / 128});
        StartSizeY(child, {2.0f, 0.0f, -1.0f / 64});
        StartSpin(child, {ToFloat(angle)});
    }
}

// ---- On a fighter's body ----

void SpawnHoldSpark(Run run) {
    const Vec2 offset{RandScatterOffset(), ToFloat(RandRange(20, 61))};
    CTcb& spark = run.SpawnChild(run.params.p3);
    MoveBy(spark, offset);
    // Flies on outwards from the emitter, doubling its sideways distance in 12 frames.
    SetMotion(spark, Mirrored(spark, offset) / 12, {0.0f, DrawPull(1.2f)});
    spark.StartColorFade(kOpaqueWhite, 0x000101FF, 0.0f, 0.001f);
    StartSize(spark, kUnitRamp);
}

void SpawnGroundRing(Run run) {
    constexpr float kSortKeyBehindAll = 57.0f;
    CTcb* ring = CreateTcb(nullptr, TcbGroup::kEffects, TcbKind::Effect, nullptr, false);
    // Without a free object the ring is left out.
    if (ring == nullptr) return;
    ring->flags.Set(TcbFlag::FinishWithAct);
    ring->SetPos(run.position.x, 0.0f);
    ring->RequestAct(EffectAct::kGroundRing, ActStart::AtCommit, ActRestart::Forced);
    ring->SetSortKeyLocked(kSortKeyBehindAll);
    // The longer the hold, the faster the ring spreads: 0.25 a frame at time 20, 0.5 at 40.
    StartSize(*ring, {0.5f, ToFloat(run.t) / 80});
    ring->StartColorFade(run.object.color, kArgbBlack, 0.0f, 0.02f);
}

void RunHoldSparks(Run run) {
    constexpr int kFirstHeldAct = 1792;
    constexpr int kLastHeldAct = 1903;
    const CFighter* owner = run.object.ownerFighter;
    // Outside these acts the emitter is idle but stays alive.
    if (owner == nullptr || !IsBetween(owner->body->act, kFirstHeldAct, kLastHeldAct)) return;

    const bool ringDue = run.IsEvery(6);
    if (ringDue && run.params.p1 == 0) SpawnGroundRing(run);
    // Remembers whether this run was due, so two due runs in a row give a single ring. Sparks come
    // on the odd frames between.
    run.object.effect.params.p1 = ringDue ? 1 : 0;
    if (!run.IsEvery(2)) SpawnHoldSpark(run);
}

void RunBodyRings(Run run) {
    CTcb& object = run.object;
    const CFighter* owner = object.ownerFighter;
    // A p1 of zero or more ties the emitter to that act of the owner; a negative one lets it last
    // as long as there is an owner.
    if (owner == nullptr || (run.params.p1 >= 0 && owner->body->act != run.params.p1)) return Finish(object);
    // Done on every run, so the emitter keeps up with the body on frames that throw no ring or
    // while the opponent's time stop runs.
    PlaceObjectBesideObject(object, *owner->body, ToFloat(run.params.p0), ToFloat(run.params.p2));
    if (!run.IsEvery(2) || owner->Opponent().timers.IsRunning(FighterTimer::TimeStop)) return;

    const std::uint32_t colour = object.color;
    // Later rings start larger: 0.6 + 16 / 16 = 1.6 at time 16.
    const float size = ToFloat(run.t) / 16 + 0.6f;
    // Where the emitter stands now, beside the body.
    CTcb& ring = SpawnEffectObject(EffectAct::kTumblingRing, object.x, object.y, 0.0f, run.facingLeft);
    ring.drawFlags.Set(DrawFlag::RotateAboutAnchor);
    StartSize(ring, {size, -size / 16, 0.0012f});
    SpinAtRandom(ring);
    ring.StartRotationX(ToFloat(RandAngle()), 0.0f, 0.0f);
    ring.StartRotationY(ToFloat(RandAngle()), 0.0f, 0.0f);
    // Only alpha differs between the two colours, so the ring fades in with the emitter's tint in
    // about 9 frames.
    ring.StartColorFade(WithAlpha(colour, 0), WithAlpha(colour, kOpaqueAlpha), 0.12f, 0.0f);
}

// clang-format off
constexpr auto kEmitters = std::to_array<BehaviourEntry>({
    {EffectBehaviour::RisingStreaks, RunRisingStreaks},
    {EffectBehaviour::GatherNear, [](Run run) { SpawnGatherers(run, 30, 50); }},
    {EffectBehaviour::Gatherer, RunGatherer},
    {EffectBehaviour::GatherFar, [](Run run) { SpawnGatherers(run, 300, 500); }},
    {EffectBehaviour::HoldSparks, RunHoldSparks},
    {EffectBehaviour::BodyRings, RunBodyRings},
    {EffectBehaviour::DriftSpray, [](Run run) { SprayDrifting(run, {0.04f, 0.0f}); }},
    {EffectBehaviour::DriftSpraySoft, [](Run run) { SprayDrifting(run, {0.0f, 0.01f}); }},
    {EffectBehaviour::DriftSprayLasting, [](Run run) { SprayDrifting(run, {0.0f, 0.002f}); }},
    {EffectBehaviour::DriftSprayLarge, [](Run run) { SprayDrifting(run, {0.04f, 0.0f, {1.4f, 0.001f}}); }},
    {EffectBehaviour::Fountain, RunFountain},
    {EffectBehaviour::DirectedSpray, RunDirectedSpray},
    {EffectBehaviour::Burst, RunBurst},
    {EffectBehaviour::OutwardSpray, RunOutwardSpray},
    {EffectBehaviour::StreakBurst, RunStreakBurst},
    {EffectBehaviour::DebrisSpray, RunDebrisSpray},
    {EffectBehaviour::Aura, RunAura},
    {EffectBehaviour::ScreenStreaks, RunScreenStreaks},
    {EffectBehaviour::ConvergingStreaks, RunConvergingStreaks},
    {EffectBehaviour::Shatter, RunShatter},
    {EffectBehaviour::SwingSpray, RunSwingSpray},
});
// clang-format on

}  // namespace

// FindBehaviour asks here last, so an id that is also in its own table never reaches this one.
BehaviourFunction FindEffectEmitter(EffectBehaviour id) {
    const auto entry = std::ranges::find(kEmitters, id, &BehaviourEntry::id);
    return entry != kEmitters.end() ? entry->run : nullptr;
}
