#include "io/serial_link.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "platform/host.h"

using namespace protocol;

namespace {

constexpr int kSyncResendPeriod = 8;

// The board sends a packet's bytes back to back, so a true packet's tail keeps coming at the line's rate. The slowest
// rate allowed for is a quarter below the port's, which leaves room over a line a fifth slow. A USB serial adapter
// holds bytes for up to 16 ms before it hands them over; the slack covers that, and the clock's whole milliseconds.
constexpr uint64_t kSlowestBaud = kBaudRate * 3 / 4;
constexpr uint64_t kMillisecondsPerSecond = 1000;
constexpr uint64_t kTailSlackMs = 32;

// How long so many bytes take on the line at the slowest rate.
uint64_t SlowestLineTimeMs(size_t bytes) {
    return bytes * kBitsPerByte * kMillisecondsPerSecond / kSlowestBaud;
}

// By command: the exact length of its reply, or, negated, the least. Zero marks a command the board does not have.
constexpr std::array<int8_t, 256> ReplyLengthTable = [] {
    std::array<int8_t, 256> table{};
    for (const int neverSent : {0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0xFF})
        table[neverSent] = 5;
    const auto set = [&table](Command command, int8_t length) { table[static_cast<uint8_t>(command)] = length; };
    set(Command::Status, 6);
    set(Command::Sync, 6);
    set(Command::FramWrite, 5);
    set(Command::FramRead, -5);
    set(Command::InputReport, kReportSize);
    set(Command::Mode, 6);
    return table;
}();

bool HasReplyHead(std::span<const uint8_t> bytes) {
    return bytes[0] == kReplyStart && bytes[kLengthAt] >= kEmptyReplySize;
}

bool HasPlausibleLength(std::span<const uint8_t> bytes) {
    const int expected = ReplyLengthTable[bytes[kCommandAt]];
    return expected > 0 ? bytes[kLengthAt] == expected : bytes[kLengthAt] >= std::abs(expected);
}

// A head that a packet of the board can have: its start, a command that the board answers and a length to match.
bool IsBoardHead(std::span<const uint8_t> bytes) {
    return HasReplyHead(bytes) && ReplyLengthTable[bytes[kCommandAt]] != 0 && HasPlausibleLength(bytes);
}

// Switches that no board sets: three bits of each half are not wired, and the second D is closed by a pad alone,
// after the report has come.
constexpr uint16_t kUnwiredBits = 0x0E00 | button::kPadD;
constexpr BoardInputWord kUnwiredSwitches = SwitchOf(0, kUnwiredBits) | SwitchOf(1, kUnwiredBits);

// The protocol has no checksum, so a report cut short and followed by the next packet's bytes can look whole. The
// switch word of such a splice holds bytes that no real report can: the next packet's start byte, which closes up and
// down together in a player's low byte and unwired switches in the high byte; or, when that start byte was damaged
// too, the command behind it, which closes unwired switches (an answer to a write or a read has FA or FB there). The
// answer is where the next packet may start: at a start byte within the word, or, with none there, at the report's
// second byte, for the report is no packet; and the end of the report when it is whole.
size_t ReportCutAt(std::span<const uint8_t> packet) {
    if (Command{packet[kCommandAt]} != Command::InputReport) return packet.size();
    const auto word = packet.subspan(kPayloadAt, sizeof(BoardInputWord));
    const auto start = std::ranges::find(word, kReplyStart);
    if (start != word.end()) return kPayloadAt + (start - word.begin());
    const bool unwired = (ByteReader(word).U32() & kUnwiredSwitches) != 0;
    return unwired ? kCommandAt : packet.size();
}

bool IsLive(RequestState state) {
    return state == RequestState::Send || state == RequestState::Wait;
}

}  // namespace

size_t FindBoardHead(std::span<const uint8_t> bytes, size_t from) {
    for (size_t at = from; at + kLengthAt < bytes.size(); ++at) {
        if (IsBoardHead(bytes.subspan(at))) return at;
    }
    return bytes.size();
}

void CQBSerial::OpenLink() {
    if (port.IsOpen()) return;
    receivedCount = 0;
    tailAwaitedSinceMs.reset();
    if (port.Open(kPortNumber, kBaudRate)) SendMode(LinkMode::Opened);
}

bool CQBSerial::SendPacket(Command command, std::span<const uint8_t> payload) {
    std::array<uint8_t, kEmptyRequestSize + kFramHeaderSize + kMaxFramWrite> bytes;
    ByteWriter packet(bytes);
    packet.U8(kRequestStart);
    packet.U8(static_cast<uint8_t>(command));
    packet.U8(kEmptyRequestSize + payload.size());
    packet.Bytes(payload);
    packet.U8(kRequestEnd);
    return port.Write(packet.Written());
}

void CQBSerial::SendMode(LinkMode mode) {
    SendPacket(Command::Mode, std::array{static_cast<uint8_t>(mode)});
}

// A poll takes in no more than the buffer holds, however often it finds its way back after a cut packet, so that no
// more reports come in one poll than the coin counter's part of the ring can keep.
void CQBSerial::ReadPort() {
    const std::span<uint8_t> free = std::span(received).subspan(receivedCount);
    const size_t count = port.Read(free.first(std::min(free.size(), pollReadBudget)));
    receivedCount += count;
    pollReadBudget -= count;
}

void CQBSerial::Discard(size_t count) {
    std::shift_left(received.begin(), received.begin() + receivedCount, count);
    receivedCount -= count;
    tailAwaitedSinceMs.reset();
}

// A cut packet's first bytes and the next packet's head can make a head with a length of up to 253; waiting for all
// of it would hold back every report behind it. A true packet's bytes keep coming as fast as the line carries them,
// however far apart the polls, while such a head's tail, if any, comes only as fast as the reports behind it: so the
// wait lasts as long as the bytes held could have taken on the line, and a little more. The first call for the packet
// at the front starts the wait's clock; each call answers whether to go on waiting.
bool CQBSerial::WaitForTail() {
    if (!IsBoardHead(Held())) return false;
    const uint64_t now = platform::NowMs();
    if (!tailAwaitedSinceMs) tailAwaitedSinceMs = now;
    return now <= *tailAwaitedSinceMs + kTailSlackMs + SlowestLineTimeMs(receivedCount);
}

// The packet at the front is not to be trusted, but a good one may start inside it.
void CQBSerial::LoseSync() {
    Discard(1);
    synced = false;
}

// Drops bytes until the buffer opens with a whole, well-formed packet.
bool CQBSerial::ScanForPacket() {
    for (; receivedCount >= kEmptyReplySize; Discard(1)) {
        if (!IsBoardHead(Held())) continue;
        const size_t length = received[kLengthAt];
        if (length > receivedCount) {
            if (WaitForTail()) return false;
            continue;
        }
        if (received[length - 1] == kReplyEnd) return true;
    }
    return false;
}

bool CQBSerial::Sync() {
    ReadPort();
    synced = ScanForPacket();
    if (synced) {
        syncResendCounter = kSyncResendPeriod;
        return true;
    }
    if (syncResendCounter > 0) syncResendCounter = (syncResendCounter + 1) % kSyncResendPeriod;
    if (syncResendCounter == 0 && !port.IsWritePending()) {
        SendPacket(Command::Sync);
        syncResendCounter = 1;
    }
    return false;
}

void CQBSerial::Receive() {
    pollReadBudget = kReceiveCapacity - receivedCount;
    if (!synced && !Sync()) return;
    ReadPort();
    Parse();

    // A reader that has fallen behind skips the oldest reports.
    const std::pair<uint32_t*, uint32_t> readers[] = {{&reports.inputReadCount, InputReportRing::kInputWindow},
                                                      {&reports.coinReadCount, InputReportRing::kSize}};
    for (const auto& [readCount, window] : readers) {
        if (reports.writeCount - *readCount > window) *readCount = reports.writeCount - window;
    }
}

void CQBSerial::Parse() {
    while (receivedCount >= kEmptyReplySize) {
        if (!HasReplyHead(Held())) return LoseSync();
        const size_t length = received[kLengthAt];
        const bool whole = length <= receivedCount;
        if (!whole && WaitForTail()) return;
        if (!whole || !IsBoardHead(Held()) || received[length - 1] != kReplyEnd) {
            // The packet was cut short: its tail has not come, the next packet's start made a head that no packet of
            // the board has (whose length a backlog of whole packets behind it may fill), or its end byte is some other
            // packet's. The next one starts within it, and is looked for at once, so that the reports behind it wait
            // for no poll.
            LoseSync();
            if (!Sync()) return;
            continue;
        }

        const std::span<const uint8_t> packet = Held().first(length);
        if (const size_t cutAt = ReportCutAt(packet); cutAt < length) {
            // Nothing before the cut is a packet, and the rest is looked for at once, as behind any cut packet.
            Discard(cutAt - 1);
            LoseSync();
            if (!Sync()) return;
            continue;
        }
        if (!TakePacket(packet)) return LoseSync();
        Discard(length);
    }
}

// Takes the whole packet at the front of the buffer, whose frame Parse has checked: a head that a packet of the board
// can have, every byte that its length counts, the end byte, and for a report a word that no splice makes.
// False for a packet that casts doubt on the link.
bool CQBSerial::TakePacket(std::span<const uint8_t> packet) {
    const Command command{packet[kCommandAt]};
    if (command == Command::InputReport) {
        reports.At(reports.writeCount++) = ByteReader(packet.subspan(kPayloadAt)).U32();
        return true;
    }

    const RequestBlock view{.reply = packet};
    if (!view.HasStatus(kAccepted) && !view.HasStatus(kBusy)) {
        ReportErrorToWaiters();
        return false;
    }
    if (command == Command::Sync) return std::ranges::equal(packet, kSyncReply);
    Deliver(packet);
    return true;
}

void CQBSerial::Deliver(std::span<const uint8_t> packet) {
    const auto slot = std::ranges::find(queue, Command{packet[kCommandAt]}, &RequestSlot::replyCommand);
    if (slot == queue.end() || slot->block.state != RequestState::Wait) return;
    slot->block.reply = packet;
    slot->callback(slot->block);
    slot->block.reply = {};
    RemoveFinishedRequests();
}

void CQBSerial::ReportErrorToWaiters() {
    for (RequestSlot& slot : queue) {
        if (slot.block.state == RequestState::Wait) slot.callback(slot.block);
    }
    RemoveFinishedRequests();
}

void CQBSerial::RunRequests() {
    bool packetSent = false;
    for (RequestSlot& slot : queue) {
        RequestState& state = slot.block.state;
        if (state == RequestState::Send && !packetSent) {
            slot.callback(slot.block);
            slot.pollsLeft = kReplyTimeoutPolls;
            packetSent = state == RequestState::Wait;
        } else if (state == RequestState::Wait && --slot.pollsLeft == 0) {
            state = RequestState::TimedOut;
            slot.callback(slot.block);
            if (state != RequestState::Send) state = RequestState::Done;
        }
    }
    RemoveFinishedRequests();
}

bool CQBSerial::AddRequest(RequestCallback callback, int priority, Command replyCommand) {
    if (queue.size() == kMaxRequests) return false;
    const auto place = std::ranges::upper_bound(queue, priority, {}, &RequestSlot::priority);
    queue.insert(place, {.callback = std::move(callback), .priority = priority, .replyCommand = replyCommand});
    return true;
}

void CQBSerial::RemoveRequest(size_t slot) {
    queue.erase(queue.begin() + slot);
}

void CQBSerial::RemoveFinishedRequests() {
    for (size_t slot = queue.size(); slot-- > 0;) {
        if (!IsLive(queue[slot].block.state)) RemoveRequest(slot);
    }
}
