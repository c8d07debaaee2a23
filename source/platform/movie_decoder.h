// The video of one open movie file.
#pragma once

#include <cstdint>
#include <span>

namespace platform {

class MovieDecoder {
public:
    virtual ~MovieDecoder() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual int FrameCount() const = 0;

    // Writes the frame's rows, top first, as X1R5G5B5. False when it is damaged or `out` is too small.
    virtual bool Decode(int frame, std::span<uint16_t> out) = 0;
};

}  // namespace platform
