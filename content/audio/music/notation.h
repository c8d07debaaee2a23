// Reads the notation that score.h describes. Times are in beats, and pitches are MIDI keys.
// Whatever cannot be read throws, naming the bar.
#pragma once

#include <string_view>
#include <vector>

namespace content::audio {

inline constexpr int kOctave = 12;

// One sign of a pattern or one note of a tune, with the holds that follow it.
struct Step {
    float start = 0;
    float length = 0;
    std::string_view sign;
};

struct Chord {
    bool Holds(int pitch) const;

    float start = 0;
    float length = 0;
    int root = 0;                // semitones above C
    std::vector<int> intervals;  // above the root, which is the first; then the third and the fifth
};

int CountBars(std::string_view text);
std::vector<Step> ReadSteps(std::string_view text, int beatsPerBar);
int ReadPitch(std::string_view sign);
Chord ReadChord(std::string_view name);
std::vector<Chord> ReadChords(std::string_view text, int beatsPerBar);

// From 0, for C, to 11.
constexpr int PitchClass(int pitch) {
    return (pitch % kOctave + kOctave) % kOctave;
}

}  // namespace content::audio
