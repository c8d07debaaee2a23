/*
 * Cuts compact texts into timed steps and chords, and turns their signs into pitches. ReadSteps
 * and ReadChords split a text into bars at its spaces and lay the bars end to end, while ReadPitch
 * and ReadChord read a single sign or name. Steps keep their signs as views into the text, so the
 * text must outlive them.
 */
#include "content/audio/music/notation.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <ranges>
#include <stdexcept>
#include <string>

namespace content::audio {
namespace {

constexpr int kMiddleC = 60;
constexpr int kFinestDivision = 4;  // of a beat

[[noreturn]] void Refuse(std::string_view text) {
    throw std::runtime_error("cannot read \"" + std::string(text) + '"');
}

// Empty pieces are dropped, so a doubled space does not count as a bar and an empty text has none.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (const auto piece : std::views::split(text, separator)) {
        if (!piece.empty()) pieces.emplace_back(piece.begin(), piece.end());
    }
    return pieces;
}

// A sign is one character with any # or _ before it and any ' or , after it: "_B-#g'" gives "_B",
// "-" and "#g'".
std::vector<std::string_view> SplitSigns(std::string_view bar) {
    std::vector<std::string_view> signs;
    while (!bar.empty()) {
        const size_t letter = bar.starts_with('#') || bar.starts_with('_') ? 1 : 0;
        signs.push_back(bar.substr(0, bar.find_first_not_of("',", letter + 1)));
        bar.remove_prefix(signs.back().size());
    }
    return signs;
}

int SemitonesAboveC(char letter) {
    // A letter's position is its distance from C, with blanks for the black keys: E is at 4 and F
    // at 5.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    const size_t key = kKeyboard.find(static_cast<char>(std::toupper(letter)));
    if (key == std::string_view::npos) Refuse({&letter, 1});
    return static_cast<int>(key);
}

}  // namespace

bool Chord::Holds(int pitch) const {
    // PitchClass makes the octave irrelevant: over A minor, root 9, pitch 60 lies 51 above, which
    // is 3, the minor third.
    return std::ranges::count(intervals, PitchClass(pitch - root)) > 0;
}

int CountBars(std::string_view text) {
    return static_cast<int>(Split(text, ' ').size());
}

std::vector<Step> ReadSteps(std::string_view text, int beatsPerBar) {
    std::vector<Step> steps;
    int barStart = 0;
    for (const std::string_view bar : Split(text, ' ')) {
        const std::vector<std::string_view> signs = SplitSigns(bar);
        const int count = static_cast<int>(signs.size());
        // Each beat must get the same whole number of signs, four at most, so six signs in four
        // beats are refused.
        if (count % beatsPerBar != 0 || count > beatsPerBar * kFinestDivision) Refuse(bar);
        const float length = static_cast<float>(beatsPerBar) / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            if (signs[i] != "-") {
                // The start is worked out from the index, not by adding up lengths, so thirds of a
                // beat gather no rounding error within a bar.
                steps.push_back(
                    {static_cast<float>(barStart) + static_cast<float>(i * beatsPerBar) / static_cast<float>(count),
                     length, signs[i]});
            } else if (!steps.empty()) {
                // The last step may belong to an earlier bar, so a hold carries a note over the
                // bar line. A hold with nothing before it is silence.
                steps.back().length += length;
            }
        }
        barStart += beatsPerBar;
    }
    // Rests go only now, because a hold after a rest has to lengthen the rest: in "c-.-" the c
    // lasts two beats of four, not three.
    std::erase_if(steps, [](const Step& step) { return step.sign == "."; });
    return steps;
}

int ReadPitch(std::string_view sign) {
    int pitch = kMiddleC;
    for (const char mark : sign) {
        switch (mark) {
            case '#': ++pitch; break;
            case '_': --pitch; break;
            case '\'': pitch += kOctave; break;
            case ',': pitch -= kOctave; break;
            // Each mark just adds to the sum: "_B" is 60 - 1 + 11 = 70, and "c'" is 60 + 12 + 12 =
            // 84.
            default: pitch += SemitonesAboveC(mark) + (std::islower(mark) != 0 ? kOctave : 0);
        }
    }
    return pitch;
}

Chord ReadChord(std::string_view name) {
    static const std::map<std::string_view, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"M7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}}, {"dim", {0, 3, 6}},
    };
    std::string_view rest = name.substr(1);
    // Only a b straight after the root letter is a flat: "Bb" is 11 - 1 = 10. PitchClass brings
    // "Cb", at -1, round to 11.
    const int accidental = rest.starts_with('#') ? 1 : (rest.starts_with('b') ? -1 : 0);
    if (accidental != 0) rest.remove_prefix(1);
    const auto quality = kQualities.find(rest);
    if (quality == kQualities.end()) Refuse(name);
    return {.root = PitchClass(SemitonesAboveC(name.front()) + accidental), .intervals = quality->second};
}

std::vector<Chord> ReadChords(std::string_view text, int beatsPerBar) {
    std::vector<Chord> chords;
    float start = 0;
    for (const std::string_view bar : Split(text, ' ')) {
        const std::vector<std::string_view> names = Split(bar, ',');
        for (const std::string_view name : names) {
            Chord& chord = chords.emplace_back(ReadChord(name));
            chord.start = start;
            // The names in a bar share it evenly: in four beats, "Am F,G" puts Am at 0 for 4, F at
            // 4 for 2 and G at 6 for 2.
            chord.length = static_cast<float>(beatsPerBar) / static_cast<float>(names.size());
            start += chord.length;
        }
    }
    return chords;
}

}  // namespace content::audio
