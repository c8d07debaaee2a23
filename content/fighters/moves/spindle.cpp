// Spindle: a dancer who never stops turning, and who winds herself up with static until a blow sets it off.
#include "content/fighters/kit/boxes.h"
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

// Every build factor but the head's is below 1, and both weapons share one length to suit the twin
// style. Sliding reads this build back through the design to size its catch box, so a change here
// moves that box too.
constexpr Body kBody{
    .build = {.legs = 0.92F,
              .torso = 0.8F,
              .arms = 0.88F,
              .girth = 0.76F,
              .armGirth = 0.74F,
              .legGirth = 0.78F,
              .head = 1.02F,
              .weaponLength = 76,
              .offWeaponLength = 76},
    .style = Style::Twin,
    .legs = {{0, 142}, {-30, 0, -35}, {38, 0, -25}},
    .trunk = {0, 0, 0, {-165, 0.85F}, 165, {-8, 0.78F}, 42, 0},
    .salute = {legs::kDipped, {20, 16, 0, {-150, 1}, -170, {-30, 1}, -10, 0}},
    .victory = {{{0, 158}, {-110, 110, -130}, {4, 0, -60}}, {16, -16, 0, {150, 0.95F}, 150, {50, 0.95F}, 60, 0}},
    .walkSpeed = 6,
    .power = 108,
};

// Shared by Wind the Spring, Pirouette and Thunder Waltz, so a change shows in all three. Tempest
// Turn carries its own larger bolt at the same offset.
constexpr Sprite kCrackle{Glyph::Bolt, {1.3F, 1.5F}, {40, 150}, 0, 0.85F};

// Her hook shows the wound-up charge with this projectile on every frame, and spends it through one of the next three,
// by power level, when one of her normal attacks lands.
constexpr int kChargeGlimmer = 953;
// AddDischarges adds the level to this number, so 954, 955 and 956 are all taken and must stay in
// one unbroken run.
constexpr int kFirstDischarge = 954;
// Also sizes the impact table in AddDischarges. Raising it without adding an impact there still
// compiles, and leaves the new level with a zero-valued impact.
constexpr int kDischargeLevels = 3;

void AddChargeGlimmer(Design& design) {
    // Made anew each frame, so it lives for two.
    Clip glimmer{
        Frame(2).Showing({Glyph::Halo, {2.2F, 2.6F}, {}, 0, 0.35F}).Showing({Glyph::Bolt, {1.5F, 1.7F}, {}, 0, 0.6F})};
    BulletData record;
    // The clip goes in first because the record refers to it by the act number that AddClip
    // returns.
    record.acts.flying = design.AddClip(glimmer);
    design.AddBullet(record, kChargeGlimmer);
}

void AddDischarges(Design& design) {
    constexpr Impact kImpacts[kDischargeLevels] = {Impact::Medium, Impact::Heavy, Impact::Blast};
    for (int level = 0; level < kDischargeLevels; ++level) {
        // Made at her feet, it leaps forward along the blow that set it off.
        const float scale = 1 + 0.25F * static_cast<float>(level);
        // Reach places the bolt and, doubled, sets the width of the hit box, so picture and box
        // grow together. At level 0 the box is 280 by 200 and the damage 6; at level 2 the scale
        // is 1.5, which gives 420 by 300 and 12.
        const Vec reach{140 * scale, 130};
        // With no velocity the discharge stays where it is made, so the box itself has to cover
        // the whole reach.
        const Shot discharge{.look = {Glyph::Bolt, {2.2F * scale, 1.6F * scale}, reach},
                             .hit = {6 + 3 * level, kImpacts[level], Guard::Any, Essence::Shock,
                                     Area{20, 30, static_cast<int>(2 * reach.x), static_cast<int>(200 * scale)}},
                             .velocity = {},
                             .lifetime = 9};
        AddShot(design, discharge, kFirstDischarge + level);
    }
}

// Her slide catches an opponent who lies in its way and spins them up into a flurry of cuts: the plain versions on
// the first box, the C version on the second.
constexpr BoxType kFallenCatch = BoxType::FirstCharaExtra + 1;
constexpr BoxType kFallenCatchCharged = BoxType::FirstCharaExtra + 2;
constexpr BoxAttr kFallenCatchRow{BoxKind::BindDown, 17, kNoBoxAttribute, kNoBoxAttribute, 11};

// Wraps a finished rush and keeps its role. The rush builds its script as usual, then its strike
// frame gains a catch box beside the hit it already has.
Technique Sliding(const Technique& rush) {
    // The capture must be by copy: the builder runs after this function has returned, when the
    // rush passed in may be gone.
    return {rush.role, [=](Design& design, Grade grade) {
                Script script = rush.build(design, grade);
                // Counts on the script not being empty and on its last step being the one that
                // strikes. The reference is held across SeizeFallen and used again below.
                Frame& strike = design.clips.at(script.back().act).StrikeFrame();
                const std::vector<HoldBlow> blows{{{swing::kWhirl, feet::kPlanted}, 5},
                                                  {{swing::kOffSlash}, 5},
                                                  {{swing::kScissor, feet::kLunge}, 8}};
                // Attributes belong to the box type, not to the move, so versions with different
                // rows need different boxes.
                const BoxType box = grade.IsCharged() ? kFallenCatchCharged : kFallenCatch;
                // The strike's hit is dereferenced here, so the strike frame must carry one.
                BoxAttr& row = SeizeFallen(design, box, *strike.hit, blows, grade);
                // Replaces the whole row, so it has to follow SeizeFallen. The charged version
                // keeps the row it was given.
                if (!grade.IsCharged()) row = kFallenCatchRow;
                strike.Boxed(box, HitArea(strike, design.body.build));
                return script;
            }};
}

}  // namespace

Design SpindleDesign() {
    Design design(kSpindle, kBody, CpuStyle::Rushdown);
    design.trait =
        "Quick and light. She winds herself up with static, and the next of her plain blows to land sets it off.";
    // No move below names the bullets that these two calls add: the hook finds them by number.
    AddChargeGlimmer(design);
    AddDischarges(design);

    // It deals no blow of its own; the ArmAuraHook action is what stores the charge.
    design.Special({"Wind the Spring", DownDown,
                    "Spins in place and stores a charge; her next light, medium or heavy blow that lands discharges "
                    "it, harder at a higher power level."},
                   Gesturing({.stroke = {swing::kWhirl, feet::kPlanted},
                              .action = SeqAction::ArmAuraHook,
                              .startup = 9,
                              .recovery = 12,
                              .aura = kCrackle}));
    // At a speed of 13 over a lifetime of 21, the spark covers about 273 before it dies.
    design.Special({.name = "Static Step",
                    .motion = QuarterForward,
                    .note = "A spark that crackles a short way ahead and dies.",
                    .limitGroup = 0},
                   Firing({.stroke = {swing::kOffSlash, feet::kStep},
                           .shot = {.look = {Glyph::Bolt, {1.2F, 1}},
                                    .hit = {12, Impact::Shot, Guard::Any, Essence::Shock},
                                    .size = {80, 70},
                                    .velocity = {13, 0},
                                    .lifetime = 21},
                           .startup = 10,
                           .recovery = 20}));
    design.Special(
        {"Pirouette", ZigzagForward, "Spins up through the air, blades out: an invincible answer to a jump."},
        Rising({.swing = swing::kWhirl, .hits = 2, .height = 120, .drift = 3, .aura = kCrackle}));
    design.Special({"Glissade", QuarterBack,
                    "Slides in low under a guard and trips; it must be guarded low. An opponent lying in its way is "
                    "spun up and cut."},
                   Sliding(Rushing({.stroke = {swing::kSkim, feet::kLowLunge},
                                    .hit = {15, Impact::Trip, Guard::Low, Essence::Blade},
                                    .distance = 230,
                                    .startup = 8,
                                    .recovery = 24})));
    design.Super({"Thunder Waltz", DoubleQuarterForward, "A crackling rush that opens into a whirl of cuts."},
                 Onslaught({.hit = {10}, .distance = 420}, {.strokes = {{swing::kWhirl}, {swing::kOffSlash}},
                                                            .finisher = {swing::kScissor, feet::kLunge},
                                                            .hit = {52, Impact::Finisher, Guard::Any, Essence::Shock},
                                                            .hits = 7,
                                                            .pace = 5,
                                                            .aura = kCrackle}));
    // Same helper as Pirouette, but with damage and essence set here, where Pirouette leaves both
    // to Rising's defaults.
    design.Super({"Tempest Turn", DoubleQuarterBack, "Spins into a storm that lifts whoever is caught in it."},
                 Rising({.swing = swing::kWhirl,
                         .damage = 48,
                         .essence = Essence::Shock,
                         .hits = 5,
                         .height = 150,
                         .drift = 5,
                         .aura = Sprite{Glyph::Bolt, {2.2F, 2.6F}, {40, 150}, 0, 0.9F}}));
    return design;
}

}  // namespace content
