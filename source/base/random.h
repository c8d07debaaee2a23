// The one random generator behind every choice the game makes. Only the main thread draws from it.
#pragma once

#include <cstdint>

inline constexpr int kRandBits = 15;

void SeedRand(uint32_t seed);

// 0 to 32,767.
int Rand();

// 0 to count - 1. It always draws; a negative count gives a value from count to 0.
int RandBelow(int count);

// `low` to `high` - 1. An empty range answers `low` without drawing.
int RandRange(int low, int high);
