// Single pieces that emitters, presets and behaviours throw about. The code moves, scales and fades them.
#include <array>

#include "content/effects/art/effect_act.h"
#include "content/effects/record_acts.h"
#include "effect/effect_ids.h"

namespace content::effects {
namespace {

using enum Picture;
using namespace record_act;

// AddPieceActs turns each row into an act with one piece, centred on the object. A size given as
// one number is a square.
struct PlainPiece {
    int act;
    int frames;
    Picture picture;
    Color tint;
    Size size;
};

// Only pieces of fixed size without turn, fade or acceleration fit a row; the others are written
// out in AddPieceActs. The white tint leaves the petal and the charm in their own colours.
constexpr auto kPlainPieces = std::to_array<PlainPiece>({
    {kEmberPiece, 22, Twinkle, kHot, 44},
    {kDustPiece, 26, Puff, kDust, 64},
    {kSteamPiece, 24, Puff, kWhite.WithAlpha(0.7f), 60},
    {kNeedlePiece, 14, Streak, kPaleGold, {76, 14}},
    {kPetalPiece, 72, Petal, kWhite, {24, 28}},
    {kCharmPiece, 72, Charm, kWhite, {20, 46}},
    {kFlamePiece, 18, Flame, kFire, {70, 100}},
    {kCrystalPiece, 22, Crystal, kIce, {28, 54}},
    {kArcPiece, 4, Bolt, kIce, {140, 64}},
    {EffectAct::kTiltedRing, 32, Ring, kWhite, 200},
    {EffectAct::kTumblingRing, 16, Ring, kWhite, 200},
    {EffectAct::kEscapePuff, 24, Puff, kDust, 80},
    {EffectAct::kEscapeRing, 16, Ring, kIce, 120},
    {EffectAct::kEscapeShard, 24, Crystal, kIce, {20, 44}},
    {EffectAct::kWarmFlare, 18, Glow, kHot, 120},
    {EffectAct::kWarmCrossFlare, 18, Twinkle, kFire, 120},
    {EffectAct::kColdFlare, 18, Glow, kIce, 120},
    {EffectAct::kColdCrossFlare, 18, Twinkle, kCold, 120},
    {EffectAct::kColdHalo, 18, Ring, kCold, 90},
    {EffectAct::kBurstCore, 14, Rays, kWhite, 90},
    {EffectAct::kRisingStreak, 24, Streak, kWhite, {14, 160}},
    {EffectAct::kGroundRing, 12, Ring, kWhite, {220, 38}},
    {EffectAct::kMote, 64, Twinkle, kPaleGold, 24},
});

}  // namespace

void AddPieceActs(ActBank& bank) {
    for (const PlainPiece& row : kPlainPieces) {
        bank.Add(row.act, Act(row.frames).With(Piece(row.picture, row.tint).Sized(row.size)));
    }
    // A place is the centre of a piece, so half the length puts one end of the line on the object,
    // and the line runs from there to positive x.
    bank.Add(kLinePiece, Act(10).With(Piece(Streak, kPaleGold).Sized({kLineLength, 10}).At({kLineLength / 2, 0})));
    // Chip and gear share the acceleration of -0.6; the orbiting light has the opposite sign.
    bank.Add(kChipPiece, Act(60).Accelerating(-0.6f).With(Piece(Chip).Sized(28).Turn(0, 400).FadeAfter(0.8f)));
    bank.Add(kGearPiece, Act(40).Accelerating(-0.6f).With(Piece(Gear).Sized(26).FadeAfter(0.7f)));
    bank.Add(kOrbitPiece, Act(44).Accelerating(0.22f).With(Piece(Twinkle, kPaleGold).Sized(50).FadeInOver(0.1f)));
    // This act and the next have no piece and draw nothing; they only give an object an act to
    // run, for 24 frames and for one.
    bank.Add(EffectAct::kSprayCarrier, Act(24));
    bank.Add(EffectAct::kEmpty, Act(1));
}

}  // namespace content::effects
