// Clockwork on the scale of buildings.
#pragma once

#include "content/stages/art/painting.h"

namespace content::scenery {

// A toothed wheel, open between its spokes.
void Cog(Painting& p, Point center, float radius, Color metal);
// Wheels of every size up to `radius`, filling the area, the farthest in shadow.
void Clockwork(Painting& p, Box area, int count, float radius, Color metal);
// A flat ring engraved with script between two graduated rims.
void ScriptBand(Painting& p, Point center, float radius, float width, Color metal, Color script);
// Runs straight between the corners, with a flange at each.
void Pipe(Painting& p, const std::vector<Point>& corners, float width, Color metal);
// A hoop seen at a slant, turned by `degrees`.
void Hoop(Painting& p, Point center, Point radii, float degrees, float width, Color metal);
void Planet(Painting& p, Point center, float radius, Color first, Color second);
// A globe in a cage of hoops, on a stand.
void Armillary(Painting& p, Point foot, float height, Color metal, Color globe);
void WaterWheel(Painting& p, Point center, float radius, Color wood);

}  // namespace content::scenery
