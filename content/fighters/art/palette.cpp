/*
 * Converts painted tone images, which hold several samples per pixel, into sprites of palette
 * indices and builds the palettes that colour them. IndexOf fixes the layout: Resolve and
 * HaloSprite write indices by it and PaletteOf fills the same slots, so one sprite can be shown in
 * any scheme. Index 0 is transparent throughout. ToTrueColour uses the palette too, but blends the
 * samples of each pixel into a direct colour instead of choosing one index.
 */
#include "content/fighters/art/palette.h"

namespace content {
namespace {

constexpr int kSamples = kSamplesPerSide * kSamplesPerSide;
constexpr int kHalfShades = 2 * kGleam + 1;  // the four shades and the steps between them
constexpr int kInkIndex = 1;
// Indices 0 and 1 are taken by transparency and pure ink.
constexpr int kFirstToneIndex = 2;
constexpr int kBorder = 2;  // the renderer drops a cell's outermost texels, and filtering needs one more

struct Rgb {
    float r = 0;
    float g = 0;
    float b = 0;
};

constexpr Rgb kInkColour{18, 10, 24};

Rgb Unpack(std::uint32_t colour) {
    return {static_cast<float>(colour >> 16 & 0xFF), static_cast<float>(colour >> 8 & 0xFF),
            static_cast<float>(colour & 0xFF)};
}

std::uint32_t Pack(Rgb colour) {
    // The clamp is needed because highlights overshoot: a red of 255 becomes 306 and, mixed 0.38
    // towards white, still about 287, which would spill into the next byte.
    const auto byte = [](float value) { return static_cast<std::uint32_t>(std::clamp(value, 0.0F, 255.0F)); };
    return 0xFF000000 | byte(colour.r) << 16 | byte(colour.g) << 8 | byte(colour.b);
}

Rgb Between(Rgb a, Rgb b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t)};
}

// Shadows lean to violet and highlights to warm white, which keeps flat shades from looking muddy.
Rgb ShadeOf(const Scheme& scheme, int material, int shade) {
    // Must follow the order of the Material values, since the material is used directly as the
    // index. Ink and bare have no entry and must not be passed in.
    const std::array<std::uint32_t, kColouredMaterials> colours{scheme.lacquer,   scheme.trim,  scheme.cloth,
                                                                scheme.sash,      scheme.glow,  scheme.brass,
                                                                scheme.porcelain, scheme.frame, scheme.steel};
    const Rgb lit = Unpack(colours.at(static_cast<std::size_t>(material)));
    const bool glows = material == kGlow;
    // Porcelain gets a lighter shadow than the rest: a red of 200 falls to 164 here, but to 142 by
    // the general rule below.
    if (material == kPorcelain && shade == kShadow) return {lit.r * 0.82F, lit.g * 0.76F, lit.b * 0.82F + 8};
    switch (shade) {
        case kDeep:
            // Glow fades evenly towards black and so keeps its hue, while other materials gain
            // blue in the dark.
            return glows ? Between(lit, {}, 0.55F) : Rgb{lit.r * 0.44F + 4, lit.g * 0.36F + 2, lit.b * 0.46F + 14};
        case kShadow: return glows ? Between(lit, {}, 0.24F) : Rgb{lit.r * 0.7F + 2, lit.g * 0.61F, lit.b * 0.68F + 12};
        case kLit: return lit;
        default: return Between({lit.r * 1.2F, lit.g * 1.2F, lit.b * 1.15F}, {255, 250, 235}, glows ? 0.8F : 0.38F);
    }
}

int IndexOf(int material, int halfShade, int inkSamples) {
    // Material 1 at half shade 4 with 2 ink samples gives 2 + (7 + 4) * 4 + 2 = 48. The ink count
    // must stay below kSamples, or the index runs into the next half shade.
    return kFirstToneIndex + (material * kHalfShades + halfShade) * kSamples + inkSamples;
}

// The pixel takes the material of one of its samples, their mean shade, and as much ink as they hold.
std::uint8_t Resolve(const ToneImage& image, int x, int y) {
    Material material = kBare;
    int bare = 0;
    int ink = 0;
    int count = 0;
    int shades = 0;
    for (int sample = 0; sample < kSamples; ++sample) {
        const Tone tone = image.Sample(x, y, sample);
        if (tone.material == kBare) {
            ++bare;
        } else if (tone.material == kInk) {
            ++ink;
        } else if (count == 0 || tone.material == material) {
            material = tone.material;
            shades += tone.shade;
            ++count;
        }
    }
    // With four samples, three bare ones make the pixel transparent, while two still leave it
    // drawn.
    if (bare > kSamples / 2) {
        return 0;
    }
    // No coloured sample means that all the covered ones are ink. Otherwise doubling the sum
    // before dividing keeps half steps: shades 2 and 3 give 2 * 5 / 2 = 5. At least one sample is
    // coloured then, so ink is at most 3 and fits IndexOf.
    return static_cast<std::uint8_t>(count == 0 ? kInkIndex : IndexOf(material, 2 * shades / count, ink));
}

}  // namespace

IndexedSprite ToIndexed(const ToneImage& image) {
    std::vector<std::uint8_t> whole(static_cast<std::size_t>(image.width * image.height));
    // The bounds start inside out, so the first drawn pixel sets all four. If nothing is drawn
    // they stay so, the sizes below clamp to 0 and the result is just the transparent border.
    int left = image.width;
    int right = 0;
    int top = image.height;
    int bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t index = Resolve(image, x, y);
            whole[static_cast<std::size_t>(y * image.width + x)] = index;
            if (index != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
    }
    // The origin moves with the crop. Rows count downwards while top counts upwards: with
    // image.top 100 and the first drawn row 10, the sprite's top is 100 - 10 + 2 = 92.
    IndexedSprite sprite{image.left + left - kBorder,
                         image.top - top + kBorder,
                         std::max(right - left, 0) + 2 * kBorder,
                         std::max(bottom - top, 0) + 2 * kBorder,
                         {}};
    // The new pixels are zero, which makes the border transparent; the loop below fills only the
    // inside.
    sprite.pixels.resize(static_cast<std::size_t>(sprite.width * sprite.height));
    for (int y = top; y < bottom; ++y) {
        std::copy_n(whole.begin() + y * image.width + left, right - left,
                    sprite.pixels.begin() + (y - top + kBorder) * sprite.width + kBorder);
    }
    return sprite;
}

IndexedSprite HaloSprite(int radius) {
    // From dim to bright: the deepest glow under less and less ink, then the brighter shades.
    const std::array ramp{0,
                          IndexOf(kGlow, 0, 3),
                          IndexOf(kGlow, 0, 2),
                          IndexOf(kGlow, 0, 1),
                          IndexOf(kGlow, 0, 0),
                          IndexOf(kGlow, 1, 0),
                          IndexOf(kGlow, 2, 0),
                          IndexOf(kGlow, 3, 0),
                          IndexOf(kGlow, 4, 0)};
    // Added before rounding down, these offsets break the rings between ramp steps into a 2 by 2
    // pattern.
    constexpr float kDither[2][2] = {{0, 0.5F}, {0.75F, 0.25F}};
    const int half = radius + kBorder;
    IndexedSprite sprite{-half, half, 2 * half, 2 * half, {}};
    for (int y = 0; y < sprite.height; ++y) {
        for (int x = 0; x < sprite.width; ++x) {
            const float distance = Length({static_cast<float>(x - half), static_cast<float>(y - half)});
            const float strength = std::max(1 - distance / static_cast<float>(radius), 0.0F);
            // At full strength this is 8 plus less than 1, so it stays within the nine ramp
            // entries; from the radius outwards it rounds down to 0, transparent. The radius must
            // be above zero, as the line before divides by it.
            const float step = std::pow(strength, 1.5F) * static_cast<float>(ramp.size() - 1) + kDither[y % 2][x % 2];
            sprite.pixels.push_back(static_cast<std::uint8_t>(ramp.at(static_cast<std::size_t>(step))));
        }
    }
    return sprite;
}

std::array<std::uint32_t, 256> PaletteOf(const Scheme& scheme) {
    // Starts all zero, so entry 0 keeps an alpha of 0 while each entry packed below is opaque.
    std::array<std::uint32_t, 256> palette{};
    palette[kInkIndex] = Pack(kInkColour);
    for (int material = 0; material < kColouredMaterials; ++material) {
        for (int half = 0; half < kHalfShades; ++half) {
            const Rgb colour =
                Between(ShadeOf(scheme, material, half / 2), ShadeOf(scheme, material, (half + 1) / 2), 0.5F);
            for (int ink = 0; ink < kSamples; ++ink) {
                palette.at(static_cast<std::size_t>(IndexOf(material, half, ink))) =
                    Pack(Between(colour, kInkColour, static_cast<float>(ink) / kSamples));
            }
        }
    }
    return palette;
}

std::vector<std::uint32_t> ToTrueColour(const ToneImage& image, const Scheme& scheme) {
    static_assert(kSamples == 4, "each sample adds a quarter of its colour");
    const std::array<std::uint32_t, 256> palette = PaletteOf(scheme);
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(image.width * image.height));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t colour = 0;
            std::uint32_t covered = 0;
            for (int sample = 0; sample < kSamples; ++sample) {
                const Tone tone = image.Sample(x, y, sample);
                if (tone.material != kBare) {
                    const int index = tone.material == kInk ? kInkIndex : IndexOf(tone.material, 2 * tone.shade, 0);
                    // Shifting the whole word divides all channels by 4 at once; the mask removes
                    // the alpha and the bits that slid in from the channel above. Four samples add
                    // up to at most 4 * 63 = 252, so no channel carries into another.
                    colour += palette[static_cast<std::size_t>(index)] >> 2 & 0x3F3F3F;
                    ++covered;
                }
            }
            // Bare samples add no colour, so the sum is already scaled by coverage, as in
            // premultiplied alpha. With 2 of 4 samples covered the alpha is 127 and the colour
            // about half as bright.
            pixels.push_back(covered * 255 / kSamples << 24 | colour);
        }
    }
    return pixels;
}

}  // namespace content
