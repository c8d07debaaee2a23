// Spindle: a dancer who never stops turning.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 0.92F,
              .torso = 0.8F,
              .arms = 0.88F,
              .girth = 0.76F,
              .armGirth = 0.74F,
              .legGirth = 0.78F,
              .head = 1.02F,
              .weaponLength = 76,
              .offWeaponLength = 76},
    .style = Style::Twin,
    .legs = {{0, 142}, {-30, 0, -35}, {38, 0, -25}},
    .trunk = {0, 0, 0, {-165, 0.85F}, 165, {-8, 0.78F}, 42, 0},
    .salute = {legs::kDipped, {20, 16, 0, {-150, 1}, -170, {-30, 1}, -10, 0}},
    .victory = {{{0, 158}, {-110, 110, -130}, {4, 0, -60}}, {16, -16, 0, {150, 0.95F}, 150, {50, 0.95F}, 60, 0}},
    .walkSpeed = 6,
    .power = 94,
};

}  // namespace

Design SpindleDesign() {
    Design design(kSpindle, kBody, CpuStyle::Rushdown);
    design.trait = "Quick, light, and crackling with static.";
    design.Special({.name = "Static Step", .motion = QuarterForward, .note = "A projectile.", .limitGroup = 0},
                   Firing({.shot = {.look = {Glyph::Bolt}, .hit = {14, Impact::Shot, Guard::Any, Essence::Shock}}}));
    design.Special({"Pirouette", ZigzagForward, "An invincible rising attack."}, Rising({}));
    design.Special({"Glissade", QuarterBack, "A running attack that knocks down."}, Rushing({}));
    design.Super({"Thunder Waltz", DoubleQuarterForward, "A rush that opens into a series of blows."},
                 Onslaught({.hit = {10}, .distance = 420}, {.strokes = {{swing::kWhirl}, {swing::kOffSlash}},
                                                            .finisher = {swing::kScissor, feet::kLunge},
                                                            .hit = {52, Impact::Finisher},
                                                            .hits = 7}));
    return design;
}

}  // namespace content
