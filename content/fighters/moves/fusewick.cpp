// Fusewick: a lamplighter who litters the floor with lanterns and sets them off from a safe distance.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

// Assembles the design of a zoning fighter whose lanterns lie on the floor until something lights
// them. FusewickDesign sets the lantern limit, registers the extra box types, then adds the blast
// and the lantern as shots before it registers the moves that use them. A lantern carries a fuse
// box; when a spark box or a blast box meets it, the lantern gives way to the blast, whose own
// wide box can light further lanterns. Roman Candle carries the spark box and the super's rocket
// the blast box.
constexpr Body kBody{
    .build = {.legs = 1.02F,
              .torso = 0.92F,
              .arms = 1.08F,
              .girth = 0.86F,
              .armGirth = 0.9F,
              .legGirth = 0.86F,
              .weaponLength = 190,
              .offGrip = 56},
    .style = Style::Polearm,
    .bladed = false,
    .trunk = {20, -12, 0.1F, {-92, 0.75F}, 30, {-40, 0.8F}, 0, 1},
    .victory = {{{0, 144}, {-6, 0}, {44, 62, -30}}, {-12, -14, 0, {130, 0.8F}, 84, {10, 0.9F}, 0, 0}},
    .power = 95,
};

// His hooks read these boxes of his projectiles, which meet only each other: a spark (which is spent on the first
// lantern it lights) or a blast (which lights every lantern it reaches) sets off a lantern's fuse.
constexpr BoxType kSpark = BoxType::FirstCharaExtra + 5;
constexpr BoxType kFuse = BoxType::FirstCharaExtra + 6;
// Shared by the lantern's blast and the rocket of Grand Finale.
constexpr BoxType kBlast = BoxType::FirstCharaExtra + 7;

constexpr int kLanternProp = 0;
// Five seconds at 60 frames a second.
constexpr int kLanternFrames = 300;
// Becomes the count of limit group 0, the group that the Lantern special names.
constexpr int kLanternsAtOnce = 2;
// Centred on the lantern: 45 to each side, and from the floor up to 150.
constexpr Area kFuseBox{-45, 0, 90, 150};

constexpr Stroke kPlant{swing::kPlunge, feet::kRooted};

// The spark and the blast are registered as the boxes that light and the fuse as the one that is
// hit, so sparks and blasts do not set each other off.
void AddFuseRows(Design& design) {
    design.ExtraBox(kSpark) = {.kind = BoxKind::Light};
    design.ExtraBox(kBlast) = {.kind = BoxKind::Light};
    design.ExtraBox(kFuse) = {.kind = BoxKind::Hurt};
}

// The flash of a lantern going off: it strikes whoever stands over it, and lights the lanterns beside it.
int AddLanternBlast(Design& design) {
    // The blow reaches 100 to each side but the kBlast box reaches 150. With a fuse of 45 to each
    // side, a lantern is lit at any distance under 195, so it can go off from a blast that would
    // miss a fighter standing at the same spot.
    Shot blast{.look = {Glyph::Burst, {2.6F, 2.6F}, {0, 110}},
               .hit = {17, Impact::Blast, Guard::Any, Essence::Fire, Area{-100, 0, 200, 230}},
               .velocity = {},
               .lifetime = 12,
               .lingers = true,
               .boxes = {{kBlast, {-150, 0, 300, 230}}}};
    return AddShot(design, blast);
}

int AddLantern(Design& design, int blast) {
    // The lantern deals no damage and does not move; the harm comes from the blast that follows
    // it. It counts against the limit because limited is set.
    Shot lantern{.look = {Glyph::Prop, {1.3F, 1.3F}, {0, 44}, 0, 1, kLanternProp},
                 .hit = {0},
                 .velocity = {},
                 .lifetime = kLanternFrames,
                 .limited = true,
                 .boxes = {{kFuse, kFuseBox}}};
    const int shot = AddShot(design, lantern);
    // Links the lantern to its blast. The lantern's record exists only once AddShot has returned
    // its number, so this cannot come earlier.
    design.bullets.at(shot).nextIds.hit = blast;
    return shot;
}

// The spark box has the same 80 by 70 as the size of the hit, so what the spark strikes and what
// it lights match.
Shot Spark(int damage, float speed) {
    constexpr Area kSparkBox{-40, -35, 80, 70};
    return {.look = {Glyph::Comet, {0.9F, 0.8F}},
            .hit = {damage, Impact::Shot, Guard::Any, Essence::Fire},
            .size = {80, 70},
            .velocity = {speed, 0},
            .boxes = {{kSpark, kSparkBox}}};
}

// The rocket of his super lights every lantern on its way.
Shot Rocket() {
    // Carries kBlast and not kSpark, so the first lantern does not use it up and it can light the
    // next ones.
    constexpr Area kRocketBox{-70, -60, 140, 120};
    return {.look = {Glyph::Comet, {1.8F, 1.5F}},
            .hit = {46, Impact::Blast, Guard::Any, Essence::Fire},
            .size = {140, 110},
            .velocity = {12, 0},
            .hits = 3,
            .boxes = {{kBlast, kRocketBox}}};
}

}  // namespace

Design FusewickDesign() {
    Design design(kFusewick, kBody, CpuStyle::Zoner);
    design.trait =
        "Sets the stage alight from a safe distance. He plants lanterns on the floor, and his sparks set them off "
        "under whoever walks past.";
    design.limits[0].count = kLanternsAtOnce;
    AddFuseRows(design);
    // The inner call runs first because the lantern needs the number of its blast. All versions of
    // the Lantern special lay this one shot.
    const int lantern = AddLantern(design, AddLanternBlast(design));

    design.Special(
        {"Roman Candle", QuarterForward,
         "A spark that skims along at waist height; the first lantern of his that it reaches goes off."},
        Firing({.stroke = {swing::kThrust, feet::kRooted}, .shot = Spark(13, 8), .startup = 12, .recovery = 24}));
    // A, B and C lay at 120, 200 and 290. The widest pair is 170 apart, under the 195 at which a
    // blast still lights a fuse, so two lanterns laid from the same spot go off together.
    design.Special(
        {.name = "Lantern",
         .motion = DownDown,
         .note = "Sets a lantern on the floor ahead of him, further with B and C: a spark or a blast sets "
                 "it off. Two at a time.",
         .limitGroup = 0},
        Laying(lantern, {.stroke = kPlant, .windUp = {12, 10, 11}, .distance = {120, 200, 290}, .recovery = 15}));
    design.Special({"Match Flick", QuarterBack, "A quick jab of the lit pole end that starts almost at once."},
                   Rushing({.stroke = {swing::kPoke, feet::kStep},
                            .hit = {12, Impact::Medium, Guard::Any, Essence::Fire},
                            .distance = 100,
                            .startup = 5,
                            .recovery = 17}));
    design.Special({"Skyrocket", ZigzagForward, "Shoots up behind the burning pole: an invincible answer to a jump."},
                   Rising({.swing = swing::kSkewer,
                           .feet = feet::kSpring,
                           .damage = 18,
                           .essence = Essence::Fire,
                           .height = 130,
                           .aura = Sprite{Glyph::Flame, {0.7F, 0.7F}, {40, 40}, 0, 0.8F}}));
    design.Super({"Grand Finale", DoubleQuarterForward,
                  "A great rocket that crosses the stage and sets off every lantern that it passes."},
                 Firing({.stroke = {swing::kThrust, feet::kLunge}, .shot = Rocket(), .startup = 8, .recovery = 30}));
    // The opening rush names no stroke and the flurry no pace, so both come from the defaults.
    design.Super(
        {"Bonfire Night", DoubleQuarterBack, "A rush that opens into a whirl of burning blows."},
        Onslaught({.hit = {10}, .distance = 420}, {.strokes = {{swing::kSlash}, {swing::kRise}, {swing::kThrust}},
                                                   .finisher = {swing::kChop, feet::kLunge},
                                                   .hit = {52, Impact::Finisher, Guard::Any, Essence::Fire},
                                                   .hits = 7}));
    return design;
}

}  // namespace content
