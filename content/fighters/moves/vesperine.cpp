// Vesperine: a frail reaper whose cuts come in chains.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 1.04F,
              .torso = 0.96F,
              .arms = 1.04F,
              .girth = 0.8F,
              .armGirth = 0.8F,
              .legGirth = 0.82F,
              .head = 0.96F,
              .weaponLength = 190,
              .offGrip = 60},
    .style = Style::Polearm,
    .legs = legs::kNarrow,
    .trunk = {10, 8, 0.3F, {-78, 0.72F}, 62, {-30, 0.6F}, 0, 1},
    .victory = {legs::kUpright, {6, 18, 0, {-130, 0.7F}, 95, {-50, 0.4F}, 0, 0}},
    .power = 86,
    .slowness = 3,
};

constexpr Stroke kReap{swing::kSkim, feet::kLowLunge};
// Shared by the frame that casts the veil and by Requiem's aura, so a change here shows in both.
constexpr Sprite kAsh{Glyph::Cloud, {1.6F, 1.4F}, {60, 150}, 0, 0.55F, 0, true};

// Her hook keeps the veil while her body plays one of these acts, and fills it with these motes and, on every frame,
// one of these projectiles, by power level.
constexpr int kFirstVeilAct = 640;
// The difference is 19, so the three power levels take slots 19, 20 and 21 of her block.
constexpr int kFirstVeilMote = 683 - 664;  // local to her block of particles
constexpr int kFirstVeilShroud = 2627;
constexpr int kVeilLevels = 3;

// Swallows the opponent's projectiles. Made anew on each frame, at her feet.
void AddVeilShrouds(Design& design) {
    // The box is centred on her and starts at the ground. Level 0 reaches 100 to each side, 200
    // wide and 280 high; level 2 reaches 130, 260 wide and 320 high.
    for (int level = 0; level < kVeilLevels; ++level) {
        const int reach = 100 + 15 * level;
        // Two ticks let each shroud overlap the one made on the next frame, so the cover has no
        // gap. The clip carries a box and no sprite; what is seen of the veil comes from the
        // motes.
        Clip shroud{Frame(2).Boxed(BoxType::Absorb, Area{-reach, 0, 2 * reach, 280 + 20 * level})};
        BulletData record;
        record.acts.flying = design.AddClip(shroud);
        // The number is passed explicitly because her hook finds the shrouds by it: 2627 for level
        // 0 up to 2629 for level 2.
        design.AddBullet(record, kFirstVeilShroud + level);
    }
}

// All three power levels share one clip of a shrinking cloud, 20 ticks long, and differ only in
// how many motes they spray.
void AddVeilMotes(Design& design) {
    Clip mote;
    for (int beat = 0; beat < 4; ++beat) {
        // Runs 1, 0.78, 0.56, 0.34 over the four beats, so the cloud's scale falls from 0.45 to
        // about 0.15. With more than five beats the factor would turn negative.
        const float fade = 1 - 0.22F * static_cast<float>(beat);
        mote.Add(Frame(5)).Showing({Glyph::Cloud, {0.45F * fade, 0.45F * fade}, {}, 0, 0.7F * fade, beat});
    }
    const int act = design.AddClip(mote);
    for (int level = 0; level < kVeilLevels; ++level) {
        // Replaces the whole record, so fields not named here return to their defaults. The count
        // goes 2, 3, 4 with the level, and the angles lie evenly around 90.
        design.particles[kFirstVeilMote + level] = {.kind = ParticleKind::Spray,
                                                    .mode = ParticleMode::SprayUpright,
                                                    .acts = {{{act}}},
                                                    .count = 2 + level,
                                                    .spreadX = 70,
                                                    .spreadY = 110,
                                                    .angleMin = 70,
                                                    .angleMax = 110,
                                                    .speed = 40,
                                                    .endScaleX = 40,
                                                    .endScaleY = 40};
    }
}

// Draws the veil about her in three acts, which her hook knows: the veil is begun as the second starts, while the
// first still shows, and any act outside the three, in a special move, tears it, as a blow does.
Script CastVeil(Design& design, Grade /*grade*/) {
    const Body& body = design.body;
    const Stroke gather{swing::kRaise, feet::kPlanted};
    const int windUp = kFirstVeilAct;
    const int cast = kFirstVeilAct + 1;
    const int recovery = kFirstVeilAct + 2;
    // The acts have fixed numbers and do not depend on the grade, so the first call adds them and
    // later calls reuse them. Testing the first act is enough because the three are added
    // together.
    if (!design.clips.contains(windUp)) {
        design.AddClip(WindUp(body, gather, 11), windUp);
        design.AddClip({Strike(body, gather, 8).Playing(Sfx::Chime).Effect(EffectId::kAwakening).Showing(kAsh)}, cast);
        design.AddClip(Recover(body, gather, 14), recovery);
    }
    const auto step = [](int act) { return SeqStep{.act = static_cast<std::int16_t>(act)}; };
    // Only this middle step carries the Aura action, which is why the veil begins with the second
    // act and not with the wind-up. Moving the action to another step would break the timing her
    // hook relies on.
    SeqStep veil = step(cast);
    veil.action = SeqAction::Aura;
    return {step(windUp), veil, step(recovery)};
}

}  // namespace

// The veil is put together from parts that never refer to each other here: shrouds, motes and the
// acts of CastVeil. Her hook joins them through the fixed numbers above, so renumbering one part
// means changing the hook as well.
Design VesperineDesign() {
    Design design(kVesperine, kBody, CpuStyle::Rushdown);
    design.trait =
        "Hits hardest of all and breaks soonest. Her veil swallows what is thrown at her, until a blow tears it.";
    AddVeilShrouds(design);
    AddVeilMotes(design);

    // Neither the three seconds nor the longer time at higher levels is set in this move, which
    // only starts the veil. If the hook's timing changes, this text has to follow.
    design.Special({"Mourning Veil", DownDown,
                    "Draws a veil of ash about her that swallows projectiles for about three seconds, longer at a "
                    "higher power level. A blow or another special tears it."},
                   {CpuMoveRole::Utility, CastVeil});
    // The low speed of 6 is what lets her walk in behind the crescent; a faster shot would no
    // longer fit the note.
    design.Special({.name = "Last Breath",
                    .motion = QuarterForward,
                    .note = "A slow crescent of ash that she can follow in behind.",
                    .limitGroup = 0},
                   Firing({.stroke = {swing::kSlash, feet::kStep},
                           .shot = {.look = {Glyph::Crescent, {1.3F, 1.5F}},
                                    .hit = {13, Impact::Shot, Guard::Any, Essence::Energy},
                                    .size = {70, 120},
                                    .velocity = {6, 0}},
                           .startup = 14,
                           .recovery = 24}));
    // The three hits include the finisher: two stepping cuts, then the lunging chop, whose Blast
    // impact gives the knockdown.
    design.Special({"Procession", QuarterBack, "Walks forward behind three sweeping cuts; the last one knocks down."},
                   Flurrying({.strokes = {{swing::kSlash, feet::kStep}, {swing::kRise, feet::kStep}},
                              .finisher = {swing::kChop, feet::kLunge},
                              .hit = {22, Impact::Blast},
                              .hits = 3,
                              .startup = 11,
                              .pace = 8,
                              .recovery = 26,
                              .advance = 6}));
    design.Special({"Ascension", ZigzagForward, "Rises behind the blade: an invincible answer to a jump."},
                   Rising({.swing = swing::kRise, .hits = 2, .height = 140}));
    // The hit has its own area, from 40 to 290 in front of her and no higher than 90, so the box
    // stays as low as the sweep looks. Guard::Low is what forces a low guard; the area alone would
    // not.
    design.Special({"Harvest", ZigzagBack, "Lunges far in with a low reaping cut that must be guarded low."},
                   Rushing({.stroke = kReap,
                            .hit = {16, Impact::Trip, Guard::Low, Essence::Blade, Area{40, 0, 250, 90}},
                            .distance = 150,
                            .startup = 12,
                            .recovery = 30}));
    design.Super(
        {"Requiem", DoubleQuarterForward, "A rush that opens into a long procession of cuts."},
        Onslaught({.hit = {10}, .distance = 420}, {.strokes = {{swing::kSlash}, {swing::kRise}, {swing::kThrust}},
                                                   .finisher = {swing::kChop, feet::kLunge},
                                                   .hit = {52, Impact::Finisher},
                                                   .hits = 7,
                                                   .aura = kAsh}));
    return design;
}

}  // namespace content
