// Trivane: an actor with other moves for each of his masks.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 0.98F, .girth = 1.04F, .weaponLength = 205, .offGrip = 58},
    .style = Style::Polearm,
    .legs = legs::kWide,
    .trunk = {4, 0, -0.1F, {-150, 0.7F}, 128, {-2, 0.92F}, 0, 0},
    .victory = {legs::kWide, {-4, 8, -0.2F, {160, 0.8F}, 96, {14, 1}, 0, 0}},
    .walkSpeed = 4.8F,
    .slowness = 1,
};

}  // namespace

Design TrivaneDesign() {
    Design design(kTrivane, kBody, CpuStyle::AllRounder);
    design.trait = "Three players in one.";
    design.Special({.name = "Prologue", .motion = QuarterForward, .note = "A projectile.", .limitGroup = 0},
                   Firing({.shot = {.look = {Glyph::Orb}, .hit = {14, Impact::Shot, Guard::Any, Essence::Energy}}}));
    design.Special({"Rising Action", ZigzagForward, "An invincible rising attack."}, Rising({}));
    design.Special({"Grand Entrance", QuarterBack, "A running attack that knocks down."}, Rushing({}));
    design.Super(
        {"Curtain Call", DoubleQuarterForward, "A rush that opens into a series of blows."},
        Onslaught({.hit = {10}, .distance = 420}, {.strokes = {{swing::kSlash}, {swing::kRise}, {swing::kThrust}},
                                                   .finisher = {swing::kChop, feet::kLunge},
                                                   .hit = {52, Impact::Finisher},
                                                   .hits = 7}));
    return design;
}

}  // namespace content
