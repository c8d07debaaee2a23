/*
 * Builds the clips of a fighter to whom something is done: guarding, reeling from a hit, flying,
 * lying on the floor, getting up, collapsing or being held. AddReactionClips runs five builders in
 * turn, and each writes into the same table by act id. Several ids are reached by adding an offset
 * to a base, so the numbering of those acts is part of what this code relies on. Guards, stuns and
 * getting up blend from the body's own stance and crouch, whereas the flight and floor poses come
 * from Flung and Lying, which are the same for each body.
 */
#include "act/act_ids.h"
#include "content/fighters/kit/common_clips.h"
#include "effect/effect_ids.h"

namespace content {
namespace {

using namespace BodyAct;

// A hit's stun lasts as long as its act. Each is long enough for the next stronger normal, or a special, to follow.
constexpr int kStunTicks[] = {14, 19, 25};
constexpr int kStaggerTicks = 40;

// The fighter counts as down and can't be thrown, but can still be hit as a downed target. kDown
// opens with 4 such ticks before its invincible ones.
Frame Downed(int ticks, const Pose& pose) {
    Frame frame(ticks, pose);
    frame.exposure = Exposure::Down;
    frame.throwable = false;
    return frame;
}

// Lying is written for an upright body that is then turned by 90 degrees, so its numbers read
// sideways: 44 more on the foot's x lifts the leg off the floor, and 16 more on its y draws it in
// towards the hips.
Pose Jolted() {
    Pose pose = Lying();
    pose.legs.front.x += 44;
    pose.legs.front.y += 16;
    pose.legs.back.x += 22;
    pose.trunk.lean = 16;
    pose.trunk.main.angle = -50;
    pose.trunk.off.angle = -20;
    return pose;
}

void AddGuardClips(ClipTable& table, const Body& body) {
    // Fills four acts: going into the guard, leaving it, holding it and being struck in it. The
    // offsets are those of the standing acts, so the crouching ones must follow kCrouchGuardStart
    // in the same order and spacing.
    const auto add = [&](int first, const Pose& rest, const Pose& guard) {
        const Pose half = Blend(rest, guard, 0.6F);
        Pose struck = Blown(guard, {0.6F, 0.5F});
        struck.legs.hip.x -= 9;
        struck.trunk.lean -= 8;
        struck.trunk.main.reach -= 0.1F;
        table[first] = {{2, half}};
        table[first + (kGuardEnd - kGuardStart)] = {{3, half}};
        table[first + (kGuard - kGuardStart)] = {{4, guard}};
        // The clip is stored first and the reference is taken from the table, so the sound and the
        // flash land on the stored frame and not on a copy.
        Frame& hit = (table[first + (kGuardHit - kGuardStart)] = {{2, struck}, {1, guard}}).frames.front();
        hit.Playing(Sfx::Guard).key.spawnType = SpawnType::PlaceGuardFlash;
        hit.key.childOffsetX = 50;
        // Solving the guard pose puts the flash 30 up the chest of this build, so that it is lower
        // for a crouching guard than for a standing one.
        hit.key.childOffsetY = static_cast<std::int16_t>(Solve(guard, body.build).chest({0, 30}).y);
    };
    Pose low{legs::kCrouch, trunk::kGuard};
    low.trunk.lean += 16;
    add(kGuardStart, body.Stance(), {legs::kCoiled, trunk::kGuard});
    add(kCrouchGuardStart, body.Crouch(), low);
    const Pose air = Blown({legs::kTucked, trunk::kGuard}, {0.6F, 0.5F});
    table[kAirGuard] = {Frame(4, air).Playing(Sfx::Guard)};
    table[kAirGuardEnd] = {{3, Blend(air, body.Falling(), 0.5F)}};
}

// The body snaps to `worst`, or part of the way there, and collects itself.
Clip Stun(const Pose& rest, const Pose& worst, float severity, int ticks) {
    // The four frames add up to `ticks` exactly: 14 gives a `back` of 2 and so 3 + 7 + 2 + 2.
    // Below 6 ticks, some frame would be left with no time.
    const int back = ticks / 5;
    const Pose peak = Blend(rest, worst, severity);
    return {Frame(3, peak).Saying(severity < 1 ? Cry::Hurt : Cry::HurtBadly),
            {ticks - 3 - 2 * back, Blown(Blend(rest, worst, severity * 0.85F), {0.3F, 0.4F}, 0.4F)},
            {back, Blend(rest, worst, 0.45F)},
            {back, Blend(rest, worst, 0.18F)}};
}

void AddStunClips(ClipTable& table, const Body& body) {
    const Vec jolt{1, 0.5F};
    const Pose high = Blown({{{-20, 128}, {-66, 0}, {50, 0, 25}}, trunk::kReeling}, jolt);
    const Pose low = Blown({{{-34, 120}, {-62, 0}, {40, 0}}, trunk::kWinded}, jolt);
    const Pose crouched = Blown({{{-22, 60}, {-48, 0, -35}, {48, 0}}, trunk::kReeling}, jolt);
    for (int strength = 0; strength < 3; ++strength) {
        // 1.1 overshoots the worst pose by a tenth, and being no less than 1 it also makes Stun
        // choose the louder cry. The three strengths need consecutive act ids.
        const float severity = strength == 0 ? 0.62F : strength == 1 ? 0.85F : 1.1F;
        table[kHitHigh + strength] = Stun(body.Stance(), high, severity, kStunTicks[strength]);
        table[kHitLow + strength] = Stun(body.Stance(), low, severity, kStunTicks[strength]);
        table[kHitCrouching + strength] = Stun(body.Crouch(), crouched, severity, kStunTicks[strength] + 1);
    }
    table[kHitStagger] = Stun(body.Stance(), low, 1.1F, kStaggerTicks);
}

void AddFlightClips(ClipTable& table) {
    const auto still = [](float spin) { return Clip{{3, Flung(spin)}}; };
    const Pose doubled = Blown({legs::kFalling, trunk::kWinded, -14}, {1.2F, 0});
    // The id after each launch holds its variant, which starts doubled over instead of flung back.
    // Both end in the same pose, so what follows can be shared.
    for (const int first : {kLaunchLight, kLaunchMedium, kLaunchHeavy}) {
        const Cry cry = first == kLaunchHeavy ? Cry::HurtBadly : Cry::Hurt;
        table[first] = {Frame(4, Flung(12)).Saying(cry), {3, Flung(26)}};
        table[first + 1] = {Frame(4, doubled).Saying(cry), {3, Flung(26)}};
    }
    // The body turns over as it flies: 42 degrees while rising, 66 at the top and 92, about flat,
    // on the way down.
    table[kFlightRising] = still(42);
    table[kFlightLevel] = still(66);
    table[kFlightFalling] = still(92);
    table[kBlownDiagonallyUp] = still(42);
    table[kBlownSideways] = {{3, doubled}};
    table[kBlownDiagonallyDown] = still(92);
    // Past 90 degrees, so the head is lower than the hips.
    table[kBlownDown] = still(112);
    table[kWallImpact] = {Frame(9, Flung(-8)).Playing(Sfx::WallCrash)};
    for (const int act : {kBounceRising, kBounceLevel, kBounceFalling})
        table[act] = {Downed(3, act == kBounceFalling ? Blend(Jolted(), Lying(), 0.5F) : Jolted())};
    table[kGroundBounce] = {Downed(3, Lying()).Playing(Sfx::BodyFall)};
    table[kGroundImpact] = {Frame(6, Jolted()).Playing(Sfx::Slam).Effect(EffectId::kGroundCrash)};
    table[kGroundSlide] = {Downed(6, Lying()).Particles(CommonParticle::kDustCloud)};
}

Pose Sitting() {
    return {{{-24, 30}, {30, 0}, {70, 0, 20}}, {8, 16, 0, {-125, 1}, -170, {-50, 0.8F}, -10, 0}};
}

// Five frames that last 5 * ticks - 1 together, so 19 for 4; `ticks` has to be at least 2. All of
// them are invincible, up to the last one before the stance.
Clip GetUp(const Body& body, int ticks) {
    Clip clip{{ticks, Jolted()},
              {ticks, Sitting()},
              {ticks, Blend(Sitting(), body.Crouch(), 0.6F)},
              {ticks, body.Crouch()},
              {ticks - 1, Blend(body.Stance(), body.Crouch(), 0.55F)}};
    for (Frame& frame : clip.frames)
        frame.Invincible();
    return clip;
}

// The knees give way, and then the rest.
Clip Collapse(int kneelingTicks) {
    // Only the last three frames count as down. With 14 kneeling ticks the fall takes 37.
    const Pose kneeling{legs::kKneel, trunk::kSlumped};
    const Pose reeling = Blown({legs::kNarrow, trunk::kReeling}, {1, 0.5F});
    return {{6, reeling},         {5, Blend(reeling, kneeling, 0.55F)},       {kneelingTicks, kneeling},
            Downed(4, Sitting()), Downed(4, Jolted()).Playing(Sfx::BodyFall), Downed(4, Lying())};
}

void AddDownClips(ClipTable& table, const Body& body) {
    table[kDown] = {Downed(4, Lying()), Frame(12, Lying()).Invincible()};
    table[kDownLong] = {Frame(20, Lying()).Invincible()};
    table[kGetUp] = GetUp(body, 4);
    table[kGetUpCrumpled] = GetUp(body, 4);
    // Only a fighter who is already down is made to crumple.
    table[kCrumple] = {Frame(6, Jolted()).Invincible().Saying(Cry::Hurt), Frame(8, Lying()).Invincible()};
    table[kKnockOutFall] = Collapse(14);
    table[kKnockOutFall].frames.front().Particles(CommonParticle::kGears, {0, 170});
    // 20 ticks on the floor and 34 to rise make 54; the other variant takes 30 and 29, so 59.
    table[kRiseAfterLossA] = Clip{{20, Lying()}}.Append(GetUp(body, 7));
    table[kRiseAfterLossB] = Clip{{30, Lying()}}.Append(GetUp(body, 6));
}

void AddHeldClips(ClipTable& table) {
    // The shift is where the holder keeps its victim, which faces it.
    const auto add = [&](Held held, const Pose& pose, Vec place) {
        // The values of Held are the act ids themselves.
        table[static_cast<int>(held)] = {Frame(4, pose).Shifting(place).Ghostly().Weightless()};
    };
    add(Held::Clutched, {legs::kFalling, trunk::kReeling}, {-125, 6});
    add(Held::Struck, Blown({legs::kFalling, trunk::kWinded, -14}, {1.2F, 0}), {-145, 14});
    add(Held::Hoisted, Flung(92), {-20, 210});
    add(Held::Dashed, Jolted(), {-170, 0});
}

}  // namespace

Pose Flung(float spin) {
    // The hips sink as the body turns over, so that it meets the floor lying.
    const float hips = Mix(140, 84, std::clamp(spin / 90, 0.0F, 1.0F));
    // Both feet keep a fixed distance below the hips, so the legs hold their shape as the hips
    // sink from 140 to 84. From about 13 degrees of spin the back foot's height is negative, which
    // tells SolveLeg not to lift it to the floor.
    const Legs trailing{{0, hips}, {-16, hips - 132, -50}, {34, hips - 112, -30}};
    return Blown({trailing, trunk::kFlung, spin}, {1.1F, spin > 60 ? 1.2F : 0});
}

Pose Lying() {
    // An upright figure with its feet far under the floor, which the 90 degrees of spin lay on its
    // back with the feet to the front. The negative heights switch off SolveLeg's floor limit.
    // Spin then lifts the hips, so that the standard figure's 26 becomes 28.
    return Blown({{{8, 26}, {2, -122, -25}, {6, -104, -35}}, trunk::kSprawled, 90}, {-0.3F, 0});
}

void AddReactionClips(ClipTable& table, const Body& body) {
    AddGuardClips(table, body);
    AddStunClips(table, body);
    AddFlightClips(table);
    AddDownClips(table, body);
    AddHeldClips(table);
}

}  // namespace content
