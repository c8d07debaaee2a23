// Gives painted tones their colours: as an indexed sprite with a 256-colour palette, or directly as true colour.
#pragma once

#include "content/fighters/art/tone_image.h"

#include <array>

namespace content {

// The lit colour of each material, 0xRRGGBB. Its other shades are derived.
struct Scheme {
    std::uint32_t lacquer = 0;
    std::uint32_t trim = 0;
    std::uint32_t cloth = 0;
    std::uint32_t sash = 0;
    std::uint32_t glow = 0;
    std::uint32_t brass = 0xE2A93C;
    std::uint32_t porcelain = 0xF2EADC;
    std::uint32_t frame = 0x4A4458;
    std::uint32_t steel = 0xC4D0E0;
};

inline constexpr int kSchemesPerFighter = 4;

struct IndexedSprite {
    int left = 0;  // from the drawing's origin to the left edge
    int top = 0;   // and up to the top edge
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // 0 is transparent
};

// Cropped to the painting and a thin transparent border.
IndexedSprite ToIndexed(const ToneImage& image);

// A soft round light in the glow colour that fades to black, for additive drawing.
IndexedSprite HaloSprite(int radius);

// 0xAARRGGBB by the indexes of the two functions above.
std::array<std::uint32_t, 256> PaletteOf(const Scheme& scheme);

// Premultiplied 0xAARRGGBB, row by row.
std::vector<std::uint32_t> ToTrueColour(const ToneImage& image, const Scheme& scheme);

}  // namespace content
