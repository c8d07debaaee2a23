// Tollan: a stocky belfry striker, with a bell for a helmet and one on each fist.
#include "content/fighters/art/looks/looks.h"
#include "content/fighters/art/parts.h"

namespace content {
namespace {

// Hangs from its crown at y 18 to its lip at y -26.
Shapes Bell(Material material, Material bands) {
    // Only the lip ends at 24,-27 and -24,-27 are corners, so the crown and sides run smooth and
    // the flare breaks sharply at the lip. The outline mirrors itself about x 0.
    return Plate(material, "0,19 11,14 15,0 17,-14 24,-27! 0,-30 -24,-27! -17,-14 -15,0 -11,14") +
           Inlay(bands, "-26,-18! 0,-21 26,-18! 26,-34! -26,-34!") + Seam("-15,4 0,1 15,4") + Seam("-15,0 0,-3 15,0");
}

Shapes Head() {
    const Shapes face = parts::Neck() + Plate(kFrame, "o 6,20 20,19") + parts::RoundEyes() +
                        Plate(kPorcelain, "-12,14! 6,12 27,14! 25,2 12,-6 -6,-2") + Seam("6,11 6,-3") +
                        Seam("13,11 13,-4") + Seam("20,12 19,0");
    // The lacquer's lower rim falls from y 28 at x 33 to y 20 at x -32, so it overlaps the face
    // ellipse, whose top is at 20 + 19 = 39.
    const Shapes helmet = Hoop(kBrass, {1, 66}, {8, 9}, 5) +
                          Plate(kLacquer, "1,63 17,56 23,42 33,28! 2,28 -32,20! -22,40 -15,56") +
                          Inlay(kBrass, "-34,27! 2,35 36,35! 36,18! -34,14!") + Seam("-18,50 2,50 20,52");
    return face + helmet + Stud(kBrass, {-6, 43}, 2.2F) + Stud(kBrass, {4, 43}, 2.2F) + Stud(kBrass, {14, 44}, 2.2F);
}

}  // namespace

Look TollanLook() {
    // Slots not assigned below, such as the shin and the tasset, keep what Mechanism gave them.
    Look look = parts::Mechanism();
    look.schemes = {{{0x1F9E8E, 0x2C3A48, 0xC8502A, 0xF0DCA8, 0xFF8A2A},
                     {0xC83A3A, 0x3A2A30, 0x34385A, 0xF4F0E4, 0xFFE060, 0xC4CCD8},
                     {0x4A4660, 0x26222E, 0xE8C030, 0xD84040, 0x60E8FF},
                     {0xE8E2D0, 0x50607A, 0x3A78C8, 0xF09030, 0x80FF90, 0xC87840}}};
    look.head = Head();
    // The dial, the bend of its ink hands and the glowing stud share the point 13,34 and must be
    // moved together.
    look.chest = Plate(kLacquer, "-31,56! -8,67 20,64 35,50 38,30 26,8 4,2 -22,10 -33,32", kBrass) +
                 Plate(kPorcelain, "o 13,34 17,19", kBrass) + Stripe(kInk, "13,47 13,34! 22,29", 2.2F) +
                 Stud(kGlow, {13, 34}, 3.5F);
    look.pelvis = Rod(kSash, "-26,15 0,8 26,15", 13, 15, 13) + Seam("-16,18 -11,4") + Seam("-5,16 0,1") +
                  Seam("7,16 12,2") + Seam("17,19 22,6");
    look.shoulder = parts::RoundPauldron(kLacquer);
    look.forearm = parts::Bracer(kTrim);
    look.hand = Stud(kGlow, {0, -27}, 8) + Bell(kBrass, kLacquer);
    look.thigh = parts::Breeches(kCloth);
    look.foot = parts::Sabaton(kTrim);
    look.streamers = {{Mount::Hips, {-22, 12}, 200, 88, {8, 8, 20}, kSash, kCloth},
                      {Mount::Hips, {-22, 14}, 160, 66, {8, 8, 18}, kSash, kCloth}};
    // The placement widens the bell by a tenth and lifts it by 6: the lip corner 24,-27 goes to
    // 26.4,-21 and the crown from y 19 to 25, just below the centre of the hoop.
    look.emblem = Stud(kGlow, {0, -25}, 7) + Hoop(kBrass, {0, 27}, {6, 6}, 4) +
                  Placed(Bell(kBrass, kLacquer), {{0, 6}, 0, {1.1F, 1}});
    return look;
}

}  // namespace content
