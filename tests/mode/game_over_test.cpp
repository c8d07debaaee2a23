/*
 * Loses the first fight of a story and follows the continue screen from there, through its count,
 * a possible continue and the game over, back to the title. Each test gets there through
 * LoseFirstFight, which plays through the switches and hands over the rig in the continue mode.
 * From then on presses, coins and frame counts show what moves the count, what a continue does to
 * the score, and how long the mode lasts.
 */
#include "gfx/brightness.h"
#include "tests/mode/arcade.h"

namespace {

// The last 160 frames also run in full after a name entry has ended.
constexpr int kGameOverFrames = 530 + 160;

struct GameOver : Arcade {
    void LoseFirstFight(const OperatorSettings& settings = {}) {
        Open(settings);
        StartStory();
        KnockOut({"life1"});
        ASSERT_EQ(rig.Get("mode"), "continue");
    }
};

TEST_F(GameOver, LeftAloneTheCountRunsOutAndTheTitleReturns) {
    LoseFirstFight();
    EXPECT_EQ(rig.Get("offer"), "9");
    EXPECT_NEAR(FramesLeftInMode(), 30 + 540 + kGameOverFrames, 5);
    EXPECT_EQ(rig.Get("mode"), "title");
    EXPECT_EQ(rig.Get("players"), "none");
    EXPECT_EQ(ScreenBrightness(), kFullBrightness) << "the title is back at once, not out of black";
}

TEST_F(GameOver, ItsMusicPlaysOnThroughTheRankingsUntilTheIntroStopsIt) {
    LoseFirstFight();
    ASSERT_TRUE(rig.Until("mode", "title"));
    const std::string music = rig.Get("bgm");
    ASSERT_NE(music, "none");
    for (const char* page : {"ranking2", "ranking3", "ranking4"}) {
        ASSERT_TRUE(rig.Until("attract", page));
        EXPECT_EQ(rig.Get("bgm"), music) << page;
    }
    ASSERT_TRUE(rig.Until("attract", "intro1"));
    EXPECT_EQ(rig.Get("bgm"), "none");
}

TEST_F(GameOver, AttacksHurryTheCountAndOnlyThePlayersOwnCoinRestartsIt) {
    LoseFirstFight();
    ASSERT_TRUE(rig.Until("offer", "8"));
    rig.Press("1p.b");
    EXPECT_EQ(rig.Get("offer"), "7");
    // Player 2's attack does not hurry the count, and start buys nothing while player 1 has no
    // credit.
    rig.Press("2p.b 1p.start");
    EXPECT_EQ(rig.Get("offer"), "7");
    InsertCoin("2p.coin");
    rig.Press("2p.start");
    EXPECT_EQ(rig.Get("offer"), "7");
    EXPECT_EQ(rig.Get("credits2"), "1") << "nobody joins a play that may be over";
    InsertCoin();
    EXPECT_EQ(rig.Get("offer"), "9");
}

TEST_F(GameOver, AFreeContinueDropsTheLostMatchsPointsAndCountsItselfUpTo99) {
    LoseFirstFight({.freePlay = 1});
    // 345 becomes 346 and 399 stays, since one more would carry into the hundreds; the 5000 won
    // since the save is dropped.
    for (const auto& [saved, continued] : {std::pair{345u, 346u}, {399u, 399u}}) {
        p1.savedScore = saved;
        p1.score = saved + 5000;
        TapUntil("1p.start", "offer", "taken");
        EXPECT_EQ(p1.score, continued);
        EXPECT_NEAR(FramesLeftInMode(), 300 + 60, 8);
        ASSERT_EQ(rig.Get("mode"), "battle");
        KnockOut({"life1"});
    }
    EXPECT_EQ(p1.continues, 2);
    EXPECT_EQ(p1.stage, 0);
}

TEST_F(GameOver, WithContinuesOffACreditBuysNothing) {
    LoseFirstFight({.allowContinue = 0});
    const int start = rig.Frame();
    InsertCoin();
    rig.Press("1p.start");
    EXPECT_EQ(rig.Get("offer"), "over");
    // Called for its wait alone: the length is taken from before the coin, whose 30 frames count
    // too.
    FramesLeftInMode();
    EXPECT_NEAR(rig.Frame() - start, 60 + kGameOverFrames, 5);
    EXPECT_EQ(rig.Get("credits1"), "1");
}

TEST_F(GameOver, ItWaitsForANameThatNobodyEnters) {
    LoseFirstFight();
    p1.score = 90'000'000;
    ASSERT_TRUE(rig.Until("offer", "over"));
    EXPECT_EQ(rig.Get("naming1"), "1");
    ASSERT_TRUE(rig.Until("naming1", "0"));
    EXPECT_EQ(rig.Get("mode"), "continue");
    EXPECT_NEAR(FramesLeftInMode(), 160, 3);
    EXPECT_EQ(CGameStatus::GetRanking(RankingKind::HighScore)[0].value, 90'000'000);
}

}  // namespace
