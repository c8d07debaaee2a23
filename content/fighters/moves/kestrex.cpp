// Kestrex: a fighter who waits for the wind and then strikes all at once.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 1.1F,
              .torso = 0.94F,
              .girth = 0.94F,
              .armGirth = 0.88F,
              .legGirth = 0.92F,
              .weaponLength = 92,
              .offWeaponLength = 92},
    .style = Style::Kicks,
    .legs = {{-4, 130}, {-52, 0}, {52, 0, -20}},
    .trunk = {4, -6, 0.1F, {-140, 0.62F}, 8, {-24, 0.76F}, 22, 0},
    .victory = {{{0, 146}, {-4, 0}, {40, 74, -50}}, {-16, -34, 0, {170, 1}, 170, {20, 1}, 20, 0}},
    .walkSpeed = 5.8F,
};

}  // namespace

Design KestrexDesign() {
    Design design(kKestrex, kBody, CpuStyle::AllRounder);
    design.trait = "Holds back to charge, then lets fly.";
    design.Special({.name = "North Wind", .motion = ChargeBackForward, .note = "A projectile.", .limitGroup = 0},
                   Firing({.shot = {.look = {Glyph::Shard}, .hit = {14, Impact::Shot, Guard::Any, Essence::Energy}}}));
    design.Special({"Cockcrow", ChargeDownUp, "An invincible rising attack."},
                   Rising({.swing = swing::kBalance, .feet = feet::kFlipKick}));
    design.Special({"Gale Spur", QuarterBack, "A running attack that knocks down."}, Rushing({}));
    design.Super(
        {"Four Winds", DoubleQuarterForward, "A rush that opens into a series of blows."},
        Onslaught({.hit = {10}, .distance = 420}, {.strokes = {{swing::kSlash}, {swing::kRise}, {swing::kThrust}},
                                                   .finisher = {swing::kChop, feet::kLunge},
                                                   .hit = {52, Impact::Finisher},
                                                   .hits = 7}));
    return design;
}

}  // namespace content
