// Vortan: the final boss, who fights beside a sentinel of his own making.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 1.14F, .torso = 1.16F, .arms = 1.14F, .girth = 1.22F, .armGirth = 1.18F, .legGirth = 1.12F, .head = 1.04F, .weaponLength = 226, .offGrip = -26},
    .style = Style::Greatweapon,
    .gait = Gait::Heavy,
    .legs = {{0, 140}, {-44, 0}, {42, 0}},
    .trunk = {0, 4, 0.1F, {-96, 0.9F}, -24, {-44, 0.62F}, 0, 0},
    .salute = {legs::kUpright, trunk::kExult},
    .walkSpeed = 4,
    .power = 112,
    .slowness = 2,
};

}  // namespace

Design VortanDesign() {
    Design design(kVortan, kBody, CpuStyle::Sovereign);
    design.trait = "All time is his.";
    design.Special({.name = "Escapement", .motion = QuarterForward, .note = "A projectile.", .limitGroup = 0}, Firing({.shot = {.look = {Glyph::Orb}, .hit = {14, Impact::Shot, Guard::Any, Element::Energy}}}));
    design.Special({"High Noon", ZigzagForward, "An invincible rising attack."}, Rising({}));
    design.Special({"Minute Hand", QuarterBack, "A running attack that knocks down."}, Rushing({}));
    design.Super({"Midnight", DoubleQuarterForward, "A rush that opens into a series of blows."}, Onslaught({.hit = {10}, .distance = 420}, {.strokes = {{swing::kSlash}, {swing::kRise}, {swing::kThrust}}, .finisher = {swing::kChop, feet::kLunge}, .hit = {52, Impact::Finisher}, .hits = 7}));
    return design;
}

}  // namespace content
