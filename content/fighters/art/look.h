// What a fighter looks like: the shapes on each bone of its skeleton, its cloth, and its four colour schemes.
#pragma once

#include "content/fighters/art/palette.h"
#include "content/fighters/kit/skeleton.h"

#include <optional>

namespace content {

enum class Mount { Head, Back, Hips, Weapon };

// Cloth, hair or a tail that trails in the wind.
struct Streamer {
    Mount mount = Mount::Back;
    Vec root;           // in the coordinates of the head, chest, pelvis or weapon
    float angle = 180;  // the way it leaves the root
    float length = 100;
    std::array<float, 3> widths{12, 20, 4};  // at the root, the middle and the end
    Material material = kSash;
    Material hem = kBare;    // colours its last stretch
    float stiffness = 0.2F;  // 0 hangs at once; 1 keeps its own angle to the end
    float ripple = 1;
    bool inFront = false;  // of the hips, like an apron
};

// Parts are drawn for the standard figure and stretched to the build. Their origins:
//   head      top of the neck; the mask fills about x -12..24, y 0..44
//   chest     the waist; about x -32..32, y 0..64, with the neck at 5,63. `back` is behind everything
//   pelvis    between the hip joints; the waist is at 0,26
//   limbs     their upper joint, hanging down: upper arm 48 long, forearm 50, thigh and shin 68; x is forward
//   foot      the ankle; the sole is at y -14
//   weapon    the grip, pointing along x with its edge towards -y; not stretched
struct Look {
    std::array<Scheme, kSchemesPerFighter> schemes;
    Shapes back, head, chest, belly, pelvis;
    Shapes shoulder, upperArm, forearm, hand;
    Shapes tasset, thigh, shin, foot;
    Shapes weapon, offWeapon;
    std::optional<Shapes> offShoulder;  // for armour that differs between the sides
    Shapes wing;                        // on the chest, beating with the cloth's ripple; drawn twice
    std::vector<Streamer> streamers;
    std::vector<Shapes> guises;  // a pose's guise n > 0 wears guises[n - 1] in place of the head
    std::vector<Shapes> props;   // things it throws or summons, centred on the origin
    Shapes emblem;               // for its crest, within a radius of 36
};

// Null for a reserved character number.
const Look* FindLook(int chara);

// The whole figure in world units, feet at the origin, back to front.
Shapes Dress(const Look& look, const Build& build, const Pose& pose);

}  // namespace content
