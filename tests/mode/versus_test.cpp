// Two players: how the second joins, and who plays on afterwards.
#include "tests/mode/arcade.h"

namespace {

using Versus = Arcade;

// 690 frames in all. A draw puts 60 more in front of them, so that test expects about 750.
constexpr int kGameOverFrames = 530 + 160;

TEST_F(Versus, AChallengerFreezesTheFightForTwoSecondsAndTheScreenEndsByItself) {
    Open();
    StartStory();
    // Points added by hand make the zero below mean that the score was cleared, and not that
    // nothing had been scored yet.
    p1.score += 777;
    InsertCoin("2p.coin");
    rig.Press("2p.start");
    // Position, act and clock are joined into one string, so a change in any of them fails the
    // comparison after the wait.
    const std::string frozen = rig.Get("x2") + rig.Get("act2") + rig.Get("time");
    rig.Wait(110);
    EXPECT_EQ(rig.Get("x2") + rig.Get("act2") + rig.Get("time"), frozen);
    EXPECT_NEAR(FramesLeftInMode(), 8, 2);
    ASSERT_EQ(rig.Get("mode"), "challenger");
    EXPECT_EQ(p1.score, 0u) << "the points of the broken-off match are gone";

    rig.Press("1p.start");
    EXPECT_EQ(rig.Get("mode"), "challenger") << "the defender's entrance cannot be skipped";
    // Measuring the time left also runs the mode out, so the next line already sees the screen
    // that follows.
    EXPECT_LT(FramesLeftInMode(), 700);
    EXPECT_EQ(rig.Get("mode"), "select");
}

TEST_F(Versus, AChallengerMayJoinBeforeAFighterIsChosen) {
    Open();
    InsertCoin();
    TapUntil("1p.start", "mode", "select");
    InsertCoin("2p.coin");
    rig.Press("2p.start");
    ASSERT_TRUE(rig.Until("mode", "challenger"));
    EXPECT_NEAR(FramesLeftInMode(), 381 + 10, 5);
    ASSERT_TRUE(rig.Until("phase", "fight"));
    EXPECT_EQ(rig.Get("players"), "both");
}

TEST_F(Versus, AChallengerWhoWinsTakesOverWithAStoryOfItsOwn) {
    Open();
    StartStory();
    KnockOut({"life2"});
    Challenge();  // during the winner's screen
    KnockOut({"life1"});
    EXPECT_EQ(rig.Get("mode"), "winner");
    EXPECT_EQ(rig.Get("players"), "2p");
    EXPECT_EQ(p2.straightWins, 1);
    EXPECT_EQ(p2.score, 1u);
    // Called for its effect alone: it plays the winner's screen to its end.
    FramesLeftInMode();
    EXPECT_EQ(rig.Get("mode"), "cutscene");
    TapUntil("2p.start", "phase", "fight");
    EXPECT_EQ(rig.Get("story"), "0");
    EXPECT_EQ(rig.Get("cpu1"), "1");
    EXPECT_EQ(rig.Get("cpu2"), "0");
}

TEST_F(Versus, ADrawnMatchEndsBothPlaysWithoutAnOffer) {
    Open();
    StartStory();
    Challenge();
    // Both lives end together, so neither side has a win to carry on with.
    KnockOut({"life1", "life2"});
    EXPECT_EQ(rig.Get("offer"), "over");
    EXPECT_NEAR(FramesLeftInMode(), 60 + kGameOverFrames, 5);
    EXPECT_EQ(rig.Get("mode"), "title");
}

TEST_F(Versus, OneCoinBuysBothPlayersOneMatch) {
    Open({.oneCoinMatch = 1});
    InsertCoin("2p.coin");
    TapUntil("2p.start", "mode", "select");
    EXPECT_EQ(rig.Get("players"), "both");
    // The single coin went in on the second player's side and is spent, yet both sides are in
    // play.
    EXPECT_EQ(rig.Get("credits2"), "0");
    PickFighters();
    KnockOut({"life2"});
    EXPECT_EQ(rig.Get("mode"), "winner");
    FramesLeftInMode();
    EXPECT_EQ(rig.Get("offer"), "over");
    EXPECT_NEAR(FramesLeftInMode(), kGameOverFrames, 5);
    EXPECT_EQ(rig.Get("mode"), "title");
}

TEST_F(Versus, TheStraightWinLimitRetiresTheWinner) {
    Open({.straightWinLimit = 2});
    StartStory();
    Challenge();
    KnockOut({"life2"});
    Challenge();
    KnockOut({"life2"});
    EXPECT_EQ(p1.straightWins, 2);

    // With a limit of 2 the second win is the last. The coin still counts, but the start press
    // must not spend it, so one credit remains.
    InsertCoin("2p.coin");
    rig.Press("2p.start");
    FramesLeftInMode();
    EXPECT_EQ(rig.Get("offer"), "over");
    EXPECT_EQ(rig.Get("credits2"), "1") << "nobody may challenge a winner who is leaving";
    FramesLeftInMode();
    EXPECT_EQ(rig.Get("mode"), "title");
}

}  // namespace
