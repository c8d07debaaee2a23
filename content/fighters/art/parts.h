// Parts that several fighters share. A look starts from the bare mechanism and puts armour on it.
#pragma once

#include "content/fighters/art/look.h"

namespace content::parts {

// The jointed body under the armour: belly, upper arms, fists and plain legs.
Look Mechanism();

// Masks, to be followed by their marks (eyes, paint) and then by the helmet.
Shapes Neck();
Shapes SternMask(Material material = kPorcelain);
Shapes DollMask(Material material = kPorcelain);
Shapes FierceEyes();
Shapes CalmEyes();
Shapes RoundEyes();

Shapes Cuirass(Material material, Material edging = kBrass);
Shapes Bodice(Material material, Material edging = kBrass);
Shapes Belt(Material material);

Shapes LayeredPauldron(Material material, Material edging = kBrass);
Shapes RoundPauldron(Material material, Material edging = kBrass);
Shapes SweptPauldron(Material material, Material edging = kBrass);
Shapes PuffedSleeve(Material material, Material slashes);

Shapes Bracer(Material material, Material edging = kBrass);
Shapes WideSleeve(Material material, Material cuff);
Shapes DollUpperArm(Material material = kPorcelain);
Shapes DollForearm(Material glove, Material cuff = kBrass);
Shapes Fist(Material material);

Shapes LayeredTasset(Material material, Material edging = kBrass);
Shapes PetalTasset(Material material, Material edging = kBrass);
Shapes LongSkirt(Material material, Material hem);

Shapes Breeches(Material material);
Shapes Cuisse(Material material);
Shapes DollThigh(Material material = kPorcelain);
Shapes Greave(Material material, Material knee = kBrass);
Shapes TallBoot(Material material, Material edging = kBrass);
Shapes Sabaton(Material material, Material toe = kBrass);
Shapes HeeledShoe(Material material);
Shapes Talons(Material material);

}  // namespace content::parts
