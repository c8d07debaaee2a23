/*
 * Turns a pose into the place and angle of each body part for a given build. Solve works outwards
 * from the hips: the torso parts carry the lean, the legs are bent to meet their foot targets, and
 * the arms hang from the finished chest. The main arm comes before the off arm, which may have to
 * grip the main weapon. All this happens on an upright figure, and Spin turns the result as a
 * whole at the end, so floor checks before it see unturned heights.
 */
#include "content/fighters/kit/skeleton.h"

namespace content {
namespace {

// The standard figure.
constexpr float kThigh = 68;
constexpr float kShin = 68;
constexpr float kAnkleHeight = 14;
constexpr float kKneeRadius = 17;
constexpr float kHalfDepth = 28;
constexpr float kHipSocket = 11;
constexpr float kUpperArm = 48;
constexpr float kForearm = 50;
constexpr Vec kWaist{0, 26};
constexpr Vec kNeck{5, 63};
constexpr Vec kFace{6, 23};
constexpr Vec kPalm{0, -10};
constexpr Vec kKnuckles{0, -22};
constexpr Vec kToe{32, -10};
constexpr Vec kMainShoulder{-25, 48};
constexpr Vec kOffShoulder{21, 49};
constexpr float kShoulderSwing = 38;

// How much of a neighbour's turn a loosely hung part takes on.
constexpr float kPelvisFollow = 0.35F;
constexpr float kBellyFollow = 0.65F;
constexpr float kHeadFollow = 0.3F;
constexpr float kPauldronFollow = 0.4F;
constexpr float kTassetFollow = 0.7F;

constexpr float kHanging = 90;  // turns a part drawn pointing down to point along x

Arm Blend(Arm from, Arm to, float t) {
    return {Mix(from.angle, to.angle, t), Mix(from.reach, to.reach, t)};
}

Foot Blend(Foot from, Foot to, float t) {
    return {Mix(from.x, to.x, t), Mix(from.y, to.y, t), Mix(from.tilt, to.tilt, t)};
}

// Answers the same direction within -180 to 180, so that a fraction of a turn is taken the short
// way round.
float Wrapped(float degrees) {
    return std::remainder(degrees, 360.0F);
}

// The angles already include kHanging, so 0 is a bone that hangs straight down.
struct Chain {
    Vec joint;
    Vec end;
    float upperAngle = 0;
    float lowerAngle = 0;
};

// Two bones from `root` towards `target`, stopping short if it is out of reach. `side` is +1 for a knee, -1 an elbow.
Chain Reach(Vec root, Vec target, float upper, float lower, float side) {
    // Keeps the two bones and the distance a real triangle, and the divisor below above zero. With
    // 68 and 68 the distance stays between 1 and 135.99. Both bones must be longer than about half
    // a unit, or the bounds would cross.
    const float distance = std::clamp(Length(target - root), std::abs(upper - lower) + 1, upper + lower - 0.01F);
    const float aim = AngleOf(target - root);
    const float cosine = (upper * upper + distance * distance - lower * lower) / (2 * upper * distance);
    const float upperAim = aim + side * std::acos(std::clamp(cosine, -1.0F, 1.0F)) / kRadiansPerDegree;
    const Vec joint = root + Heading(upperAim) * upper;
    const Vec end = root + Heading(aim) * distance;
    return {joint, end, upperAim + kHanging, AngleOf(end - joint) + kHanging};
}

// A planted leg that trails the hips points its knee at the viewer, and so looks shorter and straighter.
float Foreshortening(Vec root, Vec ankle, Foot foot, float length) {
    // Counts fully once the ankle is 50 behind the socket, and fades out as the foot rises to 20.
    // In kStance the back ankle is 51 behind and 123 away from its socket, so the slack is about
    // 0.095 and the leg is drawn at 0.93 of its length. The least is 0.856.
    const float trailing = std::clamp((root.x - ankle.x) / 50, 0.0F, 1.0F) * std::clamp(1 - foot.y / 20, 0.0F, 1.0F);
    const float slack = std::clamp(1 - Length(ankle - root) / length, 0.0F, 0.2F);
    return foot.y < 0 ? 1 : 1 - slack * trailing * 0.72F;
}

LegBones SolveLeg(const Placement& pelvis, float socket, Foot foot, const Build& build) {
    const Vec root = pelvis({socket, 0});
    // On its toes, the foot turns about a point 32 ahead of the ankle, so the ankle has to rise: a
    // tilt of -25 gives about 26 instead of 14. A negative foot height marks a pose that is to be
    // turned over, and lifts the floor limit.
    const float onToes = foot.tilt < 0 && foot.y >= 0 ? -Turned({kToe.x, -kAnkleHeight}, foot.tilt).y : kAnkleHeight;
    const Vec ankle{foot.x * build.legs, std::max(foot.y * build.legs + kAnkleHeight * build.legGirth,
                                                  foot.y < 0 ? -1e6F : onToes * build.legGirth)};
    float length = build.legs * Foreshortening(root, ankle, foot, (kThigh + kShin) * build.legs);
    Chain chain = Reach(root, ankle, kThigh * length, kShin * length, 1);
    // A knee that would sink into the floor turns towards the viewer instead.
    for (int attempt = 0; attempt < 8 && foot.y >= 0 && chain.joint.y < kKneeRadius * build.legGirth; ++attempt) {
        // Shorter bones bend less for the same ankle, which brings the knee up. Eight steps at
        // most take the leg to about 78 percent.
        length *= 0.97F;
        chain = Reach(root, ankle, kThigh * length, kShin * length, 1);
    }
    const Vec stretch{build.legGirth, length};
    LegBones leg;
    leg.tasset = {root, pelvis.angle + Wrapped(chain.upperAngle - pelvis.angle) * kTassetFollow, stretch};
    leg.thigh = {root, chain.upperAngle, stretch};
    leg.shin = {chain.joint, chain.lowerAngle, stretch};
    leg.foot = {chain.end, foot.tilt, {build.legGirth, build.legGirth}};
    leg.toe = leg.foot(kToe);
    return leg;
}

Vec WristOf(Vec shoulder, Arm arm, const Build& build) {
    // A reach of 1 is the straight arm, 98 on the standard figure.
    return shoulder + Heading(arm.angle) * (arm.reach * (kUpperArm + kForearm) * build.arms);
}

ArmBones SolveArm(const Placement& chest, Vec shoulder, Vec wrist, const Build& build) {
    const Chain chain = Reach(shoulder, wrist, kUpperArm * build.arms, kForearm * build.arms, -1);
    const Vec stretch{build.armGirth, build.arms};
    const Vec even{build.armGirth, build.armGirth};
    // Moves the point where the angle jumps from 180 to 225, behind the back. An arm 200 degrees
    // from the chest stays at 200 and is held to 130; without the shift it would become -160 and
    // the pauldron would flip to -100.
    const float raised = std::clamp(Wrapped(chain.upperAngle - chest.angle - 45) + 45, -100.0F, 130.0F);
    ArmBones arm;
    arm.shoulder = {shoulder, chest.angle + raised * kPauldronFollow, even};
    arm.upper = {shoulder, chain.upperAngle, stretch};
    arm.fore = {chain.joint, chain.lowerAngle, stretch};
    arm.hand = {chain.end, chain.lowerAngle, even};
    return arm;
}

// A fighter on its feet rests a long weapon's tip on the floor rather than through it.
void Wield(ArmBones& arm, float angle, float length, bool grounded) {
    const Vec grip = arm.hand(kPalm);
    if (grounded && length > 0 && grip.y + Heading(angle).y * length < 0) {
        // The angle at which the tip just touches the floor: a grip 50 high with a weapon of 100
        // gives 30, so -30 forwards or -150 backwards. A grip below the floor gives 0.
        const float dip = std::asin(std::clamp(grip.y / length, 0.0F, 1.0F)) / kRadiansPerDegree;
        angle = Heading(angle).x >= 0 ? -dip : dip - 180;
    }
    arm.weapon = {grip, angle};
    arm.tip = length > 0 ? arm.weapon({length, 0}) : arm.hand(kKnuckles);
}

void SolveArms(Skeleton& bones, const Trunk& trunk, const Build& build, bool grounded) {
    const Vec swing{trunk.twist * kShoulderSwing, 0};
    const Vec mainShoulder = bones.chest(kMainShoulder + swing);
    bones.main = SolveArm(bones.chest, mainShoulder, WristOf(mainShoulder, trunk.main, build), build);
    Wield(bones.main, trunk.weapon, build.weaponLength, grounded);

    const Vec offShoulder = bones.chest(kOffShoulder - swing * 0.8F);
    Vec offWrist = WristOf(offShoulder, trunk.off, build);
    if (build.offGrip != 0) {
        const Vec grip = bones.main.weapon({build.offGrip, 0});
        // The wrist stops 10 short of the grip on the line from the shoulder, since the palm lies
        // that far beyond it. The main weapon's floor correction is already in, so the off hand
        // follows it.
        offWrist = Mix(offWrist, grip + Unit(grip - offShoulder) * kPalm.y, trunk.bothHands);
    }
    bones.off = SolveArm(bones.chest, offShoulder, offWrist, build);
    Wield(bones.off, trunk.offWeapon, build.offWeaponLength, grounded);
}

// A figure that has turned over rests on its back, however deep its chest.
void Spin(Skeleton& bones, float degrees, const Build& build) {
    const Vec pivot = bones.pelvis.origin;
    // A turned figure has its hips raised to at least 28 times the girth, so that the back doesn't
    // sink into the floor. At 0 degrees low hips stay as posed.
    const Vec place{pivot.x, degrees == 0 ? pivot.y : std::max(pivot.y, kHalfDepth * build.girth)};
    const auto turnPoint = [&](Vec& point) { point = place + Turned(point - pivot, degrees); };
    const auto turn = [&](std::initializer_list<Placement*> parts) {
        for (Placement* part : parts) {
            turnPoint(part->origin);
            part->angle += degrees;
        }
    };
    turn({&bones.pelvis, &bones.belly, &bones.chest, &bones.head});
    turnPoint(bones.face);
    for (ArmBones* arm : {&bones.main, &bones.off}) {
        turn({&arm->shoulder, &arm->upper, &arm->fore, &arm->hand, &arm->weapon});
        turnPoint(arm->tip);
    }
    for (LegBones* leg : {&bones.back, &bones.front}) {
        turn({&leg->tasset, &leg->thigh, &leg->shin, &leg->foot});
        turnPoint(leg->toe);
    }
}

}  // namespace

Legs Blend(const Legs& from, const Legs& to, float t) {
    return {Mix(from.hip, to.hip, t), Blend(from.back, to.back, t), Blend(from.front, to.front, t)};
}

Trunk Blend(const Trunk& from, const Trunk& to, float t) {
    return {Mix(from.lean, to.lean, t),           Mix(from.nod, to.nod, t),
            Mix(from.twist, to.twist, t),         Blend(from.main, to.main, t),
            Mix(from.weapon, to.weapon, t),       Blend(from.off, to.off, t),
            Mix(from.offWeapon, to.offWeapon, t), Mix(from.bothHands, to.bothHands, t)};
}

Pose Blend(const Pose& from, const Pose& to, float t) {
    // A guise can't be mixed, so it changes over at the halfway point.
    return {Blend(from.legs, to.legs, t), Blend(from.trunk, to.trunk, t),   Mix(from.spin, to.spin, t),
            Mix(from.wind, to.wind, t),   Mix(from.flutter, to.flutter, t), t < 0.5F ? from.guise : to.guise};
}

bool IsPlanted(const Pose& pose) {
    // One foot on the floor is enough, so a high kick still counts. A spun pose never does, as its
    // heights are only true once Spin has run.
    return pose.spin == 0 && std::min(pose.legs.back.y, pose.legs.front.y) < 1;
}

Skeleton Solve(const Pose& pose, const Build& build) {
    const Trunk& trunk = pose.trunk;
    const Vec torso{build.girth, build.torso};
    Skeleton bones;
    // A positive lean is forwards, which is a negative angle here. The hips take 0.35 of it, the
    // belly 0.65 and the chest all, so the spine curves.
    bones.pelvis = {pose.legs.hip * build.legs, -trunk.lean * kPelvisFollow, torso};
    bones.belly = {bones.pelvis.origin, -trunk.lean * kBellyFollow, torso};
    // Hangs from the turned belly and not from the pelvis, so leaning also carries the chest
    // forwards.
    bones.chest = {bones.belly(kWaist), -trunk.lean, torso};
    bones.head = {bones.chest(kNeck), -trunk.lean * kHeadFollow - trunk.nod, {build.head, build.head}};
    bones.face = bones.head(kFace);
    bones.back = SolveLeg(bones.pelvis, -kHipSocket, pose.legs.back, build);
    bones.front = SolveLeg(bones.pelvis, kHipSocket, pose.legs.front, build);
    SolveArms(bones, trunk, build, IsPlanted(pose));
    Spin(bones, pose.spin, build);
    return bones;
}

}  // namespace content
