// Vortan: the final boss, who fights beside a sentinel of his own making.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 1.12F,
              .torso = 1.14F,
              .arms = 1.14F,
              .girth = 1.22F,
              .armGirth = 1.18F,
              .legGirth = 1.12F,
              .head = 1.04F,
              .weaponLength = 226,
              .offGrip = -26},
    .style = Style::Greatweapon,
    .gait = Gait::Heavy,
    .legs = {{0, 140}, {-44, 0}, {42, 0}},
    .trunk = {0, 4, 0.1F, {-96, 0.9F}, -24, {-44, 0.62F}, 0, 0},
    .salute = {legs::kUpright, trunk::kExult},
    .victory = {legs::kUpright, {0, 6, 0.6F, {-14, 0.75F}, -84, {-30, 0.6F}, 0, 0}},
    .walkSpeed = 4,
    .power = 106,
    .slowness = 2,
};

// The values go in as the phase of a Glyph::Prop sprite: 0 for the sentinel, 1 for the cog, 2 for
// the dial.
enum Prop { kSentinelProp, kCogProp, kDialProp };

// The projectile ids by which the sentinel is given its orders.
enum Order { kIdle = 2974, kVanish, kAppear, kTurn, kVolley, kRay, kAmbush, kHide };

constexpr Vec kSentinelPlace{170, 262};  // from its spot on the floor

// Halo and prop share one position and one scale factor, so a squeeze or a bob moves both
// together.
Frame Sentinel(int ticks, Vec scale = {1, 1}, float bob = 0) {
    const Vec at = kSentinelPlace + Vec{0, bob};
    return Frame(ticks)
        .Showing({Glyph::Halo, scale * 2, at, 0, 0.6F})
        .Showing({Glyph::Prop, scale, at, 0, 1, kSentinelProp});
}

// Every order sets the sentinel moving once its act has begun, so each act stops it again on its second frame.
void AddOrder(Design& design, Order order, Clip clip) {
    // The added frame lasts one tick and copies only the sprites, so the first pose shows at once
    // while its effects and sounds wait for the second frame. The clip must not be empty, since
    // front() is read without a check.
    Frame first = Frame(1);
    first.sprites = clip.frames.front().sprites;
    // This has to come before the insert, after which front() would be the new frame.
    clip.frames.front().Stopping();
    clip.frames.insert(clip.frames.begin(), first);
    // Index 1 is the clip's own first frame, so a loop leaves out the added one. Any loop start
    // set by the caller is overwritten.
    clip.loopStart = 1;
    design.AddBullet({.createType = BulletType::Companion, .acts = {design.AddClip(clip)}}, order);
}

// It swells and glints for long enough to be seen, and fires.
Clip SentinelAttack(int shot, Vec muzzle) {
    // The shot leaves after 8 + 14 = 22 ticks and the clip lasts 78 in all, to which AddOrder adds
    // its one tick.
    return {Sentinel(8, {1.1F, 1.1F}).Effect(EffectId::kGlint, kSentinelPlace).Playing(Sfx::Charge),
            Sentinel(14, {1.2F, 1.2F}), Sentinel(6, {0.9F, 1.1F}).Firing(shot, muzzle).Playing(Sfx::Zap), Sentinel(50)};
}

Shot Pillar(int damage, Impact impact, int delay) {
    return {.look = {Glyph::Pillar, {1.5F, 2.8F}},
            .hit = {damage, impact, Guard::Any, Essence::Energy},
            .size = {110, 500},
            .velocity = {},
            .delay = delay,
            .lifetime = 15,
            .lingers = true};
}

void AddSentinel(Design& design) {
    constexpr int kBobSteps = 12;
    Clip idle;
    // Twelve frames of 6 ticks make a bob of 72. Without the cast the division would be one of
    // integers, giving 0 at every step and a sentinel that hangs still.
    for (int step = 0; step < kBobSteps; ++step)
        idle.Add(Sentinel(6, {1, 1}, 7 * Wave(static_cast<float>(step) / kBobSteps)));
    const Clip vanish{Sentinel(3, {0.7F, 1.2F}), Sentinel(3, {0.3F, 1.5F}), Sentinel(2, {0.08F, 1.8F})};
    AddOrder(design, kIdle, idle.Looping());
    AddOrder(design, kVanish, vanish);
    // The look is that of kVanish, but the order has an id of its own, the one that LostSecond
    // fires.
    AddOrder(design, kHide, vanish);
    AddOrder(design, kAppear, {Sentinel(2, {0.08F, 1.8F}), Sentinel(3, {0.3F, 1.5F}), Sentinel(3, {0.7F, 1.2F})});
    AddOrder(design, kTurn, {Sentinel(3, {0.3F, 1}), Sentinel(3, {0.7F, 1})});

    const Hit sting{10, Impact::Shot, Guard::Any, Essence::Energy};
    const Shot dart{.look = {Glyph::Shard, {0.9F, 0.9F}},
                    .hit = sting.Dealing(7),
                    .size = {60, 36},
                    .velocity = {11, 0},
                    .record = {.createType = BulletType::Fan3, .variant = FanSpread(20), .rotation = {-24}}};
    // The ray stands still for its 12 ticks and carries an area inside its hit, where the dart and
    // the pillar give a size.
    const Shot ray{.look = {Glyph::Beam, {3.6F, 1}},
                   .hit = {14, Impact::Blast, Guard::Any, Essence::Energy, Area{-60, -40, 720, 70}},
                   .velocity = {},
                   .lifetime = 12,
                   .lingers = true};
    AddOrder(design, kVolley, SentinelAttack(AddShot(design, dart), kSentinelPlace));
    AddOrder(design, kRay, SentinelAttack(AddShot(design, ray), kSentinelPlace));
    // The muzzle keeps the sentinel's x of 170 but drops from 262 to 0, so the pillar starts at
    // floor level.
    AddOrder(design, kAmbush, SentinelAttack(AddShot(design, Pillar(15, Impact::Pop, 0)), {kSentinelPlace.x, 0}));
}

// Order values are global projectile ids, while Firing takes ids counted from the fighter's own
// base, so every order has to pass through here before it is fired.
int LocalId(Order order) {
    return order - GetCharaBulletBase(kVortan);
}

Script Decree(Design& design, Grade grade) {
    constexpr Stroke kPoint{swing::kToss, feet::kPlanted};
    constexpr Vec kAmbushPlace{170, 0};
    Clip clip = Attack(design.body, kPoint, {10, 6, 24}, {});
    // The grade picks the order, and all three go to the same place. The index is unchecked, so
    // the stroke's clip must keep at least four frames.
    clip.frames[3].Firing(LocalId(grade.Pick(kVolley, kRay, kAmbush)), kAmbushPlace).Playing(Sfx::Chime);
    return {design.Step(clip)};
}

// The sentinel goes with him.
Script LostSecond(Design& design, Grade grade) {
    Script script = Vanishing(230).build(design, grade);
    // The build has already stored the clip in the design, so it is looked up by the act of the
    // script's first step and changed in place. The order goes out on that act's last frame.
    design.clips.at(script.front().act).frames.back().Firing(LocalId(kHide), {});
    return script;
}

// The dial behind him strikes, and pillars of light march across the stage.
Script Midnight(Design& design, Grade grade) {
    // The places lie 110 apart, exactly the width of a pillar, so the six cover the stage without
    // a gap. At an interval of 8 the last one comes 40 after the first.
    Script script = Firing({.stroke = {swing::kRaise, feet::kRooted},
                            .shot = Pillar(15, Impact::Pop, 9),
                            .recovery = 44,
                            .places = {{150, 0}, {260, 0}, {370, 0}, {480, 0}, {590, 0}, {700, 0}},
                            .interval = 8})
                        .build(design, grade);
    // The dial turns by 5 with each frame, however long the frame lasts: -5 on the first, -10 on
    // the second. Only the script's first act shows it.
    float turn = 0;
    for (Frame& frame : design.clips.at(script.front().act).frames) {
        frame.Showing({Glyph::Prop, {1.7F, 1.7F}, {-20, 250}, turn -= 5, 0.85F, kDialProp, true});
    }
    return script;
}

}  // namespace

Design VortanDesign() {
    Design design(kVortan, kBody, CpuStyle::Sovereign);
    design.trait = "All time is his. His sentinel fights beside him, and his power never falls.";
    design.NormalOf(AttackAction::Medium) = {{swing::kSlash, feet::kPlanted}, {10, 3, 20}, {14, Impact::Medium}, 4};
    AddSentinel(design);

    design.Special({.name = "Escapement",
                    .motion = QuarterForward,
                    .note = "Bowls a great cog that grinds twice.",
                    .limitGroup = 0},
                   Firing({.shot = {.look = {.glyph = Glyph::Prop, .phase = kCogProp},
                                    .hit = {15, Impact::Shot, Guard::Any, Essence::Blunt},
                                    .size = {80, 80},
                                    .velocity = {7, 0},
                                    .hits = 2,
                                    .spin = -7.5F},
                           .startup = 16,
                           .recovery = 30,
                           .places = {{150, 150}}}));
    design.Special({"High Noon", ZigzagForward, "An invincible rising cut in a column of light."},
                   Rising({.hits = 2,
                           .height = 80,
                           .drift = 2,
                           .aura = Sprite{Glyph::Pillar, {1.8F, 2.6F}, {90, 0}, 0, 0.7F, 0, true}}));
    design.Special({"Minute Hand", QuarterBack, "A thrust that crosses half the stage."},
                   Rushing({.hit = {18, Impact::WallSlam}, .startup = 10, .recovery = 32}));
    // The condition keeps a new order from cutting short one that the sentinel is still carrying
    // out.
    design.Special({.name = "Decree",
                    .motion = DownDown,
                    .note = "The sentinel fires darts (A) or a ray (B), or lies in ambush (C).",
                    .condition = CommandCondition::CompanionIdle},
                   {CpuMoveRole::Projectile, Decree});
    design.Special({"Lost Second", ZigzagBack, "Steps out of time, and back in behind the opponent (B: in front)."},
                   {CpuMoveRole::Utility, LostSecond});
    design.Super({"Midnight", DoubleQuarterForward, "The dial strikes, and pillars of light march across the stage."},
                 {CpuMoveRole::Projectile, Midnight});
    return design;
}

}  // namespace content
