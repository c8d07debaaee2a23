// Aurelis: a lancer of white porcelain mended with gold, with a winged helm and a mirror for a shield.
#include "content/fighters/art/looks/looks.h"
#include "content/fighters/art/parts.h"

namespace content {
namespace {

Shapes Mend(std::string_view crack) {
    return Stripe(kBrass, crack, 2);
}

// The same wing is used twice: a smaller, turned copy goes in first, behind the mask, and the full
// one goes over the helm.
Shapes Head() {
    const Shapes wing = Plate(kPorcelain, "-6,26! -4,42 -20,62 -46,76! -38,60! -48,58! -34,46! -42,42! -24,32", kBrass);
    const Shapes helm = Plate(kLacquer, "-22,10! -22,38 -4,53 16,49 28,32! 15,26! 4,32 -6,28! -8,8!", kBrass);
    return Placed(wing, {{22, 8}, -14, {0.8F, 0.9F}}) + parts::DollMask() + Mend("10,34 7,26! 9,15! 3,10! 5,2") +
           parts::CalmEyes() + Stripe(kTrim, "11,7 14,6 18,8", 2) + helm + wing + Gem({15, 37}, 3);
}

// Serves as shield, prop and emblem, so a change here shows in all three.
Shapes Mirror() {
    return Plate(kBrass, StarOutline({}, 33, 41, 12)) + Plate(kSteel, "o 0,0 28,28", kLacquer) +
           Stripe(kPorcelain, "-14,-10 10,16", 6) + Stripe(kPorcelain, "-4,-14 16,7", 2.5F);
}

}  // namespace

Look AurelisLook() {
    // Starts from a full set of parts, so a field not assigned below, such as the belly, keeps
    // what Mechanism gave it.
    Look look = parts::Mechanism();
    // The rows name 7, 5, 6 and 5 colours; entries left out take the defaults of Scheme.
    look.schemes = {{{0xF2E6CC, 0xC03848, 0xB83040, 0xFFD868, 0xFFB820, 0xE8A828, 0xFFFAF0},
                     {0x383444, 0x8848C0, 0x583088, 0xE8E8F8, 0xE0A8FF},
                     {0x88C8E8, 0x2858A8, 0xF0F0F8, 0xF8A0B8, 0xFFFFFF, 0xC8D0DC},
                     {0x48A078, 0xE8D8A0, 0x205040, 0xE86830, 0xD0FF80}}};
    look.head = Head();
    look.chest = parts::Bodice(kLacquer) + Mend("-14,56 -4,44! -8,34! 4,20! 0,4") + Gem({13, 47}, 5);
    look.shoulder = parts::SweptPauldron(kLacquer);
    look.upperArm = parts::DollUpperArm() + Mend("-10,-26 0,-32! 10,-28");
    look.forearm = parts::Bracer(kLacquer);
    look.hand = parts::Fist(kBrass);
    look.pelvis = parts::Belt(kTrim);
    // The skirt is shortened to 0.72 and comes first, so the petals lie over its top.
    look.tasset = Placed(parts::LongSkirt(kCloth, kBrass), {{-4, 0}, 0, {0.9F, 0.72F}}) +
                  Placed(parts::PetalTasset(kLacquer), {{}, 0, {1, 0.8F}});
    look.thigh = parts::DollThigh() + Mend("-14,-36 -2,-46! 4,-40! 14,-50");
    look.shin = parts::TallBoot(kLacquer) + Mend("-10,-30 0,-38! -2,-48! 8,-54");
    look.foot = parts::HeeledShoe(kBrass);
    // Drawn along x with the grip at the origin, inside the rod from -56 to 20. The glow reaches
    // 204, just past the blade's point at 200.
    look.weapon = Rod(kTrim, "-56,0 20,0", 7, 7, 7) + Stud(kBrass, {-58, 0}, 6) +
                  Plate(kLacquer, "14,20! 40,11 200,0! 40,-11 14,-20!") + Stripe(kBrass, "44,14 62,-12", 6) +
                  Stripe(kBrass, "80,12 98,-10", 5) + Stripe(kBrass, "116,10 134,-8", 4) +
                  Daub(kGlow, "156,8! 204,0! 166,-8!") + Rod(kBrass, "14,23 12,0 14,-23", 4, 7, 4);
    look.offWeapon = Placed(Mirror(), {{8, 0}, 0, {0.8F, 1}});
    // A stiffness of 0.1 lets it take nine tenths of the bend towards gravity and wind, and the
    // bare hem means no coloured end.
    look.streamers = {{Mount::Head, {-18, 44}, 150, 150, {10, 30, 1}, kSash, kBare, 0.1F, 0.8F}};
    look.props = {Mirror()};
    // Scaling by 0.85 brings the star's 41 down to 34.85, inside the emblem's limit of 36.
    look.emblem = Placed(Mirror(), {{}, 0, {0.85F, 0.85F}});
    return look;
}

}  // namespace content
