// The link to the I/O board: it frames packets, finds its way back after line noise, and runs a small queue of
// requests, one packet and one reply at a time. It is polled, and counts its time-outs in polls; only the wait for a
// packet's tail is timed, for the line's rate sets it, not the polls.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "io/board_types.h"
#include "io/com_port.h"
#include "io/protocol.h"

enum class RequestState { Send, Wait, TimedOut, Done };

// What a request's callback is shown. It leaves its next state here.
struct RequestBlock {
    RequestState state = RequestState::Send;
    std::span<const uint8_t> reply;  // The whole packet; empty when there is none.

    bool HasStatus(uint8_t status) const { return !reply.empty() && reply[reply.size() - 2] == status; }

    std::span<const uint8_t> Payload() const {
        return reply.subspan(protocol::kPayloadAt, reply.size() - protocol::kEmptyReplySize);
    }
};

using RequestCallback = std::function<void(RequestBlock&)>;

// The first place, at or after `from`, where the bytes open a head that a packet of the board can have; the size of
// the bytes when there is none. A packet cut short and followed by whole ones holds such a head within it.
size_t FindBoardHead(std::span<const uint8_t> bytes, size_t from);

// The last input reports, with one read position for the input words and one for the coin counter. The input words
// want only the latest reports, but a coin may be closed for a single one, and reports that waited behind a long reply
// come in a burst: so the coin counter is kept as far behind as the ring is long, which is more than one poll takes in.
struct InputReportRing {
    static constexpr uint32_t kSize = 64;
    static constexpr uint32_t kInputWindow = 4;
    static_assert((kSize & (kSize - 1)) == 0, "the counts wrap round at a multiple of the size");

    std::array<BoardInputWord, kSize> words{};
    uint32_t writeCount = 0;
    uint32_t inputReadCount = 0;
    uint32_t coinReadCount = 0;

    BoardInputWord& At(uint32_t count) { return words[count % kSize]; }
};

class CQBSerial {
public:
    static constexpr size_t kMaxRequests = 16;
    static constexpr int kReplyTimeoutPolls = 30;

    CQBSerial() { queue.reserve(kMaxRequests); }

    void OpenLink();
    void CloseLink() { port.Close(); }

    // A smaller priority runs first. False when the queue is full.
    bool AddRequest(RequestCallback callback, int priority, protocol::Command replyCommand);

    // One poll is Receive, then RunRequests.
    void Receive();
    void RunRequests();

    bool SendPacket(protocol::Command command, std::span<const uint8_t> payload = {});
    void SendMode(protocol::LinkMode mode);

    CComPort port;
    InputReportRing reports;

    // Guards the link and all that rides on it. The facades take it; nothing below them does.
    std::mutex lock;

private:
    static constexpr size_t kReceiveCapacity = 288;
    static_assert(kReceiveCapacity / protocol::kReportSize < InputReportRing::kSize);

    struct RequestSlot {
        RequestCallback callback;
        RequestBlock block;
        int priority = 0;
        protocol::Command replyCommand{};
        int pollsLeft = 0;
    };

    void ReadPort();
    std::span<const uint8_t> Held() const { return std::span(received).first(receivedCount); }
    void Discard(size_t count);
    bool WaitForTail();
    void LoseSync();

    bool Sync();
    bool ScanForPacket();
    void Parse();
    bool TakePacket(std::span<const uint8_t> packet);
    void Deliver(std::span<const uint8_t> packet);
    void ReportErrorToWaiters();
    void RemoveRequest(size_t slot);
    void RemoveFinishedRequests();

    std::array<uint8_t, kReceiveCapacity> received{};
    size_t receivedCount = 0;
    size_t pollReadBudget = 0;                   // Bytes that this poll may still take from the port.
    std::optional<uint64_t> tailAwaitedSinceMs;  // By the packet at the front of the buffer.
    bool synced = false;
    int syncResendCounter = 0;
    std::vector<RequestSlot> queue;  // In running order.
};
