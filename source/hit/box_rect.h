// Placing collision rectangles in the world, and intersecting them.
#pragma once

#include <cstdint>

struct ActJdg;

// A rectangle relative to its object, which faces right. The extents may be negative.
struct BoxShape {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct BoxPlacement {
    int x = 0;
    int y = 0;
    bool mirrorX = false;
    bool mirrorY = false;
    float scaleX = 1.0F;
    float scaleY = 1.0F;
};

// World units. `top` is the smaller of the two vertical edges.
struct BoxRect {
    std::int16_t left = 0;
    std::int16_t right = 0;
    std::int16_t top = 0;
    std::int16_t bottom = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    // The scaled edges relative to the object, before mirroring.
    std::int16_t offsetLeft = 0;
    std::int16_t offsetRight = 0;
    std::int16_t offsetTop = 0;
    std::int16_t offsetBottom = 0;
};

struct BoxOverlap {
    int x = 0;  // centre
    int y = 0;
    int width = 0;
};

BoxRect BuildBoxRect(const BoxShape& shape, const BoxPlacement& placement);
// The result stays upright: it keeps the box's area and takes the rotated aspect.
BoxRect RotateBoxRect(const BoxShape& shape, const BoxPlacement& placement, float angle);
BoxRect CalcBox(const ActJdg& box, const BoxPlacement& placement);
BoxRect CalcRotatedBox(const ActJdg& box, const BoxPlacement& placement, float angle);
// Touching edges overlap.
bool IntersectBoxes(BoxOverlap& overlap, const BoxRect& a, const BoxRect& b);
