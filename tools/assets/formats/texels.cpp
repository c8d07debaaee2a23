/*
 * Reduces 32-bit ARGB pixels to 16-bit texels or to DXT1 blocks. Palette colours and pictures
 * share one reduction and differ only in the bias added before dividing: a fixed one rounds, a
 * positional one dithers. The preview repeats the dithered reduction and expands the result, so it
 * shows the very levels that are stored. DXT1 goes block by block through squish.
 */
#include "tools/assets/formats/texels.h"

#include <squish.h>

#include <algorithm>
#include <stdexcept>

namespace assets {
namespace {

constexpr int kBlockSide = 4;
constexpr size_t kBlockBytes = 8;
// Alpha is the top byte, so comparing the whole pixel with this tests for alpha of 128 or more,
// whatever the colour.
constexpr uint32_t kHalfOpaque = 0x80000000;
constexpr uint32_t kRoundToNearest = 127;

// A 4 x 4 Bayer matrix: how far, out of 255, a pixel is pushed towards the next level.
constexpr uint8_t kDither[4][4] = {{8, 135, 40, 167}, {199, 72, 231, 104}, {56, 183, 24, 151}, {247, 120, 215, 88}};

int ColorBits(Texel16 format) {
    return format == Texel16::A1R5G5B5 ? 5 : 4;
}

// Scales each channel to its level: 128 in 5 bits with bias 127 is (128 * 31 + 127) / 255 = 16.
// The bias must stay below 255, so that 0 stays 0 and 255 stays the top level. A texel whose alpha
// comes to 0 loses its colour as well.
uint16_t Reduce(uint32_t argb, Texel16 format, uint32_t bias) {
    const int bits = ColorBits(format);
    const auto level = [&](int channel) { return ((argb >> channel * 8 & 0xFF) * ((1u << bits) - 1) + bias) / 255; };
    const uint32_t alpha = format == Texel16::A1R5G5B5 ? argb >= kHalfOpaque : level(3);
    if (alpha == 0) return 0;
    return static_cast<uint16_t>(alpha << 3 * bits | level(2) << 2 * bits | level(1) << bits | level(0));
}

// Spreads the levels so that the top one returns to 255: level 16 of 31 becomes 16 * 255 / 31 =
// 131.
uint32_t Expand(uint16_t texel, Texel16 format) {
    const int bits = ColorBits(format);
    const uint32_t top = (1u << bits) - 1;
    const auto byte = [&](int channel) { return (texel >> channel * bits & top) * 255 / top; };
    const uint32_t alpha = format == Texel16::A1R5G5B5 ? (texel >> 3 * bits) * 255 : byte(3);
    return alpha << 24 | byte(2) << 16 | byte(1) << 8 | byte(0);
}

// The pattern is counted from the image's own corner, so a cell's texels don't depend on its place
// on a page.
uint16_t DitheredTexel(const content::Image& image, int x, int y, Texel16 format) {
    return Reduce(image.At(x, y), format, kDither[y % 4][x % 4]);
}

void EncodeBlock(const content::Image& image, int left, int top, Bytes& blocks) {
    std::array<uint8_t, kBlockSide * kBlockSide * 4> rgba;
    auto out = rgba.begin();
    bool isClear = true;
    for (int i = 0; i < kBlockSide * kBlockSide; ++i) {
        const uint32_t argb = image.At(left + i % kBlockSide, top + i / kBlockSide);
        isClear &= argb < kHalfOpaque;
        for (const int shift : {16, 8, 0, 24}) {
            *out++ = static_cast<uint8_t>(argb >> shift);
        }
    }
    std::array<uint8_t, kBlockBytes> block = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    // Clear blocks keep the preset bytes, so colours hidden under transparent pixels can't affect
    // them.
    if (!isClear) squish::Compress(rgba.data(), block.data(), squish::kDxt1 | squish::kColourRangeFit);
    PutBytes(blocks, block);
}

}  // namespace

uint16_t ToTexel(uint32_t argb, Texel16 format) {
    return Reduce(argb, format, kRoundToNearest);
}

Bytes EncodeTexels(const content::Image& image, Texel16 format) {
    Bytes bytes;
    bytes.reserve(image.pixels.size() * 2);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            PutU16(bytes, DitheredTexel(image, x, y, format));
        }
    }
    return bytes;
}

Bytes EncodeDxt1(const content::Image& image) {
    // EncodeBlock reads a full 4 x 4 block and would run past the edge of other sizes. A 1024 x
    // 1024 image gives 65,536 blocks of 8 bytes, 524,288 in all.
    if (image.width % kBlockSide != 0 || image.height % kBlockSide != 0) {
        throw std::invalid_argument("the sides of a DXT1 image must be multiples of 4");
    }
    Bytes blocks;
    for (int y = 0; y < image.height; y += kBlockSide) {
        for (int x = 0; x < image.width; x += kBlockSide) {
            EncodeBlock(image, x, y, blocks);
        }
    }
    return blocks;
}

Bytes EncodeDxt1WithHeader(const content::Image& image) {
    constexpr size_t kHeaderBytes = 128;
    Bytes bytes(kHeaderBytes);  // the game skips it unread
    PutBytes(bytes, EncodeDxt1(image));
    return bytes;
}

content::Image AsSeenIn(const content::Image& image, Texel16 format) {
    content::Image seen(image.width, image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            seen.At(x, y) = Expand(DitheredTexel(image, x, y, format), format);
        }
    }
    return seen;
}

}  // namespace assets
