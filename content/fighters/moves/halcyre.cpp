// Halcyre: a warden who holds his ground.
#include "base/math.h"
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 1.02F,
              .torso = 1.06F,
              .girth = 1.2F,
              .armGirth = 1.12F,
              .legGirth = 1.1F,
              .weaponLength = 190,
              .offGrip = 56},
    .style = Style::Polearm,
    .bladed = false,
    .gait = Gait::Heavy,
    .legs = {{0, 134}, {-52, 0}, {48, 0}},
    .trunk = {2, 4, 0, {-128, 0.72F}, 94, {-34, 0.5F}, 0, 0},
    .walkSpeed = 4.2F,
    .power = 106,
    .slowness = 2,
};

// A circle of his is a zone that his hook reads: while it plays its first act, he fills his super gauge (zones 0-2)
// or mends his recoverable damage (3-5) standing in it, and each frame one of these glimmers shows on his body.
enum class Blessing { Offering, Prayer };
constexpr int kFirstZone[] = {0, 3};
constexpr int kFirstGlimmer[] = {1440, 1446};
constexpr int kZoneStrengths = 3;
constexpr int kZoneRadius[kZoneStrengths] = {256, 295, 333};
// The CPU strikes at him while his body plays these, which are the circles' recoveries.
constexpr int kPlantingActs[] = {512, 513};
constexpr int kCircleFrames = 180;

constexpr Stroke kPlant{swing::kPlunge, feet::kRooted};

void AddGlimmers(Design& design) {
    for (const Blessing blessing : {Blessing::Offering, Blessing::Prayer}) {
        const bool mends = blessing == Blessing::Prayer;
        for (int strength = 0; strength < kZoneStrengths; ++strength) {
            Clip glimmer{Frame(2).Showing(
                {mends ? Glyph::Halo : Glyph::Seal, {1.1F, 1.1F}, {}, 0, 0.35F + 0.1F * static_cast<float>(strength)})};
            BulletData record;
            record.acts.flying = design.AddClip(glimmer);
            design.AddBullet(record, kFirstGlimmer[ToIndex(blessing)] + strength);
        }
    }
}

// A ring on the floor as wide as the zone, which stays while he is free to use it.
int AddCircle(Design& design, Blessing blessing, int strength) {
    const float scale = static_cast<float>(kZoneRadius[strength]) / 90;
    Shot circle{.look = {Glyph::Seal, {scale, scale * 0.22F}, {0, 6}, 0, 0.8F},
                .hit = {0},
                .velocity = {},
                .lifetime = kCircleFrames};
    circle.record.variant = BulletVariant::Zone;
    circle.record.param1 = kFirstZone[ToIndex(blessing)] + strength;
    const int shot = AddShot(design, circle);
    BulletActs& acts = design.bullets.at(shot).acts;
    acts.end.hit = acts.flying;
    return shot;
}

Technique Consecrating(Blessing blessing) {
    const auto build = [=](Design& design, Grade grade) -> Script {
        const Body& body = design.body;
        const int shot = AddCircle(design, blessing, grade.strength);
        Clip clip = WindUp(body, kPlant, grade.Pick(14, 11, 12));
        clip.Add(Strike(body, kPlant, 6)).Firing(shot, {0, 0}).Playing(Sfx::Chime).Quaking(2);
        const int recovery = kPlantingActs[ToIndex(blessing)];
        if (!design.clips.contains(recovery)) {
            Clip rest = Recover(body, kPlant, 18);
            rest.frames.front().Particles(blessing == Blessing::Prayer ? CommonParticle::kOrbitLights
                                                                       : CommonParticle::kTalismans);
            design.AddClip(rest, recovery);
        }
        return {design.Step(clip), {.act = static_cast<std::int16_t>(recovery)}};
    };
    return {CpuMoveRole::Utility, build};
}

// The thrust at the end of the B version reaches farthest of all his blows; its act is drawn a little wider.
constexpr int kLongThrustAct = 487;

// Advances behind his staff, and one blow on the way does not stop him.
Technique Pilgrimage() {
    const Technique rush = Rushing({.stroke = {swing::kThrust, feet::kLunge},
                                    .hit = {18, Impact::Blast, Guard::Any, Essence::Blunt},
                                    .distance = 200,
                                    .startup = 10,
                                    .recovery = 28});
    return {CpuMoveRole::Rush, [=](Design& design, Grade grade) {
                Script script = rush.build(design, grade);
                script.front().action = SeqAction::ArmourThisStep;
                if (grade.strength == 1) design.PinAct(script.back(), kLongThrustAct);
                return script;
            }};
}

}  // namespace

Design HalcyreDesign() {
    Design design(kHalcyre, kBody, CpuStyle::AllRounder);
    design.trait =
        "Hard to move and harder to wear down. He hallows the ground he stands on, and there he mends "
        "and gathers strength; tempt him off it.";
    AddGlimmers(design);

    design.Special({"Prayer Circle", DownDown,
                    "Hallows a ring of ground for three seconds. Standing in it mends his recoverable damage; C "
                    "makes the widest ring."},
                   Consecrating(Blessing::Prayer));
    design.Special({"Offering Circle", ZigzagBack,
                    "Hallows a ring of ground for three seconds. Standing in it fills his super gauge; C makes the "
                    "widest ring."},
                   Consecrating(Blessing::Offering));
    design.Special({.name = "Temple Chime",
                    .motion = QuarterForward,
                    .note = "A ring of sound that rolls along at head height.",
                    .limitGroup = 0},
                   Firing({.stroke = {swing::kShove, feet::kRooted},
                           .shot = {.look = {Glyph::Ring, {1.1F, 1.3F}},
                                    .hit = {14, Impact::Shot, Guard::Any, Essence::Energy},
                                    .velocity = {8, 0}}}));
    design.Special({"Pagoda", ZigzagForward, "Drives the staff straight up: an invincible answer to a jump."},
                   Rising({.swing = swing::kSkewer, .feet = feet::kSpring, .damage = 20, .height = 100, .drift = 2}));
    design.Special({"Pilgrim Road", QuarterBack, "Walks through one blow behind a thrust that knocks down."},
                   Pilgrimage());
    design.Super({"Hundred Prayers", DoubleQuarterForward, "A rush that opens into a rain of staff blows."},
                 Onslaught({.stroke = {swing::kThrust, feet::kLunge}, .hit = {10}, .distance = 380},
                           {.strokes = {{swing::kThrust}, {swing::kChop}, {swing::kSmash}},
                            .finisher = {swing::kSmash, feet::kLunge},
                            .hit = {54, Impact::Finisher, Guard::Any, Essence::Blunt},
                            .hits = 7,
                            .pace = 7}));
    return design;
}

}  // namespace content
