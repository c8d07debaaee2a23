// What moving, falling and special moves stir up, and the flashes of a super move. White acts are tinted by their
// record.
#include "content/effects/art/effect_act.h"
#include "content/effects/record_acts.h"
#include "effect/effect_ids.h"

namespace content::effects {
namespace {

using enum Picture;
using namespace record_act;

// Only the two smoke billows of kExplosion use it.
constexpr Color kSoot = Rgb(0x463C40, 0.85f);
// GroupFlash, FinishFlash and kScreenTint size their flat piece by this, so a change here reaches
// all three.
constexpr Size kScreen{660, 500};

// A ring that lies on the floor.
Piece FloorRing(Color tint, float from, float to) {
    // A circle seen almost edge on: its height is 17 percent of its width. Both ends of the growth
    // use the same factor, so the ellipse keeps its shape: a ring from 60 to 240 goes from 60 by
    // 10.2 to 240 by 40.8.
    constexpr float kForeshortening = 0.17f;
    return Piece(Ring, tint).Grow({from, from * kForeshortening}, {to, to * kForeshortening}).FadeAfter(0.3f);
}

// Dust that rolls along the floor, away from the object; a negative reach rolls backwards.
Piece RollingDust(float reach, float height) {
    // A place is the centre of a piece and y points up, so half the piece's height less 4 keeps
    // its lower edge at -4 while it swells. For a reach of -140 and a height of 90 it goes from
    // 108 by 36 at (-35, 14) to 198 by 90 at (-140, 41).
    Piece dust = Piece(Wisp, kDust)
                     .Grow({height * 1.2f, height * 0.4f}, {height * 2.2f, height})
                     .Move({reach * 0.25f, height * 0.2f - 4}, {reach, height * 0.5f - 4})
                     .FadeAfter(0.25f);
    // The wisp is drawn with its tail to the right, which suits dust that rolls left. Rolling
    // right it has to be mirrored, or the tail would run ahead of the dust.
    return reach > 0 ? dust.Mirrored() : dust;
}

// A puff that starts a quarter of the way to `to` at 0.4 of its size and arrives there at full
// size.
Piece Billow(Color tint, Point to, float size) {
    // The turn is taken from to.x, so billows on the two sides turn opposite ways and the same
    // picture starts at a different angle in each. With x at -70 it turns from -70 to -91; with x
    // at 0 it does not turn.
    return Piece(Puff, tint).Grow(size * 0.4f, size).Move(to * 0.25f, to).Turn(to.x, to.x * 1.3f).FadeAfter(0.3f);
}

// `lean` tips the column of air the way that the fighter jumps.
Act JumpDust(float lean) {
    // The dust leans against the jump: for 30, the left roll reaches -140 at height 71 and the
    // right one 80 at height 41. A lean has to stay between -110 and 110, or one of the rolls
    // would change sides. The column's centre rises from 70 to 150 as its height goes from 140 to
    // 300, so its foot stays near the floor while it thins.
    return Act(20)
        .With(RollingDust(-110 - lean, 56 + lean / 2))
        .With(RollingDust(110 - lean, 56 - lean / 2))
        .With(FloorRing(kWhite.WithAlpha(0.6f), 60, 240))
        .With(Piece(Pillar, kWhite.WithAlpha(0.45f))
                  .During(0, 10)
                  .Grow({90, 140}, {10, 300})
                  .Move({lean, 70}, {2 * lean, 150})
                  .Turn(lean * 0.7f, lean * 0.7f));
}

void AddDust(ActBank& bank) {
    // Everything goes to negative x, behind the dash. The billow waits until frame 3, so the low
    // roll leads and the puff follows it.
    bank.Add(kDashDust, Act(22).With(RollingDust(-140, 90)).With(Billow(kDust, {-210, 60}, 56).During(3, 22)));
    // The opposite side from the dash: a stop pushes its dust ahead.
    bank.Add(kBrakeDust, Act(20).With(RollingDust(130, 70)));
    bank.Add(kStepDust, Act(16).With(RollingDust(-70, 38)).With(RollingDust(70, 38)));
    bank.Add(kJumpDust, JumpDust(0));
    bank.Add(kJumpDustForward, JumpDust(30));
    bank.Add(kJumpDustBack, JumpDust(-30));
    bank.Add(kKnockdownDust, Act(26)
                                 .With(Billow(kDust, {-50, 44}, 70))
                                 .With(Billow(kDust, {44, 38}, 60))
                                 .With(RollingDust(-170, 78))
                                 .With(RollingDust(170, 78)));
    // Two records play this act, kGroundCrash and kLandingDust, so a change shows in both. The hot
    // pieces are over by frames 10 and 18, and only dust is left for the rest of the 30.
    bank.Add(kGroundCrash, Act(30)
                               .Firing(FrameEventKind::CommonParticle, CommonParticle::kDebris)
                               .With(Billow(kDust, {-70, 84}, 110))
                               .With(Billow(kDust, {64, 96}, 96))
                               .With(RollingDust(-190, 90))
                               .With(RollingDust(190, 90))
                               .With(FloorRing(kHot, 120, 560).During(0, 18))
                               .With(Piece(Glow, kHot).During(0, 10).Sized({420, 130}).At({0, 16}).FadeAfter(0)));
    // The upright counterpart of kGroundCrash: ring and shards are taller than wide, as circles on
    // a wall look from the side, and the three billows all go to positive x, off the wall.
    bank.Add(kWallImpact,
             Act(26)
                 .With(Billow(kDust, {20, 130}, 110))
                 .With(Billow(kDust, {26, -110}, 96))
                 .With(Billow(kDust, {70, 20}, 80))
                 .With(Piece(Ring, kHot).During(0, 18).Grow({40, 160}, {110, 520}).FadeAfter(0.3f))
                 .With(Piece(Shards, kPaleGold).During(0, 14).Grow({120, 220}, {300, 480}).FadeAfter(0.4f)));

    // With changes the act in place, so the loop can add its puffs to this one variable.
    Act smoke(28);
    for (const Point to :
         {Point{-60, 70}, Point{66, 54}, Point{-74, -40}, Point{60, -66}, Point{4, 110}, Point{0, 0}}) {
        // Each puff swells to 160, more than the gaps between the places, so the six merge into
        // one cloud. The one at {0, 0} stays put and fills the middle that the others leave.
        smoke.With(Billow(Rgb(0xE6E0EA), to, 160));
    }
    bank.Add(kSmokePuff, smoke);
}

// The dash arcs grow and fade by the code that makes them follow the body.
void AddDashes(ActBank& bank) {
    constexpr ::Ramp kArcGrowth{0, 1.0f / 6};
    // Both arcs get their proportions from `height`: at 260 the crescent grows from 78 by 156 to
    // 143 by 260. It has no fade of its own here, because the code that leads it does the fading.
    const auto arc = [&](Color tint, float height) {
        return Act(12)
            .ScaledBy(kArcGrowth)
            .With(Piece(Crescent, tint)
                      .Grow({height * 0.3f, height * 0.6f}, {height * 0.55f, height})
                      .Move({30, 0}, {-10, 0}));
    };
    bank.Add(EffectAct::kSwingArc,
             arc(kIce, 260).With(Piece(Ring, kCold).Grow({40, 140}, {90, 300}).Move({}, {-70, 0})).HeldAt(5));
    // Lower and colder than the swing arc, without its ring and without its hold at frame 5.
    bank.Add(EffectAct::kSwingArcEcho, arc(kCold, 230));
    // Tall, narrow rings look like circles that face along the dash. The smaller one falls back to
    // x -46, which gives the pair depth along the path.
    bank.Add(EffectAct::kAirDashFlash,
             Act(14)
                 .With(Piece(Ring, kIce).Grow({30, 100}, {80, 270}).FadeAfter(0.3f))
                 .With(Piece(Ring, kCold).Grow({20, 60}, {50, 170}).Move({}, {-46, 0}).FadeAfter(0.3f)));
    bank.Add(EffectAct::kAirDashTrail,
             Act(10).With(Piece(Streak, kIce.WithAlpha(0.7f)).Grow({120, 10}, {220, 4}).FadeAfter(0.3f)));
    // The rings here are round, since a recovery has no direction. The twinkle shrinks from 240 to
    // 40 while the ring opens, and is gone by frame 9.
    bank.Add(EffectAct::kAirRecoveryFlash, Act(14)
                                               .With(Piece(Ring, kIce).Grow(100, 300).FadeAfter(0.2f))
                                               .With(Piece(Twinkle, kIce).During(0, 9).Grow(240, 40)));
    bank.Add(
        kAirRing,
        Act(14).With(Piece(Ring, kWhite.WithAlpha(0.8f)).Grow({24, 80}, {70, 230}).Move({}, {-30, 0}).FadeAfter(0.3f)));

    // Six lines that start 2 frames apart fill exactly 12 frames, so the rhythm carries on across
    // the seam of the loop. Another height in the list needs a cycle 2 frames longer.
    constexpr int kCycle = 12;
    Act lines = Act(kCycle).Looping();
    int start = 0;
    // The heights change sides from one line to the next, so that neighbours in time are not
    // neighbours on screen.
    for (const float height : {70.0f, -50.0f, 20.0f, -90.0f, 100.0f, -16.0f}) {
        // The lines that start at frames 6, 8 and 10 have their ends at 13, 15 and 17, beyond the
        // length of the cycle. Each line crosses from x 30 to -190, against the way the fighter
        // moves.
        lines.With(Piece(Streak, kWhite.WithAlpha(0.6f))
                       .During(start, start + 7)
                       .Sized({190, 7})
                       .Move({30, height}, {-190, height})
                       .Steady()
                       .FadeAfter(0.4f));
        start += 2;
    }
    bank.Add(kSpeedLines, lines);
}

// The records of the acts left white here carry CharaColour1 or CharaColour2. kGlint and
// kExplosion bring their own colours, and their records have neither flag, so a new white act
// needs one of them to be tinted.
void AddEnergy(ActBank& bank) {
    // This act and the next two have no record in the effect table; other acts spawn them. The
    // heart belongs to kMuzzleFlash and kEnergyBurst, the pillar to kLightPillar and the ring to
    // kGroundShock.
    bank.Add(kWhiteHeart, Act(9).With(Piece(Glow).Grow(150, 60).FadeAfter(0.3f)).With(Piece(Twinkle).Grow(200, 30)));
    bank.Add(kWhitePillar, Act(22).With(Piece(Pillar).Grow({90, 440}, {4, 460}).At({0, 210}).Steady()));
    bank.Add(kWhiteFloorRing, Act(14).With(FloorRing(kWhite, 80, 340)));

    // Two twinkles that look like one star: the first ends at frame 5 with size 170 and turn 0,
    // and the second takes over with the same values. Change them in both, or the star jumps.
    bank.Add(kGlint, Act(14)
                         .With(Piece(Twinkle, kPaleGold).During(0, 5).Grow(30, 170).Turn(-30, 0))
                         .With(Piece(Twinkle, kPaleGold).During(5, 14).Grow(170, 0).Turn(0, 40).Steady()));
    bank.Add(kGroundShock, Act(22)
                               .Spawning(kWhiteFloorRing)
                               .With(FloorRing(kWhite, 100, 480))
                               .With(Piece(Glow).Sized({400, 110}).At({0, 12}).FadeAfter(0)));
    // It points to positive x: the ring slides forward to 26, and the rays stretch from a square
    // 120 to 260 by 190.
    bank.Add(kMuzzleFlash, Act(12)
                               .Spawning(kWhiteHeart)
                               .With(Piece(Glow).Sized(220).FadeAfter(0))
                               .With(Piece(Ring).Grow({20, 60}, {64, 190}).Move({}, {26, 0}).FadeAfter(0.3f))
                               .With(Piece(Rays).Grow(120, {260, 190}).FadeAfter(0.2f)));
    // The reverse of a burst: ring and shards shrink to the centre while the glow swells there
    // from 40 to 130. They fade in instead of out, since they vanish by their size.
    bank.Add(kChargeGlow, Act(16)
                              .With(Piece(Ring).Grow(240, 10).Steady().FadeInOver(0.4f))
                              .With(Piece(Shards).Grow(320, 20).Turn(0, 40).Steady().FadeInOver(0.3f))
                              .With(Piece(Glow).Grow(40, 130)));
    bank.Add(kSpecialFlash, Act(18)
                                .With(Piece(Seal, kWhite.WithAlpha(0.75f)).Grow(140, 320).Turn(0, 50).FadeAfter(0.3f))
                                .With(Piece(Glow, kWhite.WithAlpha(0.5f)).Sized(320).FadeAfter(0)));
    // The shards start 3 frames late, so that they follow the ring and the rays out.
    bank.Add(kEnergyBurst, Act(18)
                               .Spawning(kWhiteHeart)
                               .With(Piece(Glow).Sized(300).FadeAfter(0.1f))
                               .With(Piece(Ring).Grow(60, 220).FadeAfter(0.4f))
                               .With(Piece(Rays).Grow(140, 300).FadeAfter(0.2f))
                               .With(Piece(Shards).During(3, 18).Grow(150, 300).FadeAfter(0.5f)));
    // The pillar grows from 380 to 460 while its centre rises from 180 to 220, which keeps its
    // foot at -10. The second floor ring narrows from 220 to 140 as it climbs to 360, as if it ran
    // up the pillar.
    bank.Add(kLightPillar,
             Act(28)
                 .Spawning(kWhitePillar)
                 .With(Piece(Pillar).Grow({120, 380}, {230, 460}).Move({0, 180}, {0, 220}).FadeAfter(0.3f))
                 .With(FloorRing(kWhite, 100, 360))
                 .With(FloorRing(kWhite, 220, 140).Move({0, 20}, {0, 360})));
    // The seal is squashed to about 0.18 of its width at both ends of its growth, close to the
    // factor of FloorRing, so it lies on the floor under the pillar.
    bank.Add(
        kAwakening,
        Act(56)
            .Firing(FrameEventKind::CommonParticle, CommonParticle::kOrbitLights)
            .With(Piece(Seal).Grow({120, 22}, {380, 70}).FadeInOver(0.1f).FadeAfter(0.6f))
            .With(
                Piece(Pillar, kWhite.WithAlpha(0.4f)).Sized({300, 380}).At({0, 175}).FadeInOver(0.3f).FadeAfter(0.3f)));
    // The timing cools the blast: the burst lasts 5 frames, the yellow core 14 and the fire 18 and
    // 20, while the soot starts at frames 3 and 4 and stays to the end. Its record adds no colour.
    bank.Add(kExplosion, Act(32)
                             .Firing(FrameEventKind::CommonParticle, CommonParticle::kSparkShower)
                             .With(Billow(kSoot, {-64, 70}, 150).During(3, 32))
                             .With(Billow(kSoot, {70, 50}, 160).During(4, 32))
                             .With(Billow(kFire, {-36, 10}, 190).During(0, 20))
                             .With(Billow(kFire, {44, -6}, 180).During(1, 18))
                             .With(Billow(Rgb(0xFFD860), {0, 24}, 170).During(0, 14))
                             .With(Piece(Burst).During(0, 5).Grow(160, 300))
                             .With(Piece(Glow, kHot).During(0, 18).Sized(420).FadeAfter(0))
                             .With(Piece(Ring, kHot).During(0, 14).Grow(120, 380).FadeAfter(0.2f)));
}

// The diagonal of kScreen is about 828, so a sunburst that starts at 950 covers the corners from
// the first frame.
Act GroupFlash(Color tint) {
    return Act(18)
        .With(Piece(Flat, kWhite.WithAlpha(0.45f)).During(0, 5).Sized(kScreen).FadeAfter(0))
        .With(Piece(Sunburst, tint.WithAlpha(0.7f)).Grow(950, 1500).FadeAfter(0.1f));
}

// Its object is never removed, so it ends on an empty frame.
Act FinishFlash(Color tint) {
    // The longest piece ends at frame 90, which leaves the last of the 91 frames empty. Keep the
    // act one frame longer than its longest piece, and give every piece a During, or a picture
    // would stay on screen.
    return Act(91)
        .With(Piece(Sunburst, tint).During(0, 90).Grow(950, 1300).Turn(0, 30).FadeAfter(0.4f))
        .With(Piece(Seal, tint).During(0, 70).Grow(200, 720).Turn(0, -90).FadeAfter(0.3f))
        .With(Piece(Ring).During(0, 24).Grow(100, 1000).FadeAfter(0.4f))
        .With(Piece(Flat, kWhite.WithAlpha(0.8f)).During(0, 14).Sized(kScreen).FadeAfter(0));
}

void AddSupers(ActBank& bank) {
    constexpr Size kBand{510, 400};
    // Two movements overlap: until frame 24 light bursts outwards, and from frame 12 the shards
    // close in from 900 to 30 and lead the eye back to the fighter. The act also fires
    // kGroupFlash, the part that fills the screen.
    bank.Add(EffectAct::kSuperFlash,
             Act(36)
                 .Firing(FrameEventKind::Effect, EffectId::kGroupFlash)
                 .With(Piece(Glow, kHot).During(0, 24).Grow(200, 460).FadeAfter(0.1f))
                 .With(Piece(Seal, kGold).During(0, 24).Grow(60, 480).Turn(-90, 0).FadeAfter(0.2f))
                 .With(Piece(Ring).During(0, 16).Grow(40, 820).FadeAfter(0.3f))
                 .With(Piece(Streak).During(0, 18).Grow({300, 70}, {1200, 6}))
                 .With(Piece(Twinkle).During(0, 14).Grow(440, 0).Turn(0, 90).Steady())
                 .With(Piece(Shards, kPaleGold).During(12, 36).Grow(900, 30).Steady().FadeInOver(0.3f)));
    bank.Add(EffectAct::kFullSpeedFlash,
             Act(14).With(Piece(Ring).Grow(60, 420).FadeAfter(0.3f)).With(Piece(Twinkle).Grow(360, 0)));
    bank.Add(kGroupFlashWarm, GroupFlash(kHot));
    bank.Add(kGroupFlashCold, GroupFlash(kCold));
    bank.Add(EffectAct::kWarmFinishFlash, FinishFlash(kFire));
    bank.Add(EffectAct::kColdFinishFlash, FinishFlash(kCold));
    // This act and the next are a single still frame without motion or fade.
    bank.Add(EffectAct::kBackdropBand, Act(1).With(Piece(Band, kEmber).Sized(kBand)));
    bank.Add(EffectAct::kScreenTint, Act(1).With(Piece(Flat).Sized(kScreen)));
    // The act fires kPowerReleaseBlast, whose record plays an act from the bank of the owner. The
    // cold ring starts 5 frames after the white one and stays smaller, so the two read as separate
    // waves.
    bank.Add(kPowerRelease, Act(32)
                                .Firing(FrameEventKind::Effect, EffectId::kPowerReleaseBlast)
                                .With(Piece(Glow, kCold).Sized(700).FadeAfter(0.1f))
                                .With(Piece(Seal, kIce).Grow(160, 560).Turn(0, 80).FadeAfter(0.4f))
                                .With(Piece(Ring).During(0, 20).Grow(80, 720).FadeAfter(0.4f))
                                .With(Piece(Ring, kCold).During(5, 28).Grow(80, 640).FadeAfter(0.4f))
                                .With(Piece(Rays).During(0, 16).Grow(300, 860).FadeAfter(0.3f)));
}

}  // namespace

void AddMoveActs(ActBank& bank) {
    AddDust(bank);
    AddDashes(bank);
    AddEnergy(bank);
    AddSupers(bank);
}

}  // namespace content::effects
