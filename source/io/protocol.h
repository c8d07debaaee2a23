// The wire format between the host and the I/O board.
//
//   to the board:    A5 command length payload... 5A
//   from the board:  76 command length payload... status 42
//
// The length counts the whole packet. An input report, which the board sends unasked, has no status byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace protocol {

inline constexpr int kPortNumber = 1;
inline constexpr int kBaudRate = 57600;
// A byte on the line is a start bit, eight data bits and a stop bit.
inline constexpr int kBitsPerByte = 10;

inline constexpr uint8_t kRequestStart = 0xA5;
inline constexpr uint8_t kRequestEnd = 0x5A;
inline constexpr uint8_t kReplyStart = 0x76;
inline constexpr uint8_t kReplyEnd = 0x42;

inline constexpr size_t kCommandAt = 1;
inline constexpr size_t kLengthAt = 2;
inline constexpr size_t kPayloadAt = 3;
inline constexpr size_t kEmptyRequestSize = 4;
inline constexpr size_t kEmptyReplySize = 5;
inline constexpr size_t kReportSize = 8;

inline constexpr uint8_t kAccepted = 0x70;
inline constexpr uint8_t kBusy = 0x00;  // The host is to send the same packet again.

enum class Command : uint8_t {
    Status = 0x01,
    Sync = 0x08,
    FramWrite = 0xFA,
    FramRead = 0xFB,
    InputReport = 0xFD,
    Mode = 0xFE,
};

enum class LinkMode : uint8_t { Opened = 0, Running = 1 };

inline constexpr uint8_t kSyncAnswer = 0x02;
inline constexpr std::array<uint8_t, 6> kSyncReply = {kReplyStart, 0x08, 6, kSyncAnswer, kAccepted, kReplyEnd};

// A FRAM request's payload opens with the address, high byte first, and a count.
inline constexpr size_t kFramHeaderSize = 3;
inline constexpr size_t kMaxFramRead = 239;
inline constexpr size_t kMaxFramWrite = 24;
inline constexpr size_t kFramAddressSpace = 8192;

}  // namespace protocol
