// Kestrex: a steel weathercock with a red comb, spurs and a fountain of tail feathers.
#include "content/fighters/art/looks/looks.h"
#include "content/fighters/art/parts.h"

namespace content {
namespace {

Shapes Head() {
    // The comb's roots, at y 30 to 38, lie within the skull plate, which is added later and hides
    // them. The hackles tuck under it in the same way.
    const Shapes comb =
        Plate(kTrim, "20,38! 30,56! 17,53! 18,74! 5,60! -4,82! -10,60! -28,74! -22,50! -42,52! -20,30!");
    const Shapes hackles = Plate(kBrass, "-14,36! -30,16 -36,-6! -22,2! -18,-12! -8,0! 2,-12! 8,0! 18,-8! 18,14!");
    return comb + hackles + Plate(kTrim, "16,12! 26,8 25,-6 18,-11 14,-2") +
           Plate(kLacquer, "-18,30 -4,45 16,43 26,30 22,10 4,4 -14,12") +
           Inlay(kFrame, "-12,34! 8,32 22,24! 10,14 -2,20") + Lamp("0,29! 9,27 15,22! 6,21") +
           Plate(kBrass, "19,32! 38,28 52,12! 38,16! 42,9! 28,9 17,15!") + Seam("19,19 38,16");
}

// The origin is the middle of the grip, which spans -14 to 14, so the dagger turns about the hand.
// The blade starts at 12, two units under the grip's end, and leaves no seam.
Shapes Dagger() {
    return Plate(kSteel, "12,4! 52,5! 48,14! 92,0! 48,-14! 52,-5! 12,-4!") + Stripe(kGlow, "16,0 84,0", 2.2F) +
           Rod(kBrass, "-14,0 14,0", 6, 6, 6) + Plate(kTrim, "-12,0! -20,11! -32,11! -25,0! -32,-11! -20,-11!");
}

}  // namespace

Look KestrexLook() {
    Look look = parts::Mechanism();
    look.schemes = {{{0xC8CED8, 0xE03028, 0x1C6A68, 0x283858, 0xFF5030},
                     {0x38343E, 0xF0B020, 0xB82830, 0xE8E0D0, 0xFFE040},
                     {0xC87838, 0xB82020, 0x58B8A0, 0x404830, 0x70FFE0, 0xE8D8A0},
                     {0x3060C8, 0x40D0C0, 0x30A050, 0x7838A8, 0xA0FF70}}};
    look.head = Head();
    look.chest = Plate(kLacquer, "-28,56! -6,65 20,64 36,52 42,36! 28,14 12,0! -16,2! -28,32", kBrass) +
                 Seam("-8,30 2,22! 10,30! 20,22! 28,30") + Seam("-6,18 4,11! 12,18") + Gem({20, 44}, 5.5F);
    // The feathers come before the pauldron so that it covers their roots.
    look.shoulder = Rod(kSash, "0,-4 -26,-14 -42,-32", 14, 15, 0) + Rod(kCloth, "0,2 -28,-2 -50,-14", 14, 15, 0) +
                    parts::SweptPauldron(kLacquer);
    look.pelvis = parts::Belt(kTrim);
    look.thigh = Plate(kSash, "0,14 19,2 22,-26 14,-58! 6,-48! 0,-64! -7,-48! -16,-58! -22,-24 -17,4") +
                 Seam("-12,-20 -4,-28! 4,-20! 12,-28");
    // This puts the leg rod in front of the feathers in the list, so that they lie over it. The
    // right side reads the value set just above; without that last term the feathers would be
    // lost, and ahead of that assignment it would pick up the mechanism's thigh instead.
    look.thigh = Rod(kFrame, "0,-30 0,-68", 16, 14, 14) + look.thigh;
    // The spur starts inside the shank, at -2,-52, and is listed first, so the shank covers its
    // root. The seams follow every 12 units.
    look.shin = Rod(kSteel, "-2,-52 -20,-52 -36,-40", 9, 6, 0) + Rod(kBrass, "0,-2 0,-68", 16, 12, 11) +
                Seam("-7,-24 7,-24") + Seam("-7,-36 7,-36") + Seam("-7,-48 7,-48") +
                Plate(kLacquer, "10,18! 15,0 4,-18! -8,-2");
    look.foot = parts::Talons(kBrass);
    // Both hands get equal but separate daggers; a later change to one field does not reach the
    // other.
    look.weapon = look.offWeapon = Dagger();
    // The four feathers share nearly one root, and their angles open from 105, almost upright, to
    // 170, almost straight back, with gaps of 13, 24 and 28 degrees.
    look.streamers = {{Mount::Hips, {-16, 12}, 105, 150, {8, 26, 1}, kCloth, kBare, 0.02F, 0.3F},
                      {Mount::Hips, {-16, 12}, 118, 128, {8, 24, 1}, kSash, kBare, 0.75F, 0.5F},
                      {Mount::Hips, {-16, 10}, 142, 132, {8, 24, 1}, kCloth, kTrim, 0.55F, 0.5F},
                      {Mount::Hips, {-16, 8}, 170, 112, {8, 22, 1}, kTrim, kBare, 0.3F, 0.5F}};
    // The dagger runs from -32 to 92, so its middle is at 30. Moving it by -30 centres the prop,
    // which then spans -62 to 62.
    look.props = {Placed(Dagger(), {{-30, 0}})};
    // The same centring on a slant: the middle at 30 shrinks to 16.8, which at 45 degrees is about
    // 12 along each axis, and the shift of -12,-12 cancels it.
    look.emblem = Plate(kBrass, StarOutline({}, 7, 30, 4, 0, 45)) + Placed(Dagger(), {{-12, -12}, 45, {0.56F, 0.8F}});
    return look;
}

}  // namespace content
