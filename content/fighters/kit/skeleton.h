// Poses, and the skeleton that turns a pose into placed bones. A pose is written once, for the standard figure, and
// fits every build. Fighters are seen three-quarters on: the main arm and the back leg are nearer to the viewer.
#pragma once

#include "content/fighters/kit/geometry.h"

namespace content {

// Where the wrist is, seen from the shoulder. Blending two arms swings the hand through an arc.
struct Arm {
    float angle = -90;  // 0 is straight ahead, 90 overhead
    float reach = 1;    // 1 is a straight arm

    auto operator<=>(const Arm&) const = default;
};

// The point of the sole under the ankle; y = 0 is planted.
struct Foot {
    float x = 0;
    float y = 0;
    float tilt = 0;  // positive lifts the toes

    auto operator<=>(const Foot&) const = default;
};

// The standard figure's hips are 148 high when its legs are straight.
struct Legs {
    Vec hip;
    Foot back;
    Foot front;

    auto operator<=>(const Legs&) const = default;
};

// Everything above the hips. The angles of arms and weapons do not follow the lean.
struct Trunk {
    float lean = 0;   // degrees forward
    float nod = 0;    // degrees the face looks down
    float twist = 0;  // 0 leaves the main shoulder behind, 1 throws it in front
    Arm main;
    float weapon = 0;  // where the main hand's weapon points
    Arm off;
    float offWeapon = 0;
    float bothHands = 0;  // 1 puts the off hand on the haft, if the weapon has room for it

    auto operator<=>(const Trunk&) const = default;
};

struct Pose {
    Legs legs;
    Trunk trunk;
    float spin = 0;       // turns the whole figure about its hips; positive falls on its back
    Vec wind{-0.55F, 0};  // what blows the cloth; gravity is {0, -1}
    float flutter = 0;    // where the cloth is in its ripple, 0 to 1
    float guise = 0;      // which of the look's alternative parts are worn (masks, open wings)

    auto operator<=>(const Pose&) const = default;
};

// How a fighter's body departs from the standard figure, as factors.
struct Build {
    float legs = 1;
    float torso = 1;
    float arms = 1;
    float girth = 1;     // width of chest and hips
    float armGirth = 1;  // thickness of arms and size of hands
    float legGirth = 1;
    float head = 1;
    float weaponLength = 0;     // from the main hand to the tip, in units; 0 fights with its fists
    float offWeaponLength = 0;  // the same for the off hand
    float offGrip = 0;          // where along the weapon the off hand holds it; 0 for a one-handed weapon
};

// A limb's parts are drawn hanging straight down from their joint.
struct ArmBones {
    Placement shoulder, upper, fore, hand;
    Placement weapon;  // the grip is its origin, and it points along x
    Vec tip;           // of the weapon, or the knuckles
};

struct LegBones {
    Placement tasset, thigh, shin, foot;
    Vec toe;
};

struct Skeleton {
    Placement pelvis, belly, chest, head;
    ArmBones main, off;
    LegBones back, front;
    Vec face;  // the middle of the mask
};

Legs Blend(const Legs& from, const Legs& to, float t);
Trunk Blend(const Trunk& from, const Trunk& to, float t);
Pose Blend(const Pose& from, const Pose& to, float t);

// Whether the pose stands on the floor.
bool IsPlanted(const Pose& pose);

Skeleton Solve(const Pose& pose, const Build& build);

}  // namespace content
