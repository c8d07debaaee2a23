// Halcyre: a warden who holds his ground.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 1.02F,
              .torso = 1.06F,
              .girth = 1.2F,
              .armGirth = 1.12F,
              .legGirth = 1.1F,
              .weaponLength = 190,
              .offGrip = 56},
    .style = Style::Polearm,
    .bladed = false,
    .gait = Gait::Heavy,
    .legs = {{0, 134}, {-52, 0}, {48, 0}},
    .trunk = {2, 4, 0, {-128, 0.72F}, 94, {-34, 0.5F}, 0, 0},
    .walkSpeed = 4.2F,
    .power = 106,
    .slowness = 2,
};

}  // namespace

Design HalcyreDesign() {
    Design design(kHalcyre, kBody, CpuStyle::AllRounder);
    design.trait = "Hard to move, and harder to wear down.";
    design.Special({.name = "Temple Chime", .motion = QuarterForward, .note = "A projectile.", .limitGroup = 0},
                   Firing({.shot = {.look = {Glyph::Ring}, .hit = {14, Impact::Shot, Guard::Any, Essence::Energy}}}));
    design.Special({"Pagoda", ZigzagForward, "An invincible rising attack."}, Rising({}));
    design.Special({"Pilgrim Road", QuarterBack, "A running attack that knocks down."}, Rushing({}));
    design.Super(
        {"Hundred Prayers", DoubleQuarterForward, "A rush that opens into a series of blows."},
        Onslaught({.hit = {10}, .distance = 420}, {.strokes = {{swing::kSlash}, {swing::kRise}, {swing::kThrust}},
                                                   .finisher = {swing::kChop, feet::kLunge},
                                                   .hit = {52, Impact::Finisher},
                                                   .hits = 7}));
    return design;
}

}  // namespace content
