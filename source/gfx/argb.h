// Helpers for 0xAARRGGBB colours.
#pragma once

#include <cstdint>

inline constexpr uint32_t kArgbWhite = 0xFFFFFFFF;
inline constexpr uint32_t kArgbBlack = 0xFF000000;
inline constexpr int kOpaqueAlpha = 255;
// A quad fainter than this is not drawn at all.
inline constexpr int kFaintestAlpha = 8;

constexpr int AlphaOf(uint32_t argb) {
    return static_cast<int>(argb >> 24);
}

// Takes the low byte of `alpha`.
constexpr uint32_t WithAlpha(uint32_t argb, int alpha) {
    return static_cast<uint32_t>(alpha) << 24 | (argb & 0xFFFFFF);
}

// `level` runs from 0, black, to 255.
constexpr uint32_t OpaqueGrey(int level) {
    return kArgbBlack | static_cast<uint32_t>(level) * 0x010101;
}
