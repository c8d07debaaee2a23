/*
 * Plays matches to their end and checks the screen that follows: how long it lasts, which digits
 * it draws and what start and attack do to it. The tests end a match through the fixture, then let
 * the screen run or press switches. Digits are read back from the layout's elements, so they are
 * compared as drawn.
 */
#include "mode/winner/score_tally.h"
#include "tests/mode/arcade.h"

namespace {

using Winner = Arcade;

// The elements are read in the order given, so callers list the leftmost digit first. A hidden one
// becomes a space: 7 wins read as 7 and two spaces.
std::string DigitsIn(LayoutRun run, std::initializer_list<int> elements) {
    std::string digits;
    for (const int element : elements) {
        digits += run[element].IsShown() ? static_cast<char>('0' + run[element].subIndex) : ' ';
    }
    return digits;
}

TEST_F(Winner, LeftAloneItTalliesWhatTheMatchAddedAndGoesOn) {
    Open();
    StartStory();
    KnockOut({"life2"});
    ASSERT_EQ(rig.Get("mode"), "winner");
    rig.Wait(600);

    // No blow was struck, so the whole score is the tally's.
    const ScoreTally tally(p1);
    EXPECT_EQ(tally.roundCount, 2);
    EXPECT_EQ(tally.bonuses[winner_layout::kMarginRow], 200'000u);
    EXPECT_EQ(tally.Total(), p1.score);
    constexpr int kUnits = winner_layout::kTotalField.first;
    // Hidden leading digits do no harm here, since stoul skips the spaces they leave.
    EXPECT_EQ(std::stoul(DigitsIn(winner_layout::kBonusRun, {kUnits + 7, kUnits + 6, kUnits + 5, kUnits + 4, kUnits + 3,
                                                             kUnits + 2, kUnits + 1, kUnits})),
              p1.score);

    // The 600 frames waited and the rest must make about 966.
    EXPECT_NEAR(600 + FramesLeftInMode(), 50 + 300 + 600 + 16, 5);
    EXPECT_EQ(rig.Get("mode"), "battle");
    EXPECT_EQ(p1.stage, 1);
    EXPECT_EQ(p1.roundsWon, 0);
}

TEST_F(Winner, StartSkipsTheTallyAndAttacksTurnItsPages) {
    Open();
    StartStory();
    KnockOut({"life2"});
    rig.Press("1p.start");
    rig.Wait(60);
    EXPECT_EQ(rig.Get("mode"), "winner") << "the portrait's entrance cannot be skipped";
    rig.Press("1p.start");
    EXPECT_EQ(rig.Get("mode"), "battle");

    KnockOut({"life2"});
    rig.Wait(60);
    rig.Press("1p.a");
    rig.Wait(60);
    EXPECT_EQ(rig.Get("mode"), "winner");
    rig.Press("1p.d");
    EXPECT_LE(FramesLeftInMode(), 16);
}

TEST_F(Winner, StraightWinsStartInTheSamePlaceWhateverTheirLength) {
    Open();
    for (const auto& [before, shown] : {std::pair{6, "7  "}, {39, "40 "}, {119, "120"}}) {
        rig.Duel(0, 1, 0);
        // One short of the number shown, because the match about to be won adds one: 39 becomes
        // 40.
        p2.straightWins = before;
        KnockOut({"life1"});
        EXPECT_EQ(DigitsIn(winner_layout::kWinCountRun, {2, 1, 0}), shown);
    }
    EXPECT_NEAR(FramesLeftInMode(), 50 + 600 + 180 + 16, 5);
}

}  // namespace
