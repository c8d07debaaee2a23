// Orrelle: a tall archer crowned with an armillary ring, in a cape of night sky.
#include "content/fighters/art/looks/looks.h"
#include "content/fighters/art/parts.h"

namespace content {
namespace {

// The studs sit on the rings: -28,28 is about 40 from the centre, the round ring's radius. The
// tips of the tilted ring are at 52 along 28 degrees, about 46,24 and its opposite, close to the
// other two studs. Change a radius or the tilt and the studs must move.
Shapes Armillary() {
    return Hoop(kBrass, {0, 0}, {40, 40}, 4) + Placed(Hoop(kBrass, {0, 0}, {52, 15}, 3), {{}, 28}) +
           Stud(kGlow, {-28, 28}, 7) + Stud(kSash, {45, 25}, 5) + Stud(kPorcelain, {-45, -24}, 4.5F);
}

Shapes Head() {
    const Shapes hood = Plate(kLacquer, "-30,2! -26,32 -12,52 10,52 26,38! 4,26 -4,2!", kBrass);
    const Shapes fringe = Plate(kLacquer, "-18,34 -6,51 12,51 27,36! 15,27! 2,33 -9,14!", kBrass);
    // The ring goes first, behind the hood. The mask lies over the hood, and the fringe over the
    // mask, so that the hair frames the face.
    return Placed(Armillary(), {{-8, 36}}) + hood + parts::DollMask() + parts::CalmEyes() +
           Stripe(kLacquer, "12,7 17,7", 2) + fringe + Plate(kGlow, StarOutline({14, 39}, 3, 8, 4));
}

Shapes Bow() {
    const Shapes limb = Rod(kLacquer, "2,8 0,44 -20,86 -24,108 -16,122", 9, 11, 2) +
                        Stripe(kBrass, "-30,92 -10,86", 7) + Plate(kBrass, "2,14! 20,34! 6,30 -2,40!");
    // Only the upper limb is drawn; the y scale of -1 makes the lower one, so an edit to the limb
    // changes both. The string is a separate rod, though, and its ends at y 104 and -104 have to
    // be kept near the limb tips by hand.
    return Rod(kGlow, "-25,104 -25,-104", 1.4F, 1.4F, 1.4F) + limb + Placed(limb, {{}, 0, {1, -1}}) + Gem({10, 0}, 5);
}

}  // namespace

Look OrrelleLook() {
    Look look = parts::Mechanism();
    look.schemes = {{{0x2B4BC4, 0x1E2250, 0x282C78, 0xF0E8FF, 0x8FE8FF},
                     {0xE8E4F0, 0x8890B8, 0xC03050, 0xFFD8A0, 0xFF90B0},
                     {0x1E8A62, 0x183830, 0xD8C890, 0xF8F0D0, 0xF0FF80},
                     {0x9A2A78, 0x381838, 0x2A2434, 0xFFC8E8, 0xFFB040, 0xC8D0DC}}};
    look.head = Head();
    // The two feathered ends start inside the quiver's mouth. As the quiver is added after them,
    // it hides their lower ends and they seem to stick out of it.
    look.back = Rod(kPorcelain, "-30,60 -52,84", 3, 11, 2) + Rod(kPorcelain, "-30,56 -58,72", 3, 11, 2) +
                Rod(kTrim, "-8,14 -38,64", 15, 17, 19);
    look.chest = parts::Bodice(kLacquer) + Gem({11, 47}, 5);
    look.shoulder = parts::SweptPauldron(kBrass, kBare);
    look.upperArm = parts::DollUpperArm();
    look.forearm = parts::DollForearm(kLacquer);
    look.hand = parts::Fist(kPorcelain);
    look.pelvis = parts::Belt(kBrass);
    look.tasset = parts::PetalTasset(kLacquer);
    look.thigh = parts::DollThigh();
    look.shin = parts::TallBoot(kLacquer);
    look.foot = parts::HeeledShoe(kLacquer);
    // The point's rear notch is at 76,0, exactly where the shaft ends. This arrow is the main
    // weapon; the bow goes to the other hand.
    look.weapon = Rod(kBrass, "-26,0 76,0", 3.5F, 3.5F, 3.5F) + Plate(kGlow, "100,0! 70,9! 76,0! 70,-9!");
    look.offWeapon = Bow();
    // The three widths grow from 24 at the shoulders to 76 at the hem, which makes the streamer a
    // cape and not a ribbon.
    look.streamers = {{Mount::Back, {-14, 56}, 235, 175, {24, 58, 76}, kCloth, kSash, 0.45F, 0.5F}};
    look.props = {Plate(kGlow, "o 0,0 26,26") + Placed(Hoop(kBrass, {0, 0}, {42, 10}, 4), {{}, 20})};
    // The star's points reach 36, ten units beyond the ring's radius of 26, so they break through
    // it.
    look.emblem = Hoop(kBrass, {0, 0}, {26, 26}, 4) + Plate(kGlow, StarOutline({}, 8, 36, 4));
    return look;
}

}  // namespace content
