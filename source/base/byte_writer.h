// Little-endian fields into a bounded span: the counterpart of ByteReader. What does not fit is dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

class ByteWriter {
public:
    constexpr explicit ByteWriter(std::span<uint8_t> bytes) : bytes(bytes) {}

    constexpr void U8(uint32_t value) {
        if (position < bytes.size()) bytes[position++] = static_cast<uint8_t>(value);
    }

    constexpr void U16(uint32_t value) {
        U8(value);
        U8(value >> 8);
    }

    constexpr void U32(uint32_t value) {
        U16(value);
        U16(value >> 16);
    }

    constexpr void Bytes(std::span<const uint8_t> values) {
        for (const uint8_t value : values)
            U8(value);
    }

    constexpr std::span<uint8_t> Written() const { return bytes.first(position); }

private:
    std::span<uint8_t> bytes;
    size_t position = 0;
};
