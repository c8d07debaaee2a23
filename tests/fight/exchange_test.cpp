/*
 * Stages short bouts between two fighters and checks which attack wins, what it leads into and
 * what it costs. Enter plays a list of inputs in turn, while rig.Hold keeps them down. The tests
 * then run the bout until a condition holds, and read actions, life and gauges from p1 and p2.
 * Bouts start at point blank, and tests that need an attack to miss move the pair 600 apart first.
 */
#include "tests/support/duel.h"

namespace {

using enum AttackAction;

class Exchange : public Duel {
protected:
    void SetUp() override {
        Begin();
        StandApart(kPointBlank);
    }

    bool Connects() {
        return Until([&] { return p1.HasAttackContact(); }, 60);
    }

    bool ComboReaches(int hits) {
        return Until([&] { return GetRoundRecord(0).comboCount >= hits; }, 60);
    }

    // Player 2 takes up the guard as the attack begins, so that it does not walk out of reach.
    ReactionAction Meet(std::string_view attack, std::string_view guard) {
        // Player 2 stands on the right, so holding right is away from the attacker and guards.
        // Tests call this repeatedly with different guards, so one call's guard must not carry
        // over into the next.
        StandApart(kPointBlank);
        Enter({attack});
        rig.Hold(guard);
        // A fatal ASSERT cannot be used in a function that returns a value, so a missed attack is
        // recorded and the action is still returned.
        EXPECT_TRUE(Connects());
        return static_cast<ReactionAction>(p2.GetActionId());
    }

    void Launch() {
        Enter({"1p.down 1p.c"});
        // A failure here returns from Launch alone; the calling test goes on.
        ASSERT_TRUE(Reaches(p2, ReactionAction::BlowAway));
    }
};

TEST_F(Exchange, ALowAttackBeatsAStandingGuardButNotACrouchingOne) {
    EXPECT_EQ(Meet("1p.b", "2p.right"), ReactionAction::Guard);
    EXPECT_EQ(Meet("1p.down 1p.b", "2p.right 2p.down"), ReactionAction::CrouchGuard);
    EXPECT_EQ(p2.life, p2.maxLife);
    Meet("1p.down 1p.b", "2p.right");
    EXPECT_TRUE(p2.IsInReaction());
    EXPECT_LT(p2.life, p2.maxLife);
}

TEST_F(Exchange, AnOverheadBeatsACrouchingGuardButNotAStandingOne) {
    EXPECT_EQ(Meet("1p.right 1p.c", "2p.right"), ReactionAction::Guard);
    Meet("1p.right 1p.c", "2p.right 2p.down");
    EXPECT_TRUE(p2.IsInReaction());
}

TEST_F(Exchange, AJumpingFighterGuardsInTheAir) {
    Enter({"1p.up 2p.up"});
    Wait(10);
    rig.Hold("2p.right");
    Enter({"1p.b"});
    EXPECT_TRUE(Reaches(p2, ReactionAction::AirGuard));
    EXPECT_TRUE(Reaches(p2, BasicAction::Landing));
    EXPECT_EQ(p2.life, p2.maxLife);
}

TEST_F(Exchange, NormalsChainUpwardsAndCancelIntoASpecial) {
    int hits = 0;
    // Each button waits for the previous hit, since a chain needs contact: combo 1, then 2, then
    // 3, and the special makes it 4.
    for (const std::string_view button : {"1p.a", "1p.b", "1p.c"}) {
        Enter({button});
        ASSERT_TRUE(ComboReaches(++hits));
    }
    Enter({"1p.down", "1p.down 1p.right", "1p.right 1p.a"});
    EXPECT_TRUE(ComboReaches(4));
    EXPECT_TRUE(Did(p1, {Light, Medium, Heavy, Action::Special(0)}));
}

TEST_F(Exchange, AnAttackThatMissesCannotBeChained) {
    StandApart(600);
    Enter({"1p.b", "", "", "", "", "1p.c"});
    // Waiting until the attack is over gives a late chain its chance to show before Heavy is ruled
    // out.
    ASSERT_TRUE(Reaches(p1, BasicAction::Stand));
    EXPECT_FALSE(Did(p1, {Heavy}));
}

TEST_F(Exchange, ALauncherIsJumpCancelledIntoAnAirCombo) {
    Launch();
    rig.Hold("1p.up 1p.right");
    ASSERT_TRUE(Reaches(p1, BasicAction::Airborne));
    rig.Release("1p.up 1p.right");
    Wait(6);
    Enter({"1p.b"});
    EXPECT_TRUE(ComboReaches(2));
    EXPECT_TRUE(Did(p1, {CrouchHeavy, BasicAction::JumpPrepare, AirMedium}));
}

TEST_F(Exchange, AStandingHeavyThatConnectsIsJumpCancelledButNotChained) {
    Enter({"1p.c"});
    ASSERT_TRUE(Connects());
    Enter({"1p.b"});
    rig.Hold("1p.up 1p.right");
    // Whatever replaces Heavy first is the answer: a chained B would show up here instead of the
    // jump.
    ASSERT_TRUE(Until([&] { return !p1.IsDoing(Heavy); }));
    EXPECT_TRUE(p1.IsDoing(BasicAction::JumpPrepare)) << testing::PrintToString(p1.CurrentAction());
}

TEST_F(Exchange, WithSimpleCommandsOneButtonWalksAlongAChain) {
    p1.chainRoute.simpleMode = true;
    p1.SetUpCommandState();
    for (int hits = 1; hits <= 3; ++hits) {
        Enter({"", "1p.a"});
        ASSERT_TRUE(ComboReaches(hits));
    }
    EXPECT_TRUE(Did(p1, {Light, Medium, Heavy}));
}

TEST_F(Exchange, HoldingTheButtonChargesAHeavyAttack) {
    Enter({"1p.c"});
    ASSERT_TRUE(Reaches(p2, ReactionAction::HitHighHeavy));
    const int plainDamage = p2.maxLife - p2.life;

    StandApart(kPointBlank);
    // Damage is read as maxLife minus life, so the first hit must be refilled. If both hits cost
    // 100, the sum of 200 would otherwise pass as charged.
    p2.life = p2.maxLife;
    rig.Hold("1p.c");
    ASSERT_TRUE(Connects());
    EXPECT_GT(p2.maxLife - p2.life, plainDamage);
}

TEST_F(Exchange, AThrowBeatsAGuardAndKnocksDown) {
    rig.Hold("2p.right 2p.down");
    Enter({"1p.a 1p.d"});
    ASSERT_TRUE(Reaches(p2, ReactionAction::GetUp));
    EXPECT_TRUE(Did(p1, {Throw, ThrowCatch}));
    EXPECT_TRUE(Did(p2, {ReactionAction::ThrownForward, ReactionAction::Down}));
    EXPECT_LT(p2.life, p2.maxLife);
}

TEST_F(Exchange, AThrowIsEscapedWithTheSameButtons) {
    Enter({"1p.a 1p.d"});
    ASSERT_TRUE(Reaches(p2, ReactionAction::ThrownForward));
    Enter({"2p.a 2p.d"});
    ASSERT_TRUE(Reaches(p2, BasicAction::Stand));
    EXPECT_TRUE(Did(p1, {BasicAction::ThrowEscape}));
    EXPECT_TRUE(Did(p2, {BasicAction::ThrowEscape}));
    EXPECT_EQ(p2.life, p2.maxLife);
}

TEST_F(Exchange, ALaunchedFighterFallsAndGetsUpUnlessItRecovers) {
    Launch();
    ASSERT_TRUE(Reaches(p2, BasicAction::Stand));
    EXPECT_TRUE(Did(p2, {ReactionAction::Down, ReactionAction::GetUp, BasicAction::AfterGetUp}));

    StandApart(kPointBlank);
    Launch();
    ASSERT_TRUE(Until([&] { return BlowIsExpiredFlying(p2.body->blow); }));
    Enter({"2p.a 2p.right"});
    EXPECT_TRUE(Did(p2, {BasicAction::AirRecovery}));

    StandApart(kPointBlank);
    Launch();
    rig.Hold("2p.d");
    ASSERT_TRUE(Reaches(p2, BasicAction::Stand));
    EXPECT_TRUE(Did(p2, {BasicAction::QuickRecovery}));
    // The first launch did go through Down, so this check needs Did to leave that earlier bout
    // out.
    EXPECT_FALSE(Did(p2, {ReactionAction::Down}));
}

TEST_F(Exchange, ACaughtBlowIsAnsweredWithAHold) {
    Enter({"2p.down", "", "2p.down 2p.a"});
    Enter({"1p.b"});
    ASSERT_TRUE(Until([&] { return p1.CurrentAction().IsPairReaction(); }));
    // Life is compared after this call, so it must not restore life.
    StandApart(kPointBlank);
    EXPECT_LT(p1.life, p1.maxLife);
    EXPECT_EQ(p2.life, p2.maxLife);
}

TEST_F(Exchange, APowerUpNeedsAFullPowerGauge) {
    Enter({"1p.a 1p.b 1p.c"});
    StandApart(600);
    EXPECT_FALSE(p1.IsPoweredUp());

    p1.FillPowerGauge();
    Enter({"1p.a 1p.b 1p.c"});
    ASSERT_TRUE(Reaches(p1, BasicAction::Stand));
    EXPECT_TRUE(Did(p1, {PowerUp, BasicAction::AfterPowerUp}));
    EXPECT_TRUE(p1.IsPoweredUp());
}

TEST_F(Exchange, APowerReleaseBreaksAComboAtThePriceOfOverheating) {
    p2.SetPowerLevel(2);
    Enter({"1p.b"});
    ASSERT_TRUE(Connects());
    Enter({"2p.a 2p.b 2p.c"});
    EXPECT_TRUE(Until([&] { return p1.IsInReaction(); }, 60));
    // Breaking out costs one level: 2 becomes 1.
    EXPECT_EQ(p2.GetPowerLevel(), 1);
    EXPECT_TRUE(p2.IsOverheated());
}

TEST_F(Exchange, AnOverheatedFighterHasNoDashNorHeavyAttackUntilItHasCooled) {
    StandApart(600);
    // With the gauge all but empty, a single heavy attack is enough to overheat.
    p1.gauge.bg = 1;
    Enter({"1p.c"});
    ASSERT_TRUE(p1.IsOverheated());

    StandApart(600);
    Enter({"1p.d", "", "", "", "1p.c", "", "", "", "1p.b"});
    // Medium proves that input still gets through, so the missing dash and heavy are refusals and
    // not lost presses.
    EXPECT_TRUE(Did(p1, {Medium}));
    EXPECT_FALSE(Did(p1, {BasicAction::DashPrepare}) || Did(p1, {Heavy}));

    ASSERT_TRUE(Until([&] { return !p1.IsOverheated(); }, 600));
    Enter({"1p.c"});
    EXPECT_TRUE(Did(p1, {Heavy}));
}

}  // namespace
