// Vesperine: a hooded mourner in a ragged veil, with a scythe taller than herself.
#include "content/fighters/art/looks/looks.h"
#include "content/fighters/art/parts.h"

namespace content {
namespace {

Shapes Head() {
    // The ink opening spans x -8 to 29 and y -4 to 38, a little more than the mask below, which
    // leaves a dark rim around the face. Widen the opening if the mask grows.
    const Shapes hood = Plate(kCloth, "-30,-4! -30,28 -26,48 -44,74! -10,62 16,50 33,26! 27,4 16,-8!") +
                        Inlay(kInk, "-8,30 10,38 29,26! 24,4 12,-4 -6,6");
    const Shapes mask = Plate(kPorcelain, "-4,28 10,34 24,27 22,11 14,-1! 3,4 -4,15") + parts::CalmEyes() +
                        Stripe(kGlow, "5,18 5,6", 1.6F) + Stripe(kGlow, "21,18 20,10", 1.2F);
    return hood + mask + Plate(kLacquer, "-12,6! -16,32 0,50 20,46 36,22! 18,31 2,32 -6,22", kSteel);
}

Shapes Blade() {
    // The origin is at the socket, marked by the gem, and the blade hangs from there to its tip at
    // -58,-136. Both the weapon and the emblem place it by that point.
    return Plate(kSteel, "-10,14! 12,20! 20,-20 8,-74 -22,-116 -58,-136! -26,-96 -10,-56! -18,-48! -8,-40 -8,-10") +
           Daub(kGlow, "-4,-10! -4,-56 -20,-98 -58,-137! -40,-60! -20,-10!") +
           Rod(kSteel, "2,14 4,32 -8,46", 12, 8, 0) + Gem({2, 0}, 6);
}

}  // namespace

Look VesperineLook() {
    Look look = parts::Mechanism();
    look.schemes = {{{0x7058C0, 0x383050, 0x54447E, 0xC8C0E0, 0xD070FF, 0xA8A8C0},
                     {0xD8D4E0, 0x787090, 0xF0ECF4, 0x88B8D8, 0x60D8FF},
                     {0xB02038, 0x301820, 0x6A1828, 0x38303C, 0xFF6050},
                     {0x28786A, 0x142828, 0x204440, 0xD8E0A8, 0x90FF90}}};
    look.head = Head();
    look.chest = parts::Bodice(kTrim, kSteel) + Stripe(kSteel, "-10,22 4,17 18,22", 2) +
                 Stripe(kSteel, "-10,13 4,8 16,13", 2) +
                 Plate(kCloth, "-32,58 -6,70 24,66 34,50! 26,40! 18,48! 8,34! -2,46! -16,32! -22,44! -36,36!") +
                 Gem({13, 54}, 4.5F);
    look.shoulder = Plate(kCloth, "-26,-28! -20,4 -2,15 13,4 14,-24! 4,-14! -4,-30! -12,-16!");
    look.upperArm = parts::DollUpperArm(kTrim);
    look.forearm = parts::WideSleeve(kLacquer, kSash);
    look.hand = parts::Fist(kPorcelain);
    look.pelvis = parts::Belt(kLacquer);
    // The hem alternates between tatter tips, the lowest at y -116, and notches. Each seam stops
    // just above a notch: the first ends at -14,-80 over the notch at -14,-84.
    look.tasset =
        Plate(kLacquer, "-12,16! 12,16! 18,-34 20,-104! 8,-82! -2,-116! -14,-84! -32,-108! -34,-74! -50,-84! -28,-26") +
        Seam("-6,0 -12,-40 -14,-80") + Seam("6,-10 7,-76");
    look.thigh = parts::DollThigh(kTrim);
    look.shin = parts::TallBoot(kTrim, kSteel);
    look.foot = parts::HeeledShoe(kTrim);
    // The blade's socket goes to x 172, 4 short of the shaft's end at 176, so that the two
    // overlap.
    look.weapon = Rod(kTrim, "-100,-6 -20,2 80,-2 176,0", 6, 8, 8) + Rod(kSteel, "-98,-6 -118,-9", 9, 7, 0) +
                  Placed(Blade(), {{172, 0}});
    look.streamers = {{Mount::Back, {-16, 56}, 225, 190, {26, 52, 2}, kCloth, kBare, 0.35F, 0.9F},
                      {Mount::Head, {-26, 40}, 190, 150, {14, 30, 2}, kSash, kBare, 0.2F, 1.2F}};
    // The stretch shrinks height more than width: the tip at -58,-136 becomes about -34.8,-57.1
    // and, after the shift, lies near -20.8,-35.1.
    look.emblem = Placed(Blade(), {{14, 22}, 0, {0.6F, 0.42F}}) + Stud(kGlow, {-14, 8}, 7);
    return look;
}

}  // namespace content
