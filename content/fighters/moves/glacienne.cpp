// Glacienne: a fencer who wins at the very tip of her blade.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 1.06F,
              .torso = 0.94F,
              .girth = 0.82F,
              .armGirth = 0.82F,
              .legGirth = 0.88F,
              .head = 0.95F,
              .weaponLength = 180},
    .style = Style::Rapier,
    .trunk = {0, 0, 0.9F, {-34, 0.74F}, 14, {150, 0.72F}, 0, 0},
    .victory = {legs::kUpright, {-4, -8, 0.2F, {-120, 0.95F}, -128, {40, 0.5F}, 0, 0}},
    .walkSpeed = 5.6F,
};

}  // namespace

Design GlacienneDesign() {
    Design design(kGlacienne, kBody, CpuStyle::AllRounder);
    design.trait = "The longest, quickest pokes of all.";
    design.Special({.name = "Icicle", .motion = QuarterForward, .note = "A projectile.", .limitGroup = 0},
                   Firing({.shot = {.look = {Glyph::Shard}, .hit = {14, Impact::Shot, Guard::Any, Essence::Frost}}}));
    design.Special({"Hauteur", ZigzagForward, "An invincible rising attack."}, Rising({}));
    design.Special({"Cold Lunge", QuarterBack, "A running attack that knocks down."}, Rushing({}));
    design.Super(
        {"Flawless Winter", DoubleQuarterForward, "A rush that opens into a series of blows."},
        Onslaught({.hit = {10}, .distance = 420}, {.strokes = {{swing::kThrust}, {swing::kSkewer}, {swing::kSkim}},
                                                   .finisher = {swing::kThrust, feet::kLunge},
                                                   .hit = {52, Impact::Finisher},
                                                   .hits = 7}));
    return design;
}

}  // namespace content
