// Pictures in memory: true colour, and 8-bit indexes into a palette.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace content {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// A grid of pixels, top row first. A zero pixel is transparent.
template <typename Pixel>
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int w, int h, Pixel fill = 0) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    // Replaces the pixels under `source` placed at (x, y); what falls outside is dropped.
    void Paste(const Bitmap& source, int x, int y);

    // The area may reach past the edges, which pads with transparent pixels.
    Bitmap Cropped(PixelRect area) const;

    // The smallest area holding every non-zero pixel, grown by `margin` on each side.
    PixelRect Bounds(int margin = 0) const;

    Bitmap Mirrored() const;
};

using Image = Bitmap<uint32_t>;  // 0xAARRGGBB, not multiplied by alpha
using IndexedImage = Bitmap<uint8_t>;
using Palette = std::array<uint32_t, 256>;  // 0xAARRGGBB; entry 0 is never drawn

// Gives each pixel that is at least half opaque the nearest of palette entries 1 to colorCount - 1.
IndexedImage Quantize(const Image& image, const Palette& palette, int colorCount = 256);

Image Colorize(const IndexedImage& image, const Palette& palette);

}  // namespace content
