// A story played to its end leaves its initials in the rankings, and they are there after the cabinet is switched
// off and on.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "NVM/records.h"
#include "status/game_status.h"
#include "tools/rig/rig.h"

namespace {

// Coin, start, a fighter, and every fight won at a blow, until the ending; then the initials BCD.
void PlayTheStory(rig::Rig& rig) {
    rig.Boot();
    ASSERT_TRUE(rig.Until("attract", "intro1"));
    rig.Press("1p.coin");
    rig.Wait(30);
    ASSERT_TRUE(rig.Until([&] {
        if (rig.Get("mode") == "ending") return true;
        if (rig.Get("phase") == "fight") rig.Set("life2", 0);
        rig.Press(rig.Get("mode") == "title" ? "1p.start" : "1p.a");
        return false;
    }));
    ASSERT_TRUE(rig.Until("naming1", "1"));
    for (const char* key : {"1p.down", "1p.a", "1p.down", "1p.a", "1p.down", "1p.a", "1p.a"})
        rig.Press(key);
    ASSERT_TRUE(rig.Until("mode", "staffroll"));
    ASSERT_TRUE(rig.Until("mode", "title"));
}

TEST(Restart, TheInitialsOfAFinishedStoryAreInTheRankingsAfterARestart) {
    std::vector<uint8_t> chip;
    {
        rig::Rig rig;
        PlayTheStory(rig);
        rig.Host().window.closed = true;
        ASSERT_TRUE(rig.Until("mode", "off", 600));
        const std::span<const uint8_t> bytes = rig.Host().board.chip.Bytes();
        chip.assign(bytes.begin(), bytes.end());
    }
    rig::Rig rig;
    rig.Host().board.chip.Write(0, chip);
    rig.Boot();
    for (const RankingKind kind : {RankingKind::HighScore, RankingKind::TimeAttack})
        EXPECT_EQ(CGameStatus::GetRanking(kind)[0].initials, ToInitials("BCD"));
    EXPECT_EQ(rig.Get("asserts"), "0");
}

}  // namespace
