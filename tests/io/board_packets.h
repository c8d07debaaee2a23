// Packets as the board puts them on the line, for tests that lay bytes there by hand.
#pragma once

#include <cstdint>
#include <vector>

#include "io/board_types.h"

using Bytes = std::vector<uint8_t>;

inline Bytes Report(BoardInputWord word) {
    return {0x76,
            0xFD,
            0x08,
            static_cast<uint8_t>(word),
            static_cast<uint8_t>(word >> 8),
            static_cast<uint8_t>(word >> 16),
            static_cast<uint8_t>(word >> 24),
            0x42};
}
