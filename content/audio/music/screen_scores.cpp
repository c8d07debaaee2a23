// The music of the movie, the menus and the screens between battles.
#include "content/audio/music/grooves.h"
#include "content/audio/music/scores.h"

namespace content::audio {

std::vector<Score> AttractScores() {
    // clang-format off
    return {
        // The movie is cut to these bars: two to wake, seven for the fighters, one for the king and two for the logo.
        {"Vortan Talis", "Dm", 132, groove::kRock,
         {kTrumpet, kStrings, kPickBass, kPowerGuitar, kKoto, kChoir},
         {"Am F,G",
          "A--e---- f-e-d-B-"},
         {"Am F G Am F G C,E7 Bb,E F,G A",
          "E-A-B-c- -BA-c-f- e--d--B- c-de--a- a--g--f- g--d--b- g-e-#g-b- _b---b--- a-c'-b-g- a-------"},
         "qb."},
        // Character select
        {"Choose Your Talis", "Gm", 126, groove::kFunk,
         {kAltoSax, kSquareLead, kSlapBass, kClavinet, kKoto},
         {"Am7 D7 Am7 D7 FM7 Em7 Dm7 E7",
          "..A-c-d-e--g--e- d--c--A-----.... ..A-c-d-e--a--g- #f--d--A-----.... e--c--A-c-e-g-a- g--e--B-d-e-g-e- f--d--A-c-d-f-d- e---..e.e.d-B-#G-"},
         {"FM7 G Em7 Am7 Dm7 G FM7 E7",
          "a--g-e-c d---.GBd g--e-d-B c---.Ace f--e-d-c B-d-g--- a-g-e-c- B--e--.."},
         "ABa"},
    };
    // clang-format on
}

std::vector<Score> InterludeScores() {
    // clang-format off
    return {
        // Loading
        {"Take Your Marks", "Am", 140, groove::kWarDrums,
         {kHorn, kBrass, kContrabass, kStrings, kKoto},
         {"Am Am F G",
          "A--A--e- --dcB-c- A--A--f- --edB-d-"},
         {"Am Am Bb E",
          "e--e--a- --gec-e- f--d--_B- B---e---"},
         "ab"},
        // Winner
        {"Well Fought", "D", 138, groove::kMarch,
         {kTrumpet, kHorn, kFingerBass, kBrass, kHarp},
         {"C F,G Em,Am Ab,Bb C",
          "G.GGc-e-g---e-g- a--fc-f-g--dB-d- e-g-e-c- _e-c-f-d- e-------"},
         {},
         "a."},
        // Challenger
        {"Who Goes There", "Em", 190, groove::kGallop,
         {kBrass, kTrumpet, kPickBass, kPowerGuitar, kStrings},
         {"F,G Am",
          "c.ccf-a-d.ddg-b- a---...."},
         {},
         "a."},
        // Continue
        {"Running Down", "Bm", 120, groove::kClockwork,
         {kOboe, kCello, kContrabass, kTremoloStrings, kMusicBox},
         {"Am F Dm E7",
          "e--cA-ce f--cA--- d--fa-fd e---#G-B-"},
         {"Am Bb Dm E",
          "A-c-e-a- f--d_B--- A-d-f-a- #g---e---"},
         "ab"},
        // Game over
        {"The Spring Is Slack", "Dm", 100, groove::kWaltz,
         {kMusicBox, kCello, kContrabass, kHarp, kCelesta},
         {"Am Dm E7 Am",
          "a-e-c- f--ed- c-B-#G- A-----"},
         {},
         "a."},
    };
    // clang-format on
}

}  // namespace content::audio
