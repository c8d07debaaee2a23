// Where blows meet. A hit is a hot, jagged, inked burst; a guard is a cold, smooth shield. Spark sizes are those at
// scale 1, of which a light hit shows about a third and a heavy one two thirds.
#include "content/effects/art/effect_act.h"
#include "content/effects/record_acts.h"
#include "effect/effect_ids.h"

namespace content::effects {
namespace {

using enum Picture;

// The colour of kPunishFlash and of kWideBurstA, which is the act behind the kPunishSpark record.
constexpr Color kPunish = Rgb(0xFF2A6E);
// Shared by kReflectFlash and kAbsorb.
constexpr Color kReflect = Rgb(0x50FFB4);

// The ramps by which the spark presets and the guard flash scale their acts.
constexpr ::Ramp kBluntCoreGrowth{0.3f, 0.24f, -0.03f};
constexpr ::Ramp kBluntRingGrowth{0, 0.14f};
constexpr ::Ramp kBluntGlowGrowth{0, 0, 0.004f};
constexpr ::Ramp kThrustCoreGrowth{0.2f, 0.28f, -0.037f};
// It drives kThrustRing, kThrustGlow and also kStrongGlow, so a change reaches all three.
constexpr ::Ramp kThrustRingGrowth{0, 0.24f};
constexpr ::Ramp kSlashLengthGrowth{0.2f, 0.36f, -0.02f};
constexpr ::Ramp kSlashWidthGrowth{1.8f, 0.04f, -0.01f};
constexpr ::Ramp kSlashGlowGrowth{0.1f, 0.18f, -0.01f};
constexpr ::Ramp kPunishGrowth{0, 0.36f, -0.015f};
// Shield, ripple and reflection share this ramp, so the parts of a guard grow alike.
constexpr ::Ramp kShieldGrowth{0.1f, 0.18f, -0.005f};

// It is full size at once, holds through the first frames of the hit stop and collapses.
Act& WithPop(Act& act, Picture picture, Size size, Point place = {}) {
    // For a size of 400 the picture grows from 240 to 400 in frames 0 to 5, then shrinks from 360
    // to 60 until frame 9. The act therefore needs at least 9 frames. It is changed in place and
    // returned by reference, which is why callers build it in a named variable first and chain
    // further pieces on the result.
    const auto times = [&](float share) { return Size{size.width * share, size.height * share}; };
    return act.With(Piece(picture).During(0, 5).Grow(times(0.6f), size).At(place))
        .With(Piece(picture).During(5, 9).Grow(times(0.9f), times(0.15f)).At(place).Steady());
}

void AddBluntSpark(ActBank& bank) {
    Act core = Act(12).ScaledBy(kBluntCoreGrowth).With(Piece(Glow, kFire).Grow(520, 380).FadeAfter(0.2f));
    bank.Add(EffectAct::kBluntCore, WithPop(core, Burst, 400).With(Piece(Twinkle).During(0, 6).Grow(620, 200)));
    // No pop here: the ring runs for the whole act while the rays are gone by frame 9.
    bank.Add(EffectAct::kBluntRing, Act(15)
                                        .ScaledBy(kBluntRingGrowth)
                                        .With(Piece(Ring, kHot).Grow(140, 440).FadeAfter(0.4f))
                                        .With(Piece(Rays, kPaleGold).During(0, 9).Grow(380, 640).FadeAfter(0.3f)));
    // Nothing shows in the first 6 frames. The shards appear while the burst of the core
    // collapses, between frames 5 and 9, and carry the hit on after it.
    bank.Add(EffectAct::kBluntGlow,
             Act(16).ScaledBy(kBluntGlowGrowth).With(Piece(Shards, kPaleGold).During(6, 16).Grow(380, 620)));
}

void AddThrustSpark(ActBank& bank) {
    // The glow starts wider than high and settles to a round 380, and the spear and the streak sit
    // at x 60 and 90, ahead of the point of contact, so the spark points along the thrust.
    Act core = Act(12).ScaledBy(kThrustCoreGrowth).With(Piece(Glow, kFire).Grow({620, 440}, 380).FadeAfter(0.2f));
    bank.Add(EffectAct::kThrustCore, WithPop(core, Spear, {480, 350}, {60, 0})
                                         .With(Piece(Streak).During(0, 7).Grow({600, 90}, {900, 10}).At({90, 0})));
    // The two rings part: the large one slides back to -30, and the small one starts 2 frames
    // later and flies forward to 150. Together they outline a cone around the line of the thrust.
    bank.Add(
        EffectAct::kThrustRing,
        Act(15)
            .ScaledBy(kThrustRingGrowth)
            .With(Piece(Ring, kHot).Grow({60, 180}, {150, 460}).Move({}, {-30, 0}).FadeAfter(0.4f))
            .With(Piece(Ring, kHot).During(2, 15).Grow({30, 90}, {90, 290}).Move({40, 0}, {150, 0}).FadeAfter(0.4f)));
    bank.Add(EffectAct::kThrustGlow,
             Act(15)
                 .ScaledBy(kThrustRingGrowth)
                 .With(Piece(Shards, kPaleGold).During(2, 15).Grow({340, 240}, {680, 440}).Move({40, 0}, {130, 0})));
    // Seal and shards keep square sizes, so unlike the thrust acts above it has no direction of
    // its own.
    bank.Add(EffectAct::kStrongGlow, Act(15)
                                         .ScaledBy(kThrustRingGrowth)
                                         .With(Piece(Seal, kHot).Grow(220, 520).Turn(0, 50))
                                         .With(Piece(Shards).During(2, 15).Grow(360, 760)));
}

// Only the length of a slash's core goes with its strength.
void AddSlashSpark(ActBank& bank) {
    // The two ramps scale length and width separately. The blade comes in two parts that meet at
    // frame 4 at a length of 820: the first lengthens it, the second thins it from 30 to 1, so the
    // cut closes to a hairline.
    bank.Add(EffectAct::kSlashCore, Act(13)
                                        .ScaledBy(kSlashLengthGrowth, kSlashWidthGrowth)
                                        .With(Piece(Streak, kFire).Grow({720, 90}, {900, 30}).FadeAfter(0.3f))
                                        .With(Piece(Blade).During(0, 4).Grow({620, 40}, {820, 32}))
                                        .With(Piece(Blade).During(4, 12).Grow({820, 30}, {920, 1})));
    // The glow and the shards start wider than high, along the cut, while the pop that follows
    // gives the spark an almost round centre of 470 by 420.
    Act glow = Act(14)
                   .ScaledBy(kSlashGlowGrowth)
                   .With(Piece(Glow, kFire).Grow(560, 380).FadeAfter(0.2f))
                   .With(Piece(Shards, kPaleGold).During(2, 14).Grow({380, 260}, {720, 440}).FadeAfter(0.5f));
    bank.Add(EffectAct::kSlashGlow, WithPop(glow, Burst, {470, 420}).With(Piece(Twinkle).During(0, 7).Grow(640, 260)));
}

Act FlyingSpark(Color tint, float width) {
    // The comet has its head at the bottom, so the tinted one reaches down to -95 and the white
    // one, 150 high and set 16 lower, to -91. The heads nearly meet, and the white core ends well
    // short of the tinted tail.
    return Act(20).With(Piece(Comet, tint).Sized({width, 190})).With(Piece(Comet).Sized({width / 2, 150}).At({0, -16}));
}

void AddSparkExtras(ActBank& bank) {
    bank.Add(EffectAct::kSparkPiece, FlyingSpark(kHot, 24));
    bank.Add(EffectAct::kStrongSparkPiece, FlyingSpark(kFire, 30));
    bank.Add(EffectAct::kStrongSlashPiece, FlyingSpark(kPaleGold, 22));
    // The gear stays hidden for the first 4 frames, so that it appears outside the burst it is
    // thrown from.
    bank.Add(EffectAct::kBurstPiece, Act(24).With(Piece(Gear).During(4, 24).Sized(15)));
    // A thin white streak on a wider hot one makes a bright core with a coloured edge.
    bank.Add(EffectAct::kBlowStreak,
             Act(11).With(Piece(Streak, kHot).Sized({130, 16})).With(Piece(Streak).Sized({120, 5})));
    // Equal ends of the turn hold the twinkle at a fixed 45. It is gone by frame 9, and the ring
    // goes on to 330.
    bank.Add(EffectAct::kPunishFlash, Act(14)
                                          .ScaledBy(kPunishGrowth)
                                          .With(Piece(Glow, kPunish.WithAlpha(0.45f)).Grow(300, 240))
                                          .With(Piece(Twinkle, kPunish).During(0, 9).Grow(460, 200).Turn(45, 45))
                                          .With(Piece(Ring, kPunish).Grow(120, 330).FadeAfter(0.3f)));

    // The streak flattens along x as the narrow ring opens upright, so the two cross.
    Act punish = Act(14).With(Piece(Glow, kPunish).Sized({420, 260}).FadeAfter(0.2f));
    bank.Add(EffectAct::kWideBurstA, punish.With(Piece(Streak, kPunish).Grow({300, 90}, {620, 20}).FadeAfter(0.4f))
                                         .With(Piece(Ring, kPunish).Grow({40, 120}, {110, 340}).FadeAfter(0.4f)));
    // This act has no ramp of its own; the effect table scales it by 0.55, 0.8 or 1.1. The spear's
    // 280 thus becomes 154, 224 or 308 wide.
    Act directional = Act(14).With(Piece(Glow, kFire).Sized({340, 260}).FadeAfter(0.1f));
    bank.Add(
        record_act::kDirectionalSpark,
        WithPop(directional, Spear, {280, 200}, {34, 0})
            .With(
                Piece(Shards, kPaleGold).During(2, 14).Grow({200, 140}, {400, 250}).Move({}, {80, 0}).FadeAfter(0.4f)));

    // Like kExplosion, it fires the common spark shower besides drawing its own pieces.
    Act slam = Act(20)
                   .With(Piece(Glow, kFire).Sized(440).FadeAfter(0.1f))
                   .Firing(FrameEventKind::CommonParticle, CommonParticle::kSparkShower);
    bank.Add(record_act::kHeavyImpact, WithPop(slam, Burst, 320)
                                           .With(Piece(Ring, kHot).Grow(120, 460).FadeAfter(0.3f))
                                           .With(Piece(Rays, kPaleGold).During(0, 12).Grow(320, 600).FadeAfter(0.3f)));
}

// All but the twinkle's size goes with `height`: for 250 the wall is 105 by 250 and the dark shade
// behind it 150 by 287.5. The two shields have the same sizes and place, so the icy one lies
// exactly on the tinted one and, when it ends at frame 9, leaves the tint showing. Change both
// together, or their edges part.
Act ShieldFlash(Color tint, float height) {
    const Size wall{height * 0.42f, height};
    return Act(15)
        .ScaledBy(kShieldGrowth)
        .With(Piece(Shade, Rgb(0x04183C, 0.55f)).Sized({height * 0.6f, height * 1.15f}).At({6, 0}))
        .With(Piece(Shield, tint).Grow({wall.width * 0.8f, height * 0.8f}, wall).At({-10, 0}))
        .With(Piece(Shield, kIce)
                  .During(0, 9)
                  .Grow({wall.width * 0.8f, height * 0.8f}, wall)
                  .At({-10, 0})
                  .FadeAfter(0.2f))
        .With(Piece(Twinkle, kIce).During(0, 7).Grow({130, 260}, {30, 120}).At({wall.width * 0.3f, 0}));
}

void AddGuards(ActBank& bank) {
    bank.Add(EffectAct::kGuardShield, ShieldFlash(kCold, 250));
    // Ring and crescent both move to positive x, away from the guarding body, so the ripple seems
    // to pass through the shield.
    bank.Add(EffectAct::kGuardRipple,
             Act(10)
                 .ScaledBy(kShieldGrowth)
                 .With(Piece(Ring, kIce).Grow({20, 70}, {64, 230}).Move({30, 0}, {52, 0}))
                 .With(Piece(Crescent, kCold).Grow({80, 220}, {110, 310}).Move({0, 0}, {34, 0})));
    // The shield of a plain guard at 320 instead of 250, with a crescent that travels 170 ahead to
    // show the blow being sent back.
    bank.Add(EffectAct::kReflectFlash,
             ShieldFlash(kReflect, 320)
                 .With(Piece(Crescent, kReflect).Grow({110, 280}, {170, 400}).Move({}, {170, 0}))
                 .With(Piece(Seal, kReflect).Grow({70, 220}, {110, 340}).At({40, 0})));
    bank.Add(record_act::kGuardCounter, Act(20)
                                            .With(Piece(Glow, kCold).Sized(320).FadeAfter(0))
                                            .With(Piece(Seal, kIce).Grow(120, 280).Turn(0, 60).FadeAfter(0.4f))
                                            .With(Piece(Twinkle).During(0, 8).Grow(320, 60)));
    // Ring and twinkle shrink to 20 instead of opening, which makes the blow look swallowed. The
    // twinkle waits 3 frames for the ring to close in.
    bank.Add(record_act::kAbsorb, Act(12)
                                      .With(Piece(Ring, kReflect).Grow(200, 20).FadeAfter(0.6f))
                                      .With(Piece(Twinkle, kReflect).During(3, 12).Grow(160, 20)));
}

void AddThrows(ActBank& bank) {
    // Ring and seal tighten around the target, to 80 and 110, and the seal turns from -70 to rest
    // at 0. The glow is a separate act of the same 16 frames.
    bank.Add(EffectAct::kThrowMark, Act(16)
                                        .With(Piece(Ring, kGold).Grow(230, 80).FadeAfter(0.6f))
                                        .With(Piece(Seal, kGold).Grow(190, 110).Turn(-70, 0).FadeAfter(0.6f)));
    bank.Add(EffectAct::kThrowMarkGlow, Act(16).With(Piece(Glow, kGold).Sized(160).FadeAfter(0.3f)));
    // The streaks turned to 50 and -50 cross in an X, and end at frame 12 while the ring and the
    // shards still open.
    bank.Add(record_act::kThrowEscape, Act(20)
                                           .With(Piece(Glow, kCold).Sized(340).FadeAfter(0))
                                           .With(Piece(Ring, kIce).Grow(60, 340).FadeAfter(0.3f))
                                           .With(Piece(Shards, kIce).Grow(120, 420).FadeAfter(0.5f))
                                           .With(Piece(Streak).During(0, 12).Grow({200, 50}, {380, 6}).Turn(50, 50))
                                           .With(Piece(Streak).During(0, 12).Grow({200, 50}, {380, 6}).Turn(-50, -50)));
}

}  // namespace

void AddSparkActs(ActBank& bank) {
    AddBluntSpark(bank);
    AddThrustSpark(bank);
    AddSlashSpark(bank);
    AddSparkExtras(bank);
    AddGuards(bank);
    AddThrows(bank);
}

}  // namespace content::effects
