// Paints shapes into an image of materials and shades. Colour comes last, from a palette, which is how one painting
// serves all four of a fighter's colour schemes with smooth inner edges.
#pragma once

#include "content/fighters/art/shape.h"

namespace content {

struct Tone {
    Material material = kBare;
    Shade shade = kLit;
};

// Each pixel is a square of this many samples a side.
inline constexpr int kSamplesPerSide = 2;

struct ToneImage {
    int left = 0;  // pixels from the drawing's origin to the left edge
    int top = 0;   // and up to the top edge
    int width = 0;
    int height = 0;
    std::vector<Tone> samples;

    Tone Sample(int x, int y, int sample) const {
        const int row = y * kSamplesPerSide + sample / kSamplesPerSide;
        return samples[static_cast<std::size_t>((row * width + x) * kSamplesPerSide + sample % kSamplesPerSide)];
    }
};

// What painting the shapes would cover, ink included.
Extent BoundsOf(const Shapes& shapes);

// The image is just large enough for the shapes, or for the part of them inside `window` if one is given.
ToneImage PaintShapes(const Shapes& shapes, float pixelsPerUnit = 1, const Extent* window = nullptr);

}  // namespace content
