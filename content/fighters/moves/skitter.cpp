// Skitter: a thief who comes from above.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 1.08F,
              .torso = 0.94F,
              .arms = 1.1F,
              .girth = 0.84F,
              .armGirth = 0.8F,
              .legGirth = 0.8F,
              .weaponLength = 112,
              .offWeaponLength = 112},
    .style = Style::Twin,
    .legs = {{-6, 104}, {-66, 0}, {62, 0}},
    .trunk = {32, -18, 0.3F, {-48, 0.55F}, 28, {8, 0.6F}, 58, 0},
    .victory = {legs::kWide, {6, -14, 0, {140, 0.8F}, 110, {50, 0.8F}, 70, 0}},
    .walkSpeed = 5.6F,
    .jumpHeight = 340,
    .power = 96,
};

}  // namespace

Design SkitterDesign() {
    Design design(kSkitter, kBody, CpuStyle::Rushdown);
    design.trait = "At home on the walls and in the air.";
    design.Special(
        {.name = "Sickle Toss", .motion = QuarterForward, .note = "A projectile.", .limitGroup = 0},
        Firing({.shot = {.look = {Glyph::Crescent}, .hit = {14, Impact::Shot, Guard::Any, Essence::Energy}}}));
    design.Special({"Rafter Leap", ZigzagForward, "An invincible rising attack."}, Rising({}));
    design.Special({"Snatch", QuarterBack, "A running attack that knocks down."}, Rushing({}));
    design.Super({"Clean Sweep", DoubleQuarterForward, "A rush that opens into a series of blows."},
                 Onslaught({.hit = {10}, .distance = 420}, {.strokes = {{swing::kSlash}, {swing::kOffSlash}},
                                                            .finisher = {swing::kScissor, feet::kLunge},
                                                            .hit = {52, Impact::Finisher},
                                                            .hits = 7}));
    return design;
}

}  // namespace content
