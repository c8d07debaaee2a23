// A piece of music, as compact as a lead sheet. arrangement.h turns it into parts for a whole band.
//
// Everything is written in A minor or C major, and sounds in the score's key. Bars are set apart by spaces, and a bar
// is shared evenly among its signs, so "A--cd-e-" is a bar of eighths. In a tune, C to B start at middle C and c to b
// an octave above; ' and , after a note move it an octave up and down; # and _ before it sharpen and flatten it;
// - holds a note and . rests. Chords are a bar each, or share one when joined by commas: "Am F,G Bb E7".
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace content::audio {

// A General MIDI program, and the pitch around which it sings best.
struct Instrument {
    int program = 0;
    int centre = 0;
};

inline constexpr Instrument kPiano = {0, 72}, kHarpsichord = {6, 72}, kClavinet = {7, 64}, kCelesta = {8, 79},
                            kMusicBox = {10, 79}, kVibraphone = {11, 72}, kMarimba = {12, 70}, kXylophone = {13, 79},
                            kTubularBells = {14, 68}, kDulcimer = {15, 70};
inline constexpr Instrument kRockOrgan = {18, 70}, kPipeOrgan = {19, 70}, kAccordion = {21, 70};
inline constexpr Instrument kNylonGuitar = {24, 64}, kCleanGuitar = {27, 64}, kLeadGuitar = {29, 70},
                            kPowerGuitar = {30, 50};
inline constexpr Instrument kUprightBass = {32, 38}, kFingerBass = {33, 38}, kPickBass = {34, 38}, kSlapBass = {36, 38},
                            kSynthBass = {38, 38}, kContrabass = {43, 40}, kTuba = {58, 40};
inline constexpr Instrument kViolin = {40, 76}, kCello = {42, 58}, kTremoloStrings = {44, 66}, kPizzicato = {45, 64},
                            kHarp = {46, 68}, kStrings = {48, 70}, kChoir = {52, 66};
inline constexpr Instrument kTrumpet = {56, 70}, kTrombone = {57, 57}, kMutedTrumpet = {59, 70}, kHorn = {60, 63},
                            kBrass = {61, 66};
inline constexpr Instrument kAltoSax = {65, 68}, kOboe = {68, 73}, kBassoon = {70, 54}, kClarinet = {71, 70},
                            kPiccolo = {72, 83}, kFlute = {73, 78}, kPanFlute = {75, 75}, kShakuhachi = {77, 73},
                            kOcarina = {79, 77};
inline constexpr Instrument kSquareLead = {80, 74}, kSawLead = {81, 73}, kWarmPad = {89, 62};
inline constexpr Instrument kSitar = {104, 64}, kShamisen = {106, 66}, kKoto = {107, 69}, kShanai = {111, 71};

// General MIDI percussion keys.
enum class Drum : std::uint8_t {
    Kick = 36,
    Rim = 37,
    Snare = 38,
    Clap = 39,
    FloorTom = 41,
    HiHat = 42,
    LowTom = 45,
    OpenHiHat = 46,
    MidTom = 47,
    Crash = 49,
    HighTom = 50,
    Ride = 51,
    Tambourine = 54,
    HighConga = 63,
    LowConga = 64,
    Shaker = 70,
    Tick = 76,
    Tock = 77,
    Triangle = 81,
};

// X is a hard stroke, x a plain one and o a soft one.
struct DrumLine {
    Drum drum;
    std::string_view strokes;
};

// How the band accompanies. Each pattern repeats, and is written in bars like a tune.
struct Groove {
    int beats = 4;
    std::string_view bass;    // 1, 3, 5 and 8 are the chord's root, third, fifth and octave; > leads to the next chord
    std::string_view chords;  // x strikes the chord
    std::string_view arpeggio;  // 1 to 6 count up the chord's notes
    std::vector<DrumLine> drums;
    std::string_view fill;  // the last bar of a section: s is the snare, and h, m, l and f are the toms
    float drumDecibels = 0;
    float hall = 1;  // how much echo, against that of a battle
};

struct Band {
    Instrument lead;
    Instrument second;  // takes over in the B section
    Instrument bass;
    Instrument chords;
    Instrument arpeggio;
    Instrument pad = kStrings;
};

struct Section {
    std::string_view chords;
    std::string_view tune;
};

// A form's letters: i is an introduction on A's first chords, A the tune, a the tune in two voices over arpeggios,
// q the tune quietly on the second instrument, B and b the B section in one and two voices. A full stop lets the last
// bar ring out as one chord; a form without it loops.
inline constexpr std::string_view kBattleForm = "iAaBb";

struct Score {
    bool Loops() const { return !form.ends_with('.'); }
    float SecondsPerBeat() const { return 60 / static_cast<float>(tempo); }

    std::string_view title;
    std::string_view key;  // as a chord: "Eb", "F#m"
    int tempo = 0;         // beats a minute
    Groove groove;
    Band band;
    Section a;
    Section b;
    std::string_view form = kBattleForm;
};

}  // namespace content::audio
