// USB game pads.
#pragma once

#include <cstdint>

namespace platform {

// One bit for each input: up, down, left, right, then the buttons.
using PadBits = uint32_t;
inline constexpr int kPadDirections = 4;
inline constexpr int kPadButtons = 15;

struct PadReading {
    PadBits down = 0;
    PadBits released = 0;  // Let go at some moment since the last reading.
};

class Pads {
public:
    virtual ~Pads() = default;

    // Opens the attached pads, `most` of them at most, and answers their number.
    virtual int Open(int most) = 0;

    // A pad that has been unplugged reads as untouched.
    virtual PadReading Read(int pad) = 0;
};

}  // namespace platform
