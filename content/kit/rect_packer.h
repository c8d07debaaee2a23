// Arranges rectangles on square pages.
#pragma once

#include <span>
#include <vector>

namespace content {

struct PixelSize {
    int width = 0, height = 0;
};

struct PagePlace {
    int page = 0, x = 0, y = 0;
};

struct Packing {
    std::vector<PagePlace> places;  // in the order of the sizes
    int pageCount = 0;
};

// Leaves `gutter` pixels between neighbours and starts each at a multiple of `alignment`.
// Throws std::length_error for a rectangle larger than a page.
Packing PackRectangles(std::span<const PixelSize> sizes, int pageSize, int gutter, int alignment = 1);

}  // namespace content
