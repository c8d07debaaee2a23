// A name entered at the game over is in the ranking after the cabinet is switched off and on.
#include <optional>
#include <vector>

#include "tests/mode/arcade.h"

namespace {

TEST(Restart, TheInitialsOfAFinishedPlayAreInTheRankingAfterARestart) {
    std::vector<uint8_t> chip;
    {
        rig::Rig rig;
        rig.Boot();
        ASSERT_TRUE(rig.Until("attract", "intro1"));
        rig.Press("1p.coin");
        rig.Wait(30);
        while (rig.Get("mode") != "select")
            rig.Press("1p.start");
        while (rig.Get("phase") != "fight")
            rig.Press("1p.a");
        while (rig.Get("mode") == "battle") {
            if (rig.Get("phase") == "fight") rig.Set("life1", 0);
            rig.Wait();
        }
        CGameStatus::GetPlayer(0).score = 90'000'000;
        ASSERT_TRUE(rig.Until("naming1", "1"));
        rig.Wait(60);
        for (const char* key : {"1p.down", "1p.a", "1p.down", "1p.a", "1p.down", "1p.a", "1p.a"})
            rig.Press(key);
        ASSERT_TRUE(rig.Until("mode", "title"));
        rig.Host().window.closed = true;
        ASSERT_TRUE(rig.Until("mode", "off", 600));
        const auto bytes = rig.Host().board.chip.Bytes();
        chip.assign(bytes.begin(), bytes.end());
    }
    rig::Rig rig;
    rig.Host().board.chip.Write(0, chip);
    rig.Boot();
    EXPECT_EQ(CGameStatus::GetRanking(RankingKind::HighScore)[0].value, 90'000'000);
    EXPECT_EQ(CGameStatus::GetRanking(RankingKind::HighScore)[0].initials, ToInitials("BCD"));
}

}  // namespace
