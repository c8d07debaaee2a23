// Orrelle: an archer who keeps her distance.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 1.06F,
              .torso = 0.94F,
              .girth = 0.84F,
              .armGirth = 0.82F,
              .legGirth = 0.9F,
              .head = 0.95F,
              .weaponLength = 100},
    .style = Style::Kicks,
    .legs = legs::kNarrow,
    .trunk = {0, 0, 0, {-112, 0.8F}, -24, {-26, 0.92F}, -12, 0},
    .victory = {legs::kUpright, {-8, -20, 0, {-110, 0.9F}, -110, {58, 1}, 58, 0}},
    .walkSpeed = 4.6F,
    .power = 108,
};

}  // namespace

Design OrrelleDesign() {
    Design design(kOrrelle, kBody, CpuStyle::Zoner);
    design.trait = "Rules the far end of the stage.";
    design.Special({.name = "Star Arrow", .motion = QuarterForward, .note = "A projectile.", .limitGroup = 0},
                   Firing({.shot = {.look = {Glyph::Arrow}, .hit = {14, Impact::Shot, Guard::Any, Essence::Energy}}}));
    design.Special({"Zenith", ZigzagForward, "An invincible rising attack."}, Rising({}));
    design.Special({"Transit", QuarterBack, "A running attack that knocks down."}, Rushing({}));
    design.Super(
        {"Grand Conjunction", DoubleQuarterForward, "A rush that opens into a series of blows."},
        Onslaught({.hit = {10}, .distance = 420}, {.strokes = {{swing::kSlash}, {swing::kRise}, {swing::kThrust}},
                                                   .finisher = {swing::kChop, feet::kLunge},
                                                   .hit = {52, Impact::Finisher},
                                                   .hits = 7}));
    return design;
}

}  // namespace content
