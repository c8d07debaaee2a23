/*
 * Feeds stick and button input to fighters 600 apart and checks the actions they pass through and
 * where these carry them. The two face each other, so the same direction is forward for one and
 * back for the other. Height and upward speed are positive, which the jump tests use to tell
 * rising from falling.
 */
#include "tests/support/duel.h"

namespace {

using enum BasicAction;

class Movement : public Duel {
protected:
    void SetUp() override {
        Begin();
        StandApart(600);
    }

    // The predicate also samples the height on each poll, so the peak is gathered while waiting
    // for Landing.
    float PeakUntilLanding() {
        float peak = 0;
        EXPECT_TRUE(Until([&] {
            peak = std::max(peak, p1.body->y);
            return p1.IsDoing(Landing);
        }));
        return peak;
    }
};

TEST_F(Movement, TheStickWalksAndCrouches) {
    const float start = p1.body->x;
    rig.Hold("1p.right 2p.right");
    Wait(20);
    EXPECT_EQ(p1.CurrentAction(), WalkForward);
    EXPECT_EQ(p2.CurrentAction(), WalkBack);
    EXPECT_GT(p1.body->x, start + 40);

    // Right stays held, so crouching has to win over walking.
    rig.Hold("1p.down");
    ASSERT_TRUE(Reaches(p1, Crouch));
    rig.Release("1p.right 1p.down");
    ASSERT_TRUE(Reaches(p1, Stand));
    EXPECT_TRUE(Did(p1, {CrouchDown, Crouch, StandUp}));
}

TEST_F(Movement, TwoTapsRunTowardsTheOpponentAndStepAwayFromIt) {
    const float start = p1.body->x;
    Enter({"1p.right 2p.right", "", "1p.right 2p.right"});
    ASSERT_TRUE(Reaches(p1, Stand));
    // Run needs its qualifier, because inside a test the bare name finds testing::Test::Run first.
    EXPECT_TRUE(Did(p1, {BasicAction::Run, RunStop}));
    EXPECT_TRUE(Did(p2, {BackStep}));
    EXPECT_GT(p1.body->x, start + 150);
}

TEST_F(Movement, AJumpFollowsTheStickAndDownFirstMakesItHigh) {
    const float start = p1.body->x;
    Enter({"1p.up 1p.right"});
    const float plainPeak = PeakUntilLanding();
    EXPECT_TRUE(Did(p1, {JumpPrepare, Airborne, Landing}));
    EXPECT_GT(p1.body->x, start + 100);

    StandApart(600);
    Enter({"1p.down", "1p.up"});
    EXPECT_GT(PeakUntilLanding(), plainPeak + 50);
    // Needs StandApart to put player 1 back on exactly the same spot.
    EXPECT_EQ(p1.body->x, start);
}

TEST_F(Movement, ThereIsOneMoreJumpInTheAirAndNoThird) {
    Enter({"1p.up"});
    for (const bool allowed : {true, false}) {
        // Pressing only while falling makes a positive vy proof of a new jump.
        ASSERT_TRUE(Until([&] { return p1.body->vy < 0; }));
        Enter({"1p.up", ""});
        EXPECT_EQ(p1.body->vy > 0, allowed);
    }
}

TEST_F(Movement, TheTalisDashFliesWhereTheStickPointsAndBurnsBgGauge) {
    const float start = p1.body->x;
    rig.Hold("1p.up 1p.right 1p.d");
    ASSERT_TRUE(Reaches(p1, DashEnd));
    EXPECT_TRUE(Did(p1, {DashPrepare, TalisDash}));
    EXPECT_GT(p1.body->x, start + 100);
    EXPECT_GT(p1.body->y, 100);
    EXPECT_LT(p1.GetBgGauge(), kBgGaugeFull);

    rig.Release("1p.up 1p.right 1p.d");
    ASSERT_TRUE(Reaches(p1, Airborne));
    rig.Hold("1p.down 1p.right 1p.d");
    EXPECT_TRUE(Reaches(p1, DashSlide));
}

TEST_F(Movement, AFighterTurnsToAnOpponentThatHasJumpedOverIt) {
    StandApart(kPointBlank);
    Enter({"1p.up 1p.right"});
    ASSERT_TRUE(Reaches(p1, Landing));
    Wait(30);
    EXPECT_GT(p1.body->x, p2.body->x);
    EXPECT_TRUE(p1.body->IsFacingLeft() && p2.body->IsFacingRight());
}

}  // namespace
