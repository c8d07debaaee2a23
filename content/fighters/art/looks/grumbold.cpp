// Grumbold: a walking kiln, with chimneys on his back, a furnace in his belly and tongs for hands.
#include "content/fighters/art/looks/looks.h"
#include "content/fighters/art/parts.h"

namespace content {
namespace {

// The pipe runs through the midpoint so that it can narrow there: from -8,56 to -14,104 the waist
// is at -11,80. The flame and collar are drawn about the origin and moved to the top. Their tilt
// is a fixed 14 degrees, not worked out from foot and top; the two pipes on his back lean by about
// 7 and 18, so it suits both.
Shapes Chimney(Vec foot, Vec top) {
    return Plate(kTrim, Band({foot, Mix(foot, top, 0.5F), top}, 15, 13, 15)) +
           Placed(Plate(kGlow, "-6,0! -8,10 -3,22! 0,12! 4,16! 7,0!") + Plate(kBrass, "-10,3! 10,3! 8,-6! -8,-6!"),
                  {top, 14});
}

// The bars reach down to y -10, one unit past the lamp's edge at -9, so they meet the brass frame
// and no light shows beneath them.
Shapes Grate() {
    return Plate(kBrass, "-18,-14! -18,6 0,19 18,6 18,-14!") + Lamp("-13,-9! -13,4 0,13 13,4 13,-9!") +
           Stripe(kInk, "-7,12 -7,-10", 2.6F) + Stripe(kInk, "0,14 0,-10", 2.6F) + Stripe(kInk, "7,12 7,-10", 2.6F);
}

Shapes Head() {
    // The parts are laid out as for an upright head, then shifted together by 12,-8, which brings
    // the crown from 40 down to 32 and sets it forward. Place new parts in the unshifted
    // coordinates.
    return Placed(Plate(kTrim, "-18,0! -18,26 0,40 22,34 28,18 26,0!") + parts::FierceEyes() +
                      Stripe(kBrass, "-20,32 6,30 28,28", 5) +
                      Plate(kBrass, "-16,16! -4,12! 0,19! 5,11! 12,17! 17,11! 24,18! 33,14! 30,-6 4,-10 -14,-2") +
                      Stud(kSteel, {-8, 5}, 3),
                  {{12, -8}});
}

}  // namespace

Look GrumboldLook() {
    Look look = parts::Mechanism();
    look.schemes = {{{0x7A6690, 0x3A3444, 0xA85838, 0xC8B088, 0x9CFF2E, 0xC08840},
                     {0xB85038, 0x44302C, 0x50586A, 0xE0D0B0, 0xFFC030},
                     {0x487858, 0x28342C, 0x38303C, 0xB8A060, 0xE860FF, 0xA8B0BC},
                     {0xD8D4C8, 0x38486A, 0x3058A8, 0xC04040, 0x58E0FF}}};
    look.head = Head();
    look.back = Chimney({-8, 56}, {-14, 104}) + Chimney({-22, 46}, {-36, 90});
    // The grate comes last so that it lies over plate, seams and band. Scaled and moved, it spans
    // about x -3 to 31 and y 7 to 43.
    look.chest = Plate(kLacquer, "-34,56 -10,72 20,68 36,50 39,22 28,-4 0,-12 -28,-4 -38,24") +
                 Seam("-36,44 0,42 38,46") + Seam("-38,22 -8,19") + Seam("-16,62 -18,43") + Seam("8,68 8,43") +
                 Seam("-24,42 -24,21") + Inlay(kBrass, "-40,6! 0,-2 42,6! 40,-20! -40,-20!") +
                 Placed(Grate(), {{14, 22}, 0, {0.95F, 1.1F}});
    look.shoulder =
        Rod(kSteel, "-10,10 -24,30", 11, 7, 0) + Rod(kSteel, "2,14 0,34", 10, 6, 0) + parts::RoundPauldron(kLacquer);
    look.forearm = Stud(kBrass, {0, 0}, 9) + Plate(kLacquer, "-11,-4! 11,-4! 18,-26 18,-50! -18,-50! -18,-26", kBrass) +
                   Lamp("-8,-24! 8,-24! 8,-28! -8,-28!") + Lamp("-8,-35! 8,-35! 8,-39! -8,-39!");
    // The three claws taper to nothing at the tips. Their roots, at y -6 and -4, lie under the
    // palm plate, which therefore has to be added after them.
    look.hand = Rod(kSteel, "0,-6 -3,-22 2,-36", 9, 8, 0) + Rod(kSteel, "-8,-4 -15,-20 -8,-36", 10, 9, 0) +
                Rod(kSteel, "8,-4 17,-16 12,-31", 10, 9, 0) + Plate(kTrim, "-14,2! 14,2! 12,-10 0,-14 -12,-10");
    // An empty value removes the pelvis that came with the mechanism. Deleting the line would
    // bring it back, since any field not assigned here keeps what parts::Mechanism() gave it.
    look.pelvis = {};
    look.thigh = parts::Cuisse(kTrim);
    look.foot = parts::Sabaton(kTrim);
    look.streamers = {{Mount::Hips, {6, 16}, -90, 76, {50, 54, 50}, kCloth, kSash, 0.85F, 0.2F, true}};
    look.props = {Plate(kCloth, "-10,22! 10,22! 8,14 22,0 14,-20! -14,-20! -22,0 -8,14") + Lamp("o 0,-2 8,8")};
    // The grate reaches 19 up but only 14 down, so the shift of -2 brings the enlarged copy nearer
    // to the middle.
    look.emblem = Placed(Grate(), {{0, -2}, 0, {1.5F, 1.6F}});
    return look;
}

}  // namespace content
