// Skitter: a mantis of green lacquer, all eyes, spurs and sickles.
#include "content/fighters/art/looks/looks.h"
#include "content/fighters/art/parts.h"

namespace content {
namespace {

Shapes Head() {
    const Shapes feelers =
        Rod(kBrass, "14,40 14,66 -6,88 -34,92", 4, 3, 0.5F) + Rod(kBrass, "6,40 -4,62 -28,74 -52,68", 4, 3, 0.5F);
    const Shapes jaws = Rod(kPorcelain, "24,8 30,-4 24,-13", 7, 6, 0) + Rod(kPorcelain, "14,6 11,-6 19,-14", 8, 6, 0);
    // The far eye is added before the jaws and the skull, which partly cover it; the near eye and
    // its pupil come after them and stay whole. Swapping the two eyes would turn the head inside
    // out.
    return parts::Neck() + feelers + Plate(kGlow, "o 29,31 8,12") + jaws +
           Plate(kLacquer, "-20,36! 4,45 28,38! 29,16 21,0! 8,4 -12,18") +
           Inlay(kTrim, "10,44! 22,42! 24,16! 19,8! 14,16!") + Plate(kGlow, "-14,40 0,38 9,26 5,16 -8,20 -16,30") +
           Daub(kInk, "o 1,26 2,4.5");
}

Shapes Sickle() {
    // The handle runs from -16 to 36 about the hand at the origin. Blade and lacquered back begin
    // at 34 and 30, under the handle's end, and the gem at 36,3 marks the joint.
    return Plate(kSteel, "34,-5! 34,12! 62,22 94,10 112,-18 110,-52! 98,-22 80,-6! 74,-14! 68,-3! 60,-11! 54,-2!") +
           Daub(kLacquer, "30,8! 62,16 92,4 108,-20 112,-54! 124,-10! 90,30! 30,24!") +
           Rod(kTrim, "-16,0 36,2", 8, 8, 9) + Gem({36, 3}, 3.5F);
}

}  // namespace

Look SkitterLook() {
    Look look = parts::Mechanism();
    look.schemes = {{{0x58B030, 0x2A4A2C, 0xD8E8A0, 0x9A3A8A, 0xFF4A6A},
                     {0xF0A8C8, 0x9A4870, 0xFFF4F8, 0x58A858, 0x70FFB0},
                     {0xA86830, 0x44281C, 0xE8C890, 0x286888, 0xFFE040},
                     {0x3848A0, 0x1C2040, 0x90C8E8, 0xE8A020, 0xFF9830, 0xC8D0DC}}};
    look.head = Head();
    // The old belly is read on the right side and put back last, so the mechanism's own part lies
    // over the root of the abdomen. This works only after parts::Mechanism() has filled it;
    // leaving the term out would drop that part.
    look.belly = Plate(kCloth, "-8,20 -44,22 -84,4 -108,-26! -70,-30 -34,-20 -8,-6") + Seam("-34,22 -40,-22") +
                 Seam("-56,18 -60,-28") + Seam("-78,8 -80,-28") +
                 Plate(kLacquer, "-10,30 -48,32 -90,12 -116,-20! -80,-4 -44,6 -10,8", kTrim) + look.belly;
    // The cloth waist goes under the chest plate, which overlaps its upper end, and the collar is
    // added last, over the plate's top edge.
    look.chest = Plate(kCloth, "-14,30! -10,0! 14,0! 22,30!") + Seam("-12,10 17,10") + Seam("-12,19 19,19") +
                 Plate(kLacquer, "-30,58! -4,68 28,60! 33,40 14,18! -20,28", kTrim) + Gem({13, 42}, 5.5F) +
                 Plate(kSash, "-16,70 4,66 22,68 22,58 6,52 -18,58");
    look.shoulder = parts::SweptPauldron(kLacquer, kTrim);
    // The spurs come before the bracer, so that it covers their thick ends and only the tapering
    // points stick out. The shin below is built in the same order.
    look.forearm = Rod(kPorcelain, "-8,-10 -30,6", 9, 6, 0) + Rod(kPorcelain, "-8,-26 -28,-14", 8, 5, 0) +
                   parts::Bracer(kLacquer, kTrim);
    look.pelvis = parts::Belt(kTrim);
    look.shin = Rod(kPorcelain, "-4,-26 -26,-14", 9, 5, 0) + Rod(kPorcelain, "-3,-44 -22,-34", 8, 5, 0) +
                Plate(kLacquer, "14,26! 14,-10 6,-70! -5,-70! -11,-16 -6,4", kTrim);
    look.foot = parts::Talons(kTrim);
    // One sickle is built and copied, so each hand has its own.
    look.weapon = look.offWeapon = Sickle();
    look.streamers = {{Mount::Back, {-12, 62}, 160, 96, {10, 14, 3}, kSash}};
    look.props = {Placed(Sickle(), {{-60, 0}})};
    look.emblem =
        Placed(Sickle(), {{-22, -28}, 75, {0.55F, 0.55F}}) + Placed(Sickle(), {{22, -28}, 105, {0.55F, -0.55F}});
    return look;
}

}  // namespace content
