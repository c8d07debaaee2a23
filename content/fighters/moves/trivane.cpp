// Trivane: an actor with other moves for each of his masks.
#include <array>
#include <string>

#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 0.98F, .girth = 1.04F, .weaponLength = 205, .offGrip = 58},
    .style = Style::Polearm,
    .legs = legs::kWide,
    .trunk = {4, 0, -0.1F, {-150, 0.7F}, 128, {-2, 0.92F}, 0, 0},
    .victory = {legs::kWide, {-4, 8, -0.2F, {160, 0.8F}, 96, {14, 1}, 0, 0}},
    .walkSpeed = 4.8F,
    .slowness = 1,
};

// His hook swaps each of these moves for the one of the mask he wears. The move's command names the program of the
// first mask; the others follow four apart, and each mask charges its own cost record. The fifth row is consulted only
// in the simple style.
enum Mask { kHero, kSage, kDemon, kMaskCount };
constexpr std::array<int, 5> kFirstMaskPrograms{80, 81, 82, 83, 32};
constexpr std::array<int, 5> kMaskProgramSteps{4, 4, 4, 4, 1};
constexpr std::array<int, 5> kFirstMaskCosts{12, 13, 14, 15, 24};
constexpr std::array<int, 5> kMaskCostSteps{4, 4, 4, 4, 3};
constexpr int kMaskCostRecords = 31;

// ---- The mask he wears, shown on him ----

// The hero's mask is the face he always shows. While he wears the sage's or the demon's, a small copy of it floats
// above his head; the hero's own "badge" only takes the last one away.
constexpr std::array<int, kMaskCount> kMaskArt{0, 2, 1};  // the look's prop and guise of each mask
constexpr std::array<const char*, kMaskCount> kMaskNames{"hero", "sage", "demon"};
constexpr std::array<const char*, kMaskCount> kMaskTitles{"Hero", "Sage", "Demon"};
constexpr int kBadgeGroup = 11;
constexpr Vec kBadgePlace{0, 335};
constexpr Vec kBadgeScale{0.75F, 0.75F};
constexpr Vec kFacePlace{34, 238};
constexpr Vec kFlashScale{1.5F, 1.5F};
constexpr Sprite kFlashGlow{Glyph::Halo, {2.2F, 2.2F}, kFacePlace, 0, 0.8F};

using Badges = std::array<int, kMaskCount>;

// Each new badge ends those of its group, so that only the mask he wears is shown.
BulletData BadgeRecord() {
    BulletData record;
    record.variant = BulletVariant::CancelsGroup;
    record.group = kBadgeGroup;
    record.flagsA.Set(BulletFlagA::FollowsOwner);
    return record;
}

// No ending acts, so that nobody takes them for a threat.
Badges AddBadges(Design& design) {
    BulletData clearing = BadgeRecord();
    clearing.acts.flying = design.AddClip(Clip{Frame(1)});
    Badges badges{design.AddBullet(clearing)};
    for (const Mask mask : {kSage, kDemon}) {
        const auto index = static_cast<std::size_t>(mask);
        BulletData badge = BadgeRecord();
        badge.acts.flying = design.AddClip(
            FlightClip({.look = {Glyph::Prop, kBadgeScale, {}, 0, 1, kMaskArt[index]}, .hit = {}, .velocity = {}}));
        badge.flagsA.Clear(BulletFlagA::EndsWithAct);
        badge.flagsA.Set(BulletFlagA::EndsOffScreenWithAct);
        badges[index] = design.AddBullet(badge);
    }
    return badges;
}

// Shows the badge again from the first frame of the move that has room for it: a new round takes every projectile
// away, but not the mask.
Script RenewingBadge(Design& design, Script script, int badge) {
    constexpr int kLeastTicksForAnEvent = 2;
    for (Frame& frame : design.clips.at(script.front().act).frames) {
        if (frame.key.frameEvent != kNoFrameEvent || frame.ticks < kLeastTicksForAnEvent) continue;
        frame.Firing(badge, kBadgePlace);
        break;
    }
    return script;
}

struct MaskedMove {
    MoveInfo info;
    std::array<Technique, kMaskCount> byMask;
};

void AddMaskedMove(Design& design, const Badges& badges, int row, MaskedMove move) {
    const auto index = static_cast<std::size_t>(row);
    move.info.program = kFirstMaskPrograms[index];
    for (std::size_t mask = kHero; mask < kMaskCount; ++mask) {
        Technique& technique = move.byMask[mask];
        technique.build = [=, build = technique.build](Design& own, Grade grade) {
            return RenewingBadge(own, build(own, grade), badges[mask]);
        };
    }
    design.Special(move.info, move.byMask[kHero]);
    for (int mask = kHero; mask < kMaskCount; ++mask) {
        if (mask != kHero) {
            const Grade grade{1};
            design.AddProgram(kFirstMaskPrograms[index] + mask * kMaskProgramSteps[index],
                              move.byMask[static_cast<std::size_t>(mask)].build(design, grade));
        }
        // A projectile costs a little gauge, and every mask's moves build power.
        MoveCostRecord& cost =
            design.hookCosts.at(static_cast<std::size_t>(kFirstMaskCosts[index] + mask * kMaskCostSteps[index]));
        cost.powerGain = 30;
        if (move.byMask[static_cast<std::size_t>(mask)].role == CpuMoveRole::Projectile) cost.bgCost = {600, 500, 400};
    }
}

// Lifts the next mask to his face: it flashes there at full size, he wears it through the change, and its badge takes
// the place of the last one.
Technique PutOnMask(Mask mask, int badge) {
    const auto index = static_cast<std::size_t>(mask);
    const Gesture gesture{.stroke = {swing::kRaise, feet::kPlanted},
                          .action = SeqAction::SetStance,
                          .parameter = mask + 1,
                          .startup = 8,
                          .recovery = 10,
                          .aura = Sprite{Glyph::Prop, kFlashScale, kFacePlace, 0, 1, kMaskArt[index]}};
    const auto build = [=](Design& design, Grade grade) -> Script {
        Script script = Gesturing(gesture).build(design, grade);
        Clip& change = design.clips.at(script.back().act);
        change.frames.front().Showing(kFlashGlow);
        for (Frame& frame : change.frames) {
            if (frame.pose) frame.pose->guise = static_cast<float>(kMaskArt[index]);
        }
        change.frames.at(1).Firing(badge, kBadgePlace);
        return script;
    };
    return {CpuMoveRole::Utility, build};
}

// One command changes the mask; which one he puts on depends on the one he wears.
void AddMaskChanges(Design& design, const Badges& badges) {
    constexpr std::array<CommandCondition, kMaskCount> kWearing{CommandCondition::Stance0, CommandCondition::Stance1,
                                                                CommandCondition::Stance2};
    for (std::size_t worn = kHero; worn < kMaskCount; ++worn) {
        const auto next = static_cast<Mask>((worn + 1) % kMaskCount);
        const auto nextIndex = static_cast<std::size_t>(next);
        design.Special(
            {.name = std::string("Mask of the ") + kMaskTitles[nextIndex],
             .motion = DownDown,
             .note = std::string("From the ") + kMaskNames[worn] + "'s mask, turns to the " + kMaskNames[nextIndex] +
                     "'s" + (next == kHero ? "." : ", which then floats above his head until the next change."),
             .condition = kWearing[worn]},
            PutOnMask(next, badges[nextIndex]));
    }
}

}  // namespace

Design TrivaneDesign() {
    Design design(kTrivane, kBody, CpuStyle::AllRounder);
    design.trait =
        "Three players in one. He changes his mask between the hero, the sage and the demon, and every special "
        "he knows becomes another move with each.";
    design.hookCosts.resize(kMaskCostRecords);

    const Badges badges = AddBadges(design);
    AddMaskChanges(design, badges);
    AddMaskedMove(
        design, badges, 0,
        {{"Grand Entrance", QuarterForward,
          "Hero: a running thrust that knocks down. Sage: a slow, heavy orb of sorrow. Demon: a low trip that must be "
          "guarded low."},
         {Rushing({.stroke = {swing::kThrust, feet::kLunge}, .distance = 220}),
          Firing({.stroke = {swing::kPalm, feet::kRooted},
                  .shot = {.look = {Glyph::Orb, {1.3F, 1.3F}},
                           .hit = {15, Impact::Blast, Guard::Any, Essence::Energy},
                           .size = {90, 90},
                           .velocity = {5, 0}},
                  .startup = 15,
                  .recovery = 26}),
          Rushing({.stroke = {swing::kSkim, feet::kLowLunge},
                   .hit = {14, Impact::Trip, Guard::Low, Essence::Blade},
                   .distance = 170,
                   .startup = 9})}});
    AddMaskedMove(design, badges, 1,
                  {{"Rising Action", ZigzagForward,
                    "Hero: an invincible rising thrust. Sage: a weeping arc that rises slowly and hits three times. "
                    "Demon: a leap that comes down in an overhead."},
                   {Rising({.swing = swing::kRise, .height = 140}),
                    Rising({.swing = swing::kWhirl,
                            .damage = 16,
                            .essence = Essence::Energy,
                            .hits = 3,
                            .height = 90,
                            .drift = 2,
                            .aura = Sprite{Glyph::Halo, {1.6F, 1.6F}, {60, 160}, 0, 0.7F}}),
                    Dropping({.stroke = {swing::kChop, feet::kAir}, .hit = {18, Impact::FloorSlam, Guard::High}})}});
    AddMaskedMove(design, badges, 2,
                  {{"Soliloquy", QuarterBack,
                    "Hero: a flourish of four cuts. Sage: a pillar of light rises in front of him and throws an "
                    "attacker up. Demon: vanishes and steps out behind the opponent."},
                   {Flurrying({.strokes = {{swing::kSlash}, {swing::kRise}},
                               .finisher = {swing::kThrust, feet::kLunge},
                               .hit = {20, Impact::Blast},
                               .hits = 4,
                               .pace = 6,
                               .advance = 4}),
                    Firing({.stroke = {swing::kRaise, feet::kRooted},
                            .shot = {.look = {Glyph::Pillar, {0.9F, 1.2F}},
                                     .hit = {12, Impact::Pop, Guard::Any, Essence::Energy},
                                     .size = {80, 240},
                                     .velocity = {},
                                     .lifetime = 24,
                                     .lingers = true},
                            .startup = 12,
                            .recovery = 22,
                            .places = {{150, 0}}}),
                    Vanishing(150)}});
    AddMaskedMove(design, badges, 3,
                  {{"Aside", HalfForward,
                    "Hero: a sweeping low cut. Sage: a lament that flies high over a crouch. Demon: a feint that "
                    "stops short and strikes on the second beat."},
                   {Rushing({.stroke = {swing::kSkim, feet::kLowLunge},
                             .hit = {16, Impact::Trip, Guard::Low},
                             .distance = 120,
                             .startup = 10}),
                    Firing({.stroke = {swing::kRaise, feet::kStep},
                            .shot = {.look = {Glyph::Crescent, {1, 1.2F}, {}, -20},
                                     .hit = {13, Impact::Shot, Guard::Any, Essence::Energy},
                                     .velocity = {9, 1.5F}},
                            .places = {{120, 200}}}),
                    Flurrying({.strokes = {{swing::kPoke}},
                               .finisher = {swing::kSmash, feet::kLunge},
                               .hit = {20, Impact::Heavy},
                               .hits = 2,
                               .startup = 9,
                               .pace = 14,
                               .advance = 5})}});
    AddMaskedMove(design, badges, 4,
                  {{.name = "Encore",
                    .motion = ZigzagBack,
                    .note = "In the simple style only: the hero's rush, the sage's orb, or the demon's trip.",
                    .condition = CommandCondition::SimpleCommands},
                   {Rushing({.stroke = {swing::kThrust, feet::kLunge}, .distance = 220}),
                    Firing({.shot = {.look = {Glyph::Orb}, .hit = {14, Impact::Shot, Guard::Any, Essence::Energy}}}),
                    Rushing({.stroke = {swing::kSkim, feet::kLowLunge},
                             .hit = {14, Impact::Trip, Guard::Low, Essence::Blade},
                             .distance = 170})}});
    design.Super(
        {"Curtain Call", DoubleQuarterForward, "A rush that opens into the whole play, all three masks in turn."},
        Onslaught({.hit = {10}, .distance = 420}, {.strokes = {{swing::kSlash}, {swing::kRise}, {swing::kThrust}},
                                                   .finisher = {swing::kChop, feet::kLunge},
                                                   .hit = {52, Impact::Finisher},
                                                   .hits = 7}));
    return design;
}

}  // namespace content
