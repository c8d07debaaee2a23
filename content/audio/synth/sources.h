// The raw sounds from which effects are layered. Each peaks at about 1, and is the same in every build.
#pragma once

#include <initializer_list>

#include "content/audio/synth/signal.h"

namespace content::audio {

// Swells for `attack` seconds, and has died away `decay` seconds later.
struct Envelope {
    float attack = 0;
    float decay = 0;
};

// A pitch in hertz, which glides quickly at first and settles as the sound dies.
struct Glide {
    float from = 0;
    float to = from;
};

Signal Tone(Glide pitch, Envelope envelope);
Signal Buzz(Glide pitch, Envelope envelope);
// Noise around a pitch: a hiss when `sharpness` is under 1, a whistle at 10.
Signal Noise(Glide pitch, float sharpness, Envelope envelope);

// What a struck thing is made of decides its overtones.
enum class Material { Wood, Plate, Blade, Bell, Porcelain };

Signal Ring(Material material, float hertz, float decay);
// Small pieces that fall about for a while, ever fewer and softer.
Signal Rattle(Material material, float hertz, int pieces, float seconds);
// Bells struck one after another, at semitones above a pitch.
Signal Peal(float hertz, std::initializer_list<int> semitones, float gap, float decay);

}  // namespace content::audio
