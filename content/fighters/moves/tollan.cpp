// Tollan: a boxer who gets in close and stays there.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 0.88F, .torso = 1.04F, .arms = 1.24F, .girth = 1.22F, .armGirth = 1.34F, .legGirth = 1.12F},
    .style = Style::Fists,
    .bladed = false,
    .legs = {{0, 122}, {-72, 0}, {66, 0}},
    .trunk = {12, 0, 0, {-92, 0.52F}, 0, {-8, 0.62F}, 0, 0},
    .salute = {legs::kWide, {6, 0, 0.3F, {-34, 0.62F}, 0, {-50, 0.42F}, 0, 0}},
    .victory = {legs::kStance, {-8, -16, 0, {138, 0.9F}, 90, {48, 0.85F}, 90, 0}},
    .walkSpeed = 5.8F,
    .jumpHeight = 290,
    .power = 87,
};

constexpr Stroke kStraight{swing::kCross, feet::kLunge};
constexpr Stroke kHaymaker{swing::kHook, feet::kLunge};
constexpr Stroke kClap{swing::kScissor, feet::kLunge};
constexpr Sprite kPeal{Glyph::Ring, {1.2F, 1.4F}, {210, 150}};

// His first attack row is pinned: his jumping heavy, which stops the fight as long as a finishing blow, floats an
// airborne opponent it meets in the air, and on a counter hit drives it into the floor.
constexpr std::uint8_t kFinishHitLevel = 4;
constexpr std::uint8_t kPopBlow = 8;
constexpr std::uint8_t kFloorBlow = 11;
constexpr BoxAttr kJumpingHeavyRow{BoxKind::Heavy, kFinishHitLevel, kPopBlow, kFloorBlow,
                                   static_cast<std::uint8_t>(HitSound::BluntHeavy)};

// His hook lets the first three of these boxes catch only an opponent who is reeling, and the next three only one who
// stands or walks, so the clap ends combos and beats a fighter who waits, but loses to any attack or jump.
constexpr int kFirstReelingHold = 2;
constexpr int kFirstStandingHold = 5;

Script BellClap(Design& design, Grade grade) {
    const Area between{20, 60, grade.Pick(165, 195, 195), 200};
    Clip clip = Attack(design.body, kClap, {grade.Startup(15), 3, 30},
                       {1, Impact::Heavy, Guard::None, Essence::Blunt, between});
    Frame& clap = clip.StrikeFrame();
    (&clap - 1)->Moving({12, 0});
    (&clap + 1)->Stopping();
    clap.hit->type = BoxType::FirstCharaExtra + kFirstStandingHold + grade.strength;
    clap.Boxed(BoxType::FirstCharaExtra + kFirstReelingHold + grade.strength, between);

    for (const int program : {kFirstReelingHold + grade.strength, kFirstStandingHold + grade.strength}) {
        BoxAttr& box = design.ExtraBox(BoxType::FirstCharaExtra + program);
        if (box.kind == BoxKind::Bind) continue;  // the power levels of the C version share theirs
        box = AttributesOf(*clap.hit);
        box.kind = BoxKind::Bind;
        AddHold(design, {{kStraight, 6}, {{swing::kOffSlash}, 6}, {{swing::kUppercut, feet::kPlanted}, 11}}, grade,
                program);
    }
    return {design.Step(clip)};
}

}  // namespace

Design TollanDesign() {
    Design design(kTollan, kBody, CpuStyle::Rushdown);
    design.trait = "Short arms and heavy hands. Once he is close, there is always another punch coming.";
    design.NormalOf(AttackAction::Medium).advance = 9;
    design.NormalOf(AttackAction::Heavy).advance = 11;
    design.PinNormalRow(BoxType::FirstCharaAttack, kJumpingHeavyRow);
    design.NormalOf(AttackAction::AirHeavy).hit.type = BoxType::FirstCharaAttack;
    design.NormalOf(AttackAction::CrouchHeavy).advance = 12;
    design.NormalOf(AttackAction::HeavyCommand1).stroke = kClap;

    design.Special({"Noon Strike", QuarterForward, "A dashing straight that rings the opponent off the wall."},
                   Rushing({.stroke = kStraight, .hit = {17, Impact::WallSlam}, .distance = 220, .aura = kPeal}));
    design.Special({"Belfry Upper", ZigzagForward, "An invincible uppercut."},
                   Rising({.swing = swing::kUppercut, .drift = 6}));
    design.Special({"Carillon", QuarterBack, "A peal of punches that is hard to punish."},
                   Flurrying({.strokes = {{swing::kCross}, {swing::kOffSlash}},
                              .finisher = kHaymaker,
                              .hits = 4,
                              .startup = 8,
                              .recovery = 18,
                              .advance = 6}));
    design.Special(
        {"Bell Clap", DownDown, "Seizes an opponent who is reeling or just standing there. It cannot be guarded."},
        {CpuMoveRole::Grab, BellClap});
    design.Super({"Twelve Bells", DoubleQuarterForward, "Strikes every hour of the clock."},
                 Onslaught({.stroke = kStraight, .hit = {10}, .distance = 420},
                           {.strokes = {{swing::kCross}, {swing::kOffSlash}, {swing::kUppercut}},
                            .finisher = kHaymaker,
                            .hit = {56, Impact::Finisher},
                            .hits = 11}));
    design.Super({"Great Toll", DoubleQuarterBack, "One clap of both bells, whose ring fills the air in front of him."},
                 Firing({.stroke = {swing::kShove, feet::kRooted},
                         .shot = {.look = {Glyph::Ring, {3.6F, 3.2F}},
                                  .hit = {54, Impact::Finisher, Guard::Any, Essence::Energy},
                                  .size = {200, 320},
                                  .velocity = {7, 0},
                                  .hits = 4,
                                  .lifetime = 48},
                         .recovery = 38,
                         .places = {{170, 165}},
                         .role = CpuMoveRole::Strike}));
    return design;
}

}  // namespace content
