/*
 * Plays the board's part with no thread of its own: everything happens inside the host's calls to
 * the port. A write parses requests and queues their answers at once; a read first makes an input
 * report if one is due, then collects what has arrived. Outgoing bytes pass from line, through
 * adapter when one is simulated, to arrived. Only the switch words are atomic, so the other calls
 * and settings must not run at the same time as each other.
 */
#include "host/board/virtual_board.h"

#include <algorithm>

#include "base/byte_writer.h"
#include "platform/host.h"

using namespace protocol;

namespace host {
namespace {

// Reports are made when the host reads, so they are never stale; but a poll that reads twice gets only one. On a
// paced line they queue behind whatever is on it: a report is 1.4 ms of line at 57,600 baud, so only a long reply
// holds them back, and they follow it in a burst.
constexpr uint64_t kMinReportGapMs = 8;
constexpr uint64_t kMillisecondUs = 1000;
constexpr uint64_t kSecondUs = 1'000'000;
constexpr size_t kUsbPacketBytes = 62;
constexpr uint64_t kUsbLatencyUs = 16 * kMillisecondUs;
constexpr uint64_t kFaultDelayMs = 40;
constexpr size_t kLineBufferSize = 2048;
constexpr uint8_t kFailed = 0x7F;
constexpr uint8_t kNoise = 0x55;

}  // namespace

class VirtualBoard::Port : public platform::SerialPort {
public:
    explicit Port(VirtualBoard& board) : board(board) {}

    size_t Read(std::span<uint8_t> out) override { return board.GiveBytes(out); }
    // Write has dealt with its bytes by the time it returns, so nothing is left to wait for.
    bool IsWritePending() override { return false; }

    bool Write(std::span<const uint8_t> bytes) override {
        board.TakeBytes(bytes);
        return true;
    }

private:
    VirtualBoard& board;
};

std::unique_ptr<platform::SerialPort> VirtualBoard::Connect() {
    // A new connection must not see half a request or old replies. Switch states and the fault
    // counters carry over.
    incoming.clear();
    line.clear();
    adapter.clear();
    arrived.clear();
    lineFreeUs = 0;
    // Send refuses a packet that would take the unread bytes past this size, so its traffic does
    // not make these buffers grow.
    incoming.reserve(kLineBufferSize);
    line.reserve(kLineBufferSize);
    adapter.reserve(kUsbPacketBytes);
    arrived.reserve(kLineBufferSize);
    return std::make_unique<Port>(*this);
}

void VirtualBoard::SetSwitches(BoardInputWord switches, bool closed) {
    if (closed) {
        closedSwitches |= switches;
        // This remembers a closing until a report has carried it. A switch that closes and opens
        // between two reports is gone from closedSwitches, but still shows once.
        unreportedSwitches |= switches;
    } else {
        closedSwitches &= ~switches;
    }
}

void VirtualBoard::Inject(std::span<const uint8_t> bytes) {
    // Injected bytes skip Send, so they meet no faults and no size limit, but they are paced like
    // the rest.
    for (const uint8_t byte : bytes)
        PutOnLine(byte, platform::NowMs());
}

void VirtualBoard::TakeBytes(std::span<const uint8_t> bytes) {
    if (silent) return;
    incoming.insert(incoming.end(), bytes.begin(), bytes.end());
    // Finds requests in a stream that may hold noise. An incomplete request waits for the next
    // write. Anything without a valid start, length and end loses only its first byte, so a real
    // request hidden behind it is still found. The lower bound on length also keeps the payload
    // size from wrapping below zero.
    while (incoming.size() >= kEmptyRequestSize) {
        const size_t length = incoming[kLengthAt];
        const bool hasHead = incoming[0] == kRequestStart && length >= kEmptyRequestSize;
        if (hasHead && length > incoming.size()) return;
        const bool whole = hasHead && incoming[length - 1] == kRequestEnd;
        if (whole)
            Answer(Command{incoming[kCommandAt]}, std::span(incoming).subspan(kPayloadAt, length - kEmptyRequestSize));
        // The payload is a view into incoming, so the request may be erased only after Answer has
        // returned.
        incoming.erase(incoming.begin(), incoming.begin() + (whole ? length : 1));
    }
}

void VirtualBoard::Answer(Command command, std::span<const uint8_t> payload) {
    // This fault strikes the request; the reply draws another in Send. A lost or damaged request
    // gets no answer, while Split and Delay make no difference here.
    const LineFault fault = NextFault(command);
    if (fault == LineFault::Drop || fault == LineFault::Corrupt || fault == LineFault::Cut) return;
    const uint8_t status = fault == LineFault::Busy ? kBusy : kAccepted;
    switch (command) {
        case Command::Status: return Reply(command, std::array{statusByte}, status);
        case Command::Sync: return Reply(command, std::array{kSyncAnswer}, status);
        case Command::Mode: return Reply(command, std::array<uint8_t, 1>{}, status);
        case Command::FramRead:
        case Command::FramWrite: return status == kBusy ? Reply(command, {}, kBusy) : AnswerFram(command, payload);
        default: return Reply(command, {}, kFailed);
    }
}

void VirtualBoard::AnswerFram(Command command, std::span<const uint8_t> payload) {
    if (payload.size() < kFramHeaderSize) return Reply(command, {}, kFailed);
    // The address comes high byte first: 0x01, 0x20 means 0x0120.
    const size_t address = payload[0] << 8 | payload[1];
    const size_t count = payload[2];
    const std::span<const uint8_t> data = payload.subspan(kFramHeaderSize);

    if (command == Command::FramWrite) {
        const bool stored = data.size() == count && chip.Write(address, data);
        return Reply(command, {}, stored ? kAccepted : kFailed);
    }
    // The limit on count also keeps the answer within Reply's fixed buffer.
    if (count > kMaxFramRead || address + count > chip.Bytes().size()) return Reply(command, {}, kFailed);
    Reply(command, chip.Bytes().subspan(address, count), kAccepted);
}

void VirtualBoard::Reply(Command command, std::span<const uint8_t> payload, uint8_t status) {
    std::array<uint8_t, kEmptyReplySize + kMaxFramRead> bytes;
    ByteWriter packet(bytes);
    packet.U8(kReplyStart);
    packet.U8(static_cast<uint8_t>(command));
    packet.U8(kEmptyReplySize + payload.size());
    packet.Bytes(payload);
    packet.U8(status);
    packet.U8(kReplyEnd);
    Send(packet.Written(), platform::NowMs() + pacing.answerDelayMs);
}

void VirtualBoard::ReportIfDue() {
    const uint64_t now = platform::NowMs();
    if (silent || !reporting || now < nextReportMs) return;
    // Counted from now, not from the last due time, so a host that pauses gets one report and not
    // a backlog.
    nextReportMs = now + kMinReportGapMs;

    std::array<uint8_t, kReportSize> bytes;
    ByteWriter packet(bytes);
    packet.U8(kReplyStart);
    packet.U8(static_cast<uint8_t>(Command::InputReport));
    packet.U8(kReportSize);
    // Taking and clearing in one atomic step means that a switch closing on another thread
    // meanwhile is kept for the next report.
    packet.U32(unreportedSwitches.exchange(0) | closedSwitches);
    packet.U8(kReplyEnd);
    Send(bytes, now);
}

void VirtualBoard::Send(std::span<uint8_t> packet, uint64_t earliestMs) {
    const LineFault fault = NextFault(Command{packet[kCommandAt]});
    const size_t unread = line.size() + adapter.size() + arrived.size();
    if (fault == LineFault::Drop || unread + packet.size() > kLineBufferSize) return;
    if (fault == LineFault::Corrupt) {
        // The protocol has no checksum, so only damage to a packet's frame is damage that a host can survive.
        const std::array frameBytes = {size_t{0}, kLengthAt, packet.size() - 1};
        // Successive corruptions hit the start, the length and the end byte, then the start again.
        packet[frameBytes[corruptions++ % frameBytes.size()]] ^= kNoise;
    }

    // Cuts go through every length in turn, from the start byte alone to all but the end byte.
    const size_t sent = fault == LineFault::Cut ? 1 + cuts++ % (packet.size() - 1) : packet.size();
    // Split holds back the last two bytes for 40 ms; in a report those are the final switch byte
    // and the end byte.
    size_t onTime = sent;
    if (fault == LineFault::Split) onTime -= 2;
    if (fault == LineFault::Delay) onTime = 0;
    for (size_t i = 0; i < sent; ++i)
        PutOnLine(packet[i], i < onTime ? earliestMs : earliestMs + kFaultDelayMs);
}

void VirtualBoard::PutOnLine(uint8_t byte, uint64_t earliestMs) {
    const uint64_t byteUs = pacing.baud > 0 ? kBitsPerByte * kSecondUs / pacing.baud : 0;
    // A byte starts when the line is free, and no sooner than now or its earliest time. At 57,600
    // baud it takes 173 µs, so with the line busy until 5,000 it arrives at 5,173. Arrival times
    // never go down, which lets TakeOffLine stop at the first byte still on its way; a delayed
    // byte also holds back those behind it.
    lineFreeUs = std::max({lineFreeUs, platform::NowMs() * kMillisecondUs, earliestMs * kMillisecondUs}) + byteUs;
    line.push_back({byte, lineFreeUs});
}

// Moves the bytes that have come down the line to the host's end, through the adapter if there is one.
void VirtualBoard::TakeOffLine(uint64_t nowUs) {
    size_t taken = 0;
    for (; taken < line.size() && line[taken].arrivesUs <= nowUs; ++taken) {
        const OnLine& next = line[taken];
        if (!pacing.usbAdapter) {
            arrived.push_back(next.byte);
            continue;
        }
        // Compared with the byte's arrival, not with the present, because reads may come late. If
        // the adapter has held bytes since 0 ms and the next arrives at 20, the old batch left at
        // 16 and the new byte starts a wait of its own, until 36.
        if (!adapter.empty() && adapterHoldsSinceUs + kUsbLatencyUs <= next.arrivesUs) ReleaseAdapter();
        if (adapter.empty()) adapterHoldsSinceUs = next.arrivesUs;
        adapter.push_back(next.byte);
        if (adapter.size() == kUsbPacketBytes) ReleaseAdapter();
    }
    line.erase(line.begin(), line.begin() + taken);
    // The last batch can run out of time with no further byte to push it on.
    if (!adapter.empty() && adapterHoldsSinceUs + kUsbLatencyUs <= nowUs) ReleaseAdapter();
}

void VirtualBoard::ReleaseAdapter() {
    arrived.insert(arrived.end(), adapter.begin(), adapter.end());
    adapter.clear();
}

size_t VirtualBoard::GiveBytes(std::span<uint8_t> out) {
    // The report is made first, so that on an unpaced line the same read can return it.
    ReportIfDue();
    TakeOffLine(platform::NowMs() * kMillisecondUs);
    const size_t count = std::min(out.size(), arrived.size());
    std::copy_n(arrived.begin(), count, out.begin());
    arrived.erase(arrived.begin(), arrived.begin() + count);
    return count;
}

}  // namespace host
