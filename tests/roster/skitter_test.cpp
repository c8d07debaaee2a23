// Skitter's wall and husk, reached by playing his moves; his perch after a blow into the wall is in the wall
// recovery test.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "content/fighters/cast.h"
#include "tests/roster/dojo.h"

namespace {

using namespace content;

// Act numbers looked for among those his body plays, not action ids.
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
    // Read before right is held, because that input is expected to make him drop and the climbed
    // height would be lost.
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
            // Minus one means no hit yet. Only the height at the first damage is kept; by the time
            // the fight settles he may be back on the floor, which would make a high pounce look
            // low.
            if (heightAtHit < 0 && dojo.DamageDealt() > 0) heightAtHit = dojo.player.body->y;
        };
        dojo.Reset(300);
        dojo.Enter({"214", "B"});
        // Held only after the command, so that it does not mix with the motion, and kept for 60
        // frames so that it is still down as he leaves the perch.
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

// After the move that opens them his follow-ups are all he may do: a normal pressed in the window is refused, and
// the follow-up still comes out after it.
TEST(Skitter, InTheWindowAfterAWallMoveOnlyTheFollowUpComesOut) {
    // Each route is an opener and the follow-ups that must come out one after another. The second
    // goes two deep, so Sickle Rain has to lead to a window for Rain Pounce.
    const std::vector<std::vector<const char*>> routes = {
        {"Wall Spring", "Feint Drop"},
        {"Rafter Cling", "Sickle Rain", "Rain Pounce"},
    };
    constexpr int kWindowWait = 120;
    constexpr int kRefusalFrames = 2;
    constexpr int kStartFrames = 3;
    Dojo dojo(kSkitter);
    const auto find = [&](const char* name) -> const Move& {
        return *std::ranges::find(dojo.design.moves, name, [](const Move& m) { return m.info.name; });
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.front());
        dojo.Reset(300);
        const Move& opener = find(route.front());
        dojo.Enter(NotationOf(opener, opener.versions.front().grade));
        for (std::size_t next = 1; next < route.size(); ++next) {
            SCOPED_TRACE(route[next]);
            for (int frame = 0; frame < kWindowWait && !dojo.player.TestFlag(StateFlag::AllowedSpecialsOnly); ++frame)
                dojo.Wait();
            ASSERT_TRUE(dojo.player.TestFlag(StateFlag::AllowedSpecialsOnly));
            // A copy of the action in which the window was found open: the refused normal must
            // leave it unchanged, and the follow-up is noticed by its changing.
            const Action opening = dojo.player.CurrentAction();
            dojo.rig.Press("1p.c");
            for (int frame = 0; frame < kRefusalFrames; ++frame) {
                dojo.Wait();
                EXPECT_EQ(dojo.player.CurrentAction(), opening);
            }
            const Move& followUp = find(route[next]);
            dojo.Enter(NotationOf(followUp, followUp.versions.front().grade));
            // Stops at the first change of action, so a change to anything but the follow-up fails
            // the check below, as does no change within three frames.
            for (int frame = 0; frame < kStartFrames && dojo.player.CurrentAction() == opening; ++frame)
                dojo.Wait();
            EXPECT_EQ(dojo.player.CurrentAction(), Action::Special(followUp.firstCommand));
        }
        ASSERT_TRUE(dojo.Settle());
    }
}

// Enters the move, then has the partner strike. Reactions are watched on every frame because one
// would be over once the fight settles; the lost life shows that the blow did land, so the missing
// flinch is not just a miss.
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
