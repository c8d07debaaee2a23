// Skitter's wall and husk, reached by playing his moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/fighters/cast.h"
#include "fighter/sequence/sequence.h"
#include "tests/roster/dojo.h"

namespace {

using namespace content;

constexpr int kHang = 656;
constexpr int kClimbUp = 657;
constexpr int kDropOff = 659;

TEST(Skitter, RafterClingHangsOnTheWallClimbsAndLetsGo) {
    Dojo dojo(kSkitter);
    std::set<int> acts;
    dojo.afterEachFrame = [&] { acts.insert(dojo.player.body->act); };
    dojo.Reset(300);
    dojo.Enter({"412", "A"});
    for (int frame = 0; frame < 120 && !dojo.player.IsDoing(BasicAction::WallStick); ++frame)
        dojo.Wait();
    ASSERT_TRUE(dojo.player.IsDoing(BasicAction::WallStick));
    dojo.Wait(20);
    dojo.rig.Hold("1p.up");
    dojo.Wait(20);
    dojo.rig.Release("1p.up");
    const float heightAfterClimb = dojo.player.body->y;
    dojo.rig.Hold("1p.right");
    dojo.Wait(4);
    dojo.rig.Release("1p.right");
    ASSERT_TRUE(dojo.Settle());
    EXPECT_TRUE(acts.contains(kHang));
    EXPECT_TRUE(acts.contains(kClimbUp));
    EXPECT_TRUE(acts.contains(kDropOff));
    EXPECT_GT(heightAfterClimb, 200);
}

// The stick as he leaves the perch picks the pounce: from above, or low along the floor.
TEST(Skitter, WallSpringPouncesByTheStick) {
    Dojo dojo(kSkitter);
    for (const char* stick : {"", "1p.up", "1p.down"}) {
        SCOPED_TRACE(stick);
        float heightAtHit = -1;
        dojo.afterEachFrame = [&] {
            if (heightAtHit < 0 && dojo.DamageDealt() > 0) heightAtHit = dojo.player.body->y;
        };
        dojo.Reset(300);
        dojo.Enter({"214", "B"});
        if (*stick != 0) dojo.rig.Hold(stick);
        dojo.Wait(60);
        if (*stick != 0) dojo.rig.Release(stick);
        ASSERT_TRUE(dojo.Settle());
        EXPECT_GT(dojo.DamageDealt(), 0);
        if (std::string(stick) == "1p.down") {
            EXPECT_EQ(heightAtHit, 0);
        } else {
            EXPECT_GT(heightAtHit, 0);
        }
    }
}

// Knocked against the wall, he catches hold of it if he recovers, and hangs on from his rebound perch. The common
// blow into the wall forbids a recovery, so the flight is given leave for one.
TEST(Skitter, KnockedIntoTheWallHeRecoversOntoIt) {
    constexpr int kReboundPerch = 41;
    Dojo dojo(kTollan, kSkitter);
    const Move& slam = *std::ranges::find(dojo.design.moves, "Noon Strike", [](const Move& m) { return m.info.name; });
    const std::vector<SeqStep>& steps = FindDesign(kSkitter)->steps;
    const int perch = std::ranges::find(steps, kReboundPerch, [](const SeqStep& step) { return step.program; })->act;
    bool perched = false;
    bool hung = false;
    dojo.afterEachFrame = [&] {
        const CFighter& skitter = dojo.partner;
        if (skitter.CurrentAction().IsReaction()) dojo.rig.Hold("2p.d");
        if (auto& blow = dojo.partner.body->blow.record) blow->flags &= ~BlowFlag::kNoWallRecovery;
        perched |= skitter.IsDoing(BasicAction::WallStick) && skitter.body->act == perch;
        hung |= perched && skitter.body->act == kHang && skitter.body->y > 0;
    };
    dojo.Reset(150);
    ASSERT_TRUE(dojo.Perform(slam, slam.versions.front()));
    ASSERT_TRUE(dojo.Settle());
    EXPECT_GT(dojo.DamageDealt(), 0);
    EXPECT_TRUE(perched);
    EXPECT_TRUE(hung);
}

TEST(Skitter, HuskTakesABlowWithoutFlinchingButStillFeelsIt) {
    Dojo dojo(kSkitter);
    bool flinched = false;
    dojo.afterEachFrame = [&] { flinched |= dojo.player.CurrentAction().IsReaction(); };
    dojo.Reset(150);
    dojo.Enter({"252", "A"});
    dojo.rig.Press("2p.c");
    ASSERT_TRUE(dojo.Settle());
    EXPECT_FALSE(flinched);
    EXPECT_LT(dojo.player.life, dojo.player.maxLife);
    EXPECT_GT(dojo.DamageDealt(), 0);
}

}  // namespace
