// An I/O board in software. It sits behind the serial-port interface and speaks the wire protocol byte for byte.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/board/backup_chip.h"
#include "io/board_types.h"
#include "io/protocol.h"
#include "platform/serial_port.h"

namespace host {

// What a bad line or a tired board does to one packet. A cut packet loses its tail: the packets after it follow at
// once. Last names the last kind, so that a new one goes before it or takes its place.
enum class LineFault { None, Split, Delay, Drop, Corrupt, Busy, Cut, Last = Cut };

// Counts round every fault, for a line that goes wrong at random.
constexpr LineFault NthLineFault(uint32_t n) {
    constexpr uint32_t kFaultKinds = static_cast<uint32_t>(LineFault::Last);
    return LineFault{static_cast<int>(1 + n % kFaultKinds)};
}

// How the line carries the board's bytes to the host. The default carries them at once.
struct LinePacing {
    int baud = 0;             // Ten bits a byte, back to back; 0 for no time at all.
    bool usbAdapter = false;  // Hands bytes over 62 at a time, or once the first it holds has waited 16 ms.
    int answerDelayMs = 0;    // From a request to the first byte of its answer.
};

class VirtualBoard {
public:
    explicit VirtualBoard(std::string chipPath) : chip(std::move(chipPath)) {}

    // The host's end of the line. The board must outlive it.
    std::unique_ptr<platform::SerialPort> Connect();

    // Any thread may move the switches. One that closes shows in a report, however soon it opens again.
    void SetSwitches(BoardInputWord switches, bool closed);

    // Puts bytes on the line as if the board had sent them.
    void Inject(std::span<const uint8_t> bytes);

    BackupChip chip;
    uint8_t statusByte = 0;
    bool silent = false;
    bool reporting = true;
    LinePacing pacing;

    // Asked once for each packet, in either direction. With none the line is perfect.
    std::function<LineFault(protocol::Command)> chooseFault;

private:
    class Port;

    // A byte on the line, and when its last bit reaches the host's end.
    struct OnLine {
        uint8_t byte;
        uint64_t arrivesUs;
    };

    LineFault NextFault(protocol::Command command) { return chooseFault ? chooseFault(command) : LineFault::None; }

    void TakeBytes(std::span<const uint8_t> bytes);
    void Answer(protocol::Command command, std::span<const uint8_t> payload);
    void AnswerFram(protocol::Command command, std::span<const uint8_t> payload);
    void Reply(protocol::Command command, std::span<const uint8_t> payload, uint8_t status);
    void ReportIfDue();
    void Send(std::span<uint8_t> packet, uint64_t earliestMs);
    void PutOnLine(uint8_t byte, uint64_t earliestMs);
    void TakeOffLine(uint64_t nowUs);
    void ReleaseAdapter();
    size_t GiveBytes(std::span<uint8_t> out);

    std::atomic<BoardInputWord> closedSwitches = 0;
    std::atomic<BoardInputWord> unreportedSwitches = 0;
    uint64_t nextReportMs = 0;
    size_t corruptions = 0;
    size_t cuts = 0;
    std::vector<uint8_t> incoming;
    std::vector<OnLine> line;
    uint64_t lineFreeUs = 0;
    std::vector<uint8_t> adapter;
    uint64_t adapterHoldsSinceUs = 0;
    std::vector<uint8_t> arrived;  // At the host's end, to be read.
};

}  // namespace host
