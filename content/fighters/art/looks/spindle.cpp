// Spindle: a music-box dancer with a winding key in her back and a fan in each hand.
#include "content/fighters/art/looks/looks.h"
#include "content/fighters/art/parts.h"

namespace content {
namespace {

Shapes Fan() {
    // The pivot is at the origin and each half mirrors the other across y 0. The outer sticks end
    // at 49,51 and 49,-51, three units beyond the corners of the leaf, so their tips stand out
    // past it.
    return Plate(kSash, "0,0! 46,-48! 68,-26 76,0 68,26 46,48!") +
           Inlay(kLacquer, "36,-42! 56,0 36,42! 90,60! 90,-60!") + Seam("6,-3 66,-28") + Seam("6,-1 76,-9") +
           Seam("6,1 76,9") + Seam("6,3 66,28") + Rod(kBrass, "0,0 49,51", 5, 4, 2) +
           Rod(kBrass, "0,0 49,-51", 5, 4, 2);
}

// The origin is the point where the key enters the back. From there the stem runs to -34, and the
// two loops of the handle, each spanning 2 to 26 on its side, leave a narrow gap between them.
Shapes Key() {
    return Rod(kBrass, "0,0 -34,0", 8, 8, 8) + Hoop(kBrass, {-42, 14}, {9, 12}, 7) +
           Hoop(kBrass, {-42, -14}, {9, 12}, 7);
}

Shapes Head() {
    // One bun is added before the hair and the other after the fringe, so one peeps out from
    // behind the head and the other sits in front.
    const Shapes hair = Stud(kTrim, {20, 52}, 10) + Plate(kTrim, "-22,10 -23,36 -6,52 16,48 27,32 22,10 0,6");
    const Shapes fringe = Plate(kTrim, "-18,16! -18,38 -2,51 17,47 28,29! 17,32! 13,37! 7,29! -5,31!");
    return hair + parts::DollMask() + parts::RoundEyes() + Daub(kLacquer, "o 1,11 4.5,3") +
           Stripe(kLacquer, "11,7 14,6 17,7", 2) + fringe + Stud(kTrim, {-18, 50}, 12) +
           Plate(kBrass, "-6,48! -7,63! 1,56! 6,68! 10,55! 17,60! 14,47!");
}

}  // namespace

Look SpindleLook() {
    Look look = parts::Mechanism();
    look.schemes = {{{0xF0589A, 0x3C8CA8, 0xFFE4F0, 0xFFF6E8, 0x7DF9FF},
                     {0x34304A, 0xE8E4F0, 0x6A5A9A, 0xC8B8F0, 0xFF70D0, 0xC8D0DC},
                     {0xF8C830, 0x8A4A28, 0xFFF4C8, 0xFFFFFF, 0xFF9838},
                     {0x38C0A0, 0xE8683A, 0xD8FFF0, 0xF4FFF8, 0xFFF870}}};
    look.head = Head();
    // The turn of -10 degrees about the root lifts the handle's end: the stem's end at -34,0 comes
    // to about -55,40 on the body.
    look.back = Placed(Key(), {{-22, 34}, -10});
    look.chest = parts::Bodice(kLacquer) + Gem({10, 46}, 5.5F);
    // Two tiers of skirt: the cloth one spans x -72 to 74 and reaches down to -29, the lacquer one
    // over it only -52 to 54 and -13, so a broad hem shows all round. Each outline is a single
    // string; the cloth one is split over two literals, and the space before the first closing
    // quote keeps the points on either side of the split apart.
    look.pelvis =
        Plate(kCloth,
              "-18,16! 20,16! 52,10 74,-4! 60,-8! 58,-19! 40,-16! 32,-27! 16,-20! 2,-29! -12,-20! "
              "-28,-27! -37,-16! -56,-18! -58,-7! -72,-3! -50,10") +
        Plate(kLacquer,
              "-18,21! 19,21! 40,13 54,2! 34,-2! 26,-11! 12,-5! 1,-13! -10,-5! -24,-11! -32,-2! -52,3! -38,13", kBrass);
    look.shoulder = Placed(parts::PuffedSleeve(kCloth, kLacquer), {{}, 0, {0.85F, 0.8F}});
    look.upperArm = parts::DollUpperArm();
    look.forearm = parts::DollForearm(kPorcelain, kLacquer);
    look.hand = parts::Fist(kPorcelain);
    look.thigh = parts::DollThigh();
    // The ribbon crosses from side to side every 10 units, from y -34 down to -64, which reads as
    // lacing round the leg.
    look.shin = Stud(kBrass, {0, 0}, 9) + Plate(kPorcelain, "-9,-5! 10,-5! 9,-34 6,-70! -6,-70! -8,-48 -13,-22") +
                Stripe(kLacquer, "-12,-34 10,-44! -10,-54! 10,-64", 3.5F);
    look.foot = parts::HeeledShoe(kLacquer);
    look.weapon = look.offWeapon = Fan();
    // Both ribbons are tied within the front bun, centred at -18,50 with radius 12. Move the bun
    // in the head and these two anchors have to follow.
    look.streamers = {{Mount::Head, {-24, 50}, 170, 120, {6, 11, 13}, kLacquer, kBare, 0.2F, 1.5F},
                      {Mount::Head, {-24, 48}, 210, 92, {6, 10, 12}, kCloth, kBare, 0.2F, 1.5F}};
    // The fan reaches from 0 to 76, so the shift of -40 roughly centres it on the origin.
    look.props = {Placed(Fan(), {{-40, 0}})};
    // Turned to open upwards, the fan is 76 x 0.72, about 55 units high; starting at -28 it ends
    // near 27.
    look.emblem = Placed(Fan(), {{0, -28}, 90, {0.72F, 0.66F}});
    return look;
}

}  // namespace content
