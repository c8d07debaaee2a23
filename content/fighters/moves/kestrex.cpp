// Kestrex: a fighter who waits for the wind and then strikes all at once.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

// Body is filled by designated initializers, so the names must stay in the order Body declares
// them. A field left out, such as the arms or the head, keeps Body's default.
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
    .power = 104,
};

// Shared by North Wind, as the look of its shot, and by Gale Spur and Four Winds, as their aura: a
// change here shows in all three.
constexpr Sprite kGust{Glyph::Crescent, {1.1F, 1.3F}, {}, 0, 0.9F};
// Worn by both flip-kick rises, Cockcrow and Daybreak, so it has to suit a climb of 150 as well as
// one of 240.
constexpr Sprite kDawn{Glyph::Crescent, {1.6F, 1.8F}, {40, 150}, -70, 0.8F};
constexpr Sprite kTalon{Glyph::Comet, {1.2F, 0.8F}, {60, 60}, -35, 0.85F};

}  // namespace

// The order of these calls matters: commands are numbered as moves are added, each move taking one
// number for each of its versions, so a move put in the middle shifts the numbers of those after
// it.
Design KestrexDesign() {
    Design design(kKestrex, kBody, CpuStyle::AllRounder);
    design.trait =
        "A charge fighter who waits for the wind: every special starts from a held direction, so he can stand "
        "his ground and guard, then answer at once with a gust, a flip kick or a spur along the floor.";
    // The velocity has no vertical part, so the gust flies level; a negative second number would
    // send it downward, as in Hawk Stoop's dive.
    design.Special({.name = "North Wind",
                    .motion = ChargeBackForward,
                    .note = "A quick blade of wind that crosses the stage before a jump can clear it.",
                    .limitGroup = 0},
                   Firing({.stroke = {swing::kSlash, feet::kRooted},
                           .shot = {.look = kGust,
                                    .hit = {13, Impact::Shot, Guard::Any, Essence::Energy},
                                    .size = {70, 90},
                                    .velocity = {13, 0}},
                           .startup = 11,
                           .recovery = 22}));
    design.Special(
        {"Cockcrow", ChargeDownUp, "A somersault kick that cuts upward through a jump. It is invincible."},
        Rising({.swing = swing::kBalance, .feet = feet::kFlipKick, .height = 150, .drift = 2, .aura = kDawn}));
    // Guard::Low is what makes the note's advice true, so the two must change together.
    design.Special(
        {"Gale Spur", ChargeForwardBack,
         "Charged while walking in: slides along the floor and trips. Guard it low. With C it slides under shots."},
        Rushing({.stroke = {swing::kBalance, feet::kSweep},
                 .hit = {16, Impact::Trip, Guard::Low},
                 .distance = 210,
                 .startup = 6,
                 .recovery = 24,
                 .aura = kGust}));
    // The move starts in the air, so the hop is explicitly empty and the dive begins from wherever
    // the jump has brought him. It falls 17 for every 8 forward, about 65 degrees below level.
    design.Special({.name = "Hawk Stoop",
                    .motion = ChargeUpDown,
                    .note = "Up held through a jump, then down: stoops heel first at a steep angle. Guard it high.",
                    .inAir = true},
                   Dropping({.stroke = {swing::kBalance, feet::kDiveKick},
                             .hit = {15, Impact::Spike, Guard::High},
                             .hop = std::nullopt,
                             .dive = {8, -17},
                             .recovery = 16,
                             .aura = kTalon}));
    // The first argument is the rush that has to connect, the second the flurry it opens into. The
    // rush uses the same front kick that heads the flurry's strokes, so one leads into the other.
    design.Super({"Four Winds", HalfForward, "From a held back: a spur that opens into a storm of kicks."},
                 Onslaught({.stroke = {swing::kBalance, feet::kFrontKick}, .hit = {10}, .distance = 440},
                           {.strokes = {{swing::kBalance, feet::kFrontKick},
                                        {swing::kBalance, feet::kHighKick},
                                        {swing::kBalance, feet::kSweep}},
                            .finisher = {swing::kBalance, feet::kFlipKick},
                            .hit = {52, Impact::Finisher},
                            .hits = 7,
                            .aura = kGust}));
    // Built like Cockcrow with the same swing, feet and aura, but 240 high instead of 150, and
    // with its own damage and five hits.
    design.Super(
        {"Daybreak", BackHalfBack, "Held back, forward, and round to back again: a climbing chain of flip kicks."},
        Rising({.swing = swing::kBalance,
                .feet = feet::kFlipKick,
                .damage = 44,
                .hits = 5,
                .height = 240,
                .drift = 3,
                .aura = kDawn}));
    return design;
}

}  // namespace content
