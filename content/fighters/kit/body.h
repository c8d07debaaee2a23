// How a fighter stands and moves, and the strikes that this body makes of the library's swings and footwork.
#pragma once

#include "content/fighters/kit/poses.h"

namespace content {

// Chooses the swings of the normal attacks.
enum class Style : std::uint8_t { Sword, Greatweapon, Polearm, Rapier, Twin, Fists, Kicks };

enum class Gait : std::uint8_t { Nimble, Heavy, Floating };  // the nimble somersault in their jumps

struct Body {
    Build build;
    Style style = Style::Sword;
    bool bladed = true;  // the weapon cuts
    Gait gait = Gait::Nimble;
    Legs legs = legs::kStance;
    Trunk trunk;
    Pose salute{legs::kUpright, trunk::kSalute};  // ends the intro
    Pose victory{legs::kNarrow, trunk::kTriumph};
    float walkSpeed = 5;
    float jumpHeight = 310;
    int power = 100;   // percent of the standard damage, for all of its moves
    int slowness = 0;  // frames added to the start-up of heavy normals, and half as many to medium ones

    Pose Stance() const { return {legs, trunk}; }
    Pose Crouch() const;
    Pose Falling() const;
};

// A swing on some footwork.
struct Stroke {
    Swing swing;
    Footwork feet = feet::kStep;
};

struct Timing {
    int startup = 8;  // frames before the first that can hit
    int active = 3;
    int recovery = 14;
};

// The three key poses of a stroke, for one body.
struct StrokePoses {
    Pose ready, strike, follow;
    Smear smear;
    int slope = 0;
    Essence essence = Essence::Blunt;
};

StrokePoses PosesOf(const Body& body, const Stroke& stroke);

// The stance, crouch or fall that the stroke starts from, and the one it returns to.
Pose RestBefore(const Body& body, const Stroke& stroke);
Pose RestAfter(const Body& body, const Stroke& stroke);

// The three stretches of an attack. A blow without damage makes a strike that is only a gesture.
Clip WindUp(const Body& body, const Stroke& stroke, int ticks);
Frame Strike(const Body& body, const Stroke& stroke, int ticks, Hit hit = {});
Clip Recover(const Body& body, const Stroke& stroke, int ticks);

// All three. The strike is the frame after the wind-up's.
Clip Attack(const Body& body, const Stroke& stroke, Timing timing, const Hit& hit);

// Where the stroke's hand or foot is at the strike: where a projectile leaves.
Vec Muzzle(const Body& body, const Stroke& stroke);

// The pose with its cloth blown another way, or at another point of its ripple.
Pose Blown(Pose pose, Vec wind, float flutter = 0);

}  // namespace content
