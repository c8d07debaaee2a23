/*
 * Unpacks in a single pass, in which each flag word steers up to sixteen words after it. A literal
 * is copied out; a match names a stretch of the output already written. Pk3Unpack checks distance
 * and room before it calls CopyMatch, which relies on that and only picks the fastest suitable way
 * to copy.
 */
#include "base/pk3.h"

#include <array>
#include <cstring>

namespace {

constexpr size_t kWord = 2;
constexpr unsigned kFirstFlag = 1u << (kPk3ItemsPerFlagWord - 1);

// Matches are copied in whole blocks while there is room to overshoot, which is several times faster than by word.
constexpr size_t kBlock = 16;
// The longest match is 34 bytes, which rounds up to three blocks, 48 bytes.
constexpr size_t kBlockSpan = (kPk3MaxMatch * kWord + kBlock - 1) / kBlock * kBlock;

unsigned WordAt(const uint8_t* bytes) {
    return bytes[0] | bytes[1] << 8;
}

// A match may overlap its own output, and then repeats what it has just written.
void CopyMatch(uint8_t* out, size_t distance, size_t length, size_t room) {
    const uint8_t* from = out - distance;
    // From 16 bytes back, each block's source ends before its target begins, so memcpy gets no
    // overlap.
    if (room >= kBlockSpan && distance >= kBlock) {
        std::memcpy(out, from, kBlock);
        for (size_t i = kBlock; i < length; i += kBlock)
            std::memcpy(out + i, from + i, kBlock);
    } else if (room >= kBlockSpan && distance == kWord) {
        // One word back means that this word repeats, so blocks filled with it replace the
        // copying.
        uint16_t word;
        std::memcpy(&word, from, kWord);
        std::array<uint16_t, kBlock / kWord> block;
        block.fill(word);
        for (size_t i = 0; i < kBlockSpan; i += kBlock)
            std::memcpy(out + i, block.data(), kBlock);
    } else {
        // Takes distances of 4 to 14 bytes and the tail of the destination, as it writes nothing
        // past the length.
        for (size_t i = 0; i < length; i += kWord)
            std::memcpy(out + i, from + i, kWord);
    }
}

}  // namespace

std::optional<size_t> Pk3Unpack(std::span<uint8_t> destination, std::span<const uint8_t> source) {
    const uint8_t* in = source.data();
    // An odd last byte is left out, so that steps of two meet the end exactly.
    const uint8_t* const inEnd = in + source.size() / kWord * kWord;
    uint8_t* const out = destination.data();
    size_t size = 0;

    while (in != inEnd) {
        const unsigned flags = WordAt(in);
        in += kWord;
        for (unsigned flag = kFirstFlag; flag != 0 && in != inEnd; flag >>= 1, in += kWord) {
            const size_t room = destination.size() - size;
            if ((flags & flag) == 0) {
                if (room < kWord) return std::nullopt;
                std::memcpy(out + size, in, kWord);
                size += kWord;
                continue;
            }
            const unsigned match = WordAt(in);
            // 0x1004 has length field 1 and distance field 4: it copies 3 words, 6 bytes, from 10
            // bytes back.
            const size_t length = ((match >> kPk3LengthShift) + kPk3MinMatch) * kWord;
            const size_t distance = (match % kPk3MaxDistance + 1) * kWord;
            // A distance above the size so far would reach before the start of the output.
            if (distance > size || length > room) return std::nullopt;
            CopyMatch(out + size, distance, length, room);
            size += length;
        }
    }
    return size;
}
