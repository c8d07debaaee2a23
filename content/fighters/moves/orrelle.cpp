// Orrelle: an astronomer who hangs stars in the air and bends her arrows through them.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 1.06F,
              .torso = 0.94F,
              .girth = 0.84F,
              .armGirth = 0.82F,
              .legGirth = 0.9F,
              .head = 0.95F,
              .weaponLength = 100},
    .style = Style::Kicks,
    .legs = legs::kNarrow,
    .trunk = {0, 0, 0, {-112, 0.8F}, -24, {-26, 0.92F}, -12, 0},
    .victory = {legs::kUpright, {-8, -20, 0, {-110, 0.9F}, -110, {58, 1}, 58, 0}},
    .walkSpeed = 5.2F,
    .power = 120,
};

// Her arrows and her stars share this group: an arrow is drawn to her stars, and one that flies through a star is
// launched anew at the opponent, which costs the star a charge.
constexpr int kSkyGroup = 24;
constexpr int kStarCharges = 3;
// An orb is drawn at a fifth of its size while it is full; its glow grows and fades with the charge left.
constexpr float kStarDrawScale = 5;
constexpr Area kStarBox{-45, -45, 90, 90};
constexpr int kStarDriftFrames = 14;
// From where her arrows leave: a little higher, so that an arrow flies through its lower half.
constexpr Vec kStarOffset{40, 25};

constexpr int kHeavyCancelFrames = 4;

constexpr Stroke kDraw{swing::kShove, feet::kRooted};
constexpr Stroke kHang{swing::kRaise, feet::kPlanted};

int AddTwinkle(Design& design) {
    Clip twinkle;
    for (int phase = 0; phase < kGlyphPhases; ++phase) {
        const float fade = 1 - 0.2F * static_cast<float>(phase);
        twinkle.Add(Frame(2)).Showing({Glyph::Shard, {0.25F * fade, 0.25F * fade}, {}, 45, fade, phase});
    }
    return design.AddClip(twinkle);
}

int AddStreak(Design& design) {
    return design.AddClip(Clip{Frame(4).Showing({Glyph::Shard, {0.06F, 0.12F}, {}, 0, 0.7F})});
}

// A star drifts out of her hand, waits at its held key until the game lets it go, and then hangs where it is. Its box
// is there on every other frame only: an arrow that it has sent on is clear of it when the box comes back, and is not
// caught again by the star it has just left.
Frame StarFrame(int beat) {
    const Sprite look{Glyph::Orb, {kStarDrawScale, kStarDrawScale}, {}, 0, 1, beat / 2 % kGlyphPhases};
    const Sprite halo{Glyph::Halo, {kStarDrawScale * 1.4F, kStarDrawScale * 1.4F}, {}, 0, 0.5F};
    Frame frame(1);
    frame.Showing(halo).Showing(look);
    if (beat % 2 == 0) frame.Boxed(BoxType::Hurt, kStarBox);
    return frame;
}

Clip StarClip(float drift) {
    Clip clip;
    for (int beat = 0; beat < kStarDriftFrames; ++beat)
        clip.Add(StarFrame(beat));
    clip.frames.front().ticks = 2;
    clip.frames.front().Moving({drift, 0});
    clip.Add(StarFrame(0)).With(KeyFlag::HoldUntilReleased);
    const int hung = static_cast<int>(clip.frames.size());
    for (int beat = 0; beat < 2 * kGlyphPhases; ++beat)
        clip.Add(StarFrame(beat + 1));
    clip.frames[hung].Stopping();
    clip.loopStart = hung + 1;
    return clip.Looping();
}

int AddStar(Design& design, Grade grade, int twinkle) {
    BulletData record;
    record.createType = BulletType::Orb;
    record.group = kSkyGroup;
    record.param2 = twinkle;
    record.life = kStarCharges;
    record.flagsA = {BulletFlagA::EndsOffScreenWithAct};
    record.acts.flying = design.AddClip(StarClip(grade.Pick(6.0F, 12.0F, 18.0F)));
    record.acts.end.spent = design.AddClip(BurstClip(0.8F));
    return design.AddBullet(record);
}

// Hangs a star ahead of her, further with B and C.
Technique HangingAStar() {
    const auto build = [](Design& design, Grade grade) -> Script {
        const Body& body = design.body;
        const int star = AddStar(design, grade, AddTwinkle(design));
        Clip clip = WindUp(body, kHang, grade.Pick(12, 10, 11));
        clip.Add(Strike(body, kHang, 5)).Firing(star, Muzzle(body, kDraw) + kStarOffset).Playing(Sfx::Chime);
        clip.Append(Recover(body, kHang, 16));
        return {design.Step(clip)};
    };
    return {CpuMoveRole::Utility, build};
}

Shot Arrow(int streak, int damage, Vec velocity) {
    Shot arrow{.look = {Glyph::Arrow, {1.1F, 0.8F}},
               .hit = {damage, Impact::Shot, Guard::Any, Essence::Energy},
               .size = {80, 40},
               .velocity = velocity};
    arrow.record.createType = BulletType::Missile;
    arrow.record.group = kSkyGroup;
    arrow.record.param1 = streak;
    return arrow;
}

Volley StarArrow(int streak) {
    return {.stroke = kDraw, .shot = Arrow(streak, 14, {10, 0}), .startup = 11, .recovery = 21};
}

Volley FallingStar(int streak) {
    return {.stroke = {swing::kShove, feet::kAir}, .shot = Arrow(streak, 12, {7, -7}), .startup = 10, .recovery = 16};
}

// Five arrows at once, spread in a fan; her stars bend them and send them on. Each carries its own share.
constexpr int kStarfallArrowDamage = 13;
Volley Starfall(int streak) {
    Volley volley{.stroke = kDraw, .shot = Arrow(streak, kStarfallArrowDamage, {11, 0}), .startup = 6, .recovery = 30};
    volley.shot.record.variant = BulletVariant::MissileFan5;
    volley.shot.record.param2 = 8;
    volley.shot.hit.impact = Impact::Blast;
    return volley;
}

}  // namespace

Design OrrelleDesign() {
    Design design(kOrrelle, kBody, CpuStyle::AllRounder);
    design.trait =
        "Rules the far end of the stage. She hangs stars in the air, and her arrows that fly through one are sent on "
        "at her opponent from wherever it hangs.";
    // Her heavy kicks may be cut short by a special, hit or miss.
    for (const AttackAction heavy : {AttackAction::Heavy, AttackAction::CrouchHeavy})
        design.NormalOf(heavy).specialWindow = kHeavyCancelFrames;
    const int streak = AddStreak(design);
    design.Special({"Star Arrow", QuarterForward,
                    "An arrow that bends towards her stars; one that flies through a star leaves it aimed at the "
                    "opponent."},
                   Firing(StarArrow(streak)));
    design.Special({"Lodestar", DownDown,
                    "Hangs a star in the air ahead of her for six seconds; B and C hang it further away. Each arrow "
                    "that it sends on dims it."},
                   HangingAStar());
    design.Special({.name = "Falling Star",
                    .motion = QuarterForward,
                    .note = "In the air: looses an arrow down at an angle, onto a fighter who rushes in under her.",
                    .inAir = true},
                   Firing(FallingStar(streak)));
    design.Special(
        {"Zenith", ZigzagForward, "Kicks straight up in a ring of starlight: an invincible answer to a jump."},
        Rising({.swing = swing::kRise,
                .feet = feet::kFlipKick,
                .damage = 17,
                .essence = Essence::Energy,
                .height = 120,
                .drift = 2,
                .aura = Sprite{Glyph::Ring, {1.2F, 1.2F}, {30, 130}, 0, 0.7F}}));
    design.Special({"Transit", QuarterBack, "Slides in with a low kick that trips; it must be guarded low."},
                   Rushing({.stroke = {swing::kSkim, feet::kSweep},
                            .hit = {15, Impact::Trip, Guard::Low, Essence::Blunt},
                            .distance = 210,
                            .startup = 8,
                            .recovery = 24}));
    design.Super({"Starfall", DoubleQuarterForward,
                  "Five arrows in a fan; those that fly through her stars are all sent on at the opponent."},
                 Firing(Starfall(streak)));
    design.Super(
        {"Grand Conjunction", DoubleQuarterBack, "A rushing kick that opens into a whirl of blows."},
        Onslaught({.stroke = {swing::kThrust, feet::kFrontKick}, .hit = {10}, .distance = 420},
                  {.strokes = {{swing::kSlash, feet::kHighKick}, {swing::kRise, feet::kAxeKick}, {swing::kThrust}},
                   .finisher = {swing::kChop, feet::kFlipKick},
                   .hit = {52, Impact::Finisher, Guard::Any, Essence::Energy},
                   .hits = 7}));
    return design;
}

}  // namespace content
