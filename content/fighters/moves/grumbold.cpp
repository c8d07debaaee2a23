// Grumbold: a grappler who poisons what he cannot reach.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 0.88F,
              .torso = 1.32F,
              .arms = 1.34F,
              .girth = 1.62F,
              .armGirth = 1.5F,
              .legGirth = 1.4F,
              .head = 1.05F},
    .style = Style::Fists,
    .bladed = false,
    .gait = Gait::Heavy,
    .legs = {{0, 128}, {-72, 0}, {66, 0}},
    .trunk = {16, -6, 0, {-84, 0.8F}, 0, {-44, 0.76F}, 0, 0},
    .salute = {legs::kWide, trunk::kExult},
    .victory = {legs::kWide, {-8, -14, 0, {140, 0.7F}, 90, {40, 0.7F}, 90, 0}},
    .walkSpeed = 3.8F,
    .jumpHeight = 280,
    .power = 118,
    .slowness = 3,
};

}  // namespace

Design GrumboldDesign() {
    Design design(kGrumbold, kBody, CpuStyle::Grappler);
    design.trait = "Slow, huge, and deadly at arm's length.";
    design.Special({.name = "Glaze Fumes", .motion = QuarterForward, .note = "A projectile.", .limitGroup = 0},
                   Firing({.shot = {.look = {Glyph::Cloud}, .hit = {14, Impact::Shot, Guard::Any, Essence::Poison}}}));
    design.Special({"Flue Burst", ZigzagForward, "An invincible rising attack."}, Rising({.swing = swing::kUppercut}));
    design.Special({"Kiln Door", QuarterBack, "A running attack that knocks down."},
                   Rushing({.stroke = {swing::kBarge, feet::kLunge}}));
    design.Super({"Full Firing", DoubleQuarterForward, "A rush that opens into a series of blows."},
                 Onslaught({.hit = {10}, .distance = 420}, {.strokes = {{swing::kCross}, {swing::kOffSlash}},
                                                            .finisher = {swing::kScissor, feet::kLunge},
                                                            .hit = {52, Impact::Finisher},
                                                            .hits = 7}));
    return design;
}

}  // namespace content
