// Glacienne: a fencing doll of blue-and-white porcelain, in a plumed hat and a tailcoat.
#include "content/fighters/art/looks/looks.h"
#include "content/fighters/art/parts.h"

namespace content {
namespace {

Shapes Head() {
    // The curls come first in the sum below, so the mask covers their front edge and only the part
    // behind the face shows.
    const Shapes curls =
        Plate(kSteel, "-22,34! 4,36! -2,14 -8,-2 -20,-14! -26,2 -24,16") + Seam("-24,18 -4,12") + Seam("-25,6 -7,1");
    const Shapes plume =
        Plate(kSash, "10,50! -4,72 -32,80 -62,68 -78,42! -62,50! -60,40! -46,54! -40,46! -28,56! -16,46!") +
        Seam("2,56 -26,70 -62,58");
    const Shapes hat = Plate(kLacquer, "-18,38! -15,56 6,60 21,52 22,36!") + Stripe(kBrass, "-20,44 24,43", 6);
    const Shapes brim = Plate(kLacquer, "-46,46! -22,40 12,39 48,32! 30,27 0,29 -28,32", kPorcelain);
    // Order matters here: the brim follows the crown and the plume, so it overlaps the crown's
    // lower edge (36 against the brim's 27 to 49) and closes the hat. The gem goes last, to stay
    // on top of all three.
    return curls + parts::DollMask() + parts::CalmEyes() + Stripe(kLacquer, "11,7 17,7", 2.4F) +
           Daub(kLacquer, "4,16! 6,11 4,9 2,11") + hat + plume + brim + Gem({12, 46}, 3);
}

// The sprig is drawn about the origin and then moved, with no turn or scale given. Its stem runs
// from 14 to -14, so the copy placed at y -40 on the thigh covers about -26 to -54.
Shapes Sprig(Vec at) {
    return Placed(Stripe(kLacquer, "0,14 -3,0 2,-14", 1.6F) + Daub(kLacquer, "-2,4! 5,10 9,6 5,2") +
                      Daub(kLacquer, "-2,-2! -9,3 -11,-2 -7,-5") + Daub(kLacquer, "0,-9! 7,-4 9,-9 5,-11"),
                  {at});
}

}  // namespace

Look GlacienneLook() {
    Look look = parts::Mechanism();
    // Colours are positional, so a sixth can be given only after the first five. The first row
    // lists seven; the shorter rows leave the remaining entries at the scheme type's defaults.
    look.schemes = {{{0x3A78E0, 0x1C2C68, 0x2848A8, 0xFFFFFF, 0xB8F4FF, 0xD8DCE8, 0xF6F6FA},
                     {0xC82848, 0x481828, 0x8A1C38, 0xFFE8D8, 0xFFB0C0},
                     {0x34303E, 0x18161E, 0x5A2878, 0xE04060, 0xE0A0FF},
                     {0x58B898, 0x205848, 0xE8E0C0, 0xFFF8D0, 0xF0FFB0}}};
    look.head = Head();
    look.chest = parts::Bodice(kPorcelain, kLacquer) + Sprig({2, 18}) +
                 Plate(kSash, "4,66! 22,64! 28,52! 22,52! 24,42! 16,46! 12,38! 8,52") + Gem({14, 60}, 3);
    look.shoulder = parts::PuffedSleeve(kLacquer, kPorcelain);
    look.upperArm = parts::DollUpperArm();
    look.forearm = parts::DollForearm(kPorcelain, kLacquer);
    look.hand = parts::Fist(kPorcelain);
    look.pelvis = parts::Belt(kTrim);
    // Full width but 0.7 of the height, which shortens the petals without narrowing them at the
    // hips.
    look.tasset = Placed(parts::PetalTasset(kLacquer, kPorcelain), {{}, 0, {1, 0.7F}});
    look.thigh = parts::DollThigh() + Sprig({2, -40});
    look.shin = parts::TallBoot(kTrim, kLacquer);
    look.foot = parts::HeeledShoe(kTrim);
    // The blade starts at x 12, exactly where the grip ends, and tapers to half a unit at 180. The
    // glowing line keeps to 20 through 176, inside both ends of the blade, and the guard is added
    // last to cover the joint.
    look.weapon = Rod(kSteel, "12,0 180,0", 7, 5, 0.5F) + Stripe(kGlow, "20,0 176,0", 2) +
                  Rod(kTrim, "-18,0 12,0", 6, 6, 6) + Rod(kBrass, "16,-10 0,-19 -18,-4", 3, 3, 3) +
                  Rod(kBrass, "12,22 14,0 12,-22", 2, 5, 2) + Plate(kBrass, "14,14! 26,8 29,0 26,-8 14,-14!");
    // The two tails start 8 units apart and their angles differ by 20 degrees, so they fan out
    // instead of hiding one another.
    look.streamers = {{Mount::Hips, {-14, 14}, 235, 118, {22, 34, 6}, kCloth, kPorcelain, 0.45F, 0.5F},
                      {Mount::Hips, {-6, 12}, 255, 108, {22, 32, 6}, kLacquer, kPorcelain, 0.5F, 0.5F}};
    // The inner star is smaller in both radii, so the porcelain points reach 34 - 20 = 14 units
    // beyond the lacquer ones.
    look.emblem =
        Plate(kPorcelain, StarOutline({}, 13, 34, 6, 0, 90)) + Plate(kLacquer, StarOutline({}, 8, 20, 6)) + Gem({}, 4);
    return look;
}

}  // namespace content
