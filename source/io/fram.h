// The board's backup chip, behind a mirror in main memory. The mirror is read once; after that reads never touch the
// board, and committed ranges trickle back to it in the background.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "io/board_types.h"
#include "io/protocol.h"

class CQBSerial;
struct RequestBlock;

// The driver. It takes no lock; addresses are the chip's.
class CFram {
public:
    static constexpr int kMaxResends = 8;

    explicit CFram(CQBSerial& link) : link(link) {}

    void Setup(size_t newBase, size_t size);
    void FreeBuffers() { mirror = {}; }
    size_t Size() const { return mirror.size(); }

    // These fail while the mirror is still being read, and outside it.
    uint8_t* GetPtr(size_t address, size_t length);
    bool CopyOut(std::span<uint8_t> destination, size_t address);
    bool CopyIn(std::span<const uint8_t> source, size_t address);

    // Also fails while another range is being written.
    bool SetDirtyRange(size_t address, size_t length);

    bool IsIdle() const { return mirror.empty() || (!reading && pendingLength == 0); }
    int LostRanges() const { return lostRanges; }

private:
    // A chunk whose reply held a packet head, kept until a second reading agrees with it.
    struct DoubtfulChunk {
        size_t cursor = 0;
        size_t length = 0;
        std::array<uint8_t, protocol::kMaxFramRead> bytes{};
    };

    void ReadRequest(RequestBlock& request);
    static bool HoldsBoardHead(std::span<const uint8_t> reply);
    bool ConfirmOrKeepDoubtfulChunk(std::span<const uint8_t> reading);
    void TakeChunk(std::span<const uint8_t> chunk);
    void WriteRequest(RequestBlock& request);
    bool SendWritePacket();
    size_t WritePacketLength() const;
    void OnWriteTimeOut();

    CQBSerial& link;
    size_t base = 0;
    std::vector<uint8_t> mirror;
    bool reading = false;
    size_t readCursor = 0;
    DoubtfulChunk doubtful;
    size_t pendingAddress = 0;
    size_t pendingLength = 0;
    int resends = 0;
    int lostRanges = 0;
};

// The facade, for any thread.
class CQbFram {
public:
    static constexpr size_t kHeaderSize = 64;

    CQbFram(CQBSerial& link, CFram& driver) : link(link), driver(driver) {}
    ~CQbFram() { driver.FreeBuffers(); }

    BoardResult Open(size_t size, int timeoutMs);

    // Reads wait for the mirror, up to the time-out; once one has timed out, those that follow answer at once until the
    // mirror has come. Someone else must be polling the link meanwhile.
    BoardResult Read(std::span<uint8_t> buffer, size_t offset);
    BoardResult ReadHeader(std::span<uint8_t, kHeaderSize> buffer) { return Read(buffer, 0); }

    // Write changes the mirror only; Commit sends a range of it to the chip.
    BoardResult Write(std::span<const uint8_t> source, size_t offset);
    BoardResult Commit(size_t offset, size_t length);

    // A look at the mirror that never waits: empty while it is being read.
    std::span<const uint8_t> GetPtr(size_t offset, size_t length);
    // Whether the mirror has been read, so that a read answers at once.
    bool IsMirrorReady() { return !GetPtr(0, 1).empty(); }

    // Handing bytes to the driver takes no time. Whether they have reached the chip is told by IsIdle.
    bool IsWriteDone() const { return true; }
    bool IsIdle() const;

    // How many ranges were given up because the board never acknowledged them.
    int LostRanges() const;

private:
    BoardResult Check(size_t offset, size_t length) const;
    BoardResult WaitForMirror(std::span<uint8_t> buffer, size_t offset, int timeoutMs);

    CQBSerial& link;
    CFram& driver;
    int readTimeoutMs = 0;
    std::atomic<bool> chipMissing = false;
};

CQbFram& GetFram();
