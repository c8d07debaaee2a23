// Skies, and what hangs in them.
#pragma once

#include "content/stages/art/painting.h"

namespace content::scenery {

// Covers the layer. Each stop's place is a row.
void Sky(Painting& p, Ramp rows);

struct CloudBank {
    Box area;
    Color lit;
    Color dark;
    Point sun;                // edges that face it are lit
    Point size = {420, 110};  // of one cloud
    float cover = 0.5f;
    float opacity = 0.9f;
};
void Clouds(Painting& p, const CloudBank& bank);

// They thin out towards the bottom of the area.
void Stars(Painting& p, Box area, int count);
// A glowing, dusty band along the box's rising diagonal.
void Nebula(Painting& p, Box box, Color core, Color fringe);
void Sun(Painting& p, Point center, float radius, Color color);
void Moon(Painting& p, Point center, float radius, Color color);
void Lightning(Painting& p, Point from, Point to, Color color, float width);
void Firework(Painting& p, Point center, float radius, Color color);
void Birds(Painting& p, Box area, int count, Color color);

}  // namespace content::scenery
