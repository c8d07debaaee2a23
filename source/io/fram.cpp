#include "io/fram.h"

#include <algorithm>

#include "base/byte_writer.h"
#include "base/trace.h"
#include "io/serial_link.h"
#include "platform/host.h"

using namespace protocol;

namespace {

constexpr int kWritePriority = 4;
constexpr int kReadPriority = 5;
constexpr int kReadRetryMs = 10;

std::array<uint8_t, kFramHeaderSize> FramHeader(size_t address, size_t count) {
    return {static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address), static_cast<uint8_t>(count)};
}

}  // namespace

void CFram::Setup(size_t newBase, size_t size) {
    base = newBase;
    mirror.assign(size, 0);
    pendingLength = 0;
    reading = size != 0 && base + size <= kFramAddressSpace;
    readCursor = 0;
    doubtful = {};
    link.AddRequest([this](RequestBlock& request) { WriteRequest(request); }, kWritePriority, Command::FramWrite);
    link.AddRequest([this](RequestBlock& request) { ReadRequest(request); }, kReadPriority, Command::FramRead);
}

uint8_t* CFram::GetPtr(size_t address, size_t length) {
    const bool inside = address >= base && address - base + length <= mirror.size();
    return inside && !reading && !mirror.empty() ? mirror.data() + (address - base) : nullptr;
}

bool CFram::CopyOut(std::span<uint8_t> destination, size_t address) {
    const uint8_t* bytes = GetPtr(address, destination.size());
    if (bytes != nullptr) std::copy_n(bytes, destination.size(), destination.begin());
    return bytes != nullptr;
}

bool CFram::CopyIn(std::span<const uint8_t> source, size_t address) {
    uint8_t* bytes = GetPtr(address, source.size());
    if (bytes != nullptr) std::ranges::copy(source, bytes);
    return bytes != nullptr;
}

bool CFram::SetDirtyRange(size_t address, size_t length) {
    if (GetPtr(address, length) == nullptr) return false;
    if (length == 0) return true;
    if (pendingLength != 0) return false;
    pendingAddress = address;
    pendingLength = length;
    return true;
}

void CFram::ReadRequest(RequestBlock& request) {
    if (mirror.empty()) return;
    if (request.state == RequestState::Send) {
        const size_t count = std::min(mirror.size() - readCursor, kMaxFramRead);
        if (reading && link.SendPacket(Command::FramRead, FramHeader(base + readCursor, count))) {
            request.state = RequestState::Wait;
        }
    } else if (request.HasStatus(kAccepted)) {
        const std::span<const uint8_t> chunk = request.Payload();
        if (!HoldsBoardHead(request.reply) || ConfirmOrKeepDoubtfulChunk(chunk)) TakeChunk(chunk);
        request.state = RequestState::Send;
    } else if (request.HasStatus(kBusy) || request.state == RequestState::TimedOut) {
        request.state = RequestState::Send;
    }
}

// A read reply cut short and followed by whole packets can look whole itself, with those packets for data; the head
// of the first of them then lies within it.
bool CFram::HoldsBoardHead(std::span<const uint8_t> reply) {
    return FindBoardHead(reply, kLengthAt) != reply.size();
}

// The chip's bytes may hold such a head too, and would hold it again on every reading, so a chunk that holds one is
// kept aside, and taken once a second reading in a row agrees with it. True when this reading agrees with the one kept
// for the same place; otherwise this one is kept in its stead.
bool CFram::ConfirmOrKeepDoubtfulChunk(std::span<const uint8_t> reading) {
    const std::span<const uint8_t> chunk = reading.first(std::min(reading.size(), kMaxFramRead));
    const bool agrees =
        doubtful.cursor == readCursor && std::ranges::equal(chunk, std::span(doubtful.bytes).first(doubtful.length));
    if (agrees) {
        doubtful.length = 0;
        return true;
    }
    doubtful.cursor = readCursor;
    doubtful.length = chunk.size();
    std::ranges::copy(chunk, doubtful.bytes.begin());
    return false;
}

void CFram::TakeChunk(std::span<const uint8_t> chunk) {
    const size_t count = std::min(chunk.size(), mirror.size() - readCursor);
    std::copy_n(chunk.begin(), count, mirror.begin() + readCursor);
    readCursor += count;
    reading = readCursor < mirror.size();
}

void CFram::WriteRequest(RequestBlock& request) {
    if (mirror.empty()) return;
    if (request.state == RequestState::Send) {
        if (pendingLength != 0 && SendWritePacket()) request.state = RequestState::Wait;
        return;
    }
    if (request.state == RequestState::TimedOut) {
        OnWriteTimeOut();
    } else if (request.HasStatus(kAccepted)) {
        const size_t written = WritePacketLength();
        pendingAddress += written;
        pendingLength -= written;
        resends = 0;
    } else if (!request.HasStatus(kBusy)) {
        return;
    }
    request.state = RequestState::Send;
}

size_t CFram::WritePacketLength() const {
    return std::min(pendingLength, kMaxFramWrite);
}

bool CFram::SendWritePacket() {
    std::array<uint8_t, kFramHeaderSize + kMaxFramWrite> bytes;
    ByteWriter payload(bytes);
    payload.Bytes(FramHeader(pendingAddress, WritePacketLength()));
    payload.Bytes(std::span(mirror).subspan(pendingAddress - base, WritePacketLength()));
    return link.SendPacket(Command::FramWrite, payload.Written());
}

// One lost packet must not cost the operator's settings, nor a dead board hold the queue for ever.
void CFram::OnWriteTimeOut() {
    if (++resends <= kMaxResends) return;
    CmnTrace("BACKUP:The board did not store %zu bytes at address %zu.", pendingLength, pendingAddress);
    pendingLength = 0;
    resends = 0;
    ++lostRanges;
}

BoardResult CQbFram::Open(size_t size, int timeoutMs) {
    {
        const std::scoped_lock lock(link.lock);
        link.OpenLink();
        if (!link.port.IsOpen()) return BoardResult::PortNotOpen;
        driver.Setup(0, size);
        readTimeoutMs = timeoutMs;
    }
    // Nobody may be polling the link yet, so a time-out here says nothing about the chip.
    std::array<uint8_t, kHeaderSize> header;
    return WaitForMirror(header, 0, readTimeoutMs);
}

BoardResult CQbFram::Check(size_t offset, size_t length) const {
    if (!link.port.IsOpen()) return BoardResult::PortNotOpen;
    return offset < driver.Size() && length <= driver.Size() - offset ? BoardResult::Ok : BoardResult::BadArgument;
}

// A chip that did not come within one whole time-out is not waited for again until it has: each wait would hold up
// the caller, and the start-up reads many times.
BoardResult CQbFram::Read(std::span<uint8_t> buffer, size_t offset) {
    const BoardResult result = WaitForMirror(buffer, offset, chipMissing ? 0 : readTimeoutMs);
    if (result == BoardResult::Ok) chipMissing = false;
    if (result == BoardResult::TimedOut) chipMissing = true;
    return result;
}

BoardResult CQbFram::WaitForMirror(std::span<uint8_t> buffer, size_t offset, int timeoutMs) {
    const uint64_t deadline = platform::NowMs() + timeoutMs;
    while (true) {
        {
            const std::scoped_lock lock(link.lock);
            const BoardResult check = Check(offset, buffer.size());
            if (check != BoardResult::Ok || driver.CopyOut(buffer, offset)) return check;
        }
        if (platform::NowMs() >= deadline) return BoardResult::TimedOut;
        platform::Sleep(kReadRetryMs);
    }
}

BoardResult CQbFram::Write(std::span<const uint8_t> source, size_t offset) {
    const std::scoped_lock lock(link.lock);
    const BoardResult check = Check(offset, source.size());
    return check != BoardResult::Ok || driver.CopyIn(source, offset) ? check : BoardResult::Refused;
}

BoardResult CQbFram::Commit(size_t offset, size_t length) {
    const std::scoped_lock lock(link.lock);
    const BoardResult check = Check(offset, length);
    return check != BoardResult::Ok || driver.SetDirtyRange(offset, length) ? check : BoardResult::Refused;
}

std::span<const uint8_t> CQbFram::GetPtr(size_t offset, size_t length) {
    const std::scoped_lock lock(link.lock);
    const uint8_t* bytes = driver.GetPtr(offset, length);
    return {bytes, bytes != nullptr ? length : 0};
}

bool CQbFram::IsIdle() const {
    const std::scoped_lock lock(link.lock);
    return driver.IsIdle();
}

int CQbFram::LostRanges() const {
    const std::scoped_lock lock(link.lock);
    return driver.LostRanges();
}
