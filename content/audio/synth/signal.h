// Sound as a row of samples, and the ways to layer, filter and measure it. Times are in seconds.
#pragma once

#include <cstddef>
#include <vector>

namespace content::audio {

inline constexpr int kSampleRate = 44100;

// Mono; full scale is 1.
struct Signal {
    float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(rate); }
    size_t SamplesIn(float seconds) const { return static_cast<size_t>(seconds * static_cast<float>(rate)); }

    // Mixes in another signal of the same rate, growing as needed.
    void Add(const Signal& other, float gain = 1, float start = 0);

    std::vector<float> samples;
    int rate = kSampleRate;
};

Signal operator+(Signal a, const Signal& b);
Signal operator*(float gain, Signal signal);
Signal After(float seconds, const Signal& signal);
Signal Reversed(Signal signal);

// A two-pole filter whose frequency may move from one sample to the next.
class Filter {
public:
    struct Bands {
        float low, band, high;
    };

    void Tune(float hertz, float sharpness, int rate);
    Bands Step(float input);

private:
    float slope_ = 0;
    float damping_ = 1;
    float bandState_ = 0;
    float lowState_ = 0;
};

Signal LowPassed(Signal signal, float hertz);
Signal HighPassed(Signal signal, float hertz);

// Rounds off the peaks, which makes a sound denser. At 1 it is gentle, at 5 it roars. The result peaks at 1.
Signal Driven(Signal signal, float drive);
// Multiplies `depth` of the signal by a tone: a flutter when the tone is slow, a metal edge when it is fast.
Signal Modulated(Signal signal, float hertz, float depth);
// The signal as heard through a pipe that rings at this pitch.
Signal Piped(Signal signal, float hertz, float feedback);
// Played like a record whose speed drifts: faster and higher above 1, slower and deeper below.
Signal Sped(const Signal& signal, float firstSpeed, float lastSpeed);

// A room's answer alone, about as loud as the signal. Rooms of slightly different `size` answer unlike each other.
Signal Echoes(const Signal& signal, float decay, float size = 1);
Signal InRoom(const Signal& signal, float decay, float wet);

float Peak(const Signal& signal);
// The mean level as the ear weighs it, leaving out the pauses.
float Loudness(const Signal& signal);
float FromDecibels(float decibels);

// Without the silence at its ends, fading out, and scaled to this peak.
Signal Finished(Signal signal, float peak);

}  // namespace content::audio
