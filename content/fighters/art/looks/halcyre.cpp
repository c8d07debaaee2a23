// Halcyre: a broad temple warden under a wide hat, with prayer beads and a ringed staff.
#include "content/fighters/art/looks/looks.h"
#include "content/fighters/art/parts.h"

namespace content {
namespace {

Shapes Head() {
    // Three seams fan out from one point under the peak, and the stud covers the place where they
    // meet.
    const Shapes hat = Plate(kLacquer, "2,64! 30,46 66,28! 4,27 -62,24! -28,44", kBrass) + Seam("2,62 -24,29") +
                       Seam("2,62 6,30") + Seam("2,62 36,31") + Stud(kBrass, {2, 64}, 5);
    // The cloth goes behind the mask and the hat over both. The cord at x 52 starts at y 27, right
    // at the brim, so it seems to hang from it; it must move with the brim.
    return Plate(kSash, "-24,30! 6,30! 4,-2! -30,-6!") + parts::SternMask(kSteel) + parts::CalmEyes() +
           Seam("9,6 20,6") + hat + Rod(kSash, "52,27 52,6", 7, 7, 7) + Stripe(kTrim, "52,22 52,10", 2);
}

Shapes Beads() {
    Shapes beads;
    // The beads go down the two sides by turns. Neighbours on a side are 10 to 12 units apart,
    // less than two radii of 6.5, so they overlap into a string. The gem closes the loop at the
    // bottom with a small gap on either side.
    for (const Vec at : {Vec{-14, 62}, Vec{29, 58}, Vec{-9, 51}, Vec{29, 47}, Vec{-2, 41}, Vec{24, 38}})
        beads = beads + Stud(kTrim, at, 6.5F);
    return beads + Gem({11, 33}, 7);
}

Shapes StaffHead() {
    // The small rings reach in to y 19 and 21, just within the big hoop's edge at those places, so
    // they look threaded on it. Shrinking the big hoop alone would leave them floating.
    return Hoop(kBrass, {-12, 27}, {8, 8}, 3) + Hoop(kBrass, {-12, -27}, {8, 8}, 3) + Hoop(kBrass, {8, 29}, {8, 8}, 3) +
           Hoop(kBrass, {8, -29}, {8, 8}, 3) + Hoop(kBrass, {0, 0}, {26, 23}, 6) + Rod(kBrass, "-30,0 46,0", 8, 7, 0) +
           Gem({}, 7);
}

}  // namespace

Look HalcyreLook() {
    Look look = parts::Mechanism();
    look.schemes = {{{0xE0A828, 0x9A3424, 0x3A5A50, 0xF4ECD8, 0x7CFFB0, 0xC88838, 0xF2EADC, 0x4A4458, 0xA8C8B8},
                     {0xECE8E0, 0x30303C, 0x7A3898, 0xE8C860, 0xD8A0FF},
                     {0x38343C, 0xE0B040, 0xA82828, 0xD8D0C0, 0xFF7050},
                     {0x3878C0, 0xF0F0F0, 0x283050, 0xB8E0F0, 0xFFF890, 0xC8D0DC}}};
    look.head = Head();
    // The steel body comes first, the robe is laid across it, and the beads are added last so that
    // neither covers them.
    look.chest = Plate(kSteel, "-30,56! -10,65 16,64 31,55 35,36 24,0! -22,0! -31,34") + Seam("6,36 20,32 34,37") +
                 Plate(kLacquer, "-33,58! -10,67! 8,34 30,10! 25,-2! -24,-2! -34,30", kTrim) +
                 Seam("-22,48 -8,24 12,8") + Beads();
    // The shoulders differ: this one is draped in the robe's lacquer, while the off shoulder below
    // gets bare steel.
    look.shoulder = Plate(kLacquer, "-24,-30! -22,4 -2,17 16,6 18,-32!", kTrim);
    look.offShoulder = parts::RoundPauldron(kSteel);
    look.forearm = parts::WideSleeve(kLacquer, kTrim);
    look.hand = parts::Fist(kSteel);
    look.tasset = parts::LongSkirt(kCloth, kLacquer);
    look.thigh = parts::Breeches(kSash);
    look.shin = parts::Greave(kSash, kTrim);
    look.foot = parts::Sabaton(kSteel, kSteel);
    // The head's own rod starts at -30, so at 150 it begins at x 120 and overlaps the shaft, which
    // ends at 130. Placing the head beyond 160 would open a gap.
    look.weapon =
        Rod(kTrim, "-105,0 130,0", 9, 9, 9) + Rod(kBrass, "-108,0 -88,0", 13, 11, 12) + Placed(StaffHead(), {{150, 0}});
    look.streamers = {{Mount::Back, {-20, 54}, 220, 120, {16, 24, 26}, kTrim, kBrass, 0.3F, 0.7F},
                      {Mount::Hips, {8, 6}, -90, 84, {22, 24, 24}, kSash, kTrim, 0.8F, 0.3F, true}};
    look.props = {Rod(kSash, "0,-30 0,30", 24, 24, 24) + Stripe(kTrim, "-5,20 5,12! -5,2! 5,-8! -4,-20", 3)};
    // Turned upright, the staff head reaches 46 units above its centre and 30 below; at 0.85 that
    // is about 39 and 26, and the shift of -4 evens it out a little.
    look.emblem = Placed(StaffHead(), {{0, -4}, 90, {0.85F, 0.85F}});
    return look;
}

}  // namespace content
