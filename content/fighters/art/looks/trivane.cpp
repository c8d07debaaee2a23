// Trivane: a stage puppet with a lion mane and winged shoulders, who wears one of three masks.
#include "content/fighters/art/looks/looks.h"
#include "content/fighters/art/parts.h"

namespace content {
namespace {

Shapes Mane() {
    // Every point is a corner, so the spikes have straight edges. Without the marks the curve
    // would round off both the tips and the notches.
    return Plate(kSash,
                 "24,36! 30,56! 16,54! 14,74! 0,62! -14,80! -20,60! -42,70! -38,48! -60,46! -44,30! -62,14! "
                 "-40,10! -48,-12! -22,0! 0,10!") +
           Seam("-14,44 -32,52") + Seam("-20,30 -42,34") + Seam("-20,16 -38,4");
}

// Like Demon and Sage, this holds the mask without the mane, so that TrivaneLook can join it to
// Mane() for a worn head and also use it alone as a prop.
Shapes Hero() {
    return parts::SternMask() + Stripe(kLacquer, "14,24 6,31 -6,40", 4) + Stripe(kLacquer, "-4,20 2,12 4,2", 3.5F) +
           Stripe(kLacquer, "19,25 25,34", 3) + parts::FierceEyes() + Seam("8,4 14,7 21,5") +
           Plate(kBrass, "-12,36! 4,42 24,37! 20,46! 10,58! 2,47 -10,45!");
}

Shapes Demon() {
    // One horn is listed before the mask and the other after it, which puts the mask between them
    // in the shape list. Both taper to a width of 0 at the tip.
    return Rod(kBrass, "19,36 30,50 28,70", 9, 7, 0) + parts::SternMask(kTrim) + parts::FierceEyes() +
           Inlay(kPorcelain, "2,13! 8,9! 22,10! 19,3! 9,2!") + Seam("12,9 12,2") +
           Rod(kBrass, "2,35 -2,54 6,76", 11, 8, 0);
}

Shapes Sage() {
    return parts::SternMask(kBrass) + parts::CalmEyes() + Rod(kPorcelain, "11,28 2,31 -10,22", 4, 6, 0) +
           Plate(kPorcelain, "2,10! 14,12 24,10! 22,-10 12,-30! 5,-8") +
           Plate(kFrame, "-8,38! 20,40! 16,66 2,72 -8,60");
}

}  // namespace

Look TrivaneLook() {
    Look look = parts::Mechanism();
    look.schemes = {{{0x7A3CC0, 0xD83030, 0x30284A, 0xF4F0F8, 0xFFD84A},
                     {0x208858, 0x3060D0, 0xD8C8A0, 0xE83828, 0xFFF0A0},
                     {0xE8A020, 0x38343C, 0x8A2020, 0x403A50, 0x70F0FF},
                     {0x2888C8, 0xE060A0, 0xF0F0F4, 0xF8D048, 0xFF80C0, 0xC8D0DC}}};
    look.head = Mane() + Hero();
    // The guises follow the order of the props below, less the mask already in the head: guise 0
    // is Demon, which is prop 1, and guise 1 is Sage, which is prop 2.
    look.guises = {Mane() + Demon(), Mane() + Sage()};
    look.chest = Plate(kCloth, "-28,56 -6,65 20,63 31,50 29,24 20,0! -20,0! -29,28") +
                 Stripe(kPorcelain, "-4,66 12,34! 26,62", 5) + Rod(kLacquer, "-18,62 -4,4", 22, 17, 13) +
                 Rod(kLacquer, "28,60 20,4", 12, 11, 9) + Gem({12, 26}, 6);
    look.shoulder =
        Plate(kLacquer, "-52,20! 14,18! 14,-14! -12,-16!", kBrass) + Seam("-34,15 -2,-10") + Seam("-14,15 4,-8");
    look.forearm = parts::WideSleeve(kCloth, kTrim);
    look.hand = parts::Fist(kPorcelain);
    look.pelvis = parts::Belt(kTrim);
    look.thigh = parts::Breeches(kLacquer);
    look.shin = Plate(kLacquer, "0,12 19,2 22,-30 27,-64! 0,-67 -29,-64! -23,-28 -18,2") +
                Inlay(kBrass, "-32,-52! -14,-44! -2,-54! 12,-44! 30,-52! 30,-72! -32,-72!") + Seam("-4,0 -8,-42");
    look.foot = parts::Sabaton(kPorcelain, kPorcelain);
    // The parts overlap so that no gap shows: the shaft ends at x 120 while the blade starts at
    // 118, where the cog is centred, and the butt cap starts at -98, inside the shaft's end at
    // -100.
    look.weapon = Rod(kTrim, "-100,0 120,0", 8, 8, 8) + Rod(kBrass, "-98,0 -118,0", 11, 8, 0) +
                  Plate(kSteel, "118,6! 146,8! 150,18! 160,10! 184,14 208,30! 198,0 170,-15 118,-8!") +
                  Daub(kGlow, "118,-4! 170,-9 196,6 210,32! 206,-8! 170,-22! 118,-14!") + Cog(kBrass, {118, 0}, 12, 8);
    look.streamers = {{Mount::Head, {-30, 24}, 200, 130, {30, 34, 2}, kSash, kBare, 0.3F, 0.7F},
                      {Mount::Weapon, {110, 0}, 230, 50, {5, 11, 14}, kTrim}};
    // The shift brings the mask's point 6,22 to the prop's origin.
    look.props = {Placed(Hero(), {{-6, -22}}), Placed(Demon(), {{-6, -22}}), Placed(Sage(), {{-6, -22}})};
    // Three small masks, one for each face. The seams of the porcelain and trim ones slope down
    // towards the middle, as for the two masks with fierce eyes, while those of the brass one rise
    // slightly, as for the calm Sage.
    look.emblem = Stud(kPorcelain, {0, 17}, 14) + Seam("-8,19 -2,16") + Seam("8,19 2,16") +
                  Stud(kTrim, {-16, -11}, 14) + Seam("-24,-9 -18,-12") + Seam("-8,-9 -14,-12") +
                  Stud(kBrass, {16, -11}, 14) + Seam("8,-11 14,-10") + Seam("24,-11 18,-10");
    return look;
}

}  // namespace content
