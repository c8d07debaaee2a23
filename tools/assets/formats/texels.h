// Turns true-colour images into the texel formats of the game's texture pages.
#pragma once

#include "content/kit/image.h"
#include "tools/assets/formats/bytes.h"

namespace assets {

enum class Texel16 {
    A1R5G5B5,  // pixels under half opacity vanish, the rest are solid
    A4R4G4B4,
};

uint16_t ToTexel(uint32_t argb, Texel16 format);

// Rows of little-endian texels, with an ordered dither that keeps gradients from banding.
Bytes EncodeTexels(const content::Image& image, Texel16 format);

// DXT1 blocks with 1-bit alpha, without a header. The sides must be multiples of 4.
Bytes EncodeDxt1(const content::Image& image);

// The same behind the 128-byte header that images in sprite banks carry.
Bytes EncodeDxt1WithHeader(const content::Image& image);

// The image as it will look in the format.
content::Image AsSeenIn(const content::Image& image, Texel16 format);

}  // namespace assets
