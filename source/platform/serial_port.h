// The serial line to the I/O board. No call waits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

class SerialPort {
public:
    virtual ~SerialPort() = default;

    // Takes the bytes that have arrived, as many as fit, and answers their number.
    virtual size_t Read(std::span<uint8_t> out) = 0;

    virtual bool Write(std::span<const uint8_t> bytes) = 0;

    // Whether bytes of an earlier write have yet to leave.
    virtual bool IsWritePending() = 0;
};

}  // namespace platform
