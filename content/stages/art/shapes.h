// Outlines that scenery is made of.
#pragma once

#include "content/stages/art/painting.h"

namespace content::scenery {

// Closely spaced points on a smooth curve through the given ones.
std::vector<Point> Trace(const std::vector<Point>& points);

// A limb along a smooth curve, changing evenly in width.
Path Taper(const std::vector<Point>& points, float firstWidth, float lastWidth);

// The outline whose right half is given, about x = 0.
Path Symmetric(std::vector<Point> half);

// A turned shape that fills the box. Each point of the profile is a share of the radius and a share of the way down.
Path Lathe(Box box, const std::vector<Point>& profile);

// An opening with a round head.
Path Arch(Box box);

// The point a share of the way along a cord that hangs `sag` below the straight line.
Point AlongCord(Point from, Point to, float sag, float share);
Path Cord(Point from, Point to, float sag);

// Calls place(x) at the middle of each of the equal parts, about `spacing` wide, into which the span divides.
void Spread(float left, float right, float spacing, const std::function<void(float)>& place);

}  // namespace content::scenery
