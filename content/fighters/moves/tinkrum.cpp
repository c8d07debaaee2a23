// Tinkrum: a pedlar who throws his wares about.
#include "content/fighters/moves/moves.h"
#include "fighter/hooks/hook_content.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 0.72F,
              .torso = 1.2F,
              .arms = 1.05F,
              .girth = 1.7F,
              .armGirth = 1.15F,
              .legGirth = 1,
              .head = 1.12F,
              .weaponLength = 132},
    .style = Style::Greatweapon,
    .bladed = false,
    .gait = Gait::Floating,
    .legs = {{0, 176}, {-34, 44, -40}, {36, 56, -20}},
    .trunk = {-2, 0, 0, {-128, 0.7F}, -32, {-14, 0.8F}, 0, 0},
    .salute = {legs::kFloating, trunk::kExult},
    .victory = {legs::kFloating, trunk::kTriumph},
    .walkSpeed = 3.8F,
    .jumpHeight = 270,
    .power = 112,
};

}  // namespace

Design TinkrumDesign() {
    Design design(kTinkrum, kBody, CpuStyle::Zoner);
    design.trait = "Nobody knows what he will throw next, himself included.";
    design.Special({.name = "Free Sample", .motion = QuarterForward, .note = "A projectile.", .limitGroup = 0},
                   Firing({.stroke = {swing::kToss},
                           .shot = {.look = {Glyph::Orb}, .hit = {14, Impact::Shot, Guard::Any, Essence::Energy}}}));
    design.Special({"Price Hike", ZigzagForward, "An invincible rising attack."}, Rising({}));
    design.Special({"Hard Sell", QuarterBack, "A running attack that knocks down."}, Rushing({}));
    design.Super(
        {"Closing Sale", DoubleQuarterForward, "A rush that opens into a series of blows."},
        Onslaught({.hit = {10}, .distance = 420}, {.strokes = {{swing::kSlash}, {swing::kRise}, {swing::kThrust}},
                                                   .finisher = {swing::kChop, feet::kLunge},
                                                   .hit = {52, Impact::Finisher},
                                                   .hits = 7}));
    return design;
}

}  // namespace content

std::span<const WeightedProjectile> GetWeightedProjectiles() {
    return {};
}

const ReachTable& GetReachTable() {
    static const ReachTable table;
    return table;
}
