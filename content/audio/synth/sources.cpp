/*
 * Synthesises basic sounds from oscillators, filtered noise and stacks of decaying sine tones.
 * Generate is the common engine: it walks through the samples, glides the pitch, asks a callback
 * for one value and applies the envelope. Ring sums tones, and Rattle and Peal sum rings in turn.
 * Such sums are scaled back to full level at the end, and the random sources are seeded from their
 * arguments.
 */
#include "content/audio/synth/sources.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "content/kit/ornaments.h"

namespace content::audio {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSampleTime = 1.0f / kSampleRate;
// The level to which an envelope has fallen when its decay is over, about 0.4 percent.
constexpr float kDecayDecibels = -48;
constexpr float kHighestOvertone = 16000;

struct Overtone {
    float ratio;
    float gain;
    float life;  // as a share of the fundamental's
};
using Overtones = std::array<Overtone, 6>;

constexpr Overtones OvertonesOf(Material material) {
    switch (material) {
        case Material::Wood:
            return {{{1, 1, 1},
                     {1.58f, 0.6f, 0.7f},
                     {2.57f, 0.5f, 0.5f},
                     {3.9f, 0.4f, 0.3f},
                     {5.2f, 0.3f, 0.2f},
                     {7.1f, 0.2f, 0.1f}}};
        case Material::Plate:
            return {{{1, 1, 1},
                     {1.47f, 0.9f, 0.9f},
                     {2.09f, 0.8f, 0.8f},
                     {2.83f, 0.7f, 0.6f},
                     {3.71f, 0.6f, 0.5f},
                     {5.33f, 0.5f, 0.4f}}};
        case Material::Blade:
            // Near pairs beat against each other: at 500 Hz, the ratios 1 and 1.012 make a shimmer
            // of 6 Hz.
            return {{{1, 1, 1},
                     {1.012f, 0.7f, 1},
                     {1.73f, 0.5f, 0.8f},
                     {2.76f, 0.7f, 0.7f},
                     {2.79f, 0.4f, 0.7f},
                     {5.4f, 0.3f, 0.4f}}};
        case Material::Bell:
            return {{{1, 1, 1},
                     {1.004f, 0.4f, 1},
                     {2, 0.5f, 0.7f},
                     {3.01f, 0.3f, 0.5f},
                     {4.17f, 0.25f, 0.3f},
                     {5.43f, 0.15f, 0.2f}}};
        case Material::Porcelain: break;
    }
    return {{{1, 1, 1},
             {1.02f, 0.5f, 0.8f},
             {2.32f, 0.8f, 0.6f},
             {3.1f, 0.4f, 0.5f},
             {4.25f, 0.5f, 0.4f},
             {6.63f, 0.3f, 0.3f}}};
}

// Calls `next` with the pitch of each sample, and shapes what it answers.
Signal Generate(Glide pitch, Envelope envelope, auto next) {
    constexpr float kShortestAttack = 0.0004f;
    constexpr float kGlideSettling = 4;
    // A sudden start would click, and an attack of 0 would be a divisor in the loop below.
    const float attack = std::max(envelope.attack, kShortestAttack);
    const float length = attack + envelope.decay;
    const float fall = FromDecibels(kDecayDecibels * kSampleTime / envelope.decay);
    // At the end of the sound e^-4 of the distance is left, about 2 percent.
    const float settle = std::exp(-kGlideSettling * kSampleTime / length);

    Signal signal;
    signal.samples.resize(signal.SamplesIn(length));
    float level = 1;
    float distance = pitch.from - pitch.to;
    for (size_t i = 0; i < signal.samples.size(); ++i) {
        const float swell = std::min(static_cast<float>(i) * kSampleTime / attack, 1.0f);
        // The fall waits until the attack is over, so a slow swell still reaches its full height.
        if (swell == 1) level *= fall;
        signal.samples[i] = next(pitch.to + distance) * swell * swell * level;
        distance *= settle;
    }
    return signal;
}

float Advance(float& phase, float hertz) {
    phase += hertz * kSampleTime;
    // Keeps only the fraction of a turn; a phase that grew on would lose precision in a float.
    return phase -= std::floor(phase);
}

Signal AtFullScale(Signal signal) {
    const float gain = 1 / Peak(signal);
    return gain * std::move(signal);
}

}  // namespace

Signal Tone(Glide pitch, Envelope envelope) {
    float phase = 0;
    return Generate(pitch, envelope, [&](float hertz) { return std::sin(kTurn * Advance(phase, hertz)); });
}

Signal Buzz(Glide pitch, Envelope envelope) {
    constexpr float kEdgeHertz = 5000;
    // Half a turn is the middle of the ramp, so the wave starts near 0.
    float phase = 0.5f;
    return LowPassed(Generate(pitch, envelope, [&](float hertz) { return 2 * Advance(phase, hertz) - 1; }), kEdgeHertz);
}

Signal Noise(Glide pitch, float sharpness, Envelope envelope) {
    // Seeded from the pitches, 1400 for {1200, 200}, so the noise does not depend on which sounds
    // were made before it.
    Scatter chance(static_cast<int>(pitch.from + pitch.to));
    Filter filter;
    return AtFullScale(Generate(pitch, envelope, [&](float hertz) {
        filter.Tune(hertz, sharpness, kSampleRate);
        return filter.Step(chance(-1, 1)).band;
    }));
}

Signal Ring(Material material, float hertz, float decay) {
    Signal signal;
    for (const Overtone& overtone : OvertonesOf(material)) {
        const float pitch = hertz * overtone.ratio;
        // A Blade at 3000 Hz goes without its top overtone, which would lie at 16200.
        if (pitch < kHighestOvertone) signal.Add(Tone({pitch}, {0, decay * overtone.life}), overtone.gain);
    }
    return AtFullScale(std::move(signal));
}

Signal Rattle(Material material, float hertz, int pieces, float seconds) {
    Scatter chance(static_cast<int>(hertz) + pieces);
    Signal signal;
    for (int piece = 0; piece < pieces; ++piece) {
        // Each piece has its own slot, so lateness stays between 0 and 1. The power of 1.5 below
        // widens the gaps: a lateness of 0.5 starts at 0.35 of the time, with a gain of 0.6.
        const float lateness = (static_cast<float>(piece) + chance(0, 0.9f)) / static_cast<float>(pieces);
        const float pitch = hertz * std::exp2(chance(-0.6f, 0.6f));
        const float decay = chance(0.04f, 0.14f);
        signal.Add(Ring(material, pitch, decay), 1 - 0.8f * lateness, seconds * std::pow(lateness, 1.5f));
    }
    return AtFullScale(std::move(signal));
}

Signal Peal(float hertz, std::initializer_list<int> semitones, float gap, float decay) {
    constexpr float kOctave = 12;
    Signal signal;
    float start = 0;
    for (const int semitone : semitones) {
        signal.Add(Ring(Material::Bell, hertz * std::exp2(static_cast<float>(semitone) / kOctave), decay), 1, start);
        start += gap;
    }
    return AtFullScale(std::move(signal));
}

}  // namespace content::audio
