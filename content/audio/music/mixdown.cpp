/*
 * Renders a score to two finished channels. MixDown has the score arranged, then Record plays the
 * parts one after another through a single sampler and sums them with their echoes. The sum is
 * scaled to a common loudness; a looping piece has its tail folded onto its start, and any other
 * fades out. The limiter comes last, since both folding and scaling move the peaks.
 */
#include "content/audio/music/mixdown.h"

#include <algorithm>
#include <cmath>

#include "content/audio/music/sampler.h"

namespace content::audio {
namespace {

// Every part is recorded this far past the last bar, and FadeOut takes the same time to reach
// silence.
constexpr float kTailSeconds = 2.5f;
constexpr float kHallDecay = 1.7f;

// These leave room above the music for a blow and a cry together.
constexpr float kLoudnessDecibels = -17;
constexpr float kCeiling = 0.55f;

// Parts are set by their measured loudness, so the balance holds whichever instrument plays them.
struct Fader {
    Part part;
    Instrument Band::*instrument;  // none for the drums
    float decibels;
    float pan;  // -1 is left
    float echo;
};

// Rows are matched by their part, so their order is free, but the compiler would fill a missing
// row with zeros without complaint.
constexpr std::array<Fader, kPartCount> kDesk = {{
    {Part::Lead, &Band::lead, 0, -0.05f, 0.3f},
    {Part::Second, &Band::second, -1, 0.15f, 0.35f},
    {Part::Harmony, &Band::second, -7, 0.4f, 0.35f},
    {Part::Bass, &Band::bass, -2.5f, 0, 0},
    {Part::Chords, &Band::chords, -6.5f, -0.45f, 0.2f},
    {Part::Arpeggio, &Band::arpeggio, -9, 0.55f, 0.4f},
    {Part::Pad, &Band::pad, -10, -0.25f, 0.7f},
    {Part::Kick, nullptr, -6, 0, 0},
    {Part::Skins, nullptr, -6, 0, 0.2f},
    {Part::Cymbals, nullptr, -13, 0.3f, 0.1f},
}};

Stereo Record(const Score& score, const Arrangement& arrangement, float secondsPerBeat) {
    constexpr float kMudHertz = 220;
    constexpr float kRightHallSize = 1.07f;
    Sampler sampler;
    Stereo mix;
    Signal send;
    for (const Fader& fader : kDesk) {
        if (arrangement[fader.part].empty()) continue;
        const bool isDrums = fader.instrument == nullptr;
        const Signal track =
            sampler.Play(isDrums ? kDrumKit : (score.band.*fader.instrument).program, arrangement[fader.part],
                         secondsPerBeat, arrangement.beats * secondsPerBeat + kTailSeconds);
        const float gain = FromDecibels(fader.decibels + (isDrums ? score.groove.drumDecibels : 0)) / Loudness(track);
        // The squares of the two pan factors add up to 2 wherever a part sits: a pan of 0.55 gives
        // 0.67 on the left and 1.24 on the right.
        mix.left.Add(track, gain * std::sqrt(1 - fader.pan));
        mix.right.Add(track, gain * std::sqrt(1 + fader.pan));
        // The send is taken after the fader but before the pan, so a part's place does not change
        // how much of it reaches the hall.
        send.Add(track, gain * fader.echo * score.groove.hall);
    }
    send = HighPassed(std::move(send), kMudHertz);
    mix.left.Add(Echoes(send, kHallDecay));
    // The other hall size makes the right side's echoes differ from the left's, though both come
    // from the same send.
    mix.right.Add(Echoes(send, kHallDecay, kRightHallSize));
    return mix;
}

// With a length of 10, samples 10, 11 and 12 are added to 0, 1 and 2, and a tail longer than the
// piece goes round again. The length divides, so it must not be zero.
void WrapAround(Signal& signal, float seconds) {
    const size_t length = signal.SamplesIn(seconds);
    for (size_t i = length; i < signal.samples.size(); ++i)
        signal.samples[i % length] += signal.samples[i];
    signal.samples.resize(length);
}

void FadeOut(Signal& signal, float from) {
    const size_t fade = signal.SamplesIn(kTailSeconds);
    signal.samples.resize(signal.SamplesIn(from) + fade);
    // Here i counts back from the end: the last sample is multiplied by 0, and the first of the
    // fade by just under 1.
    for (size_t i = 0; i < fade; ++i)
        signal.samples[signal.samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

// Ducks smoothly under each peak that would pass the ceiling. The piece is treated as a ring, so a loop has no seam.
void Limit(Stereo& mix) {
    // At these slopes a gain can fall from 1 to 0.5 in 2 ms and needs 60 ms to climb back.
    constexpr float kDuckPerSample = 1 / (0.004f * kSampleRate);
    constexpr float kRecoveryPerSample = 1 / (0.12f * kSampleRate);
    // The second lap starts from the gain on which the first ended, which carries a ramp across
    // the seam.
    constexpr int kLaps = 2;
    std::vector<float> gains(mix.left.samples.size());
    // A peak of 1.1 needs a gain of 0.5, and anything under the ceiling gets 1. The louder side
    // decides for both, so the stereo image does not shift.
    for (size_t i = 0; i < gains.size(); ++i)
        gains[i] = kCeiling / std::max({kCeiling, std::abs(mix.left.samples[i]), std::abs(mix.right.samples[i])});

    const auto smooth = [](auto first, auto last, float slope) {
        float previous = 1;
        for (int lap = 0; lap < kLaps; ++lap)
            std::for_each(first, last, [&](float& gain) { previous = gain = std::min(gain, previous + slope); });
    };
    // Walking backwards makes the gain fall ahead of a peak. Both passes can only lower a gain, so
    // the ceiling still holds after them.
    smooth(gains.rbegin(), gains.rend(), kDuckPerSample);
    smooth(gains.begin(), gains.end(), kRecoveryPerSample);
    for (size_t i = 0; i < gains.size(); ++i) {
        mix.left.samples[i] *= gains[i];
        mix.right.samples[i] *= gains[i];
    }
}

}  // namespace

Stereo MixDown(const Score& score) {
    const Arrangement arrangement = Arrange(score);
    const float secondsPerBeat = score.SecondsPerBeat();
    const float seconds = arrangement.beats * secondsPerBeat;
    Stereo mix = Record(score, arrangement, secondsPerBeat);
    // This divides by the mean loudness of the two sides; one gain for both keeps the panning.
    const float gain = 2 * FromDecibels(kLoudnessDecibels) / (Loudness(mix.left) + Loudness(mix.right));
    for (Signal* side : {&mix.left, &mix.right}) {
        score.Loops() ? WrapAround(*side, seconds) : FadeOut(*side, seconds);
        *side = gain * std::move(*side);
    }
    Limit(mix);
    return mix;
}

}  // namespace content::audio
