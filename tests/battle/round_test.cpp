/*
 * Ends rounds with chosen life values and checks how they are judged: the winner, the wins, the
 * calls, the game speed and the story score. Most tests go through one fixture whose round state
 * and records carry over from one judged round to the next, so a second call plays the following
 * round of the same match. Two further tests cover the set-up of a match and the delayed draining
 * of the life bar.
 */
#include <gmock/gmock.h>

#include "battle/round/round_phases.h"
#include "status/game_status.h"
#include "tests/support/bare_fight.h"

namespace {

using testing::ElementsAre;
using enum FinishCallKind;

class Judgement : public BareFight {
protected:
    static constexpr int kRoundTime = 60;

    // The records are shared, so they are cleared before each test. Two wins are needed, so a
    // side's first win leaves the match open and its second decides it.
    Judgement() {
        for (int side = 0; side < kSideCount; ++side) {
            InitRoundRecord(GetRoundRecord(side));
            SetWinsNeeded(GetRoundRecord(side), 2);
        }
        GetBattleState().roundTime = kRoundTime;
        ResetRoundClock();
    }

    // The knocked-out flag is assigned both ways, so a fighter who fell in one round is standing
    // again in the next. With life left on both sides the round counts as time over.
    void EndRoundWith(int leftLife, int rightLife) {
        left.life = leftLife;
        right.life = rightLife;
        for (CFighter* fighter : {&left, &right})
            fighter->mode.Assign(ModeFlag::KnockedOut, fighter->life == 0);
        JudgeRoundEnd(round);
    }

    std::vector<FinishCallKind> Calls() const {
        // The list has a fixed size; the calls in use end at the first None.
        return {round.finishCalls.begin(), std::ranges::find(round.finishCalls, None)};
    }

    static std::pair<int, int> Wins() { return {GetRoundRecord(0).wins, GetRoundRecord(1).wins}; }

    RoundState& round = GetRoundState();
};

TEST_F(Judgement, AKnockOutSlowsTimeAndTheDecidingOneStopsIt) {
    EndRoundWith(0, kLife);
    EXPECT_EQ(round.winner, 1);
    EXPECT_TRUE(GetRoundRecord(1).results[0].perfect);
    EXPECT_THAT(Calls(), ElementsAre(Perfect));
    EXPECT_THAT(round.koVoice, ElementsAre(5, kNoKoVoice));
    EXPECT_TRUE(GetBattleState().timers.IsRunning(BattleTimer::SlowMotion));
    // An ordinary knock-out slows the speed to 1, and the one that decides the match, below,
    // brings it to 0.
    EXPECT_EQ(GetGameSpeed(), 1);

    GetRoundRecord(1).finishingBlow = kSuperFinishingBlow;
    EndRoundWith(0, 1);
    EXPECT_EQ(Wins(), std::pair(0, 2));
    EXPECT_THAT(Calls(), ElementsAre(MatchKnockOut));
    EXPECT_THAT(round.koVoice, ElementsAre(12, kNoKoVoice));
    EXPECT_EQ(GetGameSpeed(), 0);
}

TEST_F(Judgement, ADoubleKnockOutIsARoundForBothAndCanDecideTheMatch) {
    EndRoundWith(0, 0);
    EXPECT_TRUE(round.draw);
    EXPECT_EQ(round.winner, kNoWinner);
    // Both sides get the round, so no one has won yet at 1 to 1.
    EXPECT_EQ(Wins(), std::pair(1, 1));
    EXPECT_THAT(Calls(), ElementsAre(KnockOut, Draw));

    // With side 0 set back to none, the next double knock-out makes it 1 to 2, and side 1 takes
    // the match.
    GetRoundRecord(0).wins = 0;
    EndRoundWith(0, 0);
    EXPECT_EQ(round.winner, 1);
    EXPECT_THAT(Calls(), ElementsAre(MatchKnockOut));
}

TEST_F(Judgement, TimeOverIsJudgedByTheBarsAndNotByTheLife) {
    // One point of life is too little to change the length of a bar, so the two are equal and the
    // round is drawn, which gives each side a win.
    EndRoundWith(5999, 6000);
    EXPECT_EQ(GetRoundRecord(0).results[0].kind, RoundResultKind::TimeOverDraw);
    EXPECT_THAT(Calls(), ElementsAre(TimeOver, Draw));

    EndRoundWith(kLife, 6000);
    EXPECT_EQ(Wins(), std::pair(2, 1));
    EXPECT_EQ(GetRoundRecord(0).results[1].kind, RoundResultKind::Decision);
    // The life is untouched, but a win on time is a decision and not a perfect one.
    EXPECT_FALSE(GetRoundRecord(0).results[1].perfect);
    EXPECT_THAT(Calls(), ElementsAre(TimeOver));
}

TEST_F(Judgement, TheStoryScoresWonRoundsAndALostOneDoesNotAdvanceIt) {
    CGameStatus::SetPlayMode(PlayMode::Player1);
    PlayerStatus& player = CGameStatus::GetPlayer(0);
    player.playKind = PlayKind::Story;

    EndRoundWith(0, kLife);
    EXPECT_EQ(std::pair(player.stage, player.lostRounds), std::pair(0, 1));

    // The clock holds the time that is left: with 9 of the 60 counts used up, 9 counts of frames
    // are recorded as the time to clear.
    BattleTimerSet(GetBattleState().timers, BattleTimer::RoundClock, (kRoundTime - 9) * kFramesPerRoundCount);
    EndRoundWith(kLife / 2, 0);
    EXPECT_EQ(player.roundsWon, 1);
    // Half the life is 101 of the bar's 202 units, and each is worth 200.
    EXPECT_EQ(player.roundValue[0], 101 * 200);
    EXPECT_EQ(player.roundMultiplier[0], 5);
    EXPECT_EQ(player.clearFrames, 9 * kFramesPerRoundCount);
}

TEST_F(Judgement, OnlyAPlayersKnockOutStartsTheBossEnding) {
    MatchSetup& setup = GetMatchSetup();
    setup.sides[1].cpu = true;
    for (const bool playerWins : {false, true}) {
        setup.bossBattle = true;
        round.next = RoundPhase::Finish;
        // The side about to win already has one win, so this round decides the match. The boss
        // battle and the next phase are set again in each pass because judging can change them.
        GetRoundRecord(0).wins = playerWins ? 1 : 0;
        GetRoundRecord(1).wins = playerWins ? 0 : 1;
        EndRoundWith(playerWins ? kLife : 0, playerWins ? 0 : kLife);
        EXPECT_EQ(round.next, playerWins ? RoundPhase::BossEnding : RoundPhase::Finish);
        // When the computer wins, the boss battle is called off and the usual finish follows.
        EXPECT_EQ(setup.bossBattle, playerWins);
    }
}

TEST(MatchSetUp, AStoryOpponentComesFromThePlanAndAvoidsThePlayersColour) {
    CGameStatus::SetPlayMode(PlayMode::Player2);
    PlayerStatus& player = CGameStatus::GetPlayer(1);
    player = {.playKind = PlayKind::Story, .chara = Chara::kSpindle, .stage = 2};
    player.enemy[2] = Chara::kSpindle;
    player.background[2] = 7;

    MatchSetup setup;
    SetupMatch(setup, false);
    // The player is on side 1, so the computer gets side 0. Both use the same character; the
    // player keeps colour 0 and the computer gives way to 1.
    const auto& [cpu, human] = setup.sides;
    EXPECT_TRUE(cpu.cpu && !human.cpu);
    EXPECT_EQ(cpu.chara, Chara::kSpindle);
    EXPECT_EQ(std::pair(cpu.colour, human.colour), std::pair(1, 0));
    EXPECT_EQ(std::pair(setup.stageNumber, setup.background), std::pair(2, 7));
}

TEST(LifeBar, WaitsForTheComboAndTwelveFramesBeforeItDrains) {
    RoundRecord record;
    SetLifeBarValue(record, 1000, true, false);
    SetLifeBarValue(record, 750, false, true);
    // The combo holds the bar for as long as it lasts, and these 30 frames do not count towards
    // the 12 that must pass after it.
    for (int frame = 0; frame < 30; ++frame)
        UpdateLifeBarCatchUp(record, true);
    for (int frame = 0; frame < 12; ++frame)
        UpdateLifeBarCatchUp(record, false);
    EXPECT_EQ(record.lifeBarShown, 1000);
    // The bar falls by 200 a frame; the second step would reach 600, so it stops at the real value
    // of 750 and stays there.
    for (const int shown : {800, 750, 750}) {
        UpdateLifeBarCatchUp(record, false);
        EXPECT_EQ(record.lifeBarShown, shown);
    }
}

}  // namespace
