// What stays on a fighter: the ripple at its feet, the power-up's aura and the marks of a status. They are drawn over
// the body, so they are thin enough to leave it readable.
#include <array>
#include <span>

#include "content/effects/art/effect_act.h"
#include "content/effects/record_acts.h"
#include "effect/effect_ids.h"

namespace content::effects {
namespace {

using enum Picture;
using namespace record_act;

constexpr Color kVenom = Rgb(0xA0FF40);
constexpr Color kLightning = Rgb(0xFFF080);

// Places on a body, from its centre, in an order that does not look like one.
constexpr auto kOnBody = std::to_array<Point>({{-38, -50}, {34, 20}, {-8, 56}, {42, -66}, {-44, 14}, {6, -18}});
// The same round its feet.
constexpr auto kRoundFeet = std::to_array<Point>({{-74, 50}, {46, 40}, {-24, 36}, {80, 56}, {-52, 110}, {62, 120}});

// A loop in which the piece appears at each place in turn, lasts `life` frames and rises by `rise`.
Act Staggered(int cycle, int life, Piece piece, std::span<const Point> places, float rise) {
    Act act = Act(cycle).Looping();
    for (int i = 0; i < std::ssize(places); ++i) {
        const int start = i * cycle / static_cast<int>(places.size());
        piece.During(start, start + life).Move(places[i], places[i] + Point{0, rise}).Steady();
        piece.mirrored = places[i].x < 0;
        act.With(piece);
    }
    return act;
}

Act Ripple(Color tint) {
    return Act(70).With(Piece(Ring, tint.WithAlpha(0.4f)).Grow({110, 18}, {220, 36}).FadeInOver(0.3f).FadeAfter(0.3f));
}

Act PowerAura(Color tint) {
    const Piece tongue =
        Piece(Flame, tint.WithAlpha(0.8f)).Grow({100, 140}, {30, 200}).FadeInOver(0.25f).FadeAfter(0.4f);
    return Staggered(24, 22, tongue, kRoundFeet, 150)
        .With(Piece(Seal, tint).Sized({250, 44}))
        .With(Piece(Ring, tint).Grow({140, 24}, {310, 54}).FadeAfter(0.2f));
}

Act Shocked() {
    Act act = Staggered(12, 3, Piece(Bolt, kLightning).Sized({170, 76}), kOnBody, 0);
    float angle = 20;
    for (Piece& bolt : act.pieces) {
        bolt.Turn(angle, angle);
        angle += 67;
    }
    return act.With(Piece(Glow, kCold.WithAlpha(0.6f)).During(0, 4).Sized(300));
}

}  // namespace

void AddAuraActs(ActBank& bank) {
    bank.Add(kResidentWarm, Ripple(kHot));
    bank.Add(kResidentCold, Ripple(kCold));
    bank.Add(kAuraWarm, PowerAura(kHot));
    bank.Add(kAuraCold, PowerAura(Rgb(0xFF3C5A)));

    const Piece flame = Piece(Flame, kFire).Grow({96, 120}, {30, 110}).FadeInOver(0.2f).FadeAfter(0.5f);
    bank.Add(kBurning, Staggered(18, 16, flame, kOnBody, 90).With(Piece(Glow, kFire.WithAlpha(0.5f)).Sized(280)));
    const Piece crystal = Piece(Crystal, kIce).Grow({20, 40}, {46, 90}).Turn(24, 24).FadeInOver(0.15f).FadeAfter(0.7f);
    bank.Add(kFrozen, Staggered(30, 26, crystal, kOnBody, -8).With(Piece(Glow, kCold.WithAlpha(0.5f)).Sized(280)));
    bank.Add(kShocked, Shocked());

    constexpr auto kOverHead = std::to_array<Point>({{-24, -10}, {20, 0}, {-4, 8}, {34, -30}, {-36, -40}});
    bank.Add(kPoisoned, Staggered(50, 36, Piece(Bubble, kVenom).Grow(10, 34).FadeAfter(0.7f), kOverHead, 70));
    bank.Add(EffectAct::kStatusFollow, Staggered(24, 10, Piece(Twinkle, kPaleGold).Grow(56, 0), kOnBody, 16));
}

}  // namespace content::effects
