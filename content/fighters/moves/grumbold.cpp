// Grumbold: a grappler who poisons what he cannot reach.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

// Assembles the design of a big, slow grappler. GrumboldDesign creates the Design from kBody and
// registers each move with a technique from a shared builder: Grappling for the two grabs, and
// Rising, Firing, Rushing and Onslaught for the rest. Both grabs open with kBearHug and close with
// kSlam, and the super puts one more blow between them. Kiln Grip is the one move here with fixed
// act numbers.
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
    .power = 104,
    .slowness = 3,
};

// His throw checks name this grab's acts.
constexpr int kFirstKilnGrip = 624;  // and the B and C versions'

// The first blow of both grabs, so a change to it shows in Kiln Grip and in Full Firing.
constexpr Stroke kBearHug{swing::kShove, feet::kRooted};
// The last blow of both grabs. Slag Heap writes out the same swing and feet for its finisher, so
// that copy has to be changed by hand to stay alike.
constexpr Stroke kSlam{swing::kSmash, feet::kLunge};

}  // namespace

Design GrumboldDesign() {
    Design design(kGrumbold, kBody, CpuStyle::Grappler);
    design.trait =
        "Slow and huge. Up close he seizes and crushes what no guard can keep out; further off, his kiln "
        "fumes poison whoever breathes them.";
    // The blows land in the order of the list and deal 8 and 20, or 28 in all before the grade
    // changes it. The versions use acts 624, 625 and 626, so no other clip of his may be pinned
    // there.
    design.Special({"Kiln Grip", FullCircle,
                    "Seizes the opponent within arm's length, hugs and slams: it cannot be guarded. A reaches "
                    "furthest, C hurts most."},
                   Grappling({.blows = {{kBearHug, 8, Held::Clutched, 10}, {kSlam, 20, Held::Dashed, 12}},
                              .range = 85,
                              .startup = 5,
                              .act = kFirstKilnGrip}));
    // Names no feet, drift or aura, so those stay at what Rising gives by default.
    design.Special({"Flue Burst", ZigzagForward,
                    "Drives both fists up through a gout of flame: an invincible answer "
                    "to a jump."},
                   Rising({.swing = swing::kUppercut, .damage = 20, .essence = Essence::Fire, .height = 110}));
    // A speed of 4 over a lifetime of 45 carries the cloud about 180 before any change by grade,
    // so it guards the space just outside his grabs and does not cross the stage. The hit is a
    // weak 8, with Essence::Poison.
    design.Special({.name = "Glaze Fumes",
                    .motion = QuarterForward,
                    .note = "Belches a slow cloud of kiln fumes that poisons whoever it touches.",
                    .limitGroup = 0},
                   Firing({.stroke = {swing::kShove, feet::kRooted},
                           .shot = {.look = {Glyph::Cloud, {1.5F, 1.3F}},
                                    .hit = {8, Impact::Shot, Guard::Any, Essence::Poison},
                                    .size = {120, 100},
                                    .velocity = {4, 0},
                                    .lifetime = 45},
                           .startup = 15,
                           .recovery = 24}));
    // A distance of 170 makes this a short shove, well under the 380 of the charge in Slag Heap.
    design.Special({"Kiln Door", QuarterBack, "Shoulders forward like a falling door; it knocks down."},
                   Rushing({.stroke = {swing::kBarge, feet::kLunge},
                            .hit = {17, Impact::Blast, Guard::Any, Essence::Blunt},
                            .distance = 170,
                            .startup = 11,
                            .recovery = 30}));
    // Reaches 95 and starts in 4, where Kiln Grip has 85 and 5. Its three blows deal 12, 14 and
    // 30, or 56 in all before any scaling. It sets no act, which keeps it off the numbers reserved
    // for Kiln Grip.
    design.Super({"Full Firing", HalfBackForward,
                  "Seizes the opponent, shuts it in his chest and fires the kiln: a grab that cannot be guarded."},
                 Grappling({.blows = {{kBearHug, 12, Held::Clutched, 10},
                                      {{swing::kUppercut, feet::kPlanted}, 14, Held::Hoisted, 10},
                                      {kSlam, 30, Held::Dashed, 14}},
                            .range = 95,
                            .startup = 4}));
    // Two strokes are listed for six hits, so the flurry has to use them more than once before the
    // finisher.
    design.Super({"Slag Heap", DoubleQuarterForward, "A charge that opens into a pounding of both fists."},
                 Onslaught({.stroke = {swing::kBarge, feet::kLunge}, .hit = {10}, .distance = 380},
                           {.strokes = {{swing::kCross}, {swing::kHook}},
                            .finisher = {swing::kSmash, feet::kLunge},
                            .hit = {50, Impact::Finisher},
                            .hits = 6,
                            .pace = 8}));
    return design;
}

}  // namespace content
