// Vermil: a swordsman with an answer to everything.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

// Only the weapon, the resting trunk and the victory pose are set here; fields left out, such as
// the walk speed and the power, keep the defaults of Body.
constexpr Body kBody{
    .build = {.weaponLength = 165, .offGrip = -22},
    .trunk = {10, 0, 0.3F, {-50, 0.72F}, 42, {-50, 0.7F}, 0, 1},
    .victory = {legs::kNarrow, {-2, 6, 0, {-128, 0.98F}, -150, {-40, 0.45F}, 60, 0}},
};

// His first attack row is pinned: his crouching rising cut, which launches at the heavy hit level into the common high
// launch, or on a counter hit into the longer one.
constexpr std::uint8_t kHeavyHitLevel = 2;
constexpr std::uint8_t kHighLaunchBlow = 24;
constexpr std::uint8_t kCounterLaunchBlow = 33;
// The values go in by position: kind, hit level, blow on a hit, blow on a counter hit, sound. The
// middle three share one type, so swapping the two blows would still compile and change what a
// counter hit does.
constexpr BoxAttr kRisingCutRow{BoxKind::Launch, kHeavyHitLevel, kHighLaunchBlow, kCounterLaunchBlow,
                                static_cast<std::uint8_t>(HitSound::BladeHeavy)};

}  // namespace

Design VermilDesign() {
    Design design(kVermil, kBody, CpuStyle::AllRounder);
    design.trait =
        "An answer to everything: a shot, a rising cut, a lunge, and a parry that turns a blow against its owner.";
    // This row and the type given to the crouching heavy on the next line belong together: the pin
    // fills the row, the type makes the move use it. Change one alone and the cut no longer gets
    // these attributes.
    design.PinNormalRow(BoxType::FirstCharaAttack, kRisingCutRow);
    design.NormalOf(AttackAction::CrouchHeavy).hit.type = BoxType::FirstCharaAttack;
    design.Special({.name = "Dawn Crescent",
                    .motion = QuarterForward,
                    .note = "A blade of light that flies the length of the stage.",
                    .limitGroup = 0},
                   Firing({.stroke = {swing::kSlash, feet::kStep},
                           .shot = {.look = {Glyph::Crescent, {1.1F, 1.2F}}, .size = {60, 100}}}));
    // This move and the next pass empty options, so every value comes from the shared builder's
    // defaults, and a change to those defaults changes them too.
    design.Special({"Sunrise Cut", ZigzagForward, "An invincible rising cut, the answer to a jump."}, Rising({}));
    design.Special({"Red Horizon", QuarterBack, "A running thrust that knocks down."}, Rushing({}));
    design.Special({"Courteous Reply", DownDown,
                    "Catches a blow from the ground and answers it: A above the knee, B low, C both."},
                   Countering({{{swing::kRise, feet::kPlanted}, 8}, {{swing::kChop, feet::kLunge}, 16}}));
    design.Super({"Thousand Dawns", DoubleQuarterForward, "A rush that opens into a storm of cuts."},
                 Onslaught({.hit = {10}, .distance = 420},
                           {.strokes = {{swing::kSlash}, {swing::kRise}, {swing::kThrust}, {swing::kWhirl}},
                            .finisher = {swing::kChop, feet::kLunge},
                            .hit = {52, Impact::Finisher},
                            .hits = 8}));
    // Uses the same builder as Dawn Crescent, but the shot itself carries the Finisher impact. Its
    // hits value is what the note's "five times" rests on, so change the two together.
    design.Super({"Great Daybreak", DoubleQuarterBack, "A towering crescent that cuts five times."},
                 Firing({.stroke = {swing::kSmash, feet::kLunge},
                         .shot = {.look = {Glyph::Crescent, {2.2F, 2.7F}},
                                  .hit = {54, Impact::Finisher, Guard::Any, Essence::Energy},
                                  .size = {120, 250},
                                  .velocity = {14, 0},
                                  .hits = 5},
                         .recovery = 36,
                         .places = {{150, 145}}}));
    return design;
}

}  // namespace content
