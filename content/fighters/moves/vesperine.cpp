// Vesperine: a frail reaper whose cuts come in chains.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 1.04F,
              .torso = 0.96F,
              .arms = 1.04F,
              .girth = 0.8F,
              .armGirth = 0.8F,
              .legGirth = 0.82F,
              .head = 0.96F,
              .weaponLength = 190,
              .offGrip = 60},
    .style = Style::Polearm,
    .legs = legs::kNarrow,
    .trunk = {10, 8, 0.3F, {-78, 0.72F}, 62, {-30, 0.6F}, 0, 1},
    .victory = {legs::kUpright, {6, 18, 0, {-130, 0.7F}, 95, {-50, 0.4F}, 0, 0}},
    .power = 110,
};

}  // namespace

Design VesperineDesign() {
    Design design(kVesperine, kBody, CpuStyle::Rushdown);
    design.trait = "Hits hardest of all, and breaks soonest.";
    design.Special(
        {.name = "Last Breath", .motion = QuarterForward, .note = "A projectile.", .limitGroup = 0},
        Firing({.shot = {.look = {Glyph::Crescent}, .hit = {14, Impact::Shot, Guard::Any, Essence::Energy}}}));
    design.Special({"Ascension", ZigzagForward, "An invincible rising attack."}, Rising({}));
    design.Special({"Procession", QuarterBack, "A running attack that knocks down."}, Rushing({}));
    design.Super(
        {"Requiem", DoubleQuarterForward, "A rush that opens into a series of blows."},
        Onslaught({.hit = {10}, .distance = 420}, {.strokes = {{swing::kSlash}, {swing::kRise}, {swing::kThrust}},
                                                   .finisher = {swing::kChop, feet::kLunge},
                                                   .hit = {52, Impact::Finisher},
                                                   .hits = 7}));
    return design;
}

}  // namespace content
