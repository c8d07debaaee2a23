/*
 * Drives matches from round to round and checks the results, wins and winner that are recorded.
 * The helpers force a round's end by lowering life or the clock, then wait until the next fight
 * has begun or the battle is idle. Two wins end a match, and a drawn round counts as a win for
 * both sides. The last test lets matches run on and watches for an action that never ends.
 */
#include "status/game_status.h"
#include "tests/support/duel.h"

namespace {

class Match : public Duel {
protected:
    static constexpr int kRoundPatience = 8000;

    // Everyone who presses A lands a lethal jab.
    void EndByKnockOut(std::string_view jabs) {
        StandApart(kPointBlank);
        // Whoever is jabbed drops to 1 life: "1p.a" leaves p1 alone and sets p2 to 1, and "1p.a
        // 2p.a" sets both.
        p1.life = jabs.find("2p") == jabs.npos ? p1.life : 1;
        p2.life = jabs.find("1p") == jabs.npos ? p2.life : 1;
        Enter({jabs});
        AwaitWhatFollows();
    }

    void EndByTime(int lifeLostByPlayer2) {
        p2.life -= lifeLostByPlayer2;
        BattleTimerSet(GetBattleState().timers, BattleTimer::RoundClock, 1);
        AwaitWhatFollows();
    }

    // The next round's fight, or the end of the match.
    void AwaitWhatFollows() {
        // The fight must be seen to end first; otherwise the next wait would be met at once by the
        // round still running.
        ASSERT_TRUE(Until([] { return !IsRoundFight(); }));
        ASSERT_TRUE(Until([] { return IsRoundFight() || IsBattleIdle(); }, 1500));
    }

    static std::pair<int, int> Wins() { return {GetRoundRecord(0).wins, GetRoundRecord(1).wins}; }
    static std::pair<bool, bool> Won() { return {CGameStatus::GetPlayer(0).won, CGameStatus::GetPlayer(1).won}; }
};

TEST_F(Match, TwoKnockOutsWinIt) {
    Begin();
    EndByKnockOut("1p.a");
    EXPECT_EQ(GetRoundRecord(0).results[0].kind, RoundResultKind::KnockOut);
    EXPECT_TRUE(Did(p2, {ReactionAction::KnockOutFall, ReactionAction::RiseAfterLoss, BasicAction::Stand}));
    EXPECT_EQ(p2.life, p2.maxLife);
    EXPECT_GT(p2.GetPowerGauge(), p1.GetPowerGauge());

    EndByKnockOut("2p.a");
    EXPECT_FALSE(IsBattleIdle());
    EndByKnockOut("1p.a");
    EXPECT_TRUE(IsBattleIdle());
    EXPECT_EQ(Wins(), std::pair(2, 1));
    EXPECT_EQ(Won(), std::pair(true, false));
}

TEST_F(Match, ADoubleKnockOutIsARoundForBothAndTwoLeaveNoWinner) {
    Begin();
    EndByKnockOut("1p.a 2p.a");
    EXPECT_EQ(Wins(), std::pair(1, 1));
    EXPECT_EQ(GetRoundRecord(0).results[0].kind, RoundResultKind::DoubleKnockOut);
    // From 1 to 1, both reach two together, so neither is ahead.
    EndByKnockOut("1p.a 2p.a");
    EXPECT_TRUE(IsBattleIdle());
    EXPECT_EQ(Won(), std::pair(false, false));
}

TEST_F(Match, TimeOverGoesToTheLongerBarAndADrawThenDecidesForTheLeader) {
    Begin();
    EndByTime(1000);
    EXPECT_EQ(Wins(), std::pair(1, 0));
    EXPECT_EQ(GetRoundRecord(0).results[0].kind, RoundResultKind::Decision);
    EXPECT_TRUE(Did(p2, {BasicAction::StandBy, BasicAction::LosePose}));

    // Player 1 leads 1 to 0; the draw adds one to each, giving 2 to 1 and the match.
    EndByTime(0);
    EXPECT_TRUE(IsBattleIdle());
    EXPECT_EQ(Wins(), std::pair(2, 1));
    EXPECT_EQ(Won(), std::pair(true, false));
}

TEST_F(Match, AfterATimeOverDrawBothPoseAndTheFinalRoundFollows) {
    Begin();
    EndByTime(0);
    EXPECT_EQ(Wins(), std::pair(1, 1));
    EXPECT_EQ(GetRoundState().winner, kNoWinner);
    EXPECT_EQ(GetRoundRecord(1).results[0].kind, RoundResultKind::TimeOverDraw);
    EXPECT_TRUE(Did(p1, {BasicAction::DrawPose}));
    EXPECT_TRUE(Did(p2, {BasicAction::DrawPose}));
    EXPECT_TRUE(IsRoundFight());
}

TEST_F(Match, DuringTheRoundCallAFighterMayWalkButNotAttack) {
    rig.Duel(Chara::kVermil, Chara::kTollan, 0);
    rig.Set("cpu1", 0);
    Enter({"", "1p.start"});
    ASSERT_TRUE(Until(IsRoundCall, 10));
    Enter({"1p.right", "1p.a", ""});
    EXPECT_TRUE(Did(p1, {BasicAction::WalkForward}));
    EXPECT_FALSE(Did(p1, {AttackAction::Light}));
}

// A state that never ends would hang the cabinet, since the round waits for both fighters.
TEST_F(Match, EveryFighterPlaysAMatchToItsEndWithoutGettingStuck) {
    constexpr int kLongestAction = 900;
    // The opponent sits five places on, wrapping round the 17 entries: index 12 meets index 0.
    // Each fighter thus plays once on either side and never against itself.
    constexpr std::array kFighters{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 22};
    for (std::size_t i = 0; i < kFighters.size(); ++i) {
        rig.Duel(kFighters[i], kFighters[(i + 5) % kFighters.size()], 0);
        SCOPED_TRACE(testing::Message() << "fighter " << p1.character << " against " << p2.character);
        std::array<int, kSideCount> framesInAction{};
        for (int frame = 0; !IsBattleIdle(); ++frame) {
            // Allows 24000 frames, so a match that never goes idle fails instead of looping.
            ASSERT_LT(frame, 3 * kRoundPatience);
            const std::array before{p1.CurrentAction(), p2.CurrentAction()};
            rig.Wait();
            for (const CFighter* fighter : {&p1, &p2}) {
                int& frames = framesInAction[fighter->side];
                const bool bound = IsRoundFight() && fighter->TestFlag(StateFlag::Busy);
                // Counts consecutive busy frames in one action during a fight; a new action, a
                // lost Busy flag or the round's end resets it to 0. A count of 899 passes, 900
                // fails.
                frames = bound && fighter->CurrentAction() == before[fighter->side] ? frames + 1 : 0;
                ASSERT_LT(frames, kLongestAction) << testing::PrintToString(fighter->CurrentAction());
            }
        }
    }
}

}  // namespace
