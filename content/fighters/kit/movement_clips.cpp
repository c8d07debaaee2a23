/*
 * Fills the clip table with the fighter's movement: standing, walking, running, jumping, wall
 * moves, recoveries and dashes. Most clips are made by blending or shifting a few body poses, and
 * the cyclic ones sample a wave at evenly spaced phases. AddMovementClips hands the table to four
 * builders in turn, each writing its clips under their act numbers. Some acts are runs of
 * consecutive numbers reached by adding a direction, and a few entries are copies of ones written
 * earlier in the same builder, so the order of statements there matters.
 */
#include "act/act_ids.h"
#include "content/fighters/kit/boxes.h"
#include "content/fighters/kit/common_clips.h"
#include "effect/effect_ids.h"
#include "fighter/chara_tables.h"

namespace content {
namespace {

using namespace BodyAct;

constexpr float kBackwardShare = 0.8F;  // of the forward walking speed
constexpr float kHighJumpHeight = 1.5F;
constexpr float kDoubleJumpHeight = 0.6F;
constexpr float kJumpDistance = 290;  // at the standard walking speed
constexpr float kDashSpeed = 17;
constexpr int kJumpDirections = 3;
// The index is the direction added to a jump act: 0 goes straight up, 1 forward and 2 back.
constexpr float kJumpSigns[kJumpDirections] = {0, 1, -1};
constexpr float kWallClearance = 32;  // beyond the body and its weapons, for the cloth and the outline

float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

// Samples one cycle at phases from 0 up to but not including 1, so the loop does not show its
// first picture twice. Four steps give 0, 0.25, 0.5 and 0.75; at 11 ticks each, the crouch takes
// 44 ticks to breathe once.
Clip Breathing(const Pose& rest, int steps, int ticks, float depth) {
    Clip clip;
    for (int step = 0; step < steps; ++step) {
        const float t = Share(step, steps);
        // The trunk trails the hip by 0.15 of a cycle and the weapons by 0.3, so that the movement
        // travels outward instead of everything rising at once.
        const float lagging = Wave(t - 0.15F);
        Pose pose = Blown(rest, rest.wind, t);
        pose.legs.hip.y += Wave(t) * depth;
        pose.trunk.lean -= lagging * 1.5F;
        pose.trunk.main.angle += lagging * 2.5F;
        pose.trunk.off.angle += lagging * 4;
        pose.trunk.weapon += Wave(t - 0.3F) * 2;
        pose.trunk.offWeapon += Wave(t - 0.3F) * 3;
        // Planted feet stay where they are while the hip moves over them. Feet off the ground have
        // to bob along, or the legs would stretch and shrink under a hovering body.
        if (!IsPlanted(rest)) {
            pose.legs.back.y += lagging * depth;
            pose.legs.front.y += lagging * depth;
        }
        clip.Add({ticks, pose});
    }
    return clip.Looping();
}

// A duellist's shuffle, in which the feet never cross. Walking backwards plays the same pictures in reverse.
Clip Walk(const Body& body, float speed) {
    constexpr int kSteps = 8;
    constexpr float kStride = 27;
    constexpr float kLift = 14;
    Clip clip;
    for (int step = 0; step < kSteps; ++step) {
        // A negative speed runs the phases 0, 7/8, 6/8 and so on. The remainder brings step 0 back
        // to phase 0, where it would otherwise be a full turn.
        const float t = Share(speed > 0 ? step : (kSteps - step) % kSteps, kSteps);
        Pose pose = Blown(body.Stance(), {-0.7F, 0.1F}, t);
        pose.trunk.lean += 3;
        pose.trunk.weapon += Wave(t) * 2.5F;
        if (body.gait == Gait::Floating) {
            pose.legs.hip.y += Wave(t) * 4;
            pose.trunk.lean += 5;
        } else {
            // A quarter cycle ahead of the stride. The front foot is lifted while this is positive
            // and the back foot while it is negative, so at least one foot is on the ground in
            // each picture.
            const float swing = Wave(t + 0.25F);
            pose.legs.hip.y += 3 - Wave(t) * 4;
            pose.legs.front = {body.legs.front.x * 0.8F + Wave(t) * kStride, std::max(swing, 0.0F) * kLift,
                               swing > 0 ? swing * 8 : 0};
            pose.legs.back = {body.legs.back.x * 0.8F - Wave(t) * kStride, std::max(-swing, 0.0F) * kLift,
                              swing < 0 ? swing * 22 : 0};
        }
        // Eight pictures make a cycle of 32 ticks for a heavy gait and 24 for the others.
        clip.Add({body.gait == Gait::Heavy ? 4 : 3, pose});
    }
    clip.frames.front().Moving({speed, 0});
    return clip.Looping();
}

Clip Run(const Body& body) {
    constexpr int kSteps = 6;
    // Places one foot at phase t; the two feet call it half a cycle apart. The lift is cut off at
    // zero, so a foot stays on the floor for the part of the cycle in which it pushes back.
    const auto foot = [](float t) {
        const float lift = std::max(Wave(t + 0.33F), 0.0F);
        return Foot{Wave(t) * 82 - 6, lift * 58, -lift * 60 + std::min(Wave(t), 0.0F) * 30};
    };
    Clip clip;
    for (int step = 0; step < kSteps; ++step) {
        const float t = Share(step, kSteps) + 0.2F;
        // The hip bobs at twice the rate of the feet, once for each foot's stride.
        const Legs stride{{10, 116 + Wave(2 * t - 0.25F) * 6}, foot(t + 0.5F), foot(t)};
        // A floating fighter keeps one flying leg pose and drops the computed stride, so only the
        // wind changes between its pictures.
        clip.Add({3, Blown({body.gait == Gait::Floating ? legs::kFlying : stride, trunk::kRun}, {-1.8F, 0.5F}, t)});
    }
    clip.frames.front().Moving({7 + body.walkSpeed * 1.2F, 0}).Effect(EffectId::kDashDust);
    return clip;
}

void AddGroundClips(ClipTable& table, const Body& body) {
    const Pose stance = body.Stance();
    const Pose crouch = body.Crouch();
    // 55 parts in 100 of the way down to the crouch; crouching, standing up, landing and stepping
    // back all pass through it.
    const Pose half = Blend(stance, crouch, 0.55F);
    const auto turned = [](Pose pose) {
        pose.trunk.twist = -0.4F;
        pose.trunk.lean -= 12;
        pose.trunk.weapon = Mix(pose.trunk.weapon, 90, 0.6F);
        return Blown(pose, {0.6F, 0});
    };
    Pose braking = Blown({{{-14, 104}, {-56, 0}, {84, 0, 15}}, body.trunk}, {0.5F, 0.4F});
    braking.trunk.lean -= 14;
    Pose hop = Blown({{{-8, 140}, {-56, 16, -30}, {44, 26, -20}}, body.trunk}, {0.9F, 0.3F});
    hop.trunk.lean += 10;

    table[kStand] = IdleClip(body);
    table[kCrouch] = Breathing(crouch, 4, 11, 1.5F);
    table[kTurnStanding] = {{3, turned(stance)}, {3, Blend(turned(stance), stance, 0.6F)}};
    table[kTurnCrouching] = {{3, turned(crouch)}, {2, crouch}};
    table[kCrouchDown] = {{2, half}, {2, crouch}};
    table[kStandUp] = {{2, half}, {2, Blend(stance, crouch, 0.2F)}};
    table[kWalkForward] = Walk(body, body.walkSpeed);
    // The minus sign is also what makes Walk reverse its pictures. A walking speed of 5 gives -4
    // here.
    table[kWalkBack] = Walk(body, -body.walkSpeed * kBackwardShare);
    table[kLanding] = {{3, Blown(Blend(stance, crouch, 0.75F), {-0.3F, 0.9F})}, {2, half}};
    table[kRunStart] = {{3, half}};
    table[kRun] = Run(body);
    table[kRunStop] = {Frame(5, braking).Playing(Sfx::Skid).Effect(EffectId::kBrakeDust, {50, 0}),
                       {3, Blend(braking, stance, 0.6F)}};
    // Invincible for the first 7 ticks only, though the step lasts 21. The hop sets off on the
    // second frame and is halted on the fourth, after 12 ticks of travel.
    table[kBackStep] = {Frame(2, half).Invincible(),
                        Frame(5, hop).Moving({-16, 0}, {0.6F, 0}).Invincible(),
                        {7, hop},
                        Frame(4, half).Stopping().Effect(EffectId::kStepDust),
                        {3, Blend(stance, crouch, 0.2F)}};
    table[kLandingSkid] = {{5, braking}, Frame(3, half).Stopping()};
    table[kDashSlide] = {Frame(6, braking).Playing(Sfx::Skid).Effect(EffectId::kBrakeDust, {50, 0}), {4, half}};
}

Pose Tucked(float spin) {
    return Blown({legs::kTucked, trunk::kCurled, spin}, Heading(spin - 100) * 1.2F);
}

// A somersault, forwards for a positive sign.
Clip Somersault(float sign, int ticks) {
    // Steps 1 to 5 only: the upright tuck at 0 and at a full turn is left to the neighbouring
    // pictures. Forwards the spin goes -60, -120 and on to -300; backwards it goes from -300 to
    // -60.
    constexpr int kSteps = 6;
    Clip clip;
    for (int step = 1; step < kSteps; ++step)
        clip.Add({ticks, Tucked(-360 * Share(sign > 0 ? step : kSteps - step, kSteps))});
    return clip;
}

// The figure moved forward: at a wall, forward is away from it.
Pose Inset(Pose pose, float by) {
    pose.legs.hip.x += by;
    pose.legs.back.x += by;
    pose.legs.front.x += by;
    return pose;
}

// At the wall the origin is held at the screen's edge, so the figure is drawn in from it by as much of it as
// reaches behind the origin; on the last tick the body is set where it has been drawn.
Clip AtTheWall(const Pose& pose, int ticks, const Build& build) {
    // Starting at 0 means that only parts behind the origin count, so the inset is at least the
    // clearance. A weapon reaching back to -40 gives an inset of 72.
    float rear = 0;
    for (const FrameBox& box : BodyBoxes(Frame{1, pose}, build))
        rear = std::min(rear, static_cast<float>(box.area.x));
    const Skeleton bones = Solve(pose, build);
    // Weapons are measured apart from the body boxes, and by both ends of each edge, as either end
    // may point backwards.
    for (const Limb limb : {Limb::Main, Limb::Off}) {
        for (const Edge& edge : EdgesOf(bones, limb))
            rear = std::min({rear, edge.base.x, edge.tip.x});
    }
    const float inset = kWallClearance - rear;
    Frame leaving{1, pose};
    leaving.Shifting({inset, 0});
    // The last tick drops the drawn inset and shifts the origin by the same amount, so the figure
    // does not visibly jump. The two must stay equal, and `ticks` must be above 1 to leave time
    // for the first frame.
    return {{ticks - 1, Inset(pose, inset)}, leaving};
}

void AddJumpClips(ClipTable& table, const Design& design) {
    const Body& body = design.body;
    // The parameter is expected to be negative, pulling down; turned positive here, it can go
    // under the square root.
    const float gravity = -GetCharaParamF(design.id, CharaFloat::Gravity);
    // The speed that just reaches a height, from v * v = 2 * g * h. A gravity of 1 and a height of
    // 200 give 20; a share of 1.5 raises the speed by a factor of only about 1.22.
    const auto takeOffSpeed = [&](float share) { return std::sqrt(2 * gravity * body.jumpHeight * share); };
    // The distance divided by the time in the air, 2 * v / g. With a gravity of 1, a take-off
    // speed of 20 and a walking speed of 5, that is 290 / 40 = 7.25. The square root softens the
    // effect of walking speed on the distance.
    const float forward = kJumpDistance * std::sqrt(body.walkSpeed / 5) * gravity / (2 * takeOffSpeed(1));
    const Pose squat = Blend(body.Stance(), body.Crouch(), 0.75F);
    const Pose rising = Blown({legs::kRising, trunk::kSoar}, {-0.3F, -0.9F});
    const Pose top = Blown({legs::kTucked, body.trunk}, {-0.5F, 0.3F}, 0.3F);
    const Pose falling = body.Falling();
    const auto leap = [&](Vec velocity) {
        return Clip{Frame(7, rising).Moving(velocity), {5, Blend(rising, top, 0.35F)}, {5, Blend(rising, top, 0.7F)}};
    };
    const Clip drop = Clip{{4, falling}, {4, Blown(falling, falling.wind, 0.5F)}}.Looping();

    for (const int act : {kJumpPrepare, kCancelJumpPrepare})
        table[act] = {{4, squat}};
    for (const int act : {kHighJumpPrepare, kCancelHighJumpPrepare})
        table[act] = {{2, squat}, {3, body.Crouch()}};
    for (int direction = 0; direction < kJumpDirections; ++direction) {
        const float sign = kJumpSigns[direction];
        table[kJump + direction] = leap({forward * sign, takeOffSpeed(1)});
        // The sideways speed is that of the ordinary jump, so a high jump also carries further, by
        // its longer time in the air.
        table[kHighJump + direction] = leap({forward * sign, takeOffSpeed(kHighJumpHeight)});
        table[kDoubleJump + direction] = {Frame(3, top)
                                              .Moving({forward * sign * 0.9F, takeOffSpeed(kDoubleJumpHeight)})
                                              .Effect(EffectId::kStepDust, {0, 40}),
                                          Frame(1, rising).With(KeyFlag::HoldUntilReleased),
                                          {6, rising},
                                          {4, Blend(rising, top, 0.7F)}};
        // Only a nimble fighter tumbles, and not on a straight jump. The tumble takes 15 ticks
        // where the plain top pose takes 7, and both then blend into the fall.
        const bool tumbles = sign != 0 && body.gait == Gait::Nimble;
        table[kJumpApex + direction] = tumbles ? Somersault(sign, 3) : Clip{{7, top}};
        table[kJumpApex + direction].Add({4, Blend(top, falling, 0.5F)});
        table[kFall + direction] = drop;
    }
    table[kAirTurn] = {{4, top}};
    table[kAirDashForward] = {
        Frame(14, Blown({legs::kFlying, trunk::kRun}, {-1.8F, 0.5F})).Moving({14, 0}, {-0.4F, 0})};
    table[kAirDashBack] = {Frame(12, top).Moving({-12, 0}, {0.4F, 0})};
    table[kWallKick] = AtTheWall(top, 5, body.build);
    table[kWallJump] = leap({forward * 1.3F, takeOffSpeed(kDoubleJumpHeight)});
    table[kWallDive] = {Frame(18, falling).Moving({11, -6})};
    table[kWallDiveLanding] = {{8, squat}};
    table[kWallRecovery] = AtTheWall(top, 10, body.build);
    // Covers the shifting last tick as well, so the fighter neither drops nor can be hit until the
    // act ends.
    for (Frame& frame : table[kWallRecovery].frames)
        frame.Invincible().Weightless();
    table[kWallRecovery].frames.front().Saying(Cry::Recover);
    table[kWallRecoveryJump] = leap({forward, takeOffSpeed(kDoubleJumpHeight)});
    // Copied, so the dive has to be in the table by now.
    table[kWallRecoveryDive] = table[kWallDive];
}

void AddRecoveryClips(ClipTable& table, const Body& body) {
    // Builds every recovery: five tumbling pictures of 3 ticks, then a landing. Rolls on the floor
    // last 22 ticks and flips in the air 18.
    const auto flip = [&](float sign, Vec velocity, bool rolling) {
        Clip clip = Somersault(sign, 3);
        for (Frame& frame : clip.frames) {
            frame.Ghostly();
            if (!rolling) continue;
            constexpr float kDrop = 56;
            // Hip and feet go down by the same amount, which lowers the tucked figure to the floor
            // without changing its shape.
            frame.pose->legs.hip.y -= kDrop;
            frame.pose->legs.back.y -= kDrop;
            frame.pose->legs.front.y -= kDrop;
        }
        clip.frames.front().Moving(velocity).Saying(Cry::Recover).Effect(EffectId::kGlint, {0, rolling ? 60.0F : 150});
        // Only a roll stops and stays protected in a crouch for 4 ticks. The closing 3 ticks of
        // either kind are given no protection here.
        if (rolling) clip.Add({4, body.Crouch()}).Stopping().Invincible();
        clip.Add({3, rolling ? Blend(body.Stance(), body.Crouch(), 0.55F) : body.Falling()});
        return clip;
    };
    table[kQuickRecoveryForward] = flip(1, {9, 0}, true);
    table[kQuickRecoveryInPlace] = flip(-1, {-2, 0}, true);
    table[kQuickRecoveryBack] = flip(-1, {-10, 0}, true);
    table[kAirRecovery] = flip(-1, {-1, 13}, false);
    table[kAirRecoveryForward] = flip(1, {6, 13}, false);
    table[kAirRecoveryBack] = flip(-1, {-6, 13}, false);
}

// `direction` counts eighths of a turn from straight up to straight down.
Clip TalisDash(int direction) {
    constexpr float kLiftOff = 1.6F;  // a level dash leaves the floor, so that its attacks are not cut short by landing
    // Direction 0 gives 90 degrees, 2 gives 0 and 4 gives -90. The body tilts by only part of
    // this: about 42 upwards, -14 when level and -70 downwards.
    const float angle = 90 - 45 * static_cast<float>(direction);
    const Vec velocity = Heading(angle) * kDashSpeed + Vec{0, direction == 2 ? kLiftOff : 0};
    const Pose flight = Blown({legs::kFlying, trunk::kRun, angle * 0.62F - 14}, Heading(angle) * -2 + Vec{0, 0.5F});
    Clip clip{Frame(3, flight).Moving(velocity).Playing(Sfx::Dash),
              {3, Blown(flight, flight.wind, 0.5F)},
              Frame(3, flight).With(KeyFlag::DashWindow)};
    ActKey& first = clip.frames.front().key;
    first.spawnType = SpawnType::EffectChild;
    first.childAct = EffectAct::kSwingArc;
    first.childOffsetY = 150;
    // All 9 ticks are weightless, so the dash keeps a straight line, and all carry the absorbing
    // box.
    for (Frame& frame : clip.frames)
        frame.Weightless().Boxed(BoxType::Absorb, {-70, 50, 170, 200});
    return clip;
}

void AddDashClips(ClipTable& table, const Body& body) {
    constexpr int kDirections = 5;
    const Pose curled = Blown({legs::kTucked, body.trunk}, {-0.5F, 0.3F}, 0.3F);
    table[kDashPrepare] = {Frame(4, Blend(body.Stance(), body.Crouch(), 0.75F)).Effect(EffectId::kDashDust)};
    table[kAirDashPrepare] = {Frame(4, curled).Stopping().Weightless()};
    for (int direction = 0; direction < kDirections; ++direction) {
        table[kDashUp + direction] = TalisDash(direction);
        // The dash ends by drifting on the same way at 7, less than half its speed of 17.
        const Vec drift = Heading(90 - 45 * static_cast<float>(direction)) * 7;
        table[kDashEnd + direction] = {Frame(4, curled).Moving(drift).With(KeyFlag::DashWindow), {4, body.Falling()}};
    }
    // The fighter turns round for the backward dashes.
    table[kDashDownBack] = table[kDashDownForward];
    // Like its neighbours, this copies a clip that the loop above must already have made.
    table[kDashBack] = table[kDashForward];
    table[kDashUpBack] = table[kDashUpForward];
}

}  // namespace

// Ten pictures, so a nimble fighter breathes once in 50 ticks and the others in 60. A floating one
// rises and sinks further.
Clip IdleClip(const Body& body) {
    return Breathing(body.Stance(), 10, body.gait == Gait::Nimble ? 5 : 6, body.gait == Gait::Floating ? 6 : 3.5F);
}

// No builder reads an act that another one fills; only the order inside each of them matters.
void AddMovementClips(ClipTable& table, const Design& design) {
    AddGroundClips(table, design.body);
    AddJumpClips(table, design);
    AddRecoveryClips(table, design.body);
    AddDashClips(table, design.body);
}

}  // namespace content
