// Charrow: a swordsman who trades his twin's finesse for weight and fire.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

// Assembles the design of a slow, heavy swordsman whose specials and supers mostly carry fire.
// CharrowDesign creates the Design from kBody and registers each move with a technique, most of
// them from shared builders that take a description of the blow. SlagScoop is the exception: it is
// a build function of its own, which registers an extra box on the design, makes one attack clip
// and returns it as a script of a single step. GroundFire prepares the standing flame that
// Wildfire sets down in a row.
constexpr Body kBody{
    .build = {.torso = 1.04F, .girth = 1.1F, .armGirth = 1.1F, .legGirth = 1.05F, .weaponLength = 184, .offGrip = -26},
    .style = Style::Greatweapon,
    .legs = {{0, 118}, {-74, 0}, {66, 0}},
    .trunk = {16, -6, 0, {-168, 0.55F}, 148, {-46, 0.8F}, 0, 0},
    .salute = {legs::kStance, {-4, 4, 1, {-4, 1}, 2, {-130, 0.8F}, 0, 0}},
    .victory = {legs::kNarrow, {4, 14, 0.5F, {-24, 0.85F}, -84, {-110, 0.9F}, 0, 0}},
    .walkSpeed = 4.6F,
    .power = 110,
    .slowness = 2,
};

// Used for the second blow of Grudge, the finisher of Furnace Born and the stroke of Wildfire.
constexpr Stroke kCleave{swing::kSmash, feet::kLunge};
constexpr Sprite kBlaze{Glyph::Flame, {1.7F, 1.8F}, {70, 30}, 0, 0.9F, 0, true};

// One scale drives both the picture and the hit box, so they grow together. At 1.9 the box is 190
// wide and 342 high. With no velocity, the flame stays where it was placed for its 18 frames.
Shot GroundFire(int damage, Impact impact, float scale) {
    return {.look = {Glyph::Flame, {scale * 1.3F, scale}},
            .hit = {damage, impact, Guard::Any, Essence::Fire},
            .size = {100 * scale, 180 * scale},
            .velocity = {},
            .lifetime = 18,
            .lingers = true};
}

// His hook lets this box lift an opponent who is already on the floor.
constexpr BoxType kScoopBox = BoxType::FirstCharaExtra + 6;

Script SlagScoop(Design& design, Grade grade) {
    // The area starts at height 0 and runs from 20 to 290 in front of him, low enough to meet a
    // body on the floor.
    const Hit hit{grade.Damage(14), Impact::Launch, Guard::Low, Essence::Fire, Area{20, 0, 270, 200}, kScoopBox};
    // The extra box gets the same hit with Pop in place of Launch. The hit itself is const, so the
    // strike below still carries Launch.
    design.ExtraBox(kScoopBox) = AttributesOf(hit.As(Impact::Pop));
    // C recovers in 18 frames where A and B need 28.
    Clip clip = Attack(design.body, {swing::kRise, feet::kSpring}, {grade.Startup(15), 4, grade.Pick(28, 28, 18)}, hit);
    // Set on the first frame, so he already slides during the startup: A at 6, B and C at 13.
    clip.frames.front().Moving({grade.Pick(6.0F, 13.0F, 13.0F), 0});
    // The hit's stop leaves time to press up and follow the opponent into the air.
    clip.StrikeFrame()
        .JumpCancellable()
        .Stopping()
        .Showing({Glyph::Flame, {1.2F, 1.1F}, {200, 0}})
        .Particles(CommonParticle::kDebris, {200, 0});
    // The whole move is one clip, so the script has one step and recovery is part of the attack.
    return {design.Step(clip)};
}

}  // namespace

Design CharrowDesign() {
    Design design(kCharrow, kBody, CpuStyle::Rushdown);
    design.trait = "Slower than his twin, but every blow burns, and being down is no escape from him.";
    design.NormalOf(AttackAction::Medium).advance = 8;

    // With a speed of 10 and a lifetime of 39 the fire covers about 390 before any change by
    // grade. It starts 170 ahead of him, almost on the floor.
    design.Special({"Cinder Line", QuarterForward, "Sends fire along the floor."},
                   Firing({.stroke = {swing::kSmash, feet::kStep},
                           .shot = {.look = {Glyph::Flame, {1, 0.7F}},
                                    .hit = {16, Impact::Shot, Guard::Any, Essence::Fire},
                                    .size = {80, 120},
                                    .velocity = {10, 0},
                                    .lifetime = 39},
                           .startup = 15,
                           .places = {{170, 1}}}));
    design.Special({"Pyre", ZigzagForward, "An invincible rising cut, wrapped in flame."},
                   Rising({.damage = 19, .essence = Essence::Fire, .hits = 2, .drift = 3, .aura = kBlaze}));
    // The hit has an area of its own, 170 wide and from 40 to 240 high, instead of one left to the
    // builder.
    design.Special({"Furnace Drive", QuarterBack, "Shoulders through projectiles and into the opponent."},
                   Rushing({.stroke = {swing::kBarge, feet::kLunge},
                            .hit = {17, Impact::Blast, Guard::Any, Essence::Fire, Area{0, 40, 170, 200}},
                            .throughShots = true,
                            .aura = Sprite{Glyph::Comet, {2, 2.4F}, {70, 140}, 0, 0.8F, 0, true}}));
    design.Special(
        {"Grudge", DownDown, "Catches a blow from the ground and repays it: A above the knee, B low, C both."},
        Countering({{{swing::kBalance, feet::kKnee}, 7}, {kCleave, 17, Held::Dashed, 14}}));
    // Passes SlagScoop itself as the build function, with the role that the CPU sees, where the
    // other moves call a builder.
    design.Special({"Slag Scoop", ZigzagBack,
                    "A low cut that scoops even a fallen opponent into the air; up as it lands jumps after them."},
                   {CpuMoveRole::Strike, SlagScoop});
    // The charge has no aura; kBlaze belongs to the flurry that follows.
    design.Super({"Furnace Born", DoubleQuarterForward, "A charge, and then the cleaver until there is nothing left."},
                 Onslaught({.stroke = {swing::kBarge, feet::kLunge}, .hit = {10}, .distance = 400},
                           {.strokes = {{swing::kChop}, {swing::kRise}, {swing::kWhirl}},
                            .finisher = kCleave,
                            .hit = {50, Impact::Finisher, Guard::Any, Essence::Fire},
                            .hits = 5,
                            .pace = 10,
                            .aura = kBlaze}));
    // The places are 100 apart and each flame's box is 190 wide, so neighbours overlap by 90 and
    // leave no gap. At an interval of 7, the fifth flame comes 28 frames after the first.
    design.Super({"Wildfire", DoubleQuarterBack, "Splits the floor, and a wall of flame walks out of it."},
                 Firing({.stroke = kCleave,
                         .shot = GroundFire(17, Impact::Pop, 1.9F),
                         .recovery = 30,
                         .places = {{170, 0}, {270, 0}, {370, 0}, {470, 0}, {570, 0}},
                         .interval = 7}));
    return design;
}

}  // namespace content
