// Blows that land, blows that are guarded, and bodies that fall.
#include <cmath>

#include "content/audio/effects/effects.h"
#include "content/audio/synth/sources.h"
#include "snd/sound.h"

namespace content::audio {
namespace {

using enum Material;

// The kinds of hit sound that follow the fighters' own.
constexpr int kLightClashKind = 13;
constexpr int kHeavyClashKind = 14;

// Hit sounds get their cue number through GetHitSeId, while the Sfx overload is a plain cast. The
// enum's type picks between them, so both can stand in one table below.
int CueOf(HitSound kind) {
    return GetHitSeId(static_cast<int>(kind));
}

// `weight` runs from 0, a jab, to 1, a finishing blow. Heavier is deeper, longer and rougher.
Signal Thump(float weight) {
    // A weight of 0 gives 300 and 95 with a time of 0.11, a weight of 1 gives 190 and 38 with 0.6,
    // and 0.5 lands halfway at 245 and 66.5 with 0.355.
    return Tone({std::lerp(300.0f, 190.0f, weight), std::lerp(95.0f, 38.0f, weight)},
                {0, std::lerp(0.11f, 0.6f, weight)});
}

// The same short burst at every weight. The callers decide how much of it to mix in.
Signal Crack() {
    return Noise({4200, 1800}, 0.6f, {0, 0.035f});
}

Signal Blunt(float weight) {
    const Signal smack = Noise({std::lerp(2000.0f, 1500.0f, weight), 380}, 0.8f, {0, std::lerp(0.1f, 0.42f, weight)});
    const Signal shell = Ring(Wood, std::lerp(560.0f, 230.0f, weight), 0.12f + 0.1f * weight);
    const Signal armour = Ring(Plate, std::lerp(930.0f, 410.0f, weight), std::lerp(0.14f, 0.6f, weight));
    // The cast drops the fraction, so the four weights in the table, 0, 0.33, 0.67 and 1, give 2,
    // 4, 8 and 11 pieces.
    const Signal works = Rattle(Plate, 2600, 2 + static_cast<int>(9 * weight), 0.06f + 0.3f * weight);
    // The drive climbs from 2.2 to 4.5 with the weight. Armour and works are added outside it, so
    // they are not driven along with the blow.
    const Signal blow = Driven(0.8f * Thump(weight) + Crack() + 1.1f * smack + 0.6f * shell, 2.2f + 2.3f * weight);
    return InRoom(blow + 0.25f * armour + After(0.04f, 0.13f * works), 0.3f + 0.6f * weight, 0.2f);
}

Signal Cut(float weight) {
    const Signal slice =
        Noise({8500, std::lerp(3200.0f, 1500.0f, weight)}, 1.8f, {0.004f, std::lerp(0.16f, 0.55f, weight)});
    const Signal bite = Noise({1500, 600}, 1, {0, 0.08f + 0.2f * weight});
    const Signal steel = Ring(Blade, std::lerp(2700.0f, 1480.0f, weight), std::lerp(0.22f, 0.8f, weight));
    // Pieces for the same four weights: 2, 4, 7 and 10.
    const Signal chips = Rattle(Porcelain, 3600, 2 + static_cast<int>(8 * weight), 0.08f + 0.3f * weight);
    // Unlike in Blunt, the share of the thump grows too, from 0.35 to 0.8, so a light cut is
    // mostly slice and bite.
    const Signal blow =
        Driven((0.35f + 0.45f * weight) * Thump(weight) + Crack() + slice + 0.7f * bite, 2 + 2 * weight);
    return InRoom(blow + 0.28f * steel + After(0.05f, 0.14f * chips), 0.3f + 0.6f * weight, 0.2f);
}

Signal EnergyHit() {
    const Signal burst = 0.6f * Buzz({1300, 110}, {0, 0.3f}) + Noise({3200, 500}, 1.5f, {0, 0.4f});
    // The bell stays outside Driven and keeps its own note beside the driven burst.
    return InRoom(Driven(0.8f * Thump(0.5f) + Crack() + burst, 3) + 0.2f * Ring(Bell, 1245, 0.5f), 0.6f, 0.25f);
}

Signal FireHit() {
    // Only the flame is modulated, so the thump and the crack keep their plain attack.
    const Signal flame = Modulated(Noise({1500, 260}, 0.6f, {0.025f, 0.85f}), 27, 0.25f);
    return Driven(0.7f * Thump(0.6f) + 0.7f * Crack() + 1.3f * flame, 3) +
           After(0.08f, 0.2f * Rattle(Wood, 2400, 12, 0.5f));
}

// Both layers last the same time and end together. Zap uses this alone, while Shock puts a thump
// and a crack under it.
Signal Arc(float seconds) {
    return Driven(Modulated(Noise({5200, 2600}, 0.9f, {0, seconds}) + 0.7f * Buzz({170, 95}, {0, seconds}), 43, 0.5f),
                  5);
}

// Callers scale pieces with time: 14 in 0.35 for Frost and 24 in 0.6 for the shatter are both 40
// per unit of time.
Signal Shards(int pieces, float seconds) {
    return Rattle(Porcelain, 3100, pieces, seconds) + 0.6f * Noise({8000, 5000}, 0.8f, {0, seconds});
}

// No thump to speak of, and a clear note: the ear tells a guard from a hit at once.
Signal Clang(float hertz, float decay) {
    // The blade sits at 2.4 times the plate, 2376 over 990 for a guard, which is no whole
    // multiple, so the two do not merge into one harmonic note.
    const Signal metal = Ring(Plate, hertz, decay) + 0.5f * Ring(Blade, hertz * 2.4f, decay);
    return InRoom(Driven(metal + Crack() + 0.35f * Thump(0), 1.6f), 0.5f, 0.2f);
}

Signal Crash(float weight) {
    const Signal ground =
        Thump(weight) + Noise({700, 130}, 0.7f, {0, 0.25f + 0.5f * weight}) + 0.6f * Ring(Wood, 160, 0.2f);
    // Weights of 0.3, 0.7 and 1 give 7, 10 and 13 pieces.
    const Signal parts = Rattle(Plate, 1100, 5 + static_cast<int>(8 * weight), 0.22f + 0.25f * weight);
    // The crack is scaled by the weight, so a body fall at 0.3 has little of it and a slam has all
    // of it.
    return InRoom(Driven(ground + weight * Crack(), 1.5f + 2.5f * weight) + After(0.02f, 0.35f * parts), 0.6f, 0.2f);
}

Signal Grab() {
    const Signal latch = Ring(Plate, 760, 0.1f) + 0.8f * Thump(0.1f) + Crack();
    // The noise and the wooden knock come first and the latch closes 0.045 later, all driven
    // together as one sound.
    return Driven(0.6f * Noise({900, 1700}, 1, {0.01f, 0.08f}) + 0.5f * Ring(Wood, 900, 0.05f) + After(0.045f, latch),
                  2);
}

}  // namespace

void AddImpactSounds(SoundList& sounds) {
    // Blunt and Cut take their four grades at even steps of weight, about a third apart. A change
    // to either function therefore alters all four of its sounds, just as one to Thump or Crack
    // carries into nearly everything here.
    sounds.insert(
        sounds.end(),
        {
            {CueOf(HitSound::BluntLight), 0.55f, [] { return Blunt(0); }},
            {CueOf(HitSound::BluntMedium), 0.64f, [] { return Blunt(0.33f); }},
            {CueOf(HitSound::BluntHeavy), 0.72f, [] { return Blunt(0.67f); }},
            {CueOf(HitSound::BluntCrush), 0.8f, [] { return Blunt(1); }},
            {CueOf(HitSound::BladeLight), 0.52f, [] { return Cut(0); }},
            {CueOf(HitSound::BladeMedium), 0.6f, [] { return Cut(0.33f); }},
            {CueOf(HitSound::BladeHeavy), 0.7f, [] { return Cut(0.67f); }},
            {CueOf(HitSound::BladeCrush), 0.8f, [] { return Cut(1); }},
            {CueOf(HitSound::Energy), 0.62f, EnergyHit},
            {CueOf(HitSound::Fire), 0.62f, FireHit},
            {CueOf(HitSound::Shock), 0.62f, [] { return Thump(0.4f) + Crack() + 0.9f * Arc(0.5f); }},
            {CueOf(HitSound::Frost), 0.62f, [] { return Driven(Thump(0.4f) + Crack() + Shards(14, 0.35f), 2); }},
            {GetHitSeId(kLightClashKind), 0.45f, [] { return Clang(1320, 0.35f); }},
            {GetHitSeId(kHeavyClashKind), 0.58f, [] { return Clang(620, 0.8f); }},
            {CueOf(Sfx::Guard), 0.5f, [] { return Clang(990, 0.5f); }},
            {CueOf(Sfx::Zap), 0.35f, [] { return Arc(0.4f); }},
            {CueOf(Sfx::Grab), 0.5f, Grab},
            {CueOf(Sfx::BodyFall), 0.5f, [] { return Crash(0.3f); }},
            {CueOf(Sfx::WallCrash), 0.68f, [] { return Crash(0.7f) + 0.4f * Ring(Plate, 185, 0.9f); }},
            {CueOf(Sfx::Slam), 0.76f, [] { return Crash(1); }},
            {se::kShatter, 0.55f, [] { return InRoom(Crack() + Shards(24, 0.6f), 0.7f, 0.3f); }},
            // These two sound on top of the hit itself.
            {se::kPunish, 0.3f, [] { return After(0.02f, Ring(Blade, 1760, 0.6f)) + 0.4f * Crack(); }},
            {se::kPunishByBody, 0.36f,
             [] { return InRoom(Ring(Plate, 330, 0.9f) + Ring(Blade, 1320, 0.8f), 0.9f, 0.4f); }},
        });
}

}  // namespace content::audio
