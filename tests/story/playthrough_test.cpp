// A whole story through the switches, from the coin to the title.
#include <gtest/gtest.h>

#include "mode/status/game_status.h"
#include "tools/rig/rig.h"

namespace {

class Playthrough : public testing::Test {
protected:
    void CoinUpAndSelect() {
        rig.Boot();
        rig.Press("1p.coin");
        ASSERT_TRUE(rig.Until("attract", "start"));
        rig.Wait(30);
        rig.Press("1p.start");
        ASSERT_TRUE(rig.Until("mode", "select"));
        while (rig.Get("mode") == "select") {
            rig.Wait(60);
            rig.Press("1p.a");
        }
    }

    // Answers what was played: a digit for each scene, and an x for each battle.
    std::string PlayToTheEnding() {
        std::string played;
        for (std::string last; rig.Get("mode") != "ending" && rig.Frame() < 100'000;) {
            const std::string mode = rig.Get("mode");
            const std::string now = mode == "cutscene" ? rig.Get("scene") : (mode == "battle" ? "x" : "");
            if (now != last) played += last = now;
            if (rig.Get("phase") == "fight") WeighTheFight();
            rig.Press("1p.c");
        }
        return played;
    }

    // One blow wins, and so does the clock.
    void WeighTheFight() {
        const bool loses = roundsToLose > CGameStatus::GetPlayer(0).lostRounds;
        rig.Set(loses ? "life1" : "life2", 1);
        rig.Set(loses ? "life2" : "life1", 99'999);
    }

    rig::Rig rig;
    int roundsToLose = 0;
};

TEST_F(Playthrough, NineStagesLeadToTheEndingTheInitialsTheStaffRollAndTheTitle) {
    CoinUpAndSelect();
    ASSERT_EQ(PlayToTheEnding(), "0xxx1x2xx3x45x67x8");

    ASSERT_EQ(rig.Get("naming1"), "1");
    rig.Wait(60);
    rig.Press("1p.a");
    rig.Press("1p.a");
    rig.Press("1p.a");
    rig.Press("1p.a");
    ASSERT_TRUE(rig.Until("naming1", "0", 300));
    EXPECT_EQ(rig.Get("mode"), "ending");
    EXPECT_EQ(CGameStatus::GetRanking(RankingKind::HighScore)[0].initials, ToInitials("AAA"));

    ASSERT_TRUE(rig.Until("mode", "staffroll"));
    EXPECT_EQ(rig.Get("bgm"), "8");
    ASSERT_TRUE(rig.Until("mode", "title"));
    EXPECT_EQ(rig.Get("asserts"), "0");
    EXPECT_EQ(rig.Get("refused"), "0");
}

TEST_F(Playthrough, ALostRoundCostsTheHiddenStage) {
    roundsToLose = 1;
    CoinUpAndSelect();
    EXPECT_EQ(PlayToTheEnding(), "0xxx1x2xx3x47x8");
}

}  // namespace
