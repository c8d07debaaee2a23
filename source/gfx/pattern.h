// A pattern is one picture of the screens: a rectangle on a page of a bitmap bank.
#pragma once

#include <cstdint>

inline constexpr int kPatternCount = 2056;
inline constexpr int16_t kNoTexture = -1;

struct PatternRecord {
    int16_t texture = kNoTexture;  // see FindTextureEntry
    int16_t x0 = 0;
    int16_t y0 = 0;
    int16_t x1 = 0;
    int16_t y1 = 0;

    constexpr int Width() const { return x1 - x0; }
    constexpr int Height() const { return y1 - y0; }
};

// An id outside the table gives an empty pattern, which draws nothing.
const PatternRecord& GetPattern(int id);
