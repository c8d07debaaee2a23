// Things that stand or hang about a stage. Lamps light what is painted before them.
#pragma once

#include "content/stages/art/buildings.h"

namespace content::scenery {

void PaperLantern(Painting& p, Point center, float radius, Color color);

struct Swag {
    Point from;
    Point to;
    float sag;
};
void LanternString(Painting& p, Swag swag, float radius, std::span<const Color> colors);
void Bunting(Painting& p, Swag swag, float size, std::span<const Color> colors);
// A twisted rope hung with paper charms.
void SacredRope(Painting& p, Swag swag, float width);
void Chain(Painting& p, Swag swag, float link, Color color);

void StoneLantern(Painting& p, Point foot, float height, Color stone, Color flame = kLamplight);
void Brazier(Painting& p, Point foot, float height, Color flame = kEmber);

// Cloth in upright folds.
void Drape(Painting& p, const Path& shape, Color color, float fold);
// A long flag on a crossbar, with a line of script.
void Banner(Painting& p, Box box, Color color, Color script);
// A striped canopy with a scalloped edge.
void Awning(Painting& p, Box box, Color first, Color second);

// Glazed ware, of one of several shapes.
void Urn(Painting& p, Point foot, float height, Color glaze, Color pattern);
// A row of them along the bottom of the box.
void Wares(Painting& p, Box box, std::span<const Color> glazes);
void Crate(Painting& p, Box box, Color color);
void Barrel(Painting& p, Box box, Color color);
void Bell(Painting& p, Box box, Color metal);
void Balloon(Painting& p, Point center, float radius, Color first, Color second);

}  // namespace content::scenery
