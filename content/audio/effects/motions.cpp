// Swings, steps, jumps and dashes. They play all the time, so they are short and soft.
#include <cmath>

#include "content/audio/effects/effects.h"
#include "content/audio/synth/sources.h"
#include "content/fighters/cast.h"
#include "snd/sound.h"

namespace content::audio {
namespace {

using enum Material;

// Air that rises in pitch as the limb comes, and falls as it passes. `weight` runs from 0 to 1.
Signal Whoosh(float hertz, float sharpness, float weight) {
    // Both times grow with the weight, so a heavy limb arrives and leaves more slowly. At weight
    // 0.5, `coming` is 0.055 and `going` is 0.245.
    const float coming = std::lerp(0.03f, 0.08f, weight);
    const float going = std::lerp(0.13f, 0.36f, weight);
    // The falling noise starts halfway through `coming` and takes the other half as its own first
    // time, so the two parts meet at the turn. At 1500 hertz the first glides from 500 to 1950 and
    // the second from 2100 down to 375, which nearly joins them.
    return Noise({hertz / 3, hertz * 1.3f}, sharpness, {coming, 0.06f}) +
           After(coming / 2, Noise({hertz * 1.4f, hertz / 4}, sharpness, {coming / 2, going}));
}

Signal Swing(float weight) {
    // The low second whoosh is scaled by the weight, so it is silent at 0 and reaches 0.6 of full
    // strength at 1, while the main whoosh sinks from 1500 to 760.
    return Whoosh(std::lerp(1500.0f, 760.0f, weight), 2, weight) + 0.6f * weight * Whoosh(260, 1.5f, weight);
}

Signal BladeSwing(float weight) {
    const Signal steel = Ring(Blade, std::lerp(4100.0f, 2500.0f, weight), 0.2f + 0.3f * weight);
    // A light blade is only thin air and steel, because the body borrowed from Swing is multiplied
    // by the weight. The steel enters 0.03 late, so the air is heard first.
    return Whoosh(std::lerp(4300.0f, 2500.0f, weight), 4, weight) + 0.7f * weight * Swing(weight) +
           After(0.03f, 0.14f * steel);
}

Signal Footfall(float weight) {
    // Weight lengthens the thud from 0.06 to 0.16, lowers the wood from 420 to 290 and brings in
    // the plate rattle, which is silent at 0. Leap and Rush use the weightless form as their push
    // from the ground.
    return Tone({210, 70}, {0, 0.06f + 0.1f * weight}) + 0.7f * Ring(Wood, 420 - 130 * weight, 0.07f) +
           0.4f * Noise({1800, 700}, 0.7f, {0, 0.07f}) + After(0.015f, 0.25f * weight * Rattle(Plate, 1900, 4, 0.09f));
}

// A spring let go.
Signal Leap(float weight) {
    return 0.6f * Footfall(0) + Noise({400, 2200 + 1200 * weight}, 2.5f, {0.04f, 0.2f + 0.2f * weight}) +
           0.25f * Modulated(Tone({180, 480 + 260 * weight}, {0.01f, 0.22f}), 38, 0.4f);
}

Signal Rush() {
    return 0.5f * Footfall(0) + Noise({2600, 600}, 1, {0.02f, 0.34f}) + 0.2f * Rattle(Wood, 1700, 6, 0.12f);
}

Signal Skid() {
    return Modulated(Noise({2600, 1100}, 2.5f, {0.015f, 0.4f}), 61, 0.3f) + 0.5f * Noise({700, 400}, 1, {0.01f, 0.3f});
}

Signal Bounce(Glide pitch) {
    // The caller's glide sets the character: 130 to 480 rises for a jump, and 340 to 110 falls for
    // a landing.
    return Modulated(Tone(pitch, {0.008f, 0.35f}), 21, 0.3f) + 0.25f * Noise({700, 1400}, 2, {0.01f, 0.15f});
}

}  // namespace

void AddMotionSounds(SoundList& sounds) {
    // The entries go after whatever the list already holds, and nothing here looks for a cue that
    // is present twice. Recipes that need a weight or a glide are wrapped in lambdas, since an
    // entry holds a function without arguments.
    sounds.insert(sounds.end(),
                  {
                      {CueOf(Sfx::SwingLight), 0.28f, [] { return Swing(0); }},
                      {CueOf(Sfx::SwingMedium), 0.34f, [] { return Swing(0.5f); }},
                      {CueOf(Sfx::SwingHeavy), 0.42f, [] { return Swing(1); }},
                      {CueOf(Sfx::BladeLight), 0.25f, [] { return BladeSwing(0); }},
                      {CueOf(Sfx::BladeMedium), 0.31f, [] { return BladeSwing(0.5f); }},
                      {CueOf(Sfx::BladeHeavy), 0.39f, [] { return BladeSwing(1); }},
                      {CueOf(Sfx::Step), 0.15f, [] { return Footfall(0); }},
                      {CueOf(Sfx::Dash), 0.36f, [] { return Rush() + 0.6f * Swing(1); }},
                      {CueOf(Sfx::Skid), 0.2f, Skid},
                      {se::kDash, 0.3f, Rush},
                      {se::kJump, 0.25f, [] { return Leap(0); }},
                      {se::kHighJump, 0.32f, [] { return Leap(1); }},
                      {se::kLanding, 0.32f, [] { return Footfall(1); }},
                      {GetCharaSeId(kSkitter, CharaSe::Landing), 0.26f, [] { return Rattle(Wood, 1300, 6, 0.13f); }},
                      {GetCharaSeId(kTinkrum, CharaSe::Run), 0.2f,
                       [] {
                           return Bounce({200, 300}) + 0.6f * Rush();
                       }},
                      {GetCharaSeId(kTinkrum, CharaSe::Jump), 0.2f,
                       [] {
                           return Bounce({130, 480});
                       }},
                      {GetCharaSeId(kTinkrum, CharaSe::Landing), 0.24f,
                       [] {
                           return Bounce({340, 110});
                       }},
                  });
}

}  // namespace content::audio
