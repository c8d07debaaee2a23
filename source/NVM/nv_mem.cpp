/*
 * Keeps settings, rankings, use counts and daily bookkeeping as fixed records in the driver's
 * mirror of the backup memory. A write encodes its record, changes the mirror and queues the
 * range; Flush then commits the queue in pieces, oldest first. The lock covers mirror writes and
 * the queue, and is recursive because counting and clearing call the writers while holding it.
 * Reads that may wait take no lock, whereas the counting path looks straight into the mirror and
 * gives up when there is none.
 */
#include "NVM/nv_mem.h"

#include <algorithm>
#include <bit>

#include "NVM/backup_map.h"
#include "NVM/system_area.h"
#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/math.h"
#include "base/trace.h"
#include "io/fram.h"
#include "platform/host.h"

using namespace backup;

namespace {

constexpr size_t kQueueReserve = 64;
constexpr size_t kBytesPerFlush = 128;

template <size_t Size>
using Bytes = std::array<uint8_t, Size>;
using SettingsBytes = Bytes<sizeof(OperatorSettings)>;

// Tables follow one another in the order of RankingKind: TimeAttack row 3 lies at 108 + (10 + 3) *
// 8 = 212.
size_t RankingOffset(RankingKind kind, int row) {
    return kRankingsAt + (ToIndex(kind) * kRankingRows + row) * kRankingEntrySize;
}

size_t DayRecordOffset(int index) {
    return kDayRecordsAt + index * kDayRecordSize;
}

size_t CharaCountOffset(int chara) {
    return kCharaCountsAt + chara * kCountSize;
}

void Encode(ByteWriter& out, const RankingEntry& entry) {
    out.U32(entry.value);
    out.U8(entry.chara);
    out.Bytes(entry.initials);
}

RankingEntry DecodeRankingEntry(ByteReader in) {
    // Braces evaluate their elements from left to right, so the fields are read in stored order. A
    // call with parentheses would not promise that.
    return {in.U32(), in.U8(), {in.U8(), in.U8(), in.U8()}};
}

// The fields fill 2 + 1 + 1 + 8 + 4 + 8 = 24 bytes, which is kDayRecordSize; DecodeDayRecord must
// keep the same order.
void Encode(ByteWriter& out, const DayRecord& record) {
    out.U16(record.year);
    out.U8(record.month);
    out.U8(record.day);
    for (const uint32_t coins : record.coins)
        out.U32(coins);
    out.U32(record.serviceCredits);
    for (const uint32_t plays : record.plays)
        out.U32(plays);
}

DayRecord DecodeDayRecord(ByteReader in) {
    return {in.U16(), in.U8(), in.U8(), {in.U32(), in.U32()}, in.U32(), {in.U32(), in.U32()}};
}

// Damaged memory can hold any number here, and a larger one would send the record searches past
// the last slot.
uint32_t ClampDayCount(uint32_t stored) {
    return std::min<uint32_t>(stored, kDayRecordCount);
}

DayRecord BlankRecordForToday() {
    const platform::DateTime now = platform::GetHost().GetClock().GetDateTime();
    return {static_cast<uint16_t>(now.year), static_cast<uint8_t>(now.month), static_cast<uint8_t>(now.day)};
}

}  // namespace

NVMem::NVMem(CQbFram& fram) : fram(fram) {
    queue.reserve(kQueueReserve);
}

bool NVMem::Store(size_t offset, std::span<const uint8_t> bytes) {
    const std::scoped_lock guard(lock);
    if (fram.Write(bytes, offset) != BoardResult::Ok) return false;
    // Only the range is queued, not the bytes, and only after the mirror has taken them.
    queue.push_back({offset, bytes.size()});
    return true;
}

bool NVMem::StoreIfDifferent(size_t offset, std::span<const uint8_t> bytes) {
    const std::scoped_lock guard(lock);
    // Equal bytes count as success and queue nothing. An absent mirror gives an empty span, which
    // equals no record, so Store runs and reports the failure.
    return std::ranges::equal(fram.GetPtr(offset, bytes.size()), bytes) || Store(offset, bytes);
}

bool NVMem::ReadCount(uint32_t& count, size_t offset) {
    Bytes<kCountSize> bytes;
    if (fram.Read(bytes, offset) != BoardResult::Ok) return false;
    count = ByteReader(bytes).U32();
    return true;
}

bool NVMem::WriteCount(uint32_t count, size_t offset) {
    Bytes<kCountSize> bytes;
    ByteWriter(bytes).U32(count);
    return StoreIfDifferent(offset, bytes);
}

bool NVMem::ReadSettings(OperatorSettings& settings) {
    SettingsBytes bytes;
    if (fram.Read(bytes, kSettingsAt) != BoardResult::Ok) return false;
    settings = std::bit_cast<OperatorSettings>(bytes);
    return true;
}

bool NVMem::WriteSettings(const OperatorSettings& settings) {
    return StoreIfDifferent(kSettingsAt, std::bit_cast<SettingsBytes>(settings));
}

bool NVMem::ReadRanking(RankingKind kind, RankingEntry& entry, int row) {
    if (!CMN_MINMAXLT_ASSERT(0, row, kRankingRows)) return false;
    Bytes<kRankingEntrySize> bytes;
    if (fram.Read(bytes, RankingOffset(kind, row)) != BoardResult::Ok) return false;
    entry = DecodeRankingEntry(ByteReader(bytes));
    return true;
}

bool NVMem::WriteRanking(RankingKind kind, const RankingEntry& entry, int row) {
    if (!CMN_MINMAXLT_ASSERT(0, row, kRankingRows)) return false;
    Bytes<kRankingEntrySize> bytes;
    ByteWriter out(bytes);
    Encode(out, entry);
    return StoreIfDifferent(RankingOffset(kind, row), bytes);
}

bool NVMem::ResetRanking(RankingKind kind) {
    Bytes<kRankingRows * kRankingEntrySize> bytes;
    ByteWriter out(bytes);
    for (int row = 0; row < kRankingRows; ++row)
        Encode(out, DefaultRankingEntry(kind, row));
    return StoreIfDifferent(RankingOffset(kind, 0), bytes);
}

bool NVMem::ReadCharaCount(uint32_t& count, int chara) {
    return CMN_MINMAXLT_ASSERT(0, chara, kCharaCount) && ReadCount(count, CharaCountOffset(chara));
}

bool NVMem::WriteCharaCount(uint32_t count, int chara) {
    return CMN_MINMAXLT_ASSERT(0, chara, kCharaCount) && WriteCount(count, CharaCountOffset(chara));
}

void NVMem::CountCharaUse(int chara) {
    uint32_t count = 0;
    // A failed read must not be followed by a write, or the count would restart at 1.
    if (ReadCharaCount(count, chara)) WriteCharaCount(count + 1, chara);
}

bool NVMem::ClearCharaCounts() {
    return StoreIfDifferent(kCharaCountsAt, Bytes<kCharaCount * kCountSize>{});
}

bool NVMem::ReadDayCount(uint32_t& count) {
    if (!ReadCount(count, kDayCountAt)) return false;
    count = ClampDayCount(count);
    return true;
}

bool NVMem::WriteDayCount(uint32_t count) {
    return WriteCount(count, kDayCountAt);
}

bool NVMem::ReadDayRecord(DayRecord& record, int index) {
    if (!CMN_MINMAXLT_ASSERT(0, index, kDayRecordCount)) return false;
    Bytes<kDayRecordSize> bytes;
    if (fram.Read(bytes, DayRecordOffset(index)) != BoardResult::Ok) return false;
    record = DecodeDayRecord(ByteReader(bytes));
    return true;
}

bool NVMem::WriteDayRecord(const DayRecord& record, int index) {
    if (!CMN_MINMAXLT_ASSERT(0, index, kDayRecordCount)) return false;
    Bytes<kDayRecordSize> bytes;
    ByteWriter out(bytes);
    Encode(out, record);
    return Store(DayRecordOffset(index), bytes);
}

bool NVMem::ClearBookkeeping() {
    // Held over both steps, so no credit or play can be booked between the wiping of the records
    // and the reset of their count.
    const std::scoped_lock guard(lock);
    return StoreIfDifferent(kDayRecordsAt, Bytes<kDayRecordCount * kDayRecordSize>{}) && WriteDayCount(0);
}

// Reads the mirror without waiting. The caller must hold the lock and know that the mirror is
// present and the index is below kDayRecordCount.
DayRecord NVMem::PeekDayRecord(int index) {
    return DecodeDayRecord(ByteReader(fram.GetPtr(DayRecordOffset(index), kDayRecordSize)));
}

// Searches all the counted records, not just the last, so that a clock set back finds the day's
// earlier record again.
std::optional<int> NVMem::FindTodayRecord(int count, const DayRecord& today) {
    for (int index = 0; index < count; ++index) {
        const DayRecord record = PeekDayRecord(index);
        if (record.year == today.year && record.month == today.month && record.day == today.day) return index;
    }
    return std::nullopt;
}

std::optional<int> NVMem::AppendDayRecord(int count) {
    // The new slot's index is the old count: with 5 records stored, the count becomes 6 and slot 5
    // is returned. The caller must then fill it under the same lock.
    if (count >= kDayRecordCount || !WriteDayCount(count + 1)) return std::nullopt;
    return count;
}

int NVMem::FindOldestRecord(int count) {
    int oldest = 0;
    for (int index = 1; index < count; ++index) {
        if (PeekDayRecord(index).DayKey() < PeekDayRecord(oldest).DayKey()) oldest = index;
    }
    return oldest;
}

std::optional<NVMem::DaySlot> NVMem::GetTodayRecord() {
    // The count is peeked at here, because ReadDayCount may wait for the mirror and the callers
    // hold the lock.
    const std::span<const uint8_t> storedCount = fram.GetPtr(kDayCountAt, kCountSize);
    if (storedCount.empty()) return std::nullopt;
    const int count = static_cast<int>(ClampDayCount(ByteReader(storedCount).U32()));
    const DayRecord today = BlankRecordForToday();

    if (const std::optional<int> found = FindTodayRecord(count, today)) return DaySlot{*found, PeekDayRecord(*found)};
    const std::optional<int> appended = AppendDayRecord(count);
    // With all 64 slots in use the oldest day is given up: its slot is returned with today's date
    // and zero counters, and the caller's write replaces it.
    return DaySlot{appended ? *appended : FindOldestRecord(count), today};
}

void NVMem::CountCredit(CreditKind kind) {
    if (!CMN_MINMAX_ASSERT(0, ToIndex(kind), ToIndex(CreditKind::None))) return;
    const std::scoped_lock guard(lock);
    std::optional<DaySlot> today = GetTodayRecord();
    if (!today) return;
    // Coin1P and Coin2P index the coins directly, so they must stay the first two kinds in the
    // enum.
    if (kind == CreditKind::Coin1P || kind == CreditKind::Coin2P) ++today->record.coins[ToIndex(kind)];
    if (kind == CreditKind::Service) ++today->record.serviceCredits;
    WriteDayRecord(today->record, today->index);
}

void NVMem::CountPlay(int player) {
    if (!CMN_MINMAX_ASSERT(0, player, kPlayerCount - 1)) return;
    const std::scoped_lock guard(lock);
    std::optional<DaySlot> today = GetTodayRecord();
    if (!today) return;
    ++today->record.plays[player];
    WriteDayRecord(today->record, today->index);
}

bool NVMem::ResetDataArea() {
    Bytes<kImageSize - kDataAt> bytes{};
    // The settings open the data area, at index 64 - 64 = 0. The rest becomes zero, including the
    // day count and the rankings, which do not get their default rows here.
    std::ranges::copy(std::bit_cast<SettingsBytes>(OperatorSettings{}), bytes.begin() + (kSettingsAt - kDataAt));
    return Store(kDataAt, bytes);
}

bool NVMem::ResetSystemArea() {
    return Store(0, GetSystemAreaTemplate());
}

// At most one piece goes out per call, and none while the driver is still writing. A range of 300
// bytes leaves as 128, 128 and 44. A refused commit leaves the range unchanged, so the next call
// tries it again.
void NVMem::Flush() {
    const std::scoped_lock guard(lock);
    if (queue.empty() || !fram.IsWriteDone()) return;
    WriteRange& range = queue.front();
    const size_t length = std::min(range.length, kBytesPerFlush);
    if (fram.Commit(range.offset, length) != BoardResult::Ok) return;
    range.offset += length;
    range.length -= length;
    if (range.length == 0) queue.erase(queue.begin());
}

bool NVMem::IsIdle() {
    const std::scoped_lock guard(lock);
    return queue.empty() && fram.IsWriteDone();
}

bool NVMem::IsSaved() {
    // A mirror that was never read has taken no writes, so there is nothing to wait for.
    return IsIdle() && (fram.IsIdle() || fram.GetPtr(0, kSystemAreaSize).empty());
}

NVMem& GetNVMem() {
    static NVMem nvMem(GetFram());
    return nvMem;
}
