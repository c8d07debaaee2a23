// The game's model of the current play: who plays, their records, the operator's settings ready for use, the story
// plan, the score and the rankings. Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "NVM/records.h"
#include "base/game_limits.h"
#include "io/board_types.h"
#include "status/chara_pool.h"
#include "status/player_status.h"

// Governs a second player's joining.
struct EntryFlags {
    bool joinBlocked = false;
    bool challengerWait = false;  // The running mode is frozen meanwhile.
    int challengerWaitFrames = 0;
    int challengerSide = 0;
};

struct RankingRow {
    int place = 0;  // Rows of equal value share the place of the first of them.
    Initials initials{};
    int32_t value = 0;  // Points, wins, or the clear time in seconds.
    int chara = 0;
    bool isNew = false;
    bool awaitingName = false;  // A new entry whose player has not entered a name for it yet.
};
using RankingTable = std::array<RankingRow, kRankingRows>;

// A row of the clear-time table, whose value is kept in seconds, with the time split as it is shown.
struct ClearTimeRow {
    Initials initials{};
    int seconds = 0;  // 0 to 59
    int minutes = 0;
    int chara = 0;
};

inline constexpr int kNoPlace = -1;
inline constexpr int kNoStage = -1;
inline constexpr int kNoWinLimit = -1;
inline constexpr int kMaxStraightWinLimit = 99;
// DIFFICULTY is set from 1 to this; the game counts it from 0.
inline constexpr int kDifficultyLevels = 8;
// ROUND TIME, in counts. The clock has two digits, and a round of a few counts would be over by time before it was
// fought.
inline constexpr int kMinRoundTime = 10;
inline constexpr int kMaxRoundTime = 99;
// The ROUND TIME of rounds that no clock ends; the fight takes it as it is.
inline constexpr int kNoTimeLimit = 255;

// What each RoundBonus is worth, and each round by which a match is won early.
inline constexpr std::array<uint32_t, kRoundBonusKinds> kRoundBonusPoints = {100'000, 50'000, 100'000, 100'000};
inline constexpr uint32_t kMarginBonusPoints = 200'000;

class CGameStatus {
public:
    CGameStatus() = delete;

    static void Init();

    // Clean records, and the settings read afresh; at the start of every play.
    static void ResetSession();
    static void ClearPlayer(int side);

    static PlayerStatus& GetPlayer(int side);
    static EntryFlags& GetEntryFlags();
    static CCharaPool& GetCharaPool();
    static std::array<uint32_t, kCharaCount>& GetCharaUseCounts();

    static PlayMode GetPlayMode();
    static void SetPlayMode(PlayMode mode);

    // The side whose record drives single play.
    static int GetMainSide();
    static int GetStage();  // kNoStage outside single play.
    static int GetCurrentStage() { return GetStage(); }
    static bool IsStoryPlay();
    static bool IsRandomCoursePlay();
    static bool IsPracticePlay();
    static bool IsVersus() { return GetPlayMode() == PlayMode::Versus; }

    // The operator's settings.
    static bool IsFreePlay();
    static bool IsOneCoinMatch();
    static bool IsContinueOff();
    static bool IsChuteSeparate();
    static bool IsAttractSoundOff();
    static bool IsUnveiled(int chara);  // True but for a hidden character that the operator has not unveiled.
    static int GetDifficulty();         // 0 to 7
    static int GetRoundTime();          // In counts, or kNoTimeLimit.
    static int GetStraightWinLimit();   // Or kNoWinLimit.
    static bool HasReachedWinLimit(const PlayerStatus& player);
    static int GetPlayerWinsAgainstCom();
    static int GetComWinsAgainstPlayer();
    static int GetPlayerWinsAgainstPlayer();
    static CoinSetting GetCoinSetting(int player);

    static void StartChallengerWait();
    static bool TickChallengerWait();  // True when the wait has run out.

    // The end of a match; side -1 for a draw. In versus it opens the name entry of whoever did not win.
    static void SetVersusWinner(int side);
    static void AddVersusWin(int side);
    static void SetSharedRandom();
    static void AddLostRound();

    static void ClearPeak(int side);
    static void UpdatePeak(int side, int combo);
    static int GetResultValue(int side) { return GetPlayer(side).carriedPower; }
    static void SetResultValue(int side, int power) { GetPlayer(side).carriedPower = power; }

    // The story plan and the random course.
    static void SetStoryMode(int side, int chara, bool keepPlan);
    static void SetupCourse(int side, int chara, int stage);
    static void ShuffleOrders(int side);

    // The score. Only a side that plays alone earns points.
    static void AddScore(int side, int points);
    static void CalcScore(int side, bool noAdd);
    static void UpdateBonusCount(int side);  // From the rounds of the battle just fought.
    // The last two digits of a score count versus wins and continues, up to 99.
    static void CountInScore(int side);
    static void RestoreScore(int side);
    static void ClearScore(int side);
    static void ClearRounds(int side);

    // The rankings. An entry answers its row, or kNoPlace; naming kNoPlace does nothing.
    static void LoadRankings();
    static RankingTable& GetRanking(RankingKind kind);
    static ClearTimeRow GetClearTimeRow(int row);
    static int EntryScoreRanking(uint32_t score, int chara);
    static int EntryWinsRanking(int wins, int chara);
    static int EntryTimeRanking(int frames, int chara);
    static void SetScoreRankName(const Initials& initials, int place);
    static void SetWinsRankName(const Initials& initials, int place);
    static void SetTimeRankName(const Initials& initials, int place);
};
