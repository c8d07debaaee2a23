// Fusewick: a lamplighter who litters the floor with lanterns.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 1.02F,
              .torso = 0.92F,
              .arms = 1.08F,
              .girth = 0.86F,
              .armGirth = 0.9F,
              .legGirth = 0.86F,
              .weaponLength = 190,
              .offGrip = 56},
    .style = Style::Polearm,
    .bladed = false,
    .trunk = {20, -12, 0.1F, {-92, 0.75F}, 30, {-40, 0.8F}, 0, 1},
    .victory = {{{0, 144}, {-6, 0}, {44, 62, -30}}, {-12, -14, 0, {130, 0.8F}, 84, {10, 0.9F}, 0, 0}},
};

}  // namespace

Design FusewickDesign() {
    Design design(kFusewick, kBody, CpuStyle::Zoner);
    design.trait = "Sets the stage alight from a safe distance.";
    design.Special({.name = "Roman Candle", .motion = QuarterForward, .note = "A projectile.", .limitGroup = 0},
                   Firing({.shot = {.look = {Glyph::Comet}, .hit = {14, Impact::Shot, Guard::Any, Essence::Fire}}}));
    design.Special({"Skyrocket", ZigzagForward, "An invincible rising attack."}, Rising({}));
    design.Special({"Lamp Run", QuarterBack, "A running attack that knocks down."}, Rushing({}));
    design.Super(
        {"Grand Finale", DoubleQuarterForward, "A rush that opens into a series of blows."},
        Onslaught({.hit = {10}, .distance = 420}, {.strokes = {{swing::kSlash}, {swing::kRise}, {swing::kThrust}},
                                                   .finisher = {swing::kChop, feet::kLunge},
                                                   .hit = {52, Impact::Finisher},
                                                   .hits = 7}));
    return design;
}

}  // namespace content
