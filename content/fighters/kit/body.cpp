/*
 * Turns a stroke into timed frames for one body. PosesOf settles the key poses, smear, slope and
 * essence; WindUp, Strike and Recover each derive them afresh and spread them over the ticks they
 * are given, and Attack joins the three. As they work from the same values, the stretches also fit
 * together when a caller builds them one by one. Nothing is kept between calls.
 */
#include "content/fighters/kit/body.h"

namespace content {
namespace {

constexpr float kCrouchedHips = 80;  // hips below this are a crouch
constexpr int kShortWindUp = 6;
constexpr int kShortRecovery = 10;

// Only the legs decide, so a stroke made off the ground rests in the fall whatever its trunk does.
Pose RestFor(const Body& body, const Legs& legs) {
    if (!IsPlanted({legs, {}})) return body.Falling();
    return legs.hip.y < kCrouchedHips ? body.Crouch() : body.Stance();
}

// With keepsWeapon the main arm and its weapon come from the body's own trunk instead of the
// swing's, and the arm's angle is held to -95 or less: -80 becomes -95, while -110 stays.
Trunk TrunkFor(const Body& body, const Stroke& stroke, Trunk trunk, float leanShare) {
    trunk.lean += stroke.feet.lean * leanShare;
    if (stroke.swing.keepsWeapon) {
        trunk.main = {std::min(body.trunk.main.angle, -95.0F), body.trunk.main.reach};
        trunk.weapon = body.trunk.weapon;
    }
    return trunk;
}

// Feet and the body itself are blunt even for a bladed fighter, and the off hand cuts only if it
// has a weapon of its own.
bool Cuts(const Body& body, Limb limb) {
    const bool main = limb == Limb::Main || limb == Limb::BothHands;
    return body.bladed && (main || (limb == Limb::Off && body.build.offWeaponLength > 0));
}

Sfx SwingSound(const Hit& hit) {
    const int weight = hit.impact == Impact::Light                                    ? 0
                       : hit.impact == Impact::Medium || hit.impact == Impact::Flurry ? 1
                                                                                      : 2;
    // Relies on Sfx listing three sounds of rising weight in a row from each of these two, since
    // the weight is simply added to the number.
    const Sfx first = hit.essence == Essence::Blade ? Sfx::BladeLight : Sfx::SwingLight;
    return static_cast<Sfx>(static_cast<int>(first) + weight);
}

}  // namespace

Pose Body::Crouch() const {
    Pose pose{legs::kCrouch, trunk};
    pose.trunk.lean += 20;
    pose.trunk.nod -= 4;
    pose.trunk.main.reach *= 0.92F;
    return pose;
}

Pose Body::Falling() const {
    Pose pose = Blown({legs::kFalling, trunk}, {-0.35F, 1.1F});
    pose.trunk.nod += 8;
    pose.trunk.main.angle += 14;
    pose.trunk.off.angle += 20;
    return pose;
}

StrokePoses PosesOf(const Body& body, const Stroke& stroke) {
    const auto& [swing, feet] = stroke;
    StrokePoses poses;
    // A kick draws back with only 0.3 of the footwork's lean and takes all of it at the strike: a
    // lean of 10 adds 3 here and 10 there.
    poses.ready = Blown({feet.ready, TrunkFor(body, stroke, swing.ready, feet.kick ? 0.3F : 1)}, {-0.25F, 0}, 0.2F);
    poses.strike = Blown({feet.strike, TrunkFor(body, stroke, swing.strike, 1), feet.spin}, {-1.3F, 0.35F}, 0.5F);
    // After a kick the legs are already 15% of the way back to ready; after a swing they stay
    // where they struck.
    const Legs settled = Blend(feet.strike, feet.ready, feet.kick ? 0.15F : 0);
    poses.follow = Blown({settled, TrunkFor(body, stroke, swing.follow, 1), feet.spin * 1.6F}, {-0.8F, 0.6F}, 0.75F);
    poses.smear = {feet.kick ? feet.trail : swing.trail, feet.kick.value_or(swing.limb), poses.ready};
    poses.slope = swing.slope;
    poses.essence = Cuts(body, poses.smear.limb) ? Essence::Blade : Essence::Blunt;
    return poses;
}

Pose RestBefore(const Body& body, const Stroke& stroke) {
    return RestFor(body, stroke.feet.ready);
}

Pose RestAfter(const Body& body, const Stroke& stroke) {
    return RestFor(body, stroke.feet.strike);
}

Clip WindUp(const Body& body, const Stroke& stroke, int ticks) {
    const StrokePoses poses = PosesOf(body, stroke);
    Clip clip;
    if (ticks < kShortWindUp) {
        clip.Add({ticks, poses.ready});
    } else {
        // The hold takes what the lift and release leave, so the three add up to `ticks`: 12 gives
        // 3, 7 and 2, and 6, the shortest that comes here, gives 2, 3 and 1.
        const int lift = std::max(2, ticks / 4);
        const int release = ticks > 8 ? 2 : 1;
        clip.Add({lift, Blend(RestBefore(body, stroke), poses.ready, 0.6F)});
        clip.Add({ticks - lift - release, poses.ready});
        clip.Add({release, Blend(poses.ready, poses.strike, 0.28F)});
    }
    return clip.With(KeyFlag::CounterHitWindow);
}

Frame Strike(const Body& body, const Stroke& stroke, int ticks, Hit hit) {
    const StrokePoses poses = PosesOf(body, stroke);
    Frame frame(ticks, poses.strike);
    frame.smear = poses.smear;
    // Only Essence::Weapon is settled by the striking limb; any other essence is kept. This must
    // come before SwingSound, which picks the sound by essence.
    if (hit.essence == Essence::Weapon) hit.essence = poses.essence;
    hit.slope = poses.slope;
    // A gesture still sounds and smears, but it carries no hit, so Clip::StrikeFrame passes over
    // it.
    if (hit.damage > 0) frame.Hitting(hit);
    return frame.Playing(SwingSound(hit)).With(KeyFlag::CounterHitWindow);
}

Clip Recover(const Body& body, const Stroke& stroke, int ticks) {
    const StrokePoses poses = PosesOf(body, stroke);
    const Pose rest = RestAfter(body, stroke);
    Clip clip;
    if (ticks < kShortRecovery) {
        // An odd tick goes to the follow-through: 7 splits into 4 and 3.
        clip.Add({ticks - ticks / 2, poses.follow});
        clip.Add({ticks / 2, Blend(poses.follow, rest, 0.6F)});
    } else {
        constexpr int kRemnant = 3;
        const int back = std::clamp(ticks / 5, 2, 5);
        // The reference points into the clip's vector, which the next Add may move in memory, so
        // the smear has to be set before that.
        Frame& remnant = clip.Add({kRemnant, Blend(poses.strike, poses.follow, 0.75F)});
        if (poses.smear.trail == Trail::Arc) remnant.smear = {Trail::Arc, poses.smear.limb, poses.ready, true};
        // For 14 ticks `back` is 2, and the frames last 3, 7, 2 and 2. From 25 ticks on `back`
        // stays at 5, and longer recoveries only lengthen this hold.
        clip.Add({ticks - kRemnant - 2 * back, poses.follow});
        clip.Add({back, Blend(poses.follow, rest, 0.4F)});
        clip.Add({back, Blend(poses.follow, rest, 0.82F)});
    }
    return clip.With(KeyFlag::CpuCue);
}

Clip Attack(const Body& body, const Stroke& stroke, Timing timing, const Hit& hit) {
    Clip clip = WindUp(body, stroke, timing.startup);
    clip.Add(Strike(body, stroke, timing.active, hit));
    return clip.Append(Recover(body, stroke, timing.recovery));
}

Vec Muzzle(const Body& body, const Stroke& stroke) {
    const StrokePoses poses = PosesOf(body, stroke);
    const Skeleton bones = Solve(poses.strike, body.build);
    switch (poses.smear.limb) {
        case Limb::FrontFoot: return bones.front.toe;
        case Limb::BackFoot: return bones.back.toe;
        case Limb::Off: return bones.off.weapon.origin;
        default: return bones.main.weapon.origin;
    }
}

// Both values are replaced: a call that leaves out the flutter sets it to 0 instead of keeping the
// pose's own.
Pose Blown(Pose pose, Vec wind, float flutter) {
    pose.wind = wind;
    pose.flutter = flutter;
    return pose;
}

}  // namespace content
