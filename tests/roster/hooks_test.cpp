// The character hooks of Tollan and Charrow, reached by playing their moves.
#include <gtest/gtest.h>

#include "act/act_ids.h"
#include "content/fighters/cast.h"
#include "fighter/states/action_states.h"
#include "tests/roster/dojo.h"

namespace {

using namespace content;

TEST(Tollan, BellClapEndsAComboButDoesNotSeizeAnAttacker) {
    Dojo dojo(kTollan);
    int hold = 0;
    dojo.afterEachFrame = [&] {
        if (dojo.partner.CurrentAction().IsPairReaction()) hold = dojo.partner.CurrentAction().id;
    };
    dojo.Reset(130);
    dojo.rig.Press("2p.left 2p.c");  // an overhead, too slow to interrupt the clap
    dojo.Enter({"252", "A"});
    ASSERT_TRUE(dojo.Settle());
    EXPECT_EQ(hold, 0);

    dojo.Reset(130);
    dojo.Enter({"", "B"});
    dojo.Wait(8);
    dojo.Enter({"252", "A"});
    ASSERT_TRUE(dojo.Settle());
    EXPECT_EQ(hold, kFirstPairReactionId + 2);
}

TEST(Charrow, SlagScoopLiftsAFallenOpponent) {
    Dojo dojo(kCharrow);
    dojo.Reset(200);
    StartForcedReaction(dojo.partner);
    dojo.Wait(16);
    bool wasDown = false;
    float highestSince = 0;
    dojo.afterEachFrame = [&] {
        wasDown |= dojo.partner.body->act == BodyAct::kGroundBounce;
        if (wasDown) highestSince = std::max(highestSince, dojo.partner.body->y);
    };
    dojo.Enter({"421", "B"});
    ASSERT_TRUE(dojo.Settle());
    EXPECT_GT(highestSince, 80);
}

}  // namespace
