/*
 * Copies, crops, measures and mirrors pixel grids, and converts between true colour and palette
 * indexes. Zero means transparent in both kinds of bitmap, so Quantize keeps index 0 for
 * transparent pixels and Colorize maps it back to zero.
 */
#include "content/kit/image.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace content {
namespace {

// Alpha is the top byte, so comparing a whole pixel with this tests for alpha below 128, whatever
// the colour.
constexpr uint32_t kHalfOpaque = 0x80000000;
constexpr uint32_t kRgbMask = 0x00FFFFFF;

int SquaredDistance(uint32_t a, uint32_t b) {
    int sum = 0;
    for (const int shift : {0, 8, 16}) {
        const int difference = static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF);
        sum += difference * difference;
    }
    return sum;
}

// Starts at 1 because entry 0 stands for transparency. On a tie the lower entry wins, and with no
// entries to search the answer is 1.
uint8_t NearestEntry(uint32_t color, const Palette& palette, int colorCount) {
    int best = 1;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 1; i < colorCount; ++i) {
        const int distance = SquaredDistance(color, palette[i]);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return static_cast<uint8_t>(best);
}

}  // namespace

template <typename Pixel>
void Bitmap<Pixel>::Paste(const Bitmap& source, int x, int y) {
    // Left and right are in this bitmap's columns. Pasting 10 columns at x = -3 into a width of 5
    // copies columns 3 to 7 of the source.
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width, width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
        std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
    }
}

template <typename Pixel>
Bitmap<Pixel> Bitmap<Pixel>::Cropped(PixelRect area) const {
    Bitmap result(area.width, area.height);
    // An area starting at x = -2 pastes this bitmap at column 2, so two transparent columns remain
    // on the left.
    result.Paste(*this, -area.x, -area.y);
    return result;
}

template <typename Pixel>
PixelRect Bitmap<Pixel>::Bounds(int margin) const {
    // Right and bottom are exclusive. The starting values are inside out, so a bitmap without any
    // paint is recognised below and gives an empty area at the origin, before the margin.
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (left >= right) left = right = top = bottom = 0;
    return {left - margin, top - margin, right - left + 2 * margin, bottom - top + 2 * margin};
}

template <typename Pixel>
Bitmap<Pixel> Bitmap<Pixel>::Mirrored() const {
    Bitmap result = *this;
    for (auto row = result.pixels.begin(); row != result.pixels.end(); row += width) {
        std::reverse(row, row + width);
    }
    return result;
}

// The member templates are defined in this source file, so each pixel type used elsewhere has to
// be instantiated here.
template struct Bitmap<uint8_t>;
template struct Bitmap<uint32_t>;

IndexedImage Quantize(const Image& image, const Palette& palette, int colorCount) {
    IndexedImage result(image.width, image.height);
    std::unordered_map<uint32_t, uint8_t> known;
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const uint32_t color = image.pixels[i];
        if (color < kHalfOpaque) continue;
        // Each distinct colour is searched for once. Alpha can be left out of the key because the
        // distance ignores it too.
        const auto [entry, isNew] = known.try_emplace(color & kRgbMask);
        if (isNew) entry->second = NearestEntry(color, palette, colorCount);
        result.pixels[i] = entry->second;
    }
    return result;
}

Image Colorize(const IndexedImage& image, const Palette& palette) {
    Image result(image.width, image.height);
    std::ranges::transform(image.pixels, result.pixels.begin(),
                           [&](uint8_t index) { return index == 0 ? 0 : palette[index]; });
    return result;
}

}  // namespace content
