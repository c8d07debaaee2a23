// The music of the cut-scenes, the endings and the staff roll.
#include "content/audio/music/grooves.h"
#include "content/audio/music/scores.h"

namespace content::audio {

// Each entry fills the fields of Score in order: title, key, tempo, groove, band, sections A and
// B, form. Three bands name a sixth instrument, and the other four leave the pad to kStrings. In
// each section the chords and the tune have the same number of bars, eight in A and four or eight
// in B; a shared bar such as G,Em counts as one. A bar of a tune may open with holds: in "E-A-B-c-
// --A-c-f-" the c sounds for two beats, across the bar line. No form here ends in a full stop, so
// all of these loop.
std::vector<Score> SceneScores() {
    // clang-format off
    return {
        // A rival
        {"Crossed Paths", "Em", 112, groove::kTango,
         {kOboe, kNylonGuitar, kUprightBass, kPizzicato, kHarp},
         {"Am G F E7 Am G F E7",
          "A--Bc-e- d--cB-G- A--Bc-f- e---B--- a--ge-c- d--ed-B- c-A-F-A- #G---E---"},
         {"Dm Am Dm E7",
          "f--ed-A- e--dc-A- d-f-a-f- e-d-B-#G-"},
         "ABa"},
        // At the gate
        {"The Gate Is Shut", "Fm", 96, groove::kWarDrums,
         {kHorn, kShakuhachi, kContrabass, kTremoloStrings, kKoto, kChoir},
         {"Am Am F G Am Am Dm Em",
          "A---E-A- c--BA--- A---F-c- B--AG--- A---c-e- a--ge--- f--ed-A- B-------"},
         {"F G Dm E",
          "c---f-a- g---d--- f-e-d-A- B---e---"},
         "AB"},
        // A hidden fighter
        {"Something in the Embers", "Bbm", 104, groove::kClockwork,
         {kCello, kCelesta, kContrabass, kTremoloStrings, kPizzicato, kWarmPad},
         {"Am Fm Am Fm Dm Bb B7 E7",
          "E---A-B- c---_A--- E---A-c- f---c--- d--ef-d- _B---F--- #F-A-B-#d- e---B---"},
         {"Am Bb Am E",
          "a-e-c-e- f-d-_B-d- a-e-c-A- #G-B-e---"},
         "ABa"},
        // The king
        {"All Time Is Mine", "Cm", 84, groove::kClockwork,
         {kPipeOrgan, kChoir, kContrabass, kStrings, kTubularBells, kChoir},
         {"Am Fm Am Eb Dm Bb B7 E7",
          "e-----A- f---c--- e-----a- g---_e--- a--f--d- f--d--_B- B-#d-#f-a- #g---e---"},
         {"F Dm Bb E",
          "c---f--- a---f--- d---f--- e---B---"},
         "aB"},
        // After a fight
        {"The Dust Settles", "F", 88, groove::kBallad,
         {kClarinet, kFlute, kUprightBass, kPiano, kHarp},
         {"C Em F C Dm Am F G",
          "e--dc-G- B---G--- A--cf-e- e---c--- d--ef-a- e--dc-A- A-c-f-e- d-------"},
         {"F G Em,Am Dm,G",
          "a--gf-c- g--fd-B- e-g-e-c- f-d-B-d-"},
         "aB"},
        // The opening
        {"Seventeen Talismans", "Dm", 92, groove::kBallad,
         {kShakuhachi, kHorn, kContrabass, kHarp, kKoto},
         {"Am F G Am Am F G,Em Am",
          "E-A-B-c- --A-c-f- e---d-B- c-BA---- E-A-B-c- --e-f-a- g-d-e-B- A-------"},
         {"F C Dm Esus,E",
          "a--gf-c- e---G--- f--ed-f- e---B---"},
         "aB"},
        // The endings and the staff roll
        {"When the Clocks Strike Morning", "Eb", 108, groove::kAnthem,
         {kFlute, kHorn, kFingerBass, kPiano, kHarp},
         {"C G Am Em F C Dm,G C",
          "G-c-d-e- -dB-d-g- e--c--A- B-AG--E- A-c-f-a- g--e--c- d-f-e-d- c-----.."},
         {"F G Em Am Dm G Ab,Bb Gsus,G",
          "a--g--f- g--d--B- B-e-g-b- a--e--c- f--e--d- G-B-d-g- _e-c-f-d- g-------"},
         "qABab"},
    };
    // clang-format on
}

// The bars of a tune must suit the beats of its groove. Over kSwing each has twelve signs, so
// e-#de-g--ec-- opens with an e of two thirds of a beat and a #d of one third. Over kWaltz each
// has six, two to a beat; with its three beats, ReadSteps would refuse the eight signs that the
// remaining tunes use. Closing rests, as in c-----.., end a section's last note a beat early.
// ScoreOf puts this list last, so a score added to any other list moves all the cue numbers here.
std::vector<Score> MoodScores() {
    // clang-format off
    return {
        // Comic
        {"Loose Screws", "F", 150, groove::kSwing,
         {kMutedTrumpet, kClarinet, kUprightBass, kPiano, kXylophone},
         {"C A7 D7 G7 C C7,F D7,G7 C",
          "e-#de-g--ec-- #c--e-A------ #f-f#f-a--#fd-- B--d-G------ e-#de-g--ec-- _B--g--a--f-- #f-ad--f-dB-- c--G--c....."},
         {"E7 A7 D7 G7",
          "e--#g-b--#ge-- a--g-e--#cA-- d--#f-a--#fd-- g--f-d--BG--"},
         "ABa"},
        // Sorrow
        {"Cracked Glaze", "Gm", 96, groove::kWaltz,
         {kViolin, kCello, kContrabass, kPiano, kHarp},
         {"Am Dm G C F Dm E7 Am",
          "e---c- f--ed- d---B- e--dc- c-A-c- f-e-d- B-e-#G- A-----"},
         {"F C Dm Am Bb F B7 E7",
          "a---f- g---e- f-d-f- e----- d-f-d- c---A- B-#d-#f- e-----"},
         "aB"},
        // Triumph
        {"The Dawn Court", "Bb", 118, groove::kMarch,
         {kHorn, kTrumpet, kTuba, kStrings, kHarp},
         {"C F C G Am F G C",
          "c--Gc-e- f--ec-A- G-c-e-g- d-----G- A--Bc-e- a--gf-c- d-g-f-d- c-----.."},
         {"Ab Eb Bb G",
          "_e--c_A-c- _e--_BG-_B- f--d_B-d- g---d-B-"},
         "aB"},
        // Mystery
        {"Behind the Dial", "F#m", 90, groove::kClockwork,
         {kVibraphone, kFlute, kUprightBass, kWarmPad, kHarp, kChoir},
         {"Am D Am D FM7 Em7 Bb E7",
          "e--b--a- #f---d--- c--e--B- A---#F--- A-c-e-g- d---B--- d--f--e- B-------"},
         {"Dm7 G FM7 Esus,E",
          "f--a--c- B---d--- e--c--A- A---#G---"},
         "AB"},
        // Celebration
        {"Every Spring Wound", "A", 136, groove::kFestival,
         {kOcarina, kAccordion, kFingerBass, kKoto, kMarimba},
         {"C F G C Am F G C",
          "g-eg-ec- a-fa-fc- d-Bd-gfd e-c-G-.. e-ce-ae- f-cf-ac- d-edB-GB c-e-c-.."},
         {"F Em Dm G",
          "A-c-f-a- g-e-B-G- F-A-d-f- g.g.d.B."},
         "ABa"},
    };
    // clang-format on
}

}  // namespace content::audio
