// The battle themes. No two share a tempo or a lead.
#include "content/audio/music/grooves.h"
#include "content/audio/music/scores.h"

namespace content::audio {

// Chords and tunes are written in A minor when the key ends in m and in C major otherwise, and
// Arrange moves them: the first piece goes up five semitones to D minor. To edit a section, keep
// as many bars of tune as of chords, counting a comma as a split within one bar, so "G,E7" is a
// single bar. A tune note held over a chord for more than a beat must not clash with it. Such
// mistakes surface only when the piece is arranged, as an error with its title. Three pieces end
// with a form of their own, "AaBb".
std::vector<Score> BattleScores() {
    // clang-format off
    return {
        // Vermil
        {"The First Blade", "Dm", 152, groove::kRock,
         {kTrumpet, kShakuhachi, kPickBass, kPowerGuitar, kKoto},
         {"Am F G Am Am F G,E7 Am",
          "E-A-B-c- -BA-c-f- e--d--B- c-BA--E- E-A-B-c- -de-f-a- g-d-e-B- A-----.."},
         {"F G Em Am Dm G C E7",
          "a--g--f- g--d--B- B-e-g-b- a--e--c- f--e--d- G-B-d-f- e--g--e- #G-B-e---"}},
        // Tollan
        {"Nine Bells Ringing", "Bb", 160, groove::kRock,
         {kBrass, kTubularBells, kFingerBass, kRockOrgan, kCelesta},
         {"C Bb F C C Bb F,G C",
          "c.c.Gce- d--_B--F- A.A.cfe- --c-G-.. c.c.Gce- f--d--_B- A-cfd-Bd c---.GAB"},
         {"F G Em Am F G Ab Bb",
          "a-f-c-f- g-d-B-d- g-e-B-e- c--de--- a-f-c-f- g-d-B-g- _e--c--_e- f--d--_B-"}},
        // Orrelle
        {"Parallax", "F#m", 140, groove::kDance,
         {kSawLead, kVibraphone, kSynthBass, kPiano, kHarp, kWarmPad},
         {"Am FM7 C G Am FM7 Dm7 Em",
          "A--e--b- a--e--c- G--e--g- d---.Bcd A--e--b- c'--a--e- f-e-d-c- B---e---"},
         {"FM7 G Am Am FM7 G Esus E",
          "e---c-e- d---B-g- e--c--A- --.ABcde a---e-a- b---g-d- e--a--b- #g---e---"}},
        // Fusewick
        {"Lantern Parade", "G", 146, groove::kFestival,
         {kPiccolo, kShamisen, kFingerBass, kMarimba, kKoto},
         {"C Am F G C Am F,G C",
          "e.ege-dc A-cAG-E- A.Acd-cA G-d-d-.. e.ega-ge a-c'ag-e- c-Acd-ed c-G-c-.."},
         {"Am Em F C Dm Am F G",
          "AAc-AAe- g-e-deg- a-agc-d- e--dc-G- AAd-AAf- e-c-Ace- a-g-c-cd d.g.d.G."}},
        // Spindle
        {"Dynamo Pirouette", "Em", 186, groove::kFastWaltz,
         {kSquareLead, kMusicBox, kSynthBass, kAccordion, kPizzicato},
         {"Am Am Dm Dm G G C E7 Am Am Dm Dm F E7 Am Am",
          "e#deaec A-c-e- fefafd A-d-f- d#cdgdB G-B-d- e-g-e- d-B-#G- e#deaec A-c-e- fefafd a---f- c-f-a- #g-e-B- A-c-e- a---.."},
         {"F G Em Am Dm G C E7",
          "a--gf- g---d- g--fe- e---c- f--ed- B-d-g- e-c-G- #G-B-d-"}},
        // Trivane
        {"Hero, Demon, Sage", "Bm", 128, groove::kFunk,
         {kShamisen, kShakuhachi, kSlapBass, kClavinet, kKoto},
         {"Am Am Dm Am F Dm Esus,E Am",
          "A-.AB-c-e---f-e- c-B-A-..E-F-A-B- d-.de-f-a---f-e- e---c-B-A---.... a-.af-e-f---c-A- d-.df-e-d---A-F- E-A-B-e-B-#G-E-B- A---A.A.A---...."},
         {"Bb Am Bb Am Dm F Bb E",
          "f---d-_B- e-----c- f--a--f- e---A--- d--ef-a- a---c'-a- f-d-_B-d- B---e---"}},
        // Halcyre
        {"Hallowed Ground", "Gm", 116, groove::kWarDrums,
         {kShakuhachi, kHorn, kContrabass, kStrings, kKoto, kChoir},
         {"Am G Am Em F G Am Am",
          "A---e--d d-eg--d- e--dcAc- B---G-E- A--cf--e d--Bg--d e-dcA-G- A-----.."},
         {"C G D Am C G F Em",
          "e--g--e- d-----Bd #f--a--#f- e-----cd e--g--a- b--g--d- c--f--a- g-e-B---"},
         "AaBb"},
        // Glacienne
        {"Not a Scratch", "Cm", 134, groove::kTango,
         {kViolin, kOboe, kUprightBass, kHarpsichord, kPizzicato},
         {"Am E7 E7 Am A7 Dm Am,E7 Am",
          "e---..e#de-a-e-c- B---..B_BB-e-B-#G- d---..d#cd-f-e-d- c-B-A---..E-A-c- #c---..e-g---f-e- f---..a-f-e-d-f- e-c-A-c-B-#G-E-#G- A---..e.a......."},
         {"Dm G C F Bdim E7 Am E7",
          "f--ed-a- --g-d-B- e--dc-g- --f-c-A- d--cB-f- e-d-B-#G- A-c-e-a- #g--e--B-"}},
        // Skitter
        {"Up in the Rafters", "Fm", 174, groove::kBreakbeat,
         {kXylophone, kMutedTrumpet, kUprightBass, kClavinet, kPizzicato, kTremoloStrings},
         {"Am Am F7 E7 Am Am F7,E7 Am",
          "A.ce#de.c A.EA.Bc. A.c_ed_e.c B.#GE.#GB. A.ce#de.a g.e_edcAc _ecA.dB#G. A.E.A..."},
         {"Dm Dm Am Am B7 B7 E7 E7",
          "d--f-a#ga f-d-.Adf e--c-ABc e-a-e-.. #d--#f-aba #f-#d-B-.. e.e.d.d. B-#G-E-.."}},
        // Mothlin
        {"Paper Wings", "Ab", 138, groove::kBreakbeat,
         {kFlute, kCelesta, kFingerBass, kPiano, kHarp, kWarmPad},
         {"FM7 G Em7 Am Dm7 G CM7 C7",
          "e---Ace- d--g--d- B---GBd- c--e--a- a--f--c- B-d-g-a- b--g--e- g---.e_BG"},
         {"FM7 Fm Em7 A7 Dm7 Em7 FM7 Gsus,G",
          "a---g-a- _a--f--c- g---e-g- e--#c--A- f-e-d-A- g-e-d-B- a-g-e-c- d---B---"}},
        // Grumbold
        {"Slow Firing", "Ebm", 108, groove::kStomp,
         {kTrombone, kBassoon, kPickBass, kPowerGuitar, kMarimba, kRockOrgan},
         {"Am Am Bb Am Am C Bb,G Am",
          "AA.c-A_ed c-A-GA-. _B_B.d-_Bfd e--cA-.. AA.c-Ade g-e-ce-. f-d_Bd-BG A---.EG#G"},
         {"Dm Dm Am Am F F E7 E7",
          "d--Ad-f- a-_agf-d- e--Ac-e- _e-dcA--- f--cf-a- c-A-F-A- B--#GB-d- e-e-E---"},
         "AaBb"},
        // Tinkrum
        {"No Refunds", "Am", 132, groove::kCaravan,
         {kClarinet, kShanai, kTuba, kAccordion, kDulcimer},
         {"E F E E Dm F Dm,F E",
          "E-F-#G-A-B---B-cB A---c-A-F-A-c-BA #G-A-B-#G-E---F-#G- E---B.B.e---.... d-.de-f-a---f-ed c-.cd-e-f---c-BA d-A-F-A-c-A-F-AF E---#G.B.E---...."},
         {"Am Am Dm Am G F Dm E7",
          "e--ae-dc c-BcA--- f--af-ed e-dec--- d--gd-cB c--fc-BA A-d-f-ed e-d-B-#G-"}},
        // Vesperine
        {"Last Rites", "C#m", 168, groove::kFastWaltz,
         {kHarpsichord, kChoir, kContrabass, kPipeOrgan, kCelesta, kTremoloStrings},
         {"Am Am F F Dm Bdim E7 E7 Am Am Bb Bb Dm E7 Am Am",
          "a-e-c- ABcde- f-c-A- FGABc- d-f-a- f-d-B- #GABcd- e---.. a-e-c- ABcde- f-d-_B- f--ed- a-f-d- e-d-B- cBA#GAB A---.."},
         {"Dm Am Dm Am F Dm B7 E7",
          "f----- e---c- d--ef- e----- a---f- d---f- #f---#d- e-----"}},
        // Kestrex
        {"Which Way the Wind", "D", 144, groove::kJig,
         {kPanFlute, kViolin, kPickBass, kCleanGuitar, kDulcimer},
         {"C Bb C G C Bb F,G C",
          "G-ce-cg--e-c f-d_B-df--d-_B G-ce-cg--a-g d--B-Gd--... G-ce-cg--e-g f-d_B-df-ed-_B A-cf-cB-dg-d e--c--c--..."},
         {"Am Em F C Am Em F G",
          "a--a-ge--c-e g--g-eB--G-B A-cf--a--g-f e--g--c--... a--a-ge--c-e g--b--g--e-B c-fa--a-gf-a g--d--B-AG-F"}},
        // Charrow and Aurelis
        {"Out of the Furnace", "Bbm", 170, groove::kGallop,
         {kLeadGuitar, kViolin, kPickBass, kPowerGuitar, kSawLead},
         {"Am Am F G Am Am Bb E",
          "a-e-d-c- -BA-E-A- c--A--f- d-B-G-Bd a-e-d-c- -de-a-c'- _b--f--d- e-B-#G-B-"},
         {"Dm Am Bb F Dm Am B7 E",
          "f---e-d- e---A--- d--f--_b- a-----fg a--f--d- c--e--a- #f--a--b- #g---e---"}},
        // Vortan
        {"The Throne of Hours", "Cm", 156, groove::kGallop,
         {kPipeOrgan, kBrass, kPickBass, kPowerGuitar, kHarpsichord, kChoir},
         {"Am Fm Am Eb Dm Bb B7 E7",
          "e---A-ce f--c--_A- e---A-ea g--_e--_B- a-f-d-fa _b-f-d-f_b b-a-#f-#d- e-d-B-#G-"},
         {"F G E7 Am Dm Am Bb E",
          "c---f-a- b--g--d- B---e-#g- a--e--c- d-e-f-a- c'--a--e- f--d--_B- B-e-#g-b-"}},
        // Match point
        {"One Blow Left", "Em", 180, groove::kRock,
         {kRockOrgan, kTrumpet, kPickBass, kPowerGuitar, kStrings},
         {"F G Am Am F G E E7",
          "a--a--g- g--d--g- e-dc-de- --.Acdeg a--a--c'- b--g--d- e-#g-b-#g- e--d--B-"},
         {"Dm Em F G Am F G Esus,E",
          "A-d-e-f- B-e-f-g- c-f-g-a- b--a--g- E-A-B-c- -de-f-a- g--d--b- a---#g---"},
         "AaBb"},
    };
    // clang-format on
}

}  // namespace content::audio
