// Floors in perspective, and water. A point of the floor is given as (across, away): from the middle of the line on
// which the fighters stand, in their units. The widest view sees from about -190 away.
#pragma once

#include "content/stages/art/painting.h"

namespace content::scenery {

enum class Paving { Slabs, Planks, Diamonds, Rings, Cobbles, Earth };

struct FloorLook {
    float back;  // the row of its far edge
    Paving paving;
    Color color;
    Color second;             // of every other diamond or ring, else of the odd stone
    Point size = {150, 110};  // of one stone or board
    Color growth = {.a = 0};  // moss, snow or sand; its alpha is how much it covers
};
void Floor(Painting& p, const FloorLook& look);

// The shape, laid on the floor.
Path OnFloor(const Path& shape);
// A ringed seal of metal strips, set in the floor.
void FloorSeal(Painting& p, float radius, Color metal, int points);

struct Reflection {
    Box area;  // mirrors what is above its top edge
    float strength;
    Color sky;          // stands in where the layer is clear
    float ripple = 2;   // how far it wavers
    float puddles = 0;  // from 0, evenly wet, to 1, only in patches
};
void Reflect(Painting& p, const Reflection& reflection);
void Water(Painting& p, Box area, Color deep, Color sky);

// Shades the floor's far and near edges and the stage's ends, which leaves the light where the fight is.
void FrameFloor(Painting& p, float back, Color shade);

}  // namespace content::scenery
