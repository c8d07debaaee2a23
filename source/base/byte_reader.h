// Little-endian fields from a bounded span. Reading past the end gives zeros and is remembered, so that a decoder
// can read a whole record and check once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes(bytes) {}

    uint8_t U8() { return static_cast<uint8_t>(Number(1)); }
    uint16_t U16() { return static_cast<uint16_t>(Number(2)); }
    uint32_t U32() { return Number(4); }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    int32_t I32() { return static_cast<int32_t>(U32()); }

    // The next `count` bytes, or nothing when fewer remain.
    std::span<const uint8_t> Bytes(size_t count) {
        if (count > Remaining()) {
            ok = false;
            position = bytes.size();
            return {};
        }
        position += count;
        return bytes.subspan(position - count, count);
    }

    void Skip(size_t count) { Bytes(count); }

    void Seek(size_t offset) {
        position = 0;
        Skip(offset);
    }

    size_t Remaining() const { return bytes.size() - position; }

    // Whether every read so far lay within the span.
    bool Ok() const { return ok; }

private:
    uint32_t Number(size_t size) {
        const std::span<const uint8_t> field = Bytes(size);
        uint32_t value = 0;
        for (size_t i = 0; i < field.size(); ++i)
            value |= uint32_t{field[i]} << (8 * i);
        return value;
    }

    std::span<const uint8_t> bytes;
    size_t position = 0;
    bool ok = true;
};
