// Mothlin: a small flier who stays out of reach.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 0.7F,
              .torso = 0.72F,
              .arms = 0.76F,
              .girth = 0.76F,
              .armGirth = 0.72F,
              .legGirth = 0.7F,
              .head = 1.08F,
              .weaponLength = 140},
    .style = Style::Rapier,
    .gait = Gait::Floating,
    .legs = legs::kFloating,
    .trunk = {8, 0, 0.3F, {-66, 0.7F}, -14, {-50, 0.55F}, 0, 0},
    .salute = {legs::kFloating, trunk::kSalute},
    .victory = {legs::kFloating, trunk::kTriumph},
    .power = 94,
};

}  // namespace

Design MothlinDesign() {
    Design design(kMothlin, kBody, CpuStyle::Zoner);
    design.trait = "Hovers where few can follow.";
    design.Special({.name = "Wing Dust", .motion = QuarterForward, .note = "A projectile.", .limitGroup = 0},
                   Firing({.shot = {.look = {Glyph::Cloud}, .hit = {14, Impact::Shot, Guard::Any, Essence::Energy}}}));
    design.Special({"Updraught", ZigzagForward, "An invincible rising attack."}, Rising({}));
    design.Special({"Running Stitch", QuarterBack, "A running attack that knocks down."}, Rushing({}));
    design.Super(
        {"To the Flame", DoubleQuarterForward, "A rush that opens into a series of blows."},
        Onslaught({.hit = {10}, .distance = 420}, {.strokes = {{swing::kSlash}, {swing::kRise}, {swing::kThrust}},
                                                   .finisher = {swing::kChop, feet::kLunge},
                                                   .hit = {52, Impact::Finisher},
                                                   .hits = 7}));
    return design;
}

}  // namespace content
