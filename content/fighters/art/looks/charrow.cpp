// Charrow: a burnt twin of the first talis, with a broken crest, a mane of fire and a slab of a cleaver.
#include "content/fighters/art/looks/looks.h"
#include "content/fighters/art/parts.h"

namespace content {
namespace {

// Assembled from back to front: the mane of fire behind everything, then the mask, the helmet, and
// finally the crest and gem on top of its brow.
Shapes Head() {
    const Shapes fire =
        Plate(kGlow, "14,48! 6,72! -2,62! -18,90! -20,66! -46,80! -38,56! -66,56! -44,38! -60,22! -34,20! -14,10!") +
        Daub(kSash, "0,50! -14,70! -18,54! -36,60! -30,44! -46,36! -20,24!");
    const Shapes mask = parts::SternMask(kSteel) + Daub(kFrame, "-12,44! 12,44! 10,28! 15,18! 8,12! 11,-4! -12,-4!") +
                        parts::FierceEyes() + Lamp("3,10! 21,9! 18,4! 14,7! 11,3! 8,6!");
    const Shapes helmet =
        Plate(kLacquer, "-24,8! -23,34 -14,50! -6,44! 2,55! 16,51 25,40 33,28! 16,29 -4,32! -10,12!") +
        Stripe(kGlow, "-6,44 -2,38! -10,32! -14,20", 1.8F);
    return fire + mask + helmet +
           Plate(kBrass, "16,38! 34,48 44,68 40,94! 34,68 25,56 14,52! 6,56! 4,50! -3,54! 2,43") + Gem({15, 45}, 3.5F);
}

// The grip lies at the origin, inside the handle that runs from -44 to 18. The blade begins where
// the handle ends, and the brass guard comes last so that it covers the joint.
Shapes Cleaver() {
    return Plate(kLacquer, "18,12! 168,16! 186,-30! 132,-28! 126,-19! 118,-27! 70,-25! 64,-18! 58,-24! 18,-22!") +
           Inlay(kSteel, "14,-12! 180,-16! 194,-36! 14,-30!") +
           Stripe(kGlow, "24,0 52,4! 70,-5! 98,5! 116,-4! 140,2", 2.6F) + Inlay(kFrame, "o 158,2 6,6") +
           Rod(kCloth, "-44,0 18,0", 10, 10, 10) + Hoop(kBrass, {-51, 0}, {7, 7}, 4) +
           Plate(kBrass, "12,16! 21,16! 21,-25! 12,-25!");
}

}  // namespace

Look CharrowLook() {
    // Parts not assigned below, such as the shin, upper arm and hand, stay as Mechanism made them.
    Look look = parts::Mechanism();
    // The rows name 6, 6, 5 and 5 colours; the rest take the defaults of Scheme.
    look.schemes = {{{0x62565C, 0x3A323C, 0x9A2C24, 0xFFD060, 0xFF6A1A, 0xA87848},
                     {0x38405A, 0x1C2030, 0xC8CCD8, 0xE0FFFF, 0x40A8FF, 0xA8B0C0},
                     {0xD0C8B8, 0x585048, 0x38303C, 0xFFC8FF, 0xB848F0},
                     {0x7A2020, 0x301414, 0x2C3828, 0xF0FFB0, 0x68E030}}};
    look.head = Head();
    // The cloth is added last, so it wraps over the cuirass around the neck, while the lamp and
    // its crack sit lower and stay visible.
    look.chest = parts::Cuirass(kLacquer) + Lamp("4,44! 12,40! 20,48! 21,38! 30,32! 20,29! 16,18! 11,28! 0,28! 7,35!") +
                 Stripe(kGlow, "2,29 -8,24! -16,30", 1.8F) +
                 Plate(kCloth, "-20,70 4,66 24,68 26,56! 16,52! 10,46! 2,53! -10,48! -22,60");
    look.shoulder = Rod(kBrass, "-12,10 -30,22 -32,42", 13, 8, 0) + parts::LayeredPauldron(kLacquer, kCloth);
    // Replaces the pauldron on the far arm only. Without it Dresser would repeat the horned
    // shoulder there.
    look.offShoulder = Cog(kBrass, {}, 15, 8);
    look.forearm = parts::Bracer(kLacquer) + Stud(kGlow, {0, -46}, 2.5F);
    look.pelvis = parts::Belt(kCloth);
    // The cloth hangs down to -66, behind a tasset shortened to 0.7, so its ragged ends show below
    // the plates.
    look.tasset = Plate(kCloth, "-12,16! 12,16! 16,-52! 6,-40! -2,-66! -12,-42! -28,-58! -24,-14") +
                  Placed(parts::LayeredTasset(kLacquer, kBare), {{}, 0, {1, 0.7F}});
    look.thigh = parts::Breeches(kTrim);
    look.foot = parts::Sabaton(kTrim);
    look.weapon = Cleaver();
    // A hem other than kBare colours the end of the cloth. At a length of 150 each stride is 7.5,
    // so the four strides of the hem glow for about 30 units.
    look.streamers = {{Mount::Back, {-12, 62}, 175, 150, {16, 26, 1}, kCloth, kGlow, 0.2F, 1.3F}};
    // The farthest point listed, at -2,34, is about 34.1 from the centre, which keeps the flame
    // within the emblem's radius of 36.
    look.emblem = Plate(kGlow, "0,-30 20,-20 24,2! 15,-4! 14,16! 6,10! -2,34! -9,10! -18,18! -17,-2! -25,2! -20,-20") +
                  Daub(kSash, "0,-26 10,-16 0,6! -10,-16");
    return look;
}

}  // namespace content
