/*
 * Builds masks, armour and limbs as lists of shapes, joining plates, rods and the marks on them
 * with + from back to front. Seams, stripes, inlays and lamps show only on the latest plate, so
 * each has to come after its own plate and before the next one; rods and studs count as plates
 * too. Coordinates have y upward: limb pieces start near their origin and hang below it, while the
 * belly and torso armour rise above it. No function keeps state, and Mechanism fills in a basic
 * look from some of the others.
 */
#include "content/fighters/art/parts.h"

namespace content::parts {

Look Mechanism() {
    Look look;
    // The stripe comes last so that its brass runs over both seams where it crosses them.
    look.belly = Plate(kFrame, "-19,4 -17,22 -21,40 0,46 21,40 17,22 19,4 0,-2") + Seam("-18,19 2,16 18,19") +
                 Seam("-18,27 2,24 18,27") + Stripe(kBrass, "6,6 7,22 7,40", 4);
    look.upperArm = Plate(kFrame, "0,10 12,0 13,-20 8,-46 0,-52 -8,-46 -12,-20 -11,0") + Seam("-12,-28 0,-31 12,-28") +
                    Seam("-11,-36 0,-39 11,-36");
    look.forearm = Bracer(kLacquer);
    look.hand = Fist(kFrame);
    look.pelvis = Belt(kSash);
    look.thigh = Cuisse(kLacquer);
    look.shin = Greave(kLacquer);
    look.foot = Sabaton(kLacquer);
    return look;
}

// The neck is a plate of its own, so it has to come before the mask: marks added after it would
// land on the neck.
Shapes Neck() {
    return Rod(kFrame, "-1,-6 0,14", 17, 14, 15);
}

// The mask is the last plate in the result, so eyes or paint appended next are clipped to it. A
// helmet added before them would take the marks instead.
Shapes SternMask(Material material) {
    return Neck() + Plate(material, "-11,34 4,43 21,38 25,25 24,13! 15,-3! 5,-1 -8,10!") + Seam("17,21 19,13! 16,11");
}

// Has its own rod, 10 to 12 units wide, in place of the 14 to 17 of Neck.
Shapes DollMask(Material material) {
    return Rod(kFrame, "-1,-6 0,14", 12, 10, 11) + Plate(material, "-12,32 3,44 20,38 24,24 22,11 13,-1! 0,3 -10,15");
}

// Holds only marks and no plate, so it shows nothing unless it follows a mask directly.
Shapes FierceEyes() {
    return Lamp("-1,27! 7,25 13,20! 4,20") + Lamp("19,20! 25,25! 24,20.5");
}

// The seam runs just above the first eye and is clipped to the mask like the lamps.
Shapes CalmEyes() {
    return Lamp("0,23! 6,24 12,20! 5,19") + Lamp("18,20! 21,23 25,23! 22,19.5") + Seam("-3,25 5,26 13,21");
}

Shapes RoundEyes() {
    return Lamp("o 5,21 4.4,5.6") + Lamp("o 19.5,21 2.6,5.2");
}

// The waist piece rises to y 18 and the chest comes down to about 9, so the chest, drawn second,
// covers the join. The seam belongs to the waist and must stay between the two plates.
Shapes Cuirass(Material material, Material edging) {
    return Plate(material, "-21,18! -19,2! 4,-3 21,3! 24,18!") + Seam("-20,9 4,4 23,10") +
           Plate(material, "-30,56! -10,65 16,64 31,55 36,37 27,17! 8,9! -22,16! -31,34", edging);
}

Shapes Bodice(Material material, Material edging) {
    return Plate(material, "-25,55! -6,64 16,62 25,53 31,38 21,22 15,4! 4,-7! -15,3! -17,20 -24,36", edging) +
           Seam("-18,30 8,21! 24,32");
}

Shapes Belt(Material material) {
    // The seam comes before the stud, because the stud starts a new plate and would clip the seam
    // to itself.
    return Plate(material, "-22,20! 2,17 21,20! 24,6! 4,1 -25,6!") + Seam("-22,14 0,9 22,13") +
           Stud(kBrass, {8, 10}, 7);
}

Shapes LayeredPauldron(Material material, Material edging) {
    // The lowest plate comes first, so that each one above overlaps it and casts its shadow down
    // on it: the first starts at y -12, the second reaches from 0 to -24 and the last from 18 to
    // -11.
    return Plate(material, "-27,-12! 12,-14! 12,-36! -10,-37 -33,-31!", edging) +
           Plate(material, "-24,0! 14,-2! 14,-23! -8,-24 -31,-18!", edging) +
           Plate(material, "-29,-5! -19,12 -2,18 13,11 17,-9! -6,-11", edging) + Stud(edging, {-3, 3}, 3.5F);
}

Shapes RoundPauldron(Material material, Material edging) {
    return Plate(material, "-19,-8! 16,-8! 13,-24! -2,-27 -18,-22!") +
           Plate(material, "-24,-12! -21,8 -3,19 15,11 19,-11! -2,-16", edging) + Stud(edging, {-2, 1}, 4.5F);
}

Shapes SweptPauldron(Material material, Material edging) {
    return Plate(material, "-33,-8! -12,0 13,-4! 10,-22! -10,-21") +
           Plate(material, "-42,24! -20,16 2,17 15,6 15,-11! -8,-11 -28,2", edging);
}

Shapes PuffedSleeve(Material material, Material slashes) {
    // Both slashes are inlays in the sleeve, so they precede the brass rod that closes its lower
    // edge.
    return Plate(material, "-2,17 15,9 18,-8 10,-22! -11,-22! -21,-7 -17,10") +
           Inlay(slashes, "-7,14! -14,-3 -7,-20! -8,-3") + Inlay(slashes, "3,15! 2,-3 3,-20! 9,-3") +
           Rod(kBrass, "-13,-22 0,-24 12,-22", 5, 5, 5);
}

Shapes Bracer(Material material, Material edging) {
    // The stud lies at the origin and is partly covered by the arm plate. The edging plate starts
    // at y -42, above the arm's end at -46, so no gap shows between them.
    return Stud(kBrass, {0, 0}, 9) + Plate(material, "-17,9! -6,-3 11,-5! 15,-20 11,-46! -10,-46! -15,-22") +
           Seam("-4,-8 -3,-24 -2,-42") + Plate(edging, "-12,-42! 13,-42! 13,-51! -12,-51!");
}

Shapes WideSleeve(Material material, Material cuff) {
    return Plate(material, "-11,6 2,10 12,2 15,-22 17,-46! -8,-50 -34,-50! -24,-20") +
           Inlay(cuff, "-40,-40! 22,-37! 22,-58! -40,-58!") + Seam("-4,-4 -9,-20 -14,-36");
}

Shapes DollUpperArm(Material material) {
    return Plate(material, "0,11 10,2 10,-20 7,-44! -7,-44! -10,-20 -10,2");
}

Shapes DollForearm(Material glove, Material cuff) {
    return Stud(kBrass, {0, 0}, 7.5F) + Plate(glove, "-8,-5! 8,-5! 10,-18 6,-51! -6,-51! -10,-18") +
           Plate(cuff, "-15,-12! 0,-19 13,-13! 9,-27! -10,-27!");
}

Shapes Fist(Material material) {
    // The finger seams come before the last plate, which would otherwise be the one they are
    // clipped to.
    return Plate(material, "-9,1! 9,1! 12,-9 10,-20 -1,-23 -11,-19 -12,-8") + Seam("-5,-13 -5,-22") +
           Seam("1,-13 1,-23") + Plate(material, "5,-1 13,-4 15,-13 10,-16 6,-10");
}

Shapes LayeredTasset(Material material, Material edging) {
    // Ordered from the lowest plate up, as in LayeredPauldron.
    return Plate(material, "-24,-14! 11,-14! 12,-42! -8,-43 -30,-37!", edging) +
           Plate(material, "-20,0! 10,0! 12,-27! -7,-28 -27,-22!", edging) +
           Plate(material, "-14,14! 9,14! 11,-12! -6,-13 -23,-8!", edging);
}

Shapes PetalTasset(Material material, Material edging) {
    return Plate(material, "-12,16! 10,16! 13,-8 2,-30 -20,-50! -27,-24 -23,0", edging);
}

Shapes LongSkirt(Material material, Material hem) {
    // The hem reaches past the skirt on both sides and below, to y -96 against -88, and the
    // skirt's outline trims it.
    return Plate(material, "-12,16! 12,16! 19,-30 20,-82! -8,-88 -42,-78! -28,-26") +
           Inlay(hem, "-50,-64! -8,-75 26,-70! 26,-96! -50,-96!") + Seam("-6,0 -13,-36 -18,-70") +
           Seam("6,-10 5,-40 4,-72");
}

Shapes Breeches(Material material) {
    return Plate(material, "0,14 17,4 23,-26 23,-54 11,-73 -10,-74 -25,-58 -24,-26 -17,4") +
           Seam("-8,-24 -13,-46 -7,-66") + Seam("9,-34 11,-52 5,-68");
}

Shapes Cuisse(Material material) {
    // The dark leg is longer and wider at the back than the armour: it goes on to y -73 where the
    // armour stops near -56, so the mechanism shows above the knee.
    return Plate(kFrame, "0,14 15,2 15,-30 10,-66 0,-73 -10,-66 -16,-28 -15,2") +
           Plate(material, "-9,2! 16,4! 20,-22 13,-56! -4,-53! -12,-24");
}

Shapes DollThigh(Material material) {
    return Plate(material, "0,14 15,3 16,-22 9,-63! -8,-63! -15,-24 -15,2");
}

Shapes Greave(Material material, Material knee) {
    return Plate(material, "-11,-2! 13,-2! 14,-28 12,-54 17,-69! 0,-67 -15,-70! -11,-52 -18,-22") +
           Seam("3,-14 4,-40 4,-64") + Inlay(knee, "-20,-60! 0,-58 20,-60! 20,-74! -20,-74!") +
           Plate(knee, "9,17! 17,3 15,-11 6,-20! -5,-9 -5,5");
}

Shapes TallBoot(Material material, Material edging) {
    return Stud(kBrass, {0, 0}, 9) + Plate(material, "12,14! 13,-12 8,-42 7,-71! -7,-71! -8,-48 -15,-20 -11,-5! 2,-4") +
           Inlay(edging, "14,18! 16,-12! 3,-14 -16,-14! -14,0!");
}

Shapes Sabaton(Material material, Material toe) {
    // The toe cap extends to x 44, past the tip at 39, so that it fills the tip up to the outline.
    return Plate(material, "-11,5! 9,5! 22,-3 35,-8 39,-14! -15,-14! -15,-5") +
           Inlay(toe, "22,2! 44,-4! 44,-16! 18,-16! 19,-6") + Seam("10,3 7,-5 7,-14");
}

Shapes HeeledShoe(Material material) {
    return Plate(material, "-8,4! 7,4! 16,-6 32,-14! 9,-14! -2,-7! -4,-14! -9,-14! -11,-3");
}

Shapes Talons(Material material) {
    // Each toe narrows to a width of 1, and the stud comes last to cover the place where the three
    // meet.
    return Rod(material, "0,-2 -12,-5 -22,-14", 10, 8, 1) + Rod(material, "0,0 20,0 36,-12", 10, 9, 1) +
           Rod(material, "0,-2 14,-6 25,-15", 12, 10, 1) + Stud(kBrass, {0, -1}, 7);
}

}  // namespace content::parts
