#include "base/random.h"

namespace {

// A 64-bit linear congruential generator, of which only the strong top bits are used.
constexpr uint64_t kMultiplier = 6364136223846793005u;
constexpr uint64_t kIncrement = 1442695040888963407u;
constexpr int kStateBits = 64;

uint64_t state = 1;

int Scale(int64_t span) {
    return static_cast<int>((Rand() * span) >> kRandBits);
}

}  // namespace

void SeedRand(uint32_t seed) {
    state = seed;
    Rand();  // Neighbouring seeds would otherwise begin with related values.
}

int Rand() {
    state = state * kMultiplier + kIncrement;
    return static_cast<int>(state >> (kStateBits - kRandBits));
}

int RandBelow(int count) {
    return Scale(count);
}

int RandRange(int low, int high) {
    return high > low ? static_cast<int>(int64_t{low} + static_cast<uint32_t>(Scale(int64_t{high} - low))) : low;
}
