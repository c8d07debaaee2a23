// The game's access to the backup memory. A write changes the mirror at once and joins a queue, which the main loop
// feeds to the board a little each frame. Readers wait for the mirror; writers answer false while there is none.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "NVM/operator_settings.h"
#include "NVM/records.h"

class CQbFram;

enum class CreditKind { Coin1P, Coin2P, Service, None };

class NVMem {
public:
    explicit NVMem(CQbFram& fram);

    // A failed read leaves its argument as it was.
    bool ReadSettings(OperatorSettings& settings);
    bool WriteSettings(const OperatorSettings& settings);

    bool ReadRanking(RankingKind kind, RankingEntry& entry, int row);
    bool ReadHighScore(RankingEntry& entry, int row) { return ReadRanking(RankingKind::HighScore, entry, row); }
    bool ReadTimeAttack(RankingEntry& entry, int row) { return ReadRanking(RankingKind::TimeAttack, entry, row); }
    bool ReadStraightWins(RankingEntry& entry, int row) { return ReadRanking(RankingKind::StraightWins, entry, row); }

    bool WriteRanking(RankingKind kind, const RankingEntry& entry, int row);
    bool WriteHighScore(const RankingEntry& entry, int row) { return WriteRanking(RankingKind::HighScore, entry, row); }
    bool WriteTimeAttack(const RankingEntry& entry, int row) {
        return WriteRanking(RankingKind::TimeAttack, entry, row);
    }
    bool WriteStraightWins(const RankingEntry& entry, int row) {
        return WriteRanking(RankingKind::StraightWins, entry, row);
    }

    bool ResetHighScores() { return ResetRanking(RankingKind::HighScore); }
    bool ResetTimeAttack() { return ResetRanking(RankingKind::TimeAttack); }
    bool ResetStraightWins() { return ResetRanking(RankingKind::StraightWins); }

    bool ReadCharaCount(uint32_t& count, int chara);
    bool WriteCharaCount(uint32_t count, int chara);
    void CountCharaUse(int chara);
    bool ClearCharaCounts();

    // The count is never above kDayRecordCount, whatever is stored.
    bool ReadDayCount(uint32_t& count);
    bool WriteDayCount(uint32_t count);
    bool ReadDayRecord(DayRecord& record, int index);
    bool WriteDayRecord(const DayRecord& record, int index);
    bool ClearBookkeeping();

    // These book into today's record and never wait, so the I/O thread may call them.
    void CountCredit(CreditKind kind);
    void CountPlay(int player);

    // For the repair at start-up: a blank data area with the default settings, and the header.
    bool ResetDataArea();
    bool ResetSystemArea();

    // Hands the next piece of the queue to the driver; once a frame.
    void Flush();

    // Idle: everything has been handed to the driver. Saved: the chip has acknowledged it too, or it was given up.
    bool IsIdle();
    bool IsSaved();

private:
    struct WriteRange {
        size_t offset = 0;
        size_t length = 0;
    };

    struct DaySlot {
        int index = 0;
        DayRecord record;
    };

    bool Store(size_t offset, std::span<const uint8_t> bytes);
    bool StoreIfDifferent(size_t offset, std::span<const uint8_t> bytes);
    bool ReadCount(uint32_t& count, size_t offset);
    bool WriteCount(uint32_t count, size_t offset);
    bool ResetRanking(RankingKind kind);

    DayRecord PeekDayRecord(int index);
    std::optional<int> FindTodayRecord(int count, const DayRecord& today);
    std::optional<int> AppendDayRecord(int count);
    int FindOldestRecord(int count);
    std::optional<DaySlot> GetTodayRecord();

    CQbFram& fram;
    std::recursive_mutex lock;  // Taken before the board link's, and never held while a read waits.
    std::vector<WriteRange> queue;
};

NVMem& GetNVMem();
