#include "host/board/virtual_board.h"

#include <algorithm>

#include "base/byte_writer.h"
#include "platform/host.h"

using namespace protocol;

namespace host {
namespace {

// Reports are made when the host reads, so they are never stale; but a poll that reads twice gets only one.
constexpr uint64_t kMinReportGapMs = 8;
constexpr uint64_t kFaultDelayMs = 40;
constexpr size_t kLineBufferSize = 2048;
constexpr uint8_t kFailed = 0x7F;
constexpr uint8_t kNoise = 0x55;

}  // namespace

class VirtualBoard::Port : public platform::SerialPort {
public:
    explicit Port(VirtualBoard& board) : board(board) {}

    size_t Read(std::span<uint8_t> out) override { return board.GiveBytes(out); }
    bool IsWritePending() override { return false; }

    bool Write(std::span<const uint8_t> bytes) override {
        board.TakeBytes(bytes);
        return true;
    }

private:
    VirtualBoard& board;
};

std::unique_ptr<platform::SerialPort> VirtualBoard::Connect() {
    incoming.clear();
    outgoing.clear();
    incoming.reserve(kLineBufferSize);
    outgoing.reserve(kLineBufferSize);
    return std::make_unique<Port>(*this);
}

void VirtualBoard::SetSwitches(BoardInputWord switches, bool closed) {
    if (closed) {
        closedSwitches |= switches;
        unreportedSwitches |= switches;
    } else {
        closedSwitches &= ~switches;
    }
}

void VirtualBoard::Inject(std::span<const uint8_t> bytes) {
    for (const uint8_t byte : bytes)
        outgoing.push_back({byte, 0});
}

void VirtualBoard::TakeBytes(std::span<const uint8_t> bytes) {
    if (silent) return;
    incoming.insert(incoming.end(), bytes.begin(), bytes.end());
    while (incoming.size() >= kEmptyRequestSize) {
        const size_t length = incoming[kLengthAt];
        const bool hasHead = incoming[0] == kRequestStart && length >= kEmptyRequestSize;
        if (hasHead && length > incoming.size()) return;
        const bool whole = hasHead && incoming[length - 1] == kRequestEnd;
        if (whole)
            Answer(Command{incoming[kCommandAt]}, std::span(incoming).subspan(kPayloadAt, length - kEmptyRequestSize));
        incoming.erase(incoming.begin(), incoming.begin() + (whole ? length : 1));
    }
}

void VirtualBoard::Answer(Command command, std::span<const uint8_t> payload) {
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
    const size_t address = payload[0] << 8 | payload[1];
    const size_t count = payload[2];
    const std::span<const uint8_t> data = payload.subspan(kFramHeaderSize);

    if (command == Command::FramWrite) {
        const bool stored = data.size() == count && chip.Write(address, data);
        return Reply(command, {}, stored ? kAccepted : kFailed);
    }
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
    Send(packet.Written());
}

void VirtualBoard::ReportIfDue() {
    const uint64_t now = platform::NowMs();
    if (silent || !reporting || now < nextReportMs) return;
    nextReportMs = now + kMinReportGapMs;

    std::array<uint8_t, kReportSize> bytes;
    ByteWriter packet(bytes);
    packet.U8(kReplyStart);
    packet.U8(static_cast<uint8_t>(Command::InputReport));
    packet.U8(kReportSize);
    packet.U32(unreportedSwitches.exchange(0) | closedSwitches);
    packet.U8(kReplyEnd);
    Send(bytes);
}

void VirtualBoard::Send(std::span<uint8_t> packet) {
    const LineFault fault = NextFault(Command{packet[kCommandAt]});
    if (fault == LineFault::Drop || outgoing.size() + packet.size() > kLineBufferSize) return;
    if (fault == LineFault::Corrupt) {
        // The protocol has no checksum, so only damage to a packet's frame is damage that a host can survive.
        const std::array frameBytes = {size_t{0}, kLengthAt, packet.size() - 1};
        packet[frameBytes[corruptions++ % frameBytes.size()]] ^= kNoise;
    }

    // Cuts go through every length in turn, from the start byte alone to all but the end byte.
    const size_t sent = fault == LineFault::Cut ? 1 + cuts++ % (packet.size() - 1) : packet.size();
    size_t onTime = sent;
    if (fault == LineFault::Split) onTime -= 2;
    if (fault == LineFault::Delay) onTime = 0;
    const uint64_t now = platform::NowMs();
    for (size_t i = 0; i < sent; ++i)
        outgoing.push_back({packet[i], i < onTime ? now : now + kFaultDelayMs});
}

size_t VirtualBoard::GiveBytes(std::span<uint8_t> out) {
    ReportIfDue();
    const uint64_t now = platform::NowMs();
    size_t count = 0;
    for (; count < std::min(out.size(), outgoing.size()) && outgoing[count].dueMs <= now; ++count)
        out[count] = outgoing[count].byte;
    outgoing.erase(outgoing.begin(), outgoing.begin() + count);
    return count;
}

}  // namespace host
