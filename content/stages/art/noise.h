// Smooth chance: the texture of clouds, rock, water and wear.
#pragma once

#include <algorithm>
#include <vector>

namespace content::scenery {

inline constexpr int kNoiseSide = 512;

// A square of fractal noise that tiles, row by row. Its largest features are an eighth of its side across.
const std::vector<float>& NoiseTile();

// From about -1 to 1. The largest features are one unit across.
float Noise(float x, float y);

// From 0 to 1, unrelated from one cell to the next.
float CellChance(int x, int y);

// Eases from 0 at `from` to 1 at `to`, which may be the smaller.
inline float Ease(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace content::scenery
