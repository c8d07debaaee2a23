// Aurelis: a lancer who only knows the way forward.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 1.06F,
              .torso = 0.95F,
              .girth = 0.88F,
              .armGirth = 0.88F,
              .legGirth = 0.9F,
              .head = 0.95F,
              .weaponLength = 200},
    .style = Style::Rapier,
    .trunk = {12, -4, 0, {-112, 0.66F}, 8, {-14, 0.66F}, 0, 0},
    .walkSpeed = 5.4F,
};

}  // namespace

Design AurelisDesign() {
    Design design(kAurelis, kBody, CpuStyle::Rushdown);
    design.trait = "Charges behind her lance and never looks back.";
    design.Special({.name = "Glint", .motion = QuarterForward, .note = "A projectile.", .limitGroup = 0},
                   Firing({.shot = {.look = {Glyph::Shard}, .hit = {14, Impact::Shot, Guard::Any, Essence::Energy}}}));
    design.Special({"Golden Spire", ZigzagForward, "An invincible rising attack."}, Rising({}));
    design.Special({"Full Tilt", QuarterBack, "A running attack that knocks down."}, Rushing({}));
    design.Super({"Every Seam", DoubleQuarterForward, "A rush that opens into a series of blows."},
                 Onslaught({.hit = {10}, .distance = 420}, {.strokes = {{swing::kThrust}, {swing::kSkewer}},
                                                            .finisher = {swing::kThrust, feet::kLunge},
                                                            .hit = {52, Impact::Finisher},
                                                            .hits = 7}));
    return design;
}

}  // namespace content
