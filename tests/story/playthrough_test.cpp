// A whole story through the switches, from the coin to the title.
#include "tests/mode/arcade.h"

namespace {

class Playthrough : public Arcade {
protected:
    void CoinUpAndSelect() {
        Open();
        InsertCoin();
        TapUntil("1p.start", "mode", "select");
        TapUntil("1p.a", "mode", "cutscene");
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

    // One blow wins, and so does the clock. A fighter already knocked out is left so.
    void WeighTheFight() {
        if (rig.Get("life1") == "0" || rig.Get("life2") == "0") return;
        const bool loses = roundsToLose > p1.lostRounds;
        rig.Set(loses ? "life1" : "life2", 1);
        rig.Set(loses ? "life2" : "life1", 99'999);
    }

    int roundsToLose = 0;
};

TEST_F(Playthrough, NineStagesLeadToTheEndingTheInitialsTheStaffRollAndTheTitle) {
    CoinUpAndSelect();
    ASSERT_EQ(PlayToTheEnding(), "0xxx1x2xx3x45x67x8");

    ASSERT_EQ(rig.Get("naming1"), "1");
    rig.Wait(60);
    TapUntil("1p.a", "naming1", "0");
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
