// Writes out a score for the band: every note of every part. Times are in beats, and pitches are MIDI keys.
#pragma once

#include <array>

#include "content/audio/music/score.h"

namespace content::audio {

enum class Part { Lead, Second, Harmony, Bass, Chords, Arpeggio, Pad, Kick, Skins, Cymbals };
inline constexpr int kPartCount = static_cast<int>(Part::Cymbals) + 1;

struct Note {
    float start = 0;
    float length = 0;
    int pitch = 0;
    int velocity = 0;
};

struct Arrangement {
    std::vector<Note>& operator[](Part part) { return parts[static_cast<size_t>(part)]; }
    const std::vector<Note>& operator[](Part part) const { return parts[static_cast<size_t>(part)]; }

    std::array<std::vector<Note>, kPartCount> parts;
    float beats = 0;
};

// Throws, naming the piece, when a bar cannot be read, a tune and its chords differ in length, or a long note of a
// tune grates against its chord.
Arrangement Arrange(const Score& score);

}  // namespace content::audio
