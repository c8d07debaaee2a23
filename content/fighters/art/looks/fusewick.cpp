// Fusewick: a lanky lamplighter, whose head is a grinning paper lantern.
#include "content/fighters/art/looks/looks.h"
#include "content/fighters/art/parts.h"

namespace content {
namespace {

// Only the round body takes the given material; the seams and both kTrim caps stay the same for
// every caller. The caps start at y 20 and -20, inside the body's edge (about 20.8 at x 13), so no
// gap opens between them. It is centred on the origin so that callers can turn and scale it in
// place.
Shapes Lantern(Material paper) {
    return Plate(paper, "o 0,0 26,24") + Seam("-24,10 0,7 24,10") + Seam("-26,-2 0,-5 26,-2") +
           Seam("-21,-14 0,-16 21,-14") + Plate(kTrim, "-13,20! 13,20! 12,28! -12,28!") +
           Plate(kTrim, "-13,-20! 13,-20! 12,-27! -12,-27!");
}

Shapes Head() {
    // The flame's foot at y 52 lies just inside the paper globe, whose top is at 26 + 27 = 53.
    // Later terms lie over earlier ones, so the globe hides that foot when the wick is added
    // first.
    const Shapes wick = Plate(kGlow, "-6,52 -14,66 -8,80 -18,98! 2,86 6,74! 11,82! 14,66 6,52");
    const Shapes paper = Plate(kSash, "o 2,26 30,27") + Seam("-26,38 2,35 30,38") + Seam("-28,26 -14,23") +
                         Seam("-24,12 -12,10") + Lamp("-4,34! 10,26! -2,24") + Lamp("18,26! 29,34! 28,25") +
                         Lamp("-7,18! 2,14! 6,18! 12,13! 17,18! 22,14! 29,18! 20,6 6,5");
    // The two trim bands cover the ends of the globe, which spans y -1 to 53: the upper runs from
    // 48 to 57, the lower from -4 to 3.
    return parts::Neck() + wick + paper + Plate(kTrim, "-16,48! 18,48! 16,57! -14,57!", kBrass) +
           Plate(kTrim, "-12,3! 16,3! 15,-4! -11,-4!");
}

}  // namespace

Look FusewickLook() {
    Look look = parts::Mechanism();
    look.schemes = {{{0xF08A1C, 0x33283A, 0x2C6A78, 0xE0402A, 0xFFF06A},
                     {0x3C50B8, 0x22223A, 0xE8E0D0, 0xF0EAD8, 0x60D8FF},
                     {0x7A2A8A, 0x241C2C, 0x34303C, 0x58A838, 0xD0FF70},
                     {0xE8E0D0, 0x7A2830, 0xC03040, 0xF088A8, 0xFFFFFF}}};
    look.head = Head();
    // Each brass point sits on its rod's end: the base corners -53,71 and -35,77 average to
    // -44,74, where the first rod stops. Move a rod and its point must move too.
    look.back = Rod(kSash, "-26,20 -44,74", 11, 11, 11) + Plate(kBrass, "-53,71! -35,77! -51,96!") +
                Rod(kCloth, "-30,14 -60,54", 11, 11, 11) + Plate(kBrass, "-68,48! -53,60! -73,72!");
    look.chest = Plate(kTrim, "-20,60 8,65 26,54 24,20 18,0! -18,0! -24,30") + Gem({12, 38}, 6) +
                 Plate(kLacquer, "-28,56! -4,65! 2,36 6,-8! -26,-14! -28,24", kPorcelain);
    look.shoulder = Plate(kLacquer, "-18,-22! -17,6 0,15 14,6 15,-24!");
    look.forearm = parts::WideSleeve(kLacquer, kPorcelain);
    look.tasset = Plate(kLacquer, "-12,16! 10,16! 10,-26! -2,-18! -12,-34! -18,-20! -32,-28!", kPorcelain);
    look.pelvis = parts::Belt(kCloth);
    look.thigh = parts::Breeches(kCloth);
    look.shin = Stud(kBrass, {0, 0}, 9) + Rod(kPorcelain, "0,-4 0,-68", 19, 15, 11) + Seam("-9,-18 9,-26") +
                Seam("-9,-32 9,-40") + Seam("-9,-46 9,-54");
    look.foot = Plate(kTrim, "-9,4! 8,4! 24,-4 38,8! 34,-9 20,-14! -12,-14!") + Stud(kBrass, {38, 9}, 4);
    // The hook leaves the shaft at x 140, ten units before its end. A quarter turn lays the
    // lantern's width across the shaft, and at 0.8 its 52 units become 41.6.
    look.weapon = Rod(kTrim, "-80,0 150,0", 7, 7, 6) + Stripe(kBrass, "96,8 96,-8", 8) + Stud(kBrass, {-80, 0}, 5) +
                  Rod(kBrass, "140,0 160,22 184,20 194,4", 6, 5, 2) +
                  Placed(Lantern(kGlow), {{166, -6}, 90, {0.8F, 0.8F}});
    // Tied in the weapon's own coordinates at the point where the hook begins, so it has to follow
    // any change to the hook's start.
    look.streamers = {{Mount::Weapon, {140, 0}, 230, 54, {5, 9, 12}, kSash}};
    look.props = {Lantern(kSash) + Stud(kGlow, {0, 0}, 8), Lantern(kGlow)};
    look.emblem = Lantern(kSash) + Plate(kGlow, "0,-14 -9,-6 -5,6 0,16! 4,5 9,-6");
    return look;
}

}  // namespace content
