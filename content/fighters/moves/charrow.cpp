// Charrow: a swordsman who trades his twin's finesse for weight and fire.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.torso = 1.04F, .girth = 1.1F, .armGirth = 1.1F, .legGirth = 1.05F, .weaponLength = 184, .offGrip = -26},
    .style = Style::Greatweapon,
    .legs = legs::kWide,
    .trunk = {18, -6, 0, {-168, 0.55F}, 148, {-46, 0.8F}, 0, 0},
    .walkSpeed = 4.6F,
    .power = 112,
    .slowness = 2,
};

}  // namespace

Design CharrowDesign() {
    Design design(kCharrow, kBody, CpuStyle::Rushdown);
    design.trait = "Slower than his twin, and every blow burns.";
    design.Special({.name = "Cinder", .motion = QuarterForward, .note = "A projectile.", .limitGroup = 0}, Firing({.shot = {.look = {Glyph::Comet}, .hit = {14, Impact::Shot, Guard::Any, Element::Fire}}}));
    design.Special({"Pyre", ZigzagForward, "An invincible rising attack."}, Rising({}));
    design.Special({"Slag Drive", QuarterBack, "A running attack that knocks down."}, Rushing({}));
    design.Super({"Furnace Born", DoubleQuarterForward, "A rush that opens into a series of blows."}, Onslaught({.hit = {10}, .distance = 420}, {.strokes = {{swing::kSlash}, {swing::kRise}, {swing::kThrust}}, .finisher = {swing::kChop, feet::kLunge}, .hit = {52, Impact::Finisher}, .hits = 7}));
    return design;
}

}  // namespace content
