// Colours for painting, and the few that give every screen the game's look.
#pragma once

#include <algorithm>
#include <cstdint>

namespace content {

// Components run from 0 to 1; the colour is not multiplied by its alpha.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Below 1 darkens, above 1 brightens.
    constexpr Color Shaded(float light) const {
        return {std::min(r * light, 1.0f), std::min(g * light, 1.0f), std::min(b * light, 1.0f), a};
    }

    constexpr uint32_t ToArgb() const { return ToByte(a) << 24 | ToByte(r) << 16 | ToByte(g) << 8 | ToByte(b); }

private:
    static constexpr uint32_t ToByte(float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }
};

// From 0xRRGGBB.
constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

constexpr Color Mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

inline constexpr Color kBlack = Rgb(0x000000);
inline constexpr Color kWhite = Rgb(0xFFFFFF);
inline constexpr Color kInk = Rgb(0x100C10);
inline constexpr Color kLacquer = Rgb(0x2A1E24);
inline constexpr Color kAsh = Rgb(0x7C7078);
inline constexpr Color kPaper = Rgb(0xF6ECD6);
inline constexpr Color kOxblood = Rgb(0x6E1210);
inline constexpr Color kVermilion = Rgb(0xE63A1E);
inline constexpr Color kEmber = Rgb(0xFF8A3C);
inline constexpr Color kBronze = Rgb(0x8A5A1A);
inline constexpr Color kGold = Rgb(0xF0B83C);
inline constexpr Color kPaleGold = Rgb(0xFFF0B0);
inline constexpr Color kJade = Rgb(0x3CD2A0);
inline constexpr Color kAzure = Rgb(0x3C96F0);  // the second player's answer to vermilion

}  // namespace content
