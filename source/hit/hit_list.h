// The contacts of one frame, and the order and the exclusions by which they are resolved.
#pragma once

#include <span>

#include "hit/hit_record.h"

class HitList {
public:
    static constexpr int kCapacity = 500;
    static constexpr int kNoPairBit = -1;

    HitList() = delete;

    static void Create();
    static void Destroy();
    static void Clear();
    // A record that does not fit is dropped.
    static void Add(const HitRecord& record);
    static std::span<const HitRecord> Records();

    static void Sort();
    static void Resolve();

    // Pair bit 0 says that an object has struck in this frame, bit 1 that it has been struck.
    static bool IsPairFlagged(const HitSide& side, int bit);
    static void MarkPair(const HitSide& side, int bit);
};
