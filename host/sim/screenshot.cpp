/*
 * Unpacks 16-bit pixels into 8-bit channels, for looking at single pixels and for writing a PNG.
 */
#include "host/sim/screenshot.h"

#include <png.h>

namespace host {
namespace {

// Repeats a channel's top bits in the new low ones.
uint32_t Widen(uint32_t value, int bits) {
    // Callers leave the higher channels in place, so they are masked off here. Five bits of 16
    // give 128 | 4 = 132, and 31 gives 248 | 7 = 255.
    value &= (1u << bits) - 1;
    return value << (8 - bits) | value >> (2 * bits - 8);
}

}  // namespace

uint32_t Screenshot::RgbAt(int x, int y) const {
    const uint32_t pixel = pixels.at(y * width + x);
    return Widen(pixel >> 11, 5) << 16 | Widen(pixel >> 5, 6) << 8 | Widen(pixel, 5);
}

bool Screenshot::SavePng(const std::string& path) const {
    std::vector<uint8_t> bytes;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t rgb = RgbAt(x, y);
            for (const int shift : {16, 8, 0})
                bytes.push_back(rgb >> shift);
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGB;
    // A row stride of 0 means that the rows follow each other without gaps.
    return png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr) != 0;
}

}  // namespace host
