/*
 * Checks on a booted cabinet how stored settings, story plans, scores, rankings, name entry and
 * the credit line behave. Tests with the first fixture write operator settings to the backup
 * memory, let CGameStatus read them again and then look at its answers, at the two players' status
 * or at the running round. Ranking tests enter a result, name it and load the tables again, to see
 * what was really stored. The second fixture boots with a silent board whose chip already holds
 * scores, so its tests must wake the board first and wait for the save before they read the chip.
 */
#include <gtest/gtest.h>

#include <set>

#include "NVM/backup_map.h"
#include "NVM/nv_mem.h"
#include "NVM/system_area.h"
#include "base/byte_writer.h"
#include "base/random.h"
#include "battle/battle.h"
#include "io/bios.h"
#include "io/fram.h"
#include "mode/name_entry/initials_content.h"
#include "mode/name_entry/name_entry.h"
#include "status/credit_prompt.h"
#include "status/game_status.h"
#include "status/story_plan.h"
#include "tools/rig/rig.h"

namespace {

// The references are bound before the constructor's body boots the cabinet, so the status of both
// players has to stay in the same place through the boot.
struct Status : testing::Test {
    Status() { rig.Boot(); }

    // The order matters: Init takes up the settings just written, so without it the getters would
    // still answer from the old ones.
    static void Configure(const OperatorSettings& settings) {
        GetNVMem().WriteSettings(settings);
        CGameStatus::Init();
    }

    // Refers to the table itself and not to a copy, so it shows the row as it is at the moment of
    // the call.
    static const RankingRow& Row(RankingKind kind, int row) { return CGameStatus::GetRanking(kind)[row]; }

    rig::Rig rig;
    PlayerStatus& first = CGameStatus::GetPlayer(0);
    PlayerStatus& second = CGameStatus::GetPlayer(1);
};

TEST_F(Status, ASettingOfZeroFollowsItsNeighbourAndAWildOneTakesItsDefault) {
    Configure({.coins1P = 3,
               .credits2P = 5,
               .difficulty = 0,
               .roundTime = 150,
               .playerWinsAgainstCom = 4,
               .playerWinsAgainstPlayer = 9});
    // The coins of the second player are not set above and follow the 3 of the first; in the same
    // way the first player's credits supply nothing here, since the second has 5 of its own.
    EXPECT_EQ(CGameStatus::GetCoinSetting(1).coins, 3);
    EXPECT_EQ(CGameStatus::GetCoinSetting(1).credits, 5);
    // Not set above either, so it follows the 4 wins the player needs against the computer.
    EXPECT_EQ(CGameStatus::GetComWinsAgainstPlayer(), 4);
    // The remaining three are out of range and take fixed defaults: 0 becomes 3, 150 becomes 60
    // and 9 becomes 2.
    EXPECT_EQ(CGameStatus::GetDifficulty(), 3);
    EXPECT_EQ(CGameStatus::GetRoundTime(), 60);
    EXPECT_EQ(CGameStatus::GetPlayerWinsAgainstPlayer(), 2);
}

TEST_F(Status, ASwitchIsOnOnlyWhenItsByteIsOne) {
    // 2 and 255 are the telling values: a plain test for non-zero would read them as on.
    for (const uint8_t stored : {0, 1, 2, 255}) {
        Configure({.chuteSeparate = stored,
                   .freePlay = stored,
                   .allowContinue = stored,
                   .oneCoinMatch = stored,
                   .attractSound = stored});
        const bool on = stored == 1;
        EXPECT_EQ(CGameStatus::IsChuteSeparate(), on) << int{stored};
        EXPECT_EQ(CGameStatus::IsFreePlay(), on) << int{stored};
        // This getter and the one for the attract sound ask whether the feature is off, so their
        // answer is the opposite of the switch.
        EXPECT_EQ(CGameStatus::IsContinueOff(), !on) << int{stored};
        EXPECT_EQ(CGameStatus::IsOneCoinMatch(), on) << int{stored};
        EXPECT_EQ(CGameStatus::IsAttractSoundOff(), !on) << int{stored};
    }
}

TEST_F(Status, RoundTimesAndWinLimitsAreUsedAsStoredWhereTheyMeanSomething) {
    struct Case {
        uint8_t stored;
        int roundTime;
        int winLimit;
    };
    // One byte is tried as both settings. 9 is too short for a round and becomes 60, but is a
    // valid win limit; 10 to 99 serve as both; 100 is too large for either. Only 255 switches the
    // clock off.
    constexpr Case kCases[] = {
        {0, 60, kNoWinLimit},
        {1, 60, 1},
        {9, 60, 9},
        {10, 10, 10},
        {99, 99, 99},
        {100, 60, kNoWinLimit},
        {254, 60, kNoWinLimit},
        {255, kNoTimeLimit, kNoWinLimit},
    };
    for (const auto& [stored, roundTime, winLimit] : kCases) {
        Configure({.roundTime = stored, .straightWinLimit = stored});
        EXPECT_EQ(CGameStatus::GetRoundTime(), roundTime) << int{stored};
        EXPECT_EQ(CGameStatus::GetStraightWinLimit(), winLimit) << int{stored};
    }
}

TEST_F(Status, ARoundWithoutATimeLimitOutlastsTheLongestClock) {
    Configure({.roundTime = kNoTimeLimit});
    rig.Duel(0, 0, 0);
    // With both computer players off nobody attacks, so only the clock could end the round.
    rig.Set("cpu1", 0);
    rig.Set("cpu2", 0);
    ASSERT_TRUE(rig.Until("phase", "fight"));
    constexpr int kLongestClock = 99;
    // One count more than the largest clock of 99, so any clock left running would have run out.
    rig.Wait((kLongestClock + 1) * kFramesPerRoundCount);
    EXPECT_EQ(rig.Get("phase"), "fight");
    EXPECT_EQ(rig.Get("time"), "-1");
}

TEST_F(Status, ARoundTimeOfZeroGivesTheRoundTheDefaultClock) {
    Configure({.roundTime = 0});
    rig.Duel(0, 0, 0);
    rig.Set("cpu1", 0);
    rig.Set("cpu2", 0);
    ASSERT_TRUE(rig.Until("phase", "fight"));
    EXPECT_EQ(rig.Get("time"), "60");
    // A single count takes the clock from 60 to 59, which shows that it is running.
    rig.Wait(kFramesPerRoundCount);
    EXPECT_EQ(rig.Get("phase"), "fight");
    EXPECT_EQ(rig.Get("time"), "59");
}

TEST_F(Status, NoStoryMeetsAnyoneTwiceAndEveryOneEndsAtTheBoss) {
    Configure({.firstHiddenUnveiled = 1, .secondHiddenUnveiled = 1});
    // Both hidden fighters are unveiled above, and the loop below relies on the full pool to cover
    // them.
    ASSERT_EQ(CGameStatus::GetCharaPool().Count(), 16);
    for (const int chara : CGameStatus::GetCharaPool().Charas()) {
        for (int seed = 0; seed < 20; ++seed) {
            // A fixed seed makes each of the 20 plans for a fighter the same on every run.
            SeedRand(seed);
            CGameStatus::SetStoryMode(0, chara, /*keepPlan=*/false);
            CGameStatus::SetupCourse(0, chara, 0);
            for (const auto& opponents : {first.enemy, first.courseEnemy}) {
                // A set drops duplicates. With the fighter himself added, its size is one more
                // than the number of stages only if no opponent comes twice and none is the
                // fighter himself.
                std::set<int> met(opponents.begin(), opponents.end());
                met.insert(chara);
                EXPECT_EQ(met.size(), kStoryStages + 1u) << chara;
            }
            // The last opponent is always 14, so 14 cannot be in the pool: he would have to meet
            // himself.
            EXPECT_EQ(first.enemy.back(), 14);
            // Fighter 15 cannot be his own hidden opponent, so he meets 22 instead.
            EXPECT_EQ(first.enemy[story_stage::kHidden], chara == 15 ? 22 : 15);
            EXPECT_NE(first.background[0], GetStoryRoute(chara).rivalBackground);
            EXPECT_EQ(std::set(first.courseBg.begin(), first.courseBg.end()).size(), size_t{kStoryStages});
        }
    }
}

TEST_F(Status, AMatchIsScoredByItsRoundsAndItsMarginAndADrawHasNoMargin) {
    CGameStatus::SetPlayMode(PlayMode::Player1);
    CGameStatus::AddScore(0, 7);
    CGameStatus::AddScore(1, 7);
    first.roundsWon = 2;
    first.roundValue = {40'400, 200};
    first.roundMultiplier = {5, 1};
    first.roundBonus[0] = {1, 1, 0, 0};
    // Sets both values to 2. With two rounds won above, this is a match won without losing a
    // round.
    GetRoundRecord(0).winsNeeded = GetRoundState().roundsPlayed = 2;
    GetRoundState().winner = 0;
    CGameStatus::CalcScore(0, /*noAdd=*/false);
    // The 7 is the score from before; the round values give 40'400 * 5 = 202'000 and 200 * 1 =
    // 200. The second player ends at 0 although 7 was added for him too.
    EXPECT_EQ(first.score, 7u + 202'000 + 200 + 150'000 + 200'000);
    EXPECT_EQ(second.score, 0u);

    // Without a winner the same rounds must leave no bonus behind.
    GetRoundState().winner = kNoWinner;
    CGameStatus::CalcScore(0, /*noAdd=*/true);
    EXPECT_EQ(first.bonusCount, 0);
    for (int i = 0; i < 3; ++i)
        CGameStatus::AddScore(0, INT32_MAX);
    // Three times INT32_MAX is about 6.4 billion, more than 32 bits hold, so the score must stop
    // at the maximum and not wrap around.
    EXPECT_EQ(first.score, UINT32_MAX);
    CGameStatus::RestoreScore(0);
    // The sum of the five terms above, so the three large additions are undone.
    EXPECT_EQ(first.score, 552'207u);
}

TEST_F(Status, AnEqualScoreGoesAboveAndAnEqualTimeBelowAndBothAreStored) {
    EXPECT_EQ(CGameStatus::EntryScoreRanking(100'000, 3), 4);
    EXPECT_EQ(CGameStatus::EntryTimeRanking(1200 * 60, 3), 2);
    // No wins at all earn no place, even where the table might have room.
    EXPECT_EQ(CGameStatus::EntryWinsRanking(0, 3), kNoPlace);
    CGameStatus::SetTimeRankName(ToInitials("NEW"), 2);
    // Reads the tables back from the backup memory, so the rows below prove that the entries and
    // the name were stored.
    CGameStatus::LoadRankings();
    EXPECT_EQ(Row(RankingKind::HighScore, 4).chara, 3);
    EXPECT_EQ(Row(RankingKind::HighScore, 5).place, 4);
    EXPECT_EQ(Row(RankingKind::TimeAttack, 2).initials, ToInitials("NEW"));
}

TEST_F(Status, UnsoundRankingRecordsAreSkippedOrTamed) {
    // Fighter 200 does not exist, so this record is skipped and the one written to slot 1 comes up
    // as row 0.
    GetNVMem().WriteHighScore({900'000, 200, {}}, 0);
    GetNVMem().WriteHighScore({800'000, 2, {255, 1, 2}}, 1);
    CGameStatus::LoadRankings();
    // Of the stored initials only the 255 is replaced, by the end mark; 1 and 2 are kept.
    EXPECT_EQ(Row(RankingKind::HighScore, 0).initials, (Initials{kEndMark, 1, 2}));
}

TEST_F(Status, InitialsAreSpeltWithTheStickAndARudeNameIsReplaced) {
    first.score = 600'000;
    ASSERT_EQ(GetNameEntry().Start(0), 0);
    // Each slot begins at the letter chosen before: down from A gives B, down again gives C, and
    // two steps up lead back to A. The fourth press of the button confirms the name.
    for (const char* press : {"1p.down", "1p.a", "1p.down", "1p.a", "1p.up", "1p.up", "1p.a", "1p.a"})
        rig.Press(press);
    EXPECT_EQ(Row(RankingKind::HighScore, 0).initials, ToInitials("BCA"));
    EXPECT_TRUE(rig.Until("naming1", "0", 300));

    GetNameEntry().Start(0);
    // Ten steps down from A reach K. Three presses then fill the slots with it and the fourth
    // confirms.
    for (int step = 'A'; step < 'K'; ++step)
        rig.Press("1p.down");
    for (int slot = 0; slot < 4; ++slot)
        rig.Press("1p.a");
    EXPECT_EQ(Row(RankingKind::HighScore, 0).initials, GetDefaultInitials(0));
}

// The first player enters at row 1, below the top score of 500'000. The second then takes row 0
// with 600'000, so the open entry of the first has to move on to row 2.
TEST_F(Status, AnOpenNameEntryFollowsItsRowWhenTheOtherPlayerPushesItDown) {
    first = {.chara = 1, .straightWins = 1, .score = 450'000};
    second = {.chara = 2, .straightWins = 1, .score = 600'000};
    GetNameEntry().Start(0);
    GetNameEntry().Start(1);
    rig.Press("2p.start");
    // Nobody picks letters, so the entry has to close by itself within the limit, and both players
    // get the default initials of their fighters.
    EXPECT_TRUE(rig.Until("naming1", "0", 3100));
    EXPECT_EQ(Row(RankingKind::HighScore, 0).initials, GetDefaultInitials(2));
    EXPECT_EQ(Row(RankingKind::HighScore, 2).initials, GetDefaultInitials(1));
    EXPECT_EQ(Row(RankingKind::StraightWins, 9).initials, GetDefaultInitials(2));
}

TEST_F(Status, TheCreditLineShowsACoinToAPlayerWhoIsPlayingOnlyForAWhile) {
    // Three coins make one credit, so the single coin below leaves a part of a credit and no
    // start.
    GetBios().SetCoinSetting(0, {3, 1});
    EXPECT_EQ(ChooseCreditLine(0, PlayMode::Attract), CreditLine::InsertCoin);
    rig.Press("1p.coin");
    EXPECT_EQ(ChooseCreditLine(0, PlayMode::Player1), CreditLine::Credits);
    EXPECT_FALSE(StartWithCredit(0));
    // Once the time is up the line is hidden from the player who is in the game. In the other mode
    // the same side is not playing and is asked for more coins, and 121 frames later sees the
    // credits.
    rig.Wait(360);
    EXPECT_EQ(ChooseCreditLine(0, PlayMode::Player1), CreditLine::Hidden);
    EXPECT_EQ(ChooseCreditLine(0, PlayMode::Player2), CreditLine::MoreCoins);
    rig.Wait(121);
    EXPECT_EQ(ChooseCreditLine(0, PlayMode::Player2), CreditLine::Credits);
}

// A cabinet with its own high scores, whose board is silent for the whole start-up and wakes only afterwards.
struct LateBoard : testing::Test {
    using EntryBytes = std::array<uint8_t, backup::kRankingEntrySize>;

    // The chip is filled and the board silenced before the boot, so the cabinet starts without its
    // own records. The template supplies the rest of the image, and the scores are laid over it.
    LateBoard() {
        std::vector<uint8_t> image(backup::kImageSize);
        std::ranges::copy(GetSystemAreaTemplate(), image.begin());
        for (int row = 0; row < kRankingRows; ++row)
            std::ranges::copy(Encoded(StoredScore(row)), image.begin() + ScoreAt(row));
        rig.Host().board.chip.Write(0, image);
        rig.Host().board.silent = true;
        rig.Boot();
    }

    // From 2'000'000 downwards in steps of 100'000, with the row as the fighter, so each record
    // can be told from its neighbours and from the factory table.
    static RankingEntry StoredScore(int row) {
        return {static_cast<uint32_t>(2'000'000 - row * 100'000), static_cast<uint8_t>(row), ToInitials("OWN")};
    }

    static size_t ScoreAt(int row) { return backup::kRankingsAt + row * backup::kRankingEntrySize; }

    // Builds a record as the chip holds it. The three fields must fill the whole entry, because
    // the array starts uninitialised and is compared byte for byte.
    static EntryBytes Encoded(const RankingEntry& entry) {
        EntryBytes bytes;
        ByteWriter out(bytes);
        out.U32(entry.value);
        out.U8(entry.chara);
        out.Bytes(entry.initials);
        return bytes;
    }

    // Reads the chip directly, past the tables in memory, so it shows what has really been
    // written.
    EntryBytes ChipScore(int row) {
        EntryBytes bytes;
        std::ranges::copy(rig.Host().board.chip.Bytes().subspan(ScoreAt(row), bytes.size()), bytes.begin());
        return bytes;
    }

    void WakeBoard() {
        rig.Host().board.silent = false;
        ASSERT_TRUE(rig.Until([] { return GetFram().IsMirrorReady(); }, 600));
    }

    rig::Rig rig;
};

TEST_F(LateBoard, TheStoredHighScoresComeBackBelowTheFirstNewOneOnceTheBoardHasWoken) {
    // The factory table is in use, which shows that the boot did not get at the stored scores.
    ASSERT_EQ(CGameStatus::GetRanking(RankingKind::HighScore)[0].value, 500'000);
    // A play finished while the board is still silent: its entry is shown, but named only after the board woke.
    EXPECT_EQ(CGameStatus::EntryScoreRanking(3'000'000, 5), 0);
    WakeBoard();
    CGameStatus::SetScoreRankName(ToInitials("ZZZ"), 0);

    // Place 1 lies between the stored 2'000'000 and 1'900'000. The earlier 3'000'000 is no longer
    // in the table, or this would be place 2.
    EXPECT_EQ(CGameStatus::EntryScoreRanking(1'950'000, 7), 1);
    CGameStatus::SetScoreRankName(ToInitials("NEW"), 1);
    // Saving takes some frames, so the chip is read only when it is done.
    ASSERT_TRUE(rig.Until([] { return GetNVMem().IsSaved(); }, 600));

    EXPECT_EQ(ChipScore(0), Encoded(StoredScore(0)));
    EXPECT_EQ(ChipScore(1), Encoded({1'950'000, 7, ToInitials("NEW")}));
    // The new entry pushes the stored ones down by one: row 2 now holds what was in row 1, and the
    // last record drops out.
    for (int row = 2; row < kRankingRows; ++row) {
        EXPECT_EQ(ChipScore(row), Encoded(StoredScore(row - 1))) << row;
        EXPECT_EQ(CGameStatus::GetRanking(RankingKind::HighScore)[row].value, StoredScore(row - 1).value) << row;
    }
}

// Two players at the name entry: the first got a place while the board was silent, the second after it woke, and the
// table read again for the second holds no row of the first.
TEST_F(LateBoard, ANameForAPlaceGivenWhileTheBoardWasSilentGoesOverNoStoredRecord) {
    // 600'000 is first only against the factory table; it would come far lower among the stored
    // scores.
    EXPECT_EQ(CGameStatus::EntryScoreRanking(600'000, 5), 0);
    WakeBoard();
    EXPECT_EQ(CGameStatus::EntryScoreRanking(1'950'000, 7), 1);
    CGameStatus::SetScoreRankName(ToInitials("NEW"), 1);
    // Row 0 now belongs to a stored record. The name for the old place must be dropped, both in
    // the table and on the chip.
    CGameStatus::SetScoreRankName(ToInitials("ZZZ"), 0);
    ASSERT_TRUE(rig.Until([] { return GetNVMem().IsSaved(); }, 600));

    EXPECT_EQ(ChipScore(0), Encoded(StoredScore(0)));
    EXPECT_EQ(CGameStatus::GetRanking(RankingKind::HighScore)[0].initials, ToInitials("OWN"));
    EXPECT_EQ(ChipScore(1), Encoded({1'950'000, 7, ToInitials("NEW")}));
}

}  // namespace
