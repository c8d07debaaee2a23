/*
 * Filters, mixes and measures rows of samples with small recursive filters and delay lines.
 * Operations that take a Signal by value change that copy and hand it on, so calls can be nested.
 * A room is made from parallel echo lines that add into one signal, which then passes through
 * smearing stages in series. Mixing does not convert rates, so signals must agree on theirs
 * beforehand.
 */
#include "content/audio/synth/signal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>

namespace content::audio {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kFlatSharpness = 0.707f;
constexpr float kDecayDecibels = -60;

// Keeps feedback loops from decaying into denormal numbers, which are very slow.
constexpr float kWhisper = 1e-15f;

Signal Filtered(Signal signal, float hertz, float Filter::Bands::*band) {
    Filter filter;
    filter.Tune(hertz, kFlatSharpness, signal.rate);
    for (float& sample : signal.samples)
        sample = filter.Step(sample).*band;
    return signal;
}

// One echo that repeats between two walls, a little duller each time.
void AddFlutter(const Signal& input, float period, float decay, Signal& output) {
    constexpr float kBrightness = 0.7f;
    // The loss per round that adds up to 60 dB over the decay. A period of 0.0263 s and a decay of
    // 1.3 s lose 1.21 dB a round, a feedback of 0.87.
    const float feedback = FromDecibels(kDecayDecibels * period / decay);
    // The squares of the repeats sum to 1 / (1 - feedback * feedback), so this gain makes long and
    // short decays about equally strong.
    const float gain = std::sqrt(1 - feedback * feedback);
    std::vector<float> line(input.SamplesIn(period));
    float dulled = 0;
    for (size_t i = 0, at = 0; i < output.samples.size(); ++i) {
        output.samples[i] += line[at] * gain;
        dulled += (line[at] - dulled) * kBrightness;
        line[at] = (i < input.samples.size() ? input.samples[i] : 0) + dulled * feedback + kWhisper;
        if (++at == line.size()) at = 0;
    }
}

// Smears echoes into each other without colouring them.
void Diffuse(Signal& signal, float period) {
    constexpr float kFeedback = 0.6f;
    std::vector<float> line(signal.SamplesIn(period));
    size_t at = 0;
    for (float& sample : signal.samples) {
        // An all-pass: the same factor feeds back and, negated, forward. A lone 1 comes out as
        // -0.6, then 0.64 and 0.384, one period apart. `held` must take the old sample before it
        // is overwritten.
        const float held = sample + line[at] * kFeedback;
        sample = line[at] - held * kFeedback;
        line[at] = held;
        if (++at == line.size()) at = 0;
    }
}

float MeanOf(std::span<const float> values) {
    return std::reduce(values.begin(), values.end()) / static_cast<float>(std::max<size_t>(values.size(), 1));
}

}  // namespace

void Signal::Add(const Signal& other, float gain, float start) {
    const size_t first = SamplesIn(start);
    samples.resize(std::max(samples.size(), first + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i)
        samples[first + i] += other.samples[i] * gain;
}

Signal operator+(Signal a, const Signal& b) {
    a.Add(b);
    return a;
}

Signal operator*(float gain, Signal signal) {
    for (float& sample : signal.samples)
        sample *= gain;
    return signal;
}

Signal After(float seconds, const Signal& signal) {
    Signal later{.rate = signal.rate};
    later.Add(signal, 1, seconds);
    return later;
}

Signal Reversed(Signal signal) {
    std::ranges::reverse(signal.samples);
    return signal;
}

void Filter::Tune(float hertz, float sharpness, int rate) {
    constexpr float kHighestShareOfRate = 0.45f;
    // The tangent runs off to infinity at half the rate, so the pitch stops at 0.45 of it, 19845
    // Hz at 44100. The state is left alone, which lets a caller retune between steps.
    slope_ = std::tan(kPi * std::min(hertz / static_cast<float>(rate), kHighestShareOfRate));
    damping_ = 1 / sharpness;
}

Filter::Bands Filter::Step(float input) {
    // Solves for the high band from the input and both states at once, so the loop has no sample
    // of delay and the filter stays stable while its pitch moves.
    const float high =
        (input + kWhisper - (damping_ + slope_) * bandState_ - lowState_) * (1 / (1 + slope_ * (damping_ + slope_)));
    const float band = slope_ * high + bandState_;
    const float low = slope_ * band + lowState_;
    // Apart from the whisper, each state becomes twice its band minus the old state, so both bands
    // must be known first.
    bandState_ = slope_ * high + band + kWhisper;
    lowState_ = slope_ * band + low;
    // Scaled by the damping, the band passes its centre at full level, and the three bands sum to
    // the input.
    return {low, band * damping_, high};
}

Signal LowPassed(Signal signal, float hertz) {
    return Filtered(std::move(signal), hertz, &Filter::Bands::low);
}

Signal HighPassed(Signal signal, float hertz) {
    return Filtered(std::move(signal), hertz, &Filter::Bands::high);
}

Signal Driven(Signal signal, float drive) {
    // The loudest sample becomes `drive`, and `back` returns its tanh to 1. At a drive of 1, half
    // the peak ends at 0.61; at 5, at 0.99. The peak is a divisor, so the signal must not be
    // silent.
    const float into = drive / Peak(signal);
    const float back = 1 / std::tanh(drive);
    for (float& sample : signal.samples)
        sample = std::tanh(sample * into) * back;
    return signal;
}

Signal Modulated(Signal signal, float hertz, float depth) {
    const float step = 2 * kPi * hertz / static_cast<float>(signal.rate);
    for (size_t i = 0; i < signal.samples.size(); ++i)
        signal.samples[i] *= 1 - depth + depth * std::cos(step * static_cast<float>(i));
    return signal;
}

Signal Piped(Signal signal, float hertz, float feedback) {
    constexpr size_t kRingingPeriods = 12;
    const size_t period = signal.SamplesIn(1 / hertz);
    signal.samples.resize(signal.samples.size() + period * kRingingPeriods);
    // Reads samples that already carry their own echo, so one pass makes the whole train of
    // repeats.
    for (size_t i = period; i < signal.samples.size(); ++i)
        signal.samples[i] += signal.samples[i - period] * feedback + kWhisper;
    return signal;
}

Signal Sped(const Signal& signal, float firstSpeed, float lastSpeed) {
    Signal result{.rate = signal.rate};
    // Stops short of the last sample, as each step blends with the next one. An empty signal gives
    // -1 and skips the loop.
    const float end = static_cast<float>(signal.samples.size()) - 1;
    float position = 0;
    while (position < end) {
        const auto before = static_cast<size_t>(position);
        result.samples.push_back(
            std::lerp(signal.samples[before], signal.samples[before + 1], position - static_cast<float>(before)));
        // The speed follows the place in the source, not the time elapsed, and must stay above 0
        // for the loop to end.
        position += std::lerp(firstSpeed, lastSpeed, position / end);
    }
    return result;
}

Signal Echoes(const Signal& signal, float decay, float size) {
    // No period is a simple multiple of another, or their echoes would pile up.
    constexpr std::array kWallPeriods = {0.0263f, 0.0297f, 0.0331f, 0.0371f, 0.0411f, 0.0449f};
    constexpr std::array kDiffusionPeriods = {0.0113f, 0.0053f, 0.0017f};
    Signal room{std::vector<float>(signal.samples.size() + signal.SamplesIn(decay)), signal.rate};
    for (const float period : kWallPeriods)
        AddFlutter(signal, period * size, decay, room);
    for (const float period : kDiffusionPeriods)
        Diffuse(room, period * size);
    // Unrelated echoes add up in power rather than level, hence the root of their number.
    return 1 / std::sqrt(static_cast<float>(kWallPeriods.size())) * std::move(room);
}

Signal InRoom(const Signal& signal, float decay, float wet) {
    constexpr float kMudHertz = 200;
    return signal + wet * Echoes(HighPassed(signal, kMudHertz), decay);
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal.samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

float Loudness(const Signal& signal) {
    constexpr float kPresenceHertz = 1500;
    constexpr float kPresenceGain = 0.6f;
    constexpr float kWindow = 0.3f;
    constexpr float kPauseShare = 0.2f;

    Filter presence;
    presence.Tune(kPresenceHertz, kFlatSharpness, signal.rate);
    const size_t window = signal.SamplesIn(kWindow);
    std::vector<float> powers;
    for (size_t first = 0; first < signal.samples.size(); first += window) {
        float sum = 0;
        for (const float sample :
             std::span(signal.samples).subspan(first, std::min(window, signal.samples.size() - first))) {
            const Filter::Bands bands = presence.Step(sample);
            const float heard = sample + kPresenceGain * (bands.high + bands.band / 2);
            sum += heard * heard;
        }
        powers.push_back(sum / static_cast<float>(window));
    }
    // Windows under a fifth of the mean power count as pauses. Powers of 1, 1 and 0.1 average 0.7,
    // so the last is below 0.14 and goes, and the result is 1.
    std::erase_if(powers, [pause = MeanOf(powers) * kPauseShare](float power) { return power < pause; });
    return std::sqrt(MeanOf(powers));
}

float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

Signal Finished(Signal signal, float peak) {
    constexpr float kSilenceDecibels = -48;
    constexpr float kFadeOut = 0.02f;
    const float loudest = Peak(signal);
    const auto isHeard = [floor = loudest * FromDecibels(kSilenceDecibels)](float s) { return std::abs(s) > floor; };
    std::vector<float>& samples = signal.samples;
    // In a silent signal no sample exceeds the floor of 0, so all are erased and the division by
    // `loudest` below scales nothing.
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), isHeard).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, isHeard));

    const size_t fade = std::min(signal.SamplesIn(kFadeOut), samples.size() / 2);
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return peak / loudest * std::move(signal);
}

}  // namespace content::audio
