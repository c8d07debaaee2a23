// Curves for the fighters' armour, written as short texts, and the polygon operations that inking and shading need.
#pragma once

#include "content/fighters/kit/geometry.h"

#include <string_view>
#include <vector>

namespace content {

using Polygon = std::vector<Vec>;

// A curve is a list of points, "x,y x,y ...", through which a smooth line is drawn; "x,y!" makes the point a corner.
// "o x,y rx,ry" is an ellipse. Throws std::invalid_argument on any other text.
Polygon ClosedCurve(std::string_view text);
Polygon OpenCurve(std::string_view text);

Polygon Ellipse(Vec centre, Vec radii);

// `points` tips at the outer radius with notches at the inner one between them. `bluntness` 0 is a star, 1 a cog.
Polygon StarOutline(Vec centre, float inner, float outer, int points, float bluntness = 0, float turn = 0);

// The outline of a band along `spine`, whose width runs from `start` through `middle` to `end`.
Polygon Band(const Polygon& spine, float start, float middle, float end);

// Reverses the polygon if it runs clockwise.
Polygon Anticlockwise(Polygon polygon);

// Moves the edge of an anticlockwise polygon outwards, or inwards for a negative distance.
Polygon Swollen(const Polygon& polygon, float distance);

Polygon Placed(Polygon polygon, const Placement& placement);

// About half the width of the polygon at its narrow side: what its shading is scaled by.
float Thickness(const Polygon& polygon);

}  // namespace content
