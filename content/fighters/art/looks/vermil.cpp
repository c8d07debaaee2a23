// Vermil: a swordsman in red lacquer, with a crescent crest and a long white scarf.
#include "content/fighters/art/looks/looks.h"
#include "content/fighters/art/parts.h"

namespace content {
namespace {

Shapes Head() {
    // Two lames behind the neck. The second reaches down to y 11 and the first up to y 26, so they
    // overlap by about 15 and leave no gap.
    const Shapes neckGuard = Plate(kLacquer, "-8,26! -28,22! -41,0! -24,-3 -4,5!", kBrass) +
                             Plate(kLacquer, "-4,40! -21,40! -35,14! -20,11 -4,17!", kBrass);
    const Shapes mask =
        parts::SternMask() + parts::FierceEyes() + Daub(kLacquer, "1,17! 7,16! 3,4!") + Seam("9,6 14,6.5 20,7");
    const Shapes helmet = Plate(kLacquer, "-22,30! -19,48 -2,58 16,53 25,40 34,28! 16,29 -4,32") +
                          Inlay(kTrim, "-24,37! -2,39 20,36 38,32! 36,22! -24,22!") +
                          Plate(kBrass, "-5,36! -19,42! -21,26 -10,17!");
    // The crescent is sharp at its two tips, 36,88 and -12,90, and at its foot, 16,38. The other
    // points are smooth, so both the outer and the inner edge stay round.
    const Shapes crest = Plate(kBrass, "16,38! 33,48 41,66 36,88! 32,67 24,55 14,52 1,57 -9,70 -12,90! -18,67 -6,47");
    // At y 45 the gem lies halfway between the crest's foot at y 38 and its inner edge at y 52.
    return neckGuard + mask + helmet + crest + Gem({15, 45}, 3.5F);
}

Shapes Sabre() {
    // The blade runs along x and the grip spans -34 to 12, which puts the origin inside the grip.
    // The guard is an ellipse at x 14, exactly where the blade begins, so it covers the join.
    return Plate(kSteel, "14,5! 80,7 130,14 166,26! 152,10 120,0 76,-6 14,-6!") +
           Daub(kGlow, "14,-2! 76,-2 120,4 150,14 168,27! 160,0! 80,-12! 14,-12!") + Rod(kTrim, "-34,0 12,0", 9, 9, 9) +
           Seam("-28,5 -22,-5! -16,5! -10,-5") + Stud(kBrass, {-35, 0}, 5.5F) + Plate(kBrass, "o 14,0 4,14");
}

}  // namespace

Look VermilLook() {
    Look look = parts::Mechanism();
    look.schemes = {{{0xD8322A, 0x34304A, 0x39406E, 0xF4EEE0, 0xFFC83C},
                     {0x2C6CD8, 0x24283C, 0xD8D4C8, 0xF2C030, 0x7CF0FF, 0xC8D0DC},
                     {0xECE6DA, 0xB02828, 0x9C2430, 0x3A3648, 0xFF5A4A},
                     {0x2E8A50, 0x2A2A26, 0x5A4632, 0xF08030, 0xD8FF60}}};
    look.head = Head();
    look.chest = parts::Cuirass(kLacquer) + Inlay(kTrim, "-24,48! 10,40! 34,48! 34,66! -24,66!") + Gem({12, 34}, 7) +
                 Plate(kSash, "-18,70 4,67 22,68 24,58 8,50 -14,55 -22,62") + Seam("-14,63 4,58 20,62");
    look.shoulder = parts::LayeredPauldron(kLacquer);
    look.tasset = parts::LayeredTasset(kLacquer);
    look.thigh = parts::Breeches(kCloth);
    look.foot = parts::Sabaton(kTrim);
    look.weapon = Sabre();
    // Naming the fields lets the two scarf tails leave out the mount and the main material, which
    // keep their defaults. The third streamer sets both, so it lists its values by position.
    look.streamers = {{.root = {-12, 62}, .angle = 160, .length = 150, .widths = {14, 20, 24}, .hem = kLacquer},
                      {.root = {-12, 60}, .angle = 190, .length = 112, .widths = {12, 17, 20}, .hem = kLacquer},
                      {Mount::Hips, {8, 6}, -90, 66, {20, 22, 20}, kSash, kLacquer, 0.75F, 0.3F, true}};
    look.emblem =
        Plate(kBrass, "0,-30 24,-18 31,6 17,32! 19,8 12,-6 0,-11 -12,-6 -19,8 -17,32! -31,6 -24,-18") + Gem({0, 8}, 7);
    return look;
}

}  // namespace content
