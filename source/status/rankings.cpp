// The three top tens, in memory and in the backup memory.
#include <algorithm>

#include "NVM/nv_mem.h"
#include "base/game_limits.h"
#include "base/math.h"
#include "status/game_status.h"

namespace {

constexpr std::array kKinds = {RankingKind::HighScore, RankingKind::StraightWins, RankingKind::TimeAttack};

std::array<RankingTable, kKinds.size()> tables;
// Whether each table holds every record stored in the backup memory; only such a table is written back.
std::array<bool, kKinds.size()> readWhole{};

RankingRow ToRow(const RankingEntry& entry) {
    RankingRow row{.initials = entry.initials, .value = static_cast<int32_t>(entry.value), .chara = entry.chara};
    for (LetterCode& letter : row.initials)
        letter = std::min(letter, kEndMark);
    return row;
}

// Wins and seconds are stored in sixteen bits.
RankingEntry ToEntry(RankingKind kind, const RankingRow& row) {
    const uint32_t value = kind == RankingKind::HighScore ? row.value : static_cast<uint16_t>(row.value);
    return {value, static_cast<uint8_t>(row.chara), row.initials};
}

void AssignPlaces(RankingTable& table) {
    for (int row = 0; row < kRankingRows; ++row) {
        const bool tied = row > 0 && table[row].value == table[row - 1].value;
        table[row].place = tied ? table[row - 1].place : row;
    }
}

// Sound records move up over unsound ones; the rest of the table keeps the defaults. False when a record could not be
// read, as when the board had not answered yet.
bool ReadTable(RankingKind kind, RankingTable& table) {
    for (int row = 0; row < kRankingRows; ++row)
        table[row] = ToRow(DefaultRankingEntry(kind, row));
    bool whole = true;
    auto next = table.begin();
    for (int row = 0; row < kRankingRows; ++row) {
        RankingEntry entry;
        if (!GetNVMem().ReadRanking(kind, entry, row)) {
            whole = false;
        } else if (entry.value != 0 && entry.chara < kCharaCount) {
            *next++ = ToRow(entry);
        }
    }
    AssignPlaces(table);
    return whole;
}

void LoadTable(RankingKind kind) {
    readWhole[ToIndex(kind)] = ReadTable(kind, CGameStatus::GetRanking(kind));
}

// A board that was silent at power-on may have come to life since, and then the table in memory holds defaults that
// must not go over the cabinet's records. While they still cannot be read, the table in memory stays as it is.
bool RereadIfUnread(RankingKind kind) {
    bool& whole = readWhole[ToIndex(kind)];
    if (whole) return true;
    RankingTable stored;
    whole = ReadTable(kind, stored);
    if (whole) CGameStatus::GetRanking(kind) = stored;
    return whole;
}

// An equal score or streak goes above the older one; an equal time goes below it.
bool Beats(RankingKind kind, int32_t value, const RankingRow& row) {
    return kind == RankingKind::TimeAttack ? value < row.value : value >= row.value;
}

int Insert(RankingKind kind, int32_t value, int chara) {
    const bool stored = RereadIfUnread(kind);
    RankingTable& table = CGameStatus::GetRanking(kind);
    const auto beaten = std::ranges::find_if(table, [&](const RankingRow& row) { return Beats(kind, value, row); });
    if (beaten == table.end()) return kNoPlace;

    // The new row wears the initials of the one it displaced until its player has entered a name.
    std::copy_backward(beaten, table.end() - 1, table.end());
    beaten->value = value;
    beaten->chara = chara;
    for (int row = 0; row < kRankingRows; ++row) {
        table[row].isNew = false;
        if (stored) GetNVMem().WriteRanking(kind, ToEntry(kind, table[row]), row);
    }
    beaten->isNew = beaten->awaitingName = true;
    AssignPlaces(table);
    return static_cast<int>(beaten - table.begin());
}

void SetName(RankingKind kind, const Initials& initials, int place) {
    if (place < 0 || place >= kRankingRows) return;
    // A table read again since the place was given holds no row of that entry: the place now names another's record.
    RankingRow& row = CGameStatus::GetRanking(kind)[place];
    if (!row.awaitingName) return;
    row.awaitingName = false;
    row.initials = initials;
    // The row of an entry that was not stored is not the stored record at its place.
    RankingEntry entry;
    if (!readWhole[ToIndex(kind)] || !GetNVMem().ReadRanking(kind, entry, place)) return;
    entry.initials = initials;
    GetNVMem().WriteRanking(kind, entry, place);
}

}  // namespace

RankingTable& CGameStatus::GetRanking(RankingKind kind) {
    return tables[ToIndex(kind)];
}

void CGameStatus::LoadRankings() {
    for (const RankingKind kind : kKinds)
        LoadTable(kind);
    for (int chara = 0; chara < kCharaCount; ++chara)
        GetNVMem().ReadCharaCount(GetCharaUseCounts()[chara], chara);
}

int CGameStatus::EntryScoreRanking(uint32_t score, int chara) {
    return Insert(RankingKind::HighScore, static_cast<int32_t>(score), chara);
}

int CGameStatus::EntryWinsRanking(int wins, int chara) {
    return Insert(RankingKind::StraightWins, wins, chara);
}

int CGameStatus::EntryTimeRanking(int frames, int chara) {
    return Insert(RankingKind::TimeAttack, frames / kFramesPerSecond, chara);
}

ClearTimeRow CGameStatus::GetClearTimeRow(int row) {
    const RankingRow& entry = GetRanking(RankingKind::TimeAttack)[row];
    const int time = std::max(entry.value, 0);
    return {entry.initials, time % kSecondsPerMinute, time / kSecondsPerMinute, entry.chara};
}

void CGameStatus::SetScoreRankName(const Initials& initials, int place) {
    SetName(RankingKind::HighScore, initials, place);
}

void CGameStatus::SetWinsRankName(const Initials& initials, int place) {
    SetName(RankingKind::StraightWins, initials, place);
}

void CGameStatus::SetTimeRankName(const Initials& initials, int place) {
    SetName(RankingKind::TimeAttack, initials, place);
}
