// The .pk3 unpacker: LZ77 over little-endian 16-bit words. A flag word tells, top bit first, which of the next 16
// words are matches (4 bits of length, 12 of distance) and which are literals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

inline constexpr int kPk3ItemsPerFlagWord = 16;
inline constexpr int kPk3LengthShift = 12;
inline constexpr size_t kPk3MinMatch = 2;
inline constexpr size_t kPk3MaxMatch = 17;
inline constexpr size_t kPk3MaxDistance = 4096;

// Answers the unpacked size in bytes, or nothing when the data is damaged or does not fit. Bytes of the destination
// just past that size may be overwritten.
std::optional<size_t> Pk3Unpack(std::span<uint8_t> destination, std::span<const uint8_t> source);
