// Light and weather. All but flames and smoke work only on what is already painted.
#pragma once

#include "content/stages/art/painting.h"

namespace content::scenery {

// Lights the surfaces in the oval that fills the box, so that their detail shows.
void Illuminate(Painting& p, Box box, Color color, float strength = 1);
// The glow of the air around a light.
void Aura(Painting& p, Box box, Color color, float strength = 0.5f);
// Both, for a lamp.
void Shine(Painting& p, Point center, float reach, Color color, float strength = 1);

// Veils the area: `atTop` thick at its top and `atBottom` at its bottom. It sets back all that is painted so far.
void Haze(Painting& p, Box area, Color color, float atTop, float atBottom);
// A drifting bank, thickest in the middle of the box.
void Mist(Painting& p, Box box, Color color, float thickness);

struct Shafts {
    Point source;
    float direction;  // degrees clockwise from +x
    float spread;     // degrees to each side
    float reach;
    Color color;
    float strength = 0.3f;
};
void CastShafts(Painting& p, const Shafts& shafts);

// Sparks, fireflies, snow or dust, up to `radius` in size.
void Motes(Painting& p, Box area, int count, float radius, Color color);
// Rain or flying embers, up to `stroke` long.
void Streaks(Painting& p, Box area, int count, Point stroke, Color color);

// Fills the box from its bottom edge up.
void Flames(Painting& p, Box box, Color color = kEmber);
// Rises from the middle of the box's bottom edge and spreads to its width.
void Smoke(Painting& p, Box box, Color lit, Color dark);

}  // namespace content::scenery
