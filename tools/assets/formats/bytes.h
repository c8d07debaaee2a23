// File contents in memory, and little-endian writers for them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace assets {

using Bytes = std::vector<uint8_t>;

// Each takes the low bits of the value, so signed values are written in two's complement.
inline void PutU8(Bytes& bytes, int64_t value) {
    bytes.push_back(static_cast<uint8_t>(value));
}

inline void PutU16(Bytes& bytes, int64_t value) {
    PutU8(bytes, value);
    PutU8(bytes, value >> 8);
}

inline void PutU32(Bytes& bytes, int64_t value) {
    PutU16(bytes, value);
    PutU16(bytes, value >> 16);
}

inline void PutBytes(Bytes& bytes, std::span<const uint8_t> more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

}  // namespace assets
