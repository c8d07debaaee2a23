// Vortan: the crowned maker, with a clock dial for a halo and its minute hand for a sword.
#include "content/fighters/art/looks/looks.h"
#include "content/fighters/art/parts.h"

namespace content {
namespace {

Shapes Dial(float radius) {
    // Everything is laid out for an outer radius of 63 and scaled only on return, so a new mark
    // must use these units and not those of the radius passed in.
    Shapes dial = Plate(kBrass, StarOutline({}, 56, 63, 24, 1)) + Inlay(kTrim, "o 0,0 50,50");
    for (int hour = 0; hour < 12; ++hour) {
        const Vec way = Heading(static_cast<float>(hour) * 30);
        // The marks run from radius 36 to 47, inside the inlay's 50. Hours 0, 3, 6 and 9 flare to
        // a width of 6 at the outer end, the others to 3.
        dial.push_back({ShapeKind::Daub, kGlow, Band({way * 36, way * 41, way * 47}, 2, 3, hour % 3 == 0 ? 6 : 3)});
    }
    // Dial(36), for instance, scales by 36 / 63, about 0.57, so its marks end near radius 27.
    return Placed(dial, {{}, 0, Vec{1, 1} * (radius / 63)});
}

Shapes Head() {
    const Shapes beard = Plate(kSteel, "-8,16! 6,10 16,13 26,12! 25,-10 14,-38! 8,-18! 2,-26! -4,-6") +
                         Seam("8,6 10,-16") + Seam("18,8 17,-20");
    const Shapes crown = Plate(kBrass, "-18,32! -26,70! -12,52! -6,84! 3,54! 14,90! 18,54! 32,74! 26,32! 4,30");
    return Plate(kLacquer, "-22,36! 6,40! 4,0! -28,-4!") + parts::SternMask() +
           Daub(kFrame, "-12,34! 26,34! 26,19! 16,17! -4,18!") + parts::FierceEyes() + beard + crown + Gem({12, 41}, 4);
}

Shapes ClockHand() {
    // The grip, from x -40 to 16, contains the origin. The cog at x 24 covers the gap between the
    // grip and the blade's start at 18.
    return Plate(kLacquer, "18,9! 130,6! 150,24 176,14 226,0! 176,-14 150,-24 130,-6! 18,-9!", kBrass) +
           Lamp("142,0! 156,10! 190,0! 156,-10!") + Stripe(kGlow, "34,0 126,0", 2.4F) +
           Rod(kTrim, "-40,0 16,0", 10, 10, 10) + Hoop(kBrass, {-50, 0}, {10, 10}, 5) + Cog(kBrass, {24, 0}, 21, 10);
}

// The companion: an hourglass with blades for wings.
Shapes Sentinel() {
    const Shapes wing =
        Rod(kSteel, "-16,-4 -44,-14 -62,-40", 10, 12, 0) + Rod(kLacquer, "-14,6 -48,22 -78,16", 12, 17, 0);
    // The cap starts at y 36, 2 below the end of the glass at 38. Its copy is flipped by a stretch
    // of -1 in y, so a change here alters both ends alike.
    const Shapes cap = Plate(kBrass, "-26,36! 26,36! 22,46! 8,46! 0,62! -8,46! -22,46!");
    return wing + Placed(wing, {{}, 0, {-1, 1}}) +
           Plate(kGlow, "-20,38! 20,38! 16,16 4,0! 16,-16 20,-38! -20,-38! -16,-16 -4,0! -16,16") + cap +
           Placed(cap, {{}, 0, {1, -1}}) + Cog(kBrass, {}, 15, 8) + Stud(kGlow, {}, 6);
}

}  // namespace

Look VortanLook() {
    Look look = parts::Mechanism();
    look.schemes = {{{0x504868, 0x2C2638, 0xB01C30, 0xF0EAE0, 0xFF3A2A, 0xE8B440},
                     {0xE8E4DC, 0x404868, 0x2848A0, 0x383444, 0x58C8FF},
                     {0x582878, 0x201430, 0x282430, 0xD8C8F0, 0x70FF90, 0xC0C8D8},
                     {0x8A2020, 0x2C1414, 0xD8A030, 0x30282C, 0xFFE070}}};
    look.head = Head();
    look.back = Placed(Dial(66), {{-10, 84}, 0, {0.84F, 0.9F}});
    // Both the large cog and the glow are centred at 13,34. The collar is a 14-pointed star of
    // radius 36, flattened to 0.36 of its height, so it rises only about 13 either side of its
    // centre.
    look.chest = parts::Cuirass(kLacquer) + Cog(kBrass, {-4, 28}, 9, 7) + Cog(kBrass, {13, 34}, 15, 10) +
                 Stud(kGlow, {13, 34}, 7) +
                 Placed(Plate(kSash, StarOutline({}, 30, 36, 14, 0.4F)), {{-2, 62}, 0, {1, 0.36F}});
    look.shoulder = parts::LayeredPauldron(kLacquer) + Rod(kBrass, "-14,10 -32,22 -38,44", 14, 9, 0);
    look.hand = parts::Fist(kBrass);
    look.pelvis = parts::Belt(kBrass) + Stud(kGlow, {8, 10}, 4);
    look.tasset = parts::LongSkirt(kTrim, kBrass) + parts::PetalTasset(kLacquer);
    look.weapon = ClockHand();
    look.streamers = {{Mount::Back, {-16, 56}, 238, 235, {44, 92, 120}, kCloth, kBrass, 0.55F, 0.35F},
                      {Mount::Hips, {8, 6}, -90, 104, {20, 24, 4}, kCloth, kBrass, 0.8F, 0.3F, true}};
    // ClockHand reaches from about x -60 to 226, so the shift of -90 brings its middle close to
    // the prop's origin.
    look.props = {Sentinel(), Cog(kBrass, {}, 44, 12) + Stud(kGlow, {}, 11), Dial(110),
                  Placed(ClockHand(), {{-90, 0}})};
    // The long hand ends at 26, within the scaled hour marks, and the stud hides the joint of the
    // two hands.
    look.emblem =
        Dial(36) + Rod(kPorcelain, "0,0 0,26", 5, 4, 1) + Rod(kPorcelain, "0,0 15,-10", 5, 4, 1) + Stud(kBrass, {}, 4);
    return look;
}

}  // namespace content
