// The rhythms that the scores share.
#pragma once

#include "content/audio/music/score.h"

namespace content::audio::groove {

using enum Drum;

// Read-only patterns for the band; a Score that names one keeps its own copy. A pattern is cut
// into bars at its spaces, and a bar shares its beats evenly among its signs, so the lines of one
// groove may differ in signs to a bar and in number of bars. By the rules of ReadSteps, a bar of
// four beats takes 4, 8, 12 or 16 signs and a bar of three takes 3, 6, 9 or 12; other counts
// throw. What a groove leaves unset keeps the default in Groove, such as four beats and an empty
// fill.
inline const Groove kRock = {
    .bass = "11111111 1111158>",
    .chords = "x--x--x- x-xx-xx-",
    .arpeggio = "1234543212345654",
    .drums = {{Kick, "X..xX... X..xXx.."},
              {Snare, "..X...X."},
              {HiHat, "xoxoxoxo xoxoxox."},
              {OpenHiHat, "........ .......x"}},
    .fill = "........sshhmmll",
};

// The bass gives each beat a half and two quarters, 1-11, except the last beat of its second bar,
// which the fifth and the lead to the next chord share.
inline const Groove kGallop = {
    .bass = "1-111-111-111-11 1-111-111-115->-",
    .chords = "x-----x-x---x-xx",
    .arpeggio = "4321432154325432",
    .drums = {{Kick, "X.xx..x.X.xx..x."}, {Snare, "..X...X."}, {Ride, "Xoxoxoxo"}},
    .fill = "....s.ssh.hhmmlf",
};

// The closed hat rests on signs 3, 7, 11 and 15 of its 16, which are the half beats where the open
// hat strikes, so the two lines must change together.
inline const Groove kDance = {
    .bass = "18181818 1818185>",
    .chords = "x-.x-.x-..x-.x-.",
    .arpeggio = "1351351324624624",
    .drums = {{Kick, "XXXX"}, {Clap, "..X...X."}, {HiHat, "xo.oxo.oxo.oxo.o"}, {OpenHiHat, ".x.x.x.x"}},
    .fill = "........s.s.ssss",
};

// In the bass, the hold that follows "1." lengthens the rest and not the note, so no bass note
// starts on the third beat.
inline const Groove kFunk = {
    .bass = "1--8..1.-15-8-5- 1--8..1.-13-5->-",
    .chords = "..x..x..x-.x..x.",
    .arpeggio = ".4.5.46..4.5.3.2",
    .drums = {{Kick, "X..x..x...X..x.."}, {Snare, "....X..o.o..X..o"}, {HiHat, "XoxoXoxoXoxoXoxo"}},
    .fill = "........s.sh.mml",
};

// The second bar's last hard snare falls on sign 15 instead of 13, half a beat later than in the
// first.
inline const Groove kBreakbeat = {
    .bass = "1-----1---1-8-5- 1-----1---5-3->-",
    .chords = "x--x--.. x--x-x-.",
    .arpeggio = "1425362514253654",
    .drums = {{Kick, "X.x.......X..... X.x.......Xx...."},
              {Snare, "....X..o.o..X..o ....X..o.o....X."},
              {Ride, "xoxoxoxo"}},
    .fill = "....s.ss.sshhmml",
};

inline const Groove kFestival = {
    .bass = "1-.15-1- 1-.185>-",
    .chords = ".x.x.xx.",
    .arpeggio = "4.344.345.434.2.",
    .drums = {{Kick, "X..xX.x."}, {LowTom, "X..xX.x.X..xX.xx"}, {Clap, "..X...X."}, {Tambourine, "X.xoX.xoX.xoX.xo"}},
    .fill = "l.llf.f.l.llf.ff",
};

inline const Groove kWarDrums = {
    .bass = "1--1--1- 1--1-5>-",
    .chords = "x--x--x-",
    .arpeggio = "14342434",
    .drums = {{Kick, "X..X..X."}, {FloorTom, "X.oxX.x...xoX.x."}, {Snare, "....X... ....X..x"}, {Shaker, "xoxoxoxo"}},
    .fill = "h.hhm.mml.llffff",
};

// Chords and bass strike together on signs 1, 2, 4, 6 and 7; the bass adds its lead to the next
// chord on sign 8 of its second bar.
inline const Groove kStomp = {
    .bass = "11.1.11- 11.1.53>",
    .chords = "xx.x.xx-",
    .arpeggio = "1.2.3.2.4.3.2.3.",
    .drums = {{Kick, "X.x...x.X.x...xx"}, {Snare, "..X...X."}, {OpenHiHat, "xxxx"}},
    .fill = "........hhmmllff",
};

inline const Groove kMarch = {
    .bass = "1.5.1.5. 1.5.135>",
    .chords = "x-.xx-x-x-..x-xx",
    .arpeggio = "1234123423452345",
    .drums = {{Kick, "XxXx"}, {Snare, "x.ooX.o.x.ooX.oo"}, {HiHat, "xoxoxoxo"}},
    .fill = "s.sss.s.sssshhll",
};

// Twelve signs to four beats make thirds of a beat, so the opening 1-1 of the bass lasts two
// thirds and then one.
inline const Groove kJig = {
    .bass = "1-15-51-18-5 1-15-53-35->",
    .chords = "x-.x-xx-.x-x",
    .arpeggio = "123432345432",
    .drums = {{Kick, "X....xX....x"}, {Snare, "...X....oX.."}, {Tambourine, "XooxooXooxoo"}},
    .fill = "......shhmml",
};

// The bass walks in whole beats, while the ride's X..x.o divides them in thirds and strikes at 0,
// 1 and 1 2/3 beats.
inline const Groove kSwing = {
    .bass = "1358 853>",
    .chords = "x-...x...... ..x-....x-..",
    .arpeggio = "1-23-45-43-2",
    .drums = {{Kick, "X....xX....."}, {Snare, "...X.....X.o"}, {Ride, "X..x.oX..x.o"}},
    .fill = "...s.ss.hmml",
};

inline const Groove kTango = {
    .bass = "1--5--8- 1--5--3>",
    .chords = "x.x.x.xx x..x..x.",
    .arpeggio = "1.234.3.1.234.5.",
    .drums = {{Kick, "X..x..X."}, {Snare, "....X.......X.oo"}, {Tambourine, "XoxXoxXo"}},
    .fill = "........s.sssss.",
};

inline const Groove kCaravan = {
    .bass = "11.51.5. 11.51.3>",
    .chords = ".x.x..x.",
    .arpeggio = "1.232.1.3.454.3.",
    .drums = {{Kick, "X...X..x"},
              {HighConga, "..X..oX...o.X.oo"},
              {LowConga, "X...X..."},
              {Tambourine, "XooxXooxXooxXoxo"}},
    .fill = "........h.hhm.ll",
};

// The fill's twelve signs are quarters of a beat, so its four rests leave the first beat free.
inline const Groove kFastWaltz = {
    .beats = 3,
    .bass = "1--15- 1--85>",
    .chords = "..x.x. ..xxx.",
    .arpeggio = "123454 345654",
    .drums = {{Kick, "X..x.. X....x"}, {Snare, "....X. ..x.X."}, {Ride, "Xoxoxo"}},
    .fill = "....sshhmmll",
};

// The patterns differ in span: the chords repeat every bar, the bass every two, and the triangle
// sounds once in four. Record adds the -9 to the drum faders, so one at -6 plays at -15, and
// multiplies each part's echo by 1.5, which takes the pad from 0.7 to 1.05.
inline const Groove kWaltz = {
    .beats = 3,
    .bass = "1-- 5--",
    .chords = ".xx",
    .arpeggio = "123454",
    .drums = {{Triangle, "x.. ... ... ..."}},
    .drumDecibels = -9,
    .hall = 1.5f,
};

inline const Groove kClockwork = {
    .bass = "1--1-... 1--1-.5.",
    .chords = "x---",
    .arpeggio = "14241434",
    .drums = {{Kick, "X..x...."}, {Tick, "x.x."}, {Tock, ".x.x"}},
    .drumDecibels = -5,
    .hall = 1.5f,
};

inline const Groove kBallad = {
    .bass = "1--15--- 1--15->-",
    .chords = "x-x-",
    .arpeggio = "12345432",
    .drums = {{Kick, "X..xx..."}, {Rim, ".x.x"}, {Shaker, "xoxoxoxo"}},
    .drumDecibels = -6,
    .hall = 1.5f,
};

inline const Groove kAnthem = {
    .bass = "1--11-5- 1--11-5>",
    .chords = "x--x--x-",
    .arpeggio = "13453545",
    .drums = {{Kick, "X..xX..."}, {Snare, "..X...X."}, {Ride, "xoxoxoxo"}},
    .fill = "........h.hhm.ll",
    .drumDecibels = -3,
    .hall = 1.3f,
};

}  // namespace content::audio::groove
