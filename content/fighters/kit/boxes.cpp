/*
 * Solves a frame's pose into a skeleton and measures boxes around its joints. BodyBoxes gathers
 * what pushes and what can be hit, while HitArea measures the attack from the striking limb and
 * the smear. The two sides share the crouch height: standing bodies are kept tall enough, and most
 * ground attacks low enough, to meet there. Boxes are given as a left edge, a bottom edge, a width
 * and a height, relative to the fighter's origin.
 */
#include "content/fighters/kit/boxes.h"

namespace content {
namespace {

constexpr float kEdgeRadius = 16;
constexpr float kPointBlank = 20;      // an attack reaches back to here, so that it cannot pass a body that is close
constexpr float kLowestCrouch = 150;   // no crouch is lower, and attacks from the ground reach down to it
constexpr float kAntiAirHeight = 260;  // an attack whose tip is higher may miss a crouch
constexpr float kDownHeight = 70;
constexpr float kSweptShares[] = {0.62F, 0.8F};  // how far along its arc a swing is already dangerous

// The size is rounded by itself, not derived from a rounded far edge: a low of 0.4 with a size of
// 10.4 gives 0 and 10, though the far edge was at 10.8.
Area AreaOf(const Extent& extent) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    return {whole(extent.low.x), whole(extent.low.y), whole(extent.Size().x), whole(extent.Size().y)};
}

void AddEdges(Extent& extent, const Pose& pose, const Build& build, Limb limb) {
    for (const Edge& edge : EdgesOf(Solve(pose, build), limb)) {
        extent.Add(edge.base, kEdgeRadius);
        // A weapon narrows towards its tip, to 9.6 units; without one the tip is as thick as the
        // arm. The build decides this, whichever limb strikes.
        extent.Add(edge.tip, kEdgeRadius * (build.weaponLength > 0 ? 0.6F : build.armGirth));
    }
}

// On the ground the box runs from the floor to 70 above the hips, so crouching lowers it. In the
// air it is 130 tall and hangs about the hips: hips at 150 give 80 to 210, and hips at 40 are
// stopped at the floor and give 0 to 130.
Area PushArea(const Pose& pose, const Skeleton& bones, const Build& build) {
    const int radius = BodyRadius(build);
    const int hips = static_cast<int>(bones.pelvis.origin.y);
    if (IsPlanted(pose)) return {-radius, 0, 2 * radius, hips + 70};
    return {-radius, std::max(hips - 70, 0), 2 * radius, 130};
}

Area UpperArea(const Pose& pose, const Skeleton& bones, const Build& build) {
    Extent extent;
    extent.Add(bones.face, 26 * build.head);
    extent.Add(bones.chest({0, 34}), 48 * build.girth);
    extent.high.x = std::max(extent.high.x, static_cast<float>(BodyRadius(build)));
    extent.Add(bones.chest.origin, 30 * build.girth);
    // Keeps the top at 166 or higher on the ground. Ground attacks that reach down to 150 then
    // overlap even the deepest crouch by 16 units of height.
    if (IsPlanted(pose)) extent.high.y = std::max(extent.high.y, kLowestCrouch + kEdgeRadius);
    return AreaOf(extent);
}

Area LowerArea(const Skeleton& bones, const Build& build) {
    Extent extent;
    extent.Add(bones.pelvis.origin, 36);
    for (const int side : {-1, 1})
        extent.Add(bones.pelvis.origin + Vec{static_cast<float>(side * BodyRadius(build)), 0});
    for (const LegBones* leg : {&bones.back, &bones.front}) {
        extent.Add(leg->shin.origin, 12);
        extent.Add(leg->foot.origin, 12);
    }
    return AreaOf(extent);
}

// A striking arm can be hit, though its weapon cannot.
Area ArmArea(const ArmBones& arm) {
    Extent extent;
    extent.Add(arm.upper.origin, kEdgeRadius);
    extent.Add(arm.weapon.origin, kEdgeRadius);
    return AreaOf(extent);
}

// The frame must have a pose, which BodyBoxes checks first. A body that is down gets one fixed
// box, whatever its pose. Otherwise proofBox can replace the type of the upper and arm boxes, but
// not that of the lower one.
void AddHurtBoxes(std::vector<FrameBox>& boxes, const Frame& frame, const Skeleton& bones, const Build& build) {
    if (frame.exposure == Exposure::Down) {
        boxes.push_back({BoxType::HurtDown, {-110, 0, 220, static_cast<int>(kDownHeight)}});
        return;
    }
    const bool proof = frame.exposure == Exposure::ProofAgainstSpecials;
    const BoxType upper = proof ? frame.proofBox.value_or(BoxType::HurtSpecialImmune) : BoxType::Hurt;
    boxes.push_back({upper, UpperArea(*frame.pose, bones, build)});
    boxes.push_back({proof ? BoxType::HurtLowSpecialImmune : BoxType::HurtLow, LowerArea(bones, build)});
    if (frame.smear.trail != Trail::None) {
        // A trail of any kind adds an arm box. Every limb but Off takes the main arm, kicks
        // included.
        boxes.push_back({upper, ArmArea(frame.smear.limb == Limb::Off ? bones.off : bones.main)});
    }
}

}  // namespace

std::vector<Edge> EdgesOf(const Skeleton& bones, Limb limb) {
    const auto ofArm = [](const ArmBones& arm) {
        // If the tip is no more than 60 units from the hand, the arm counts as unarmed, and the
        // edge starts further back, at the forearm, so that a bare fist still has some length.
        const bool armed = Length(arm.tip - arm.hand.origin) > 60;
        return Edge{armed ? arm.weapon.origin : arm.fore.origin, arm.tip};
    };
    switch (limb) {
        case Limb::Main: return {ofArm(bones.main)};
        case Limb::Off: return {ofArm(bones.off)};
        case Limb::BothHands: return {ofArm(bones.off), ofArm(bones.main)};
        case Limb::FrontFoot: return {{bones.front.shin.origin, bones.front.toe}};
        case Limb::BackFoot: return {{bones.back.shin.origin, bones.back.toe}};
        default: return {{bones.pelvis.origin, bones.main.shoulder.origin + Vec{50, 0}}};
    }
}

// The square root makes width grow more slowly than girth: a girth of 1 gives 56, and 2 gives 79.
int BodyRadius(const Build& build) {
    return static_cast<int>(56 * std::sqrt(build.girth));
}

// The frame must have a hit. An area set on the hit is used as it is; without one a pose is
// required, and value() throws if there is none.
Area HitArea(const Frame& frame, const Build& build) {
    if (frame.hit->area) return *frame.hit->area;
    const Pose& pose = frame.pose.value();
    Extent extent;
    AddEdges(extent, pose, build, frame.smear.limb);
    // Judged by the strike pose alone, before the earlier points of the swing are added, and never
    // true of an arc.
    const bool aimsHigh = extent.high.y > kAntiAirHeight * build.legs && frame.smear.trail != Trail::Arc;
    if (frame.smear.trail == Trail::Arc) {
        for (const float share : kSweptShares)
            AddEdges(extent, Blend(frame.smear.from, pose, share), build, frame.smear.limb);
    }
    // A whirl also reaches behind the fighter, 0.8 as far as in front: 200 ahead gives 160 behind.
    // Any other attack begins at 20 or nearer.
    extent.low.x = frame.smear.trail == Trail::Whirl ? -extent.high.x * 0.8F : std::min(extent.low.x, kPointBlank);
    if (frame.hit->guard == Guard::Low) {
        extent.low.y = 0;
    } else if (IsPlanted(pose) && !aimsHigh) {
        // Only the bottom edge moves, so the box grows downwards and keeps its top. Attacks in the
        // air, or aimed high, keep the height that the limb gives them.
        extent.low.y = std::min(extent.low.y, kLowestCrouch);
    }
    return AreaOf(extent);
}

// The frame's own boxes come first and survive every setting: a frame without a pose, or a ghostly
// one, has no others.
std::vector<FrameBox> BodyBoxes(const Frame& frame, const Build& build) {
    std::vector<FrameBox> boxes = frame.boxes;
    if (!frame.pose) return boxes;
    const Skeleton bones = Solve(*frame.pose, build);
    if (frame.solid) boxes.push_back({BoxType::Push, PushArea(*frame.pose, bones, build)});
    if (frame.exposure != Exposure::Invincible) AddHurtBoxes(boxes, frame, bones, build);
    return boxes;
}

}  // namespace content
