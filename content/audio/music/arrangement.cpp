/*
 * Turns a score into notes by walking the letters of its form and letting one Passage write each
 * letter. A Passage reads and checks its section when it is built, then Write appends to the
 * shared Arrangement and moves its `beats` on, which is where the next Passage starts, so each
 * must be written before another is built. Inside a Passage times count from its own beginning,
 * and Add alone shifts them into place. Groove patterns go through Repeated, which fits them to
 * the chords and to the length of the passage.
 */
#include "content/audio/music/arrangement.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

#include "content/audio/music/notation.h"

namespace content::audio {
namespace {

constexpr int kHard = 118;
constexpr int kPlain = 98;
constexpr int kSoft = 72;
constexpr int kIntroBars = 4;
constexpr int kBarsPerPhrase = 4;
// Both shares are below 1, so a gap is left before the next note and a repeated pitch is struck
// again: one beat sounds for 0.96 or 0.85.
constexpr float kLegato = 0.96f;
constexpr float kDetached = 0.85f;
constexpr float kDrumLength = 0.25f;
constexpr float kHair = 0.01f;  // absorbs the rounding of triplets

// The middles of the accompaniment's ranges, which keep it below the tune.
constexpr int kChordCentre = 60;
constexpr int kPadCentre = 64;

// The pitch of this class that is nearest to another.
int Near(int pitch, int centre) {
    // The result lies from six semitones below the centre to five above, so a tie goes down: 66
    // around 60 gives 54, and 9 gives 57. This relies on PitchClass wrapping negative numbers into
    // 0 to 11.
    return centre + PitchClass(pitch - centre + kOctave / 2) - kOctave / 2;
}

// From A minor or C major to the key.
int TranspositionOf(std::string_view key) {
    // Taking the shift nearest to zero keeps the tune close to its written height. D minor is 2 -
    // 9 = -7, which becomes 5 up, and B flat major becomes 2 down.
    return Near(ReadChord(key).root - ReadChord(key.ends_with('m') ? "Am" : "C").root, 0);
}

int VelocityAt(float beat) {
    // A note on a whole beat gets 108, any other 98.
    return beat == std::floor(beat) ? (kPlain + kHard) / 2 : kPlain;
}

// WriteDrums leaves out the Skins in a quiet passage, so a drum's place here also decides whether
// its pattern is heard there.
Part PartOf(Drum drum) {
    switch (drum) {
        case Drum::Kick: return Part::Kick;
        case Drum::HiHat:
        case Drum::OpenHiHat:
        case Drum::Crash:
        case Drum::Ride:
        case Drum::Tambourine:
        case Drum::Shaker:
        case Drum::Triangle: return Part::Cymbals;
        default: return Part::Skins;
    }
}

Drum FillDrum(char sign) {
    switch (sign) {
        case 'h': return Drum::HighTom;
        case 'm': return Drum::MidTom;
        case 'l': return Drum::LowTom;
        case 'f': return Drum::FloorTom;
        default: return Drum::Snare;
    }
}

// One letter of the form, added to the end of the arrangement.
class Passage {
public:
    // Holds references to the score's groove and band and to `out`, so all of them must outlive
    // the Passage.
    Passage(const Score& score, char letter, bool isLast, Arrangement& out)
        : groove_(score.groove), band_(score.band), letter_(letter), out_(out), start_(out.beats) {
        const Section& section = std::tolower(letter) == 'b' ? score.b : score.a;
        const int bars = CountBars(section.chords);
        // The whole section is compared, even for an intro that plays only part of it.
        if (CountBars(section.tune) != bars) throw std::runtime_error("a tune and its chords differ in length");
        beats_ = static_cast<float>((letter == 'i' ? std::min(bars, kIntroBars) : bars) * groove_.beats);
        // When the last letter of a piece that doesn't loop has 32 beats of four to the bar, the
        // patterns stop at 28 and WriteLastChord fills the rest.
        grooveBeats_ = isLast && !score.Loops() ? beats_ - BarLength() : beats_;

        const int transposition = TranspositionOf(score.key);
        chords_ = ReadChords(section.chords, groove_.beats);
        // For an intro this drops the chords from the fifth bar on, so that `chords_.back()` is
        // the last chord of the passage.
        std::erase_if(chords_, [this](const Chord& chord) { return chord.start >= beats_; });
        // Roots are kept as pitch classes, because each part picks its own octave later with Near.
        // The tune is shifted without wrapping, which keeps its contour.
        for (Chord& chord : chords_)
            chord.root = PitchClass(chord.root + transposition);
        // An intro leaves `tune_` empty. Write must then call nothing that uses ShiftFor, which
        // divides by the number of notes.
        if (letter == 'i') return;
        for (const Step& step : ReadSteps(section.tune, groove_.beats)) {
            tune_.push_back({step.start, step.length, ReadPitch(step.sign) + transposition, VelocityAt(step.start)});
            CheckAgainstChord(tune_.back());
        }
    }

    void Write() {
        const bool isQuiet = letter_ == 'q';
        const bool inTwoVoices = letter_ == 'a' || letter_ == 'b';
        // Capital A gives the tune to the lead and B to the second instrument. Small a adds a
        // harmony to the lead, and small b has both instruments on the tune as well as the
        // harmony.
        if (letter_ == 'A' || inTwoVoices) WriteTune(Part::Lead, band_.lead);
        if (letter_ == 'B' || letter_ == 'b' || isQuiet) WriteTune(Part::Second, band_.second);
        if (inTwoVoices) WriteHarmony();
        if (letter_ != 'A') WriteArpeggio();
        if (letter_ != 'A' && letter_ != 'i') WritePad();
        if (!isQuiet) WriteChords();
        WriteBass();
        WriteDrums(isQuiet);
        if (grooveBeats_ < beats_) WriteLastChord();
        // Moves on by the full length, including a last bar that the patterns left free.
        out_.beats += beats_;
    }

private:
    float BarLength() const { return static_cast<float>(groove_.beats); }

    const Chord& ChordAt(float beat) const {
        const auto found =
            std::ranges::find_if(chords_, [=](const Chord& c) { return beat + kHair < c.start + c.length; });
        // A beat past the end falls back to the first chord, so a leading bass note at the end of
        // a passage aims at its beginning. The list must not be empty.
        return found != chords_.end() ? *found : chords_.front();
    }

    // A note may pass through anything, but not rest a semitone above a note of the chord, or on the wrong third.
    void CheckAgainstChord(const Note& note) const {
        constexpr float kPassingBeats = 1;
        constexpr int kMinorThird = 3;
        for (const Chord& chord : chords_) {
            // Negative when the two don't meet. A note from beat 2 to 6 over a chord from 4 to 8
            // overlaps it by 2, which is more than passing.
            const float overlap =
                std::min(note.start + note.length, chord.start + chord.length) - std::max(note.start, chord.start);
            if (overlap <= kPassingBeats + kHair || chord.Holds(note.pitch)) continue;
            // The first test catches F over C major, a semitone above E. The second catches C over
            // A major, which the first misses because B isn't in the chord.
            if (chord.Holds(note.pitch - 1) || PitchClass(note.pitch - chord.root) == kMinorThird) {
                const int bar = static_cast<int>(chord.start) / groove_.beats + 1;
                throw std::runtime_error(std::string("the tune grates in section ") + letter_ + ", bar " +
                                         std::to_string(bar));
            }
        }
    }

    void Add(Part part, float start, float length, int pitch, int velocity) {
        out_[part].push_back({start_ + start, length, pitch, velocity});
    }

    void Strike(Drum drum, float start, int velocity) {
        Add(PartOf(drum), start, kDrumLength, static_cast<int>(drum), velocity);
    }

    // The pattern over and over, for as long as the groove lasts. No step is held into another chord.
    std::vector<Step> Repeated(std::string_view pattern) const {
        std::vector<Step> steps;
        const std::vector<Step> once = ReadSteps(pattern, groove_.beats);
        // An empty pattern has no period. The test for it in the loop matters, since the offset
        // would otherwise never advance.
        const int period = CountBars(pattern) * groove_.beats;
        for (int offset = 0; period > 0 && offset < static_cast<int>(grooveBeats_); offset += period) {
            for (Step step : once) {
                step.start += static_cast<float>(offset);
                const float end = std::min(step.start + step.length, grooveBeats_);
                // A step that crosses a chord change is struck again on the new chord: from beat 2
                // to 6 with a change at 4, it becomes two steps of 2 beats. The hair keeps
                // rounding from leaving a sliver at the end.
                while (step.start + kHair < end) {
                    const Chord& chord = ChordAt(step.start);
                    step.length = std::min(end, chord.start + chord.length) - step.start;
                    steps.push_back(step);
                    step.start += step.length;
                }
            }
        }
        return steps;
    }

    // The whole octaves that bring the tune to where the instrument sings best.
    int ShiftFor(Instrument instrument) const {
        int sum = 0;
        for (const Note& note : tune_)
            sum += note.pitch;
        const int mean = sum / static_cast<int>(tune_.size());
        // The difference is a multiple of twelve, so the tune keeps its key. A mean of 69 with a
        // centre of 60 gives 57 - 69 = -12.
        return Near(mean, instrument.centre) - mean;
    }

    void WriteTune(Part part, Instrument instrument) {
        const int shift = ShiftFor(instrument);
        for (const Note& note : tune_)
            Add(part, note.start, note.length * kLegato, note.pitch + shift, note.velocity);
    }

    // Under each of the tune's notes that is long or belongs to the chord, the chord's next note down.
    void WriteHarmony() {
        constexpr int kClosestInterval = 3;
        const int shift = ShiftFor(band_.second);
        for (const Note& note : tune_) {
            const Chord& chord = ChordAt(note.start);
            // Short notes outside the chord get no harmony, so quick passing notes stay with the
            // tune alone.
            if (note.length < 1 && !chord.Holds(note.pitch)) continue;
            // Under E at 76 over A minor the search starts at 73 and stops at C, 72. The
            // instrument's shift is added afterwards, which keeps the note in the chord because it
            // is whole octaves.
            int pitch = note.pitch - kClosestInterval;
            while (!chord.Holds(pitch))
                --pitch;
            const float length = std::min(note.length, chord.start + chord.length - note.start);
            Add(Part::Harmony, note.start, length * kLegato, pitch + shift, note.velocity);
        }
    }

    int BassPitch(const Step& step) const {
        const Chord& chord = ChordAt(step.start);
        // Signs 3 and 5 read the second and third intervals, so a chord needs at least three of
        // them.
        const int root = Near(chord.root, band_.bass.centre);
        switch (step.sign.front()) {
            case '3': return root + chord.intervals[1];
            case '5': return root + chord.intervals[2];
            case '8': return root + kOctave;
            case '>': return PitchLeadingTo(ChordAt(step.start + step.length), chord);
            default: return root;
        }
    }

    // The note of this chord that is nearest to the next one's root, without being it.
    int PitchLeadingTo(const Chord& next, const Chord& chord) const {
        const int target = Near(next.root, band_.bass.centre);
        // Starting at 1 skips the target itself, and the lower side is tried first. From A minor
        // towards F at 41, E at 40 wins.
        for (int distance = 1;; ++distance) {
            if (chord.Holds(target - distance)) return target - distance;
            if (chord.Holds(target + distance)) return target + distance;
        }
    }

    void WriteBass() {
        for (const Step& step : Repeated(groove_.bass))
            Add(Part::Bass, step.start, step.length * kDetached, BassPitch(step), VelocityAt(step.start));
    }

    // Every note keeps close to one centre, so the voices move by small steps from chord to chord.
    void AddVoicing(Part part, const Chord& chord, float start, float length) {
        // A third would turn a distorted guitar to mud.
        if (part == Part::Chords && band_.chords.program == kPowerGuitar.program) {
            const int root = Near(chord.root, kPowerGuitar.centre);
            for (const int pitch : {root, root + chord.intervals[2]})
                Add(part, start, length, pitch, VelocityAt(start));
            return;
        }
        // Each note finds its own octave, so chords come out inverted. C major gives 55, 60, 64
        // and A minor 57, 60, 64, so only one voice moves.
        for (const int interval : chord.intervals)
            Add(part, start, length, Near(chord.root + interval, part == Part::Pad ? kPadCentre : kChordCentre),
                VelocityAt(start));
    }

    void WriteChords() {
        for (const Step& step : Repeated(groove_.chords))
            AddVoicing(Part::Chords, ChordAt(step.start), step.start, step.length * kDetached);
    }

    void WritePad() {
        for (const Chord& chord : chords_)
            AddVoicing(Part::Pad, chord, chord.start, chord.length);
    }

    void WriteArpeggio() {
        for (const Step& step : Repeated(groove_.arpeggio)) {
            const Chord& chord = ChordAt(step.start);
            int pitch = band_.arpeggio.centre - kOctave;
            // The digit counts chord notes above the starting pitch, which isn't counted itself.
            // From 60 over A minor, a 3 climbs past 64 and 69 to 72.
            for (int count = step.sign.front() - '0'; count > 0; count -= chord.Holds(pitch) ? 1 : 0)
                ++pitch;
            Add(Part::Arpeggio, step.start, step.length, pitch, VelocityAt(step.start));
        }
    }

    void WriteDrums(bool isQuiet) {
        const std::vector<Step> fill = ReadSteps(groove_.fill, groove_.beats);
        const float lastBar = grooveBeats_ - BarLength();
        // The patterns give way where the fill's first stroke falls, not at the bar line. Without
        // a fill the limit is the end of the groove, so nothing is cut.
        const float fillStart = fill.empty() ? grooveBeats_ : lastBar + fill.front().start;
        for (const DrumLine& line : groove_.drums) {
            if (isQuiet && PartOf(line.drum) == Part::Skins) continue;
            for (const Step& step : Repeated(line.strokes)) {
                // The break relies on the strokes being in order of time. The kick goes on beneath
                // the fill.
                if (step.start >= fillStart && line.drum != Drum::Kick) break;
                Strike(line.drum, step.start, step.sign == "X" ? kHard : (step.sign == "x" ? kPlain : kSoft));
            }
        }
        // A groove without a fill gets no crashes either. With one, the fill and the crashes are
        // written in quiet passages too.
        if (fill.empty()) return;
        for (const Step& step : fill)
            Strike(FillDrum(step.sign.front()), lastBar + step.start, VelocityAt(step.start));
        for (int beat = 0; beat < static_cast<int>(grooveBeats_); beat += kBarsPerPhrase * groove_.beats)
            Strike(Drum::Crash, static_cast<float>(beat), beat == 0 ? kHard : kPlain);
    }

    void WriteLastChord() {
        const Chord& chord = chords_.back();
        AddVoicing(Part::Chords, chord, grooveBeats_, BarLength());
        Add(Part::Bass, grooveBeats_, BarLength(), Near(chord.root, band_.bass.centre), kHard);
        if (groove_.fill.empty()) return;
        for (const Drum drum : {Drum::Kick, Drum::FloorTom, Drum::Crash})
            Strike(drum, grooveBeats_, kHard);
    }

    const Groove& groove_;
    const Band& band_;
    char letter_;
    Arrangement& out_;
    float start_;
    float beats_ = 0;
    float grooveBeats_ = 0;  // the patterns stop short of a piece's last bar
    std::vector<Chord> chords_;
    std::vector<Note> tune_;
};

}  // namespace

Arrangement Arrange(const Score& score) try {
    const std::string_view letters = score.form.substr(0, score.form.find('.'));
    Arrangement arrangement;
    // The Passage is a temporary that is built and written in one statement, so the next one sees
    // the new length. An empty form gives an empty arrangement.
    for (size_t i = 0; i < letters.size(); ++i)
        Passage(score, letters[i], i + 1 == letters.size(), arrangement).Write();
    return arrangement;
} catch (const std::runtime_error& error) {
    // Adds the title to runtime errors from reading or checking. Exceptions of other types pass
    // through unchanged.
    throw std::runtime_error(std::string(score.title) + ": " + error.what());
}

}  // namespace content::audio
