/*
 * Builds one repeating square of layered noise at first use and reads it back with smoothing.
 * MakeTile sums Octaves, whose slopes come from CellChance, and Noise looks up the result, so a
 * sample costs four reads.
 */
#include "content/stages/art/noise.h"

#include <cmath>
#include <cstdint>

namespace content::scenery {
namespace {

// 64 pixels, which is one unit of Noise; the pattern therefore repeats every 8 units.
constexpr int kLargestFeature = kNoiseSide / 8;
constexpr float kRoughness = 0.56f;  // the strength of each octave against the one before

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

// Gradient noise on a grid of `cell` pixels.
float Octave(int x, int y, int cell) {
    const int cells = kNoiseSide / cell;
    const float u = (x % cell + 0.5f) / cell;
    const float v = (y % cell + 0.5f) / cell;
    const auto corner = [&](int right, int down) {
        // Wrapping the corners makes the tile seamless. The added offset gives each cell size its
        // own chances and keeps `column` above any `row`, so the swapped pair below is a different
        // draw.
        const int column = (x / cell + right) % cells + cell * kNoiseSide;
        const int row = (y / cell + down) % cells;
        return (CellChance(column, row) * 2 - 1) * (u - right) + (CellChance(row, column) * 2 - 1) * (v - down);
    };
    const float across = Ease(0, 1, u);
    return 2 * Lerp(Lerp(corner(0, 0), corner(1, 0), across), Lerp(corner(0, 1), corner(1, 1), across), Ease(0, 1, v));
}

std::vector<float> MakeTile() {
    std::vector<float> tile(size_t{kNoiseSide} * kNoiseSide);
    float strength = 1;
    // Cells run from 64 down to 2 and have to divide the side evenly.
    for (int cell = kLargestFeature; cell > 1; cell /= 2, strength *= kRoughness) {
        for (int i = 0; i < std::ssize(tile); ++i) {
            tile[i] += strength * Octave(i % kNoiseSide, i / kNoiseSide, cell);
        }
    }
    return tile;
}

}  // namespace

const std::vector<float>& NoiseTile() {
    static const std::vector<float> tile = MakeTile();
    return tile;
}

float Noise(float x, float y) {
    // Covers coordinates down to -128: -0.5 becomes 8160, which wraps to column 480. The mask
    // below needs a side that is a power of two.
    constexpr int kBias = 16 * kNoiseSide;  // keeps the coordinates positive, so that truncation rounds down
    constexpr int kWrap = kNoiseSide - 1;
    static const float* const tile = NoiseTile().data();
    const float u = x * kLargestFeature + kBias;
    const float v = y * kLargestFeature + kBias;
    const int column = static_cast<int>(u);
    const int row = static_cast<int>(v);
    const auto along = [&](int line) {
        const float* values = tile + (line & kWrap) * kNoiseSide;
        return Lerp(values[column & kWrap], values[(column + 1) & kWrap], u - column);
    };
    return Lerp(along(row), along(row + 1), v - row);
}

float CellChance(int x, int y) {
    uint32_t hash = static_cast<uint32_t>(x) * 0x9E3779B1u + static_cast<uint32_t>(y) * 0x85EBCA77u + 0x27D4EB2Fu;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 12) * 0x297A2D39u;
    // Both ends, 0 and 1, can occur.
    return static_cast<float>((hash ^ hash >> 15) & 0xFFFF) / 0xFFFF;
}

}  // namespace content::scenery
