// Projectiles in a real match.
#include "battle/objects/battle_objects.h"
#include "tests/support/duel.h"

namespace {

class Shots : public Duel {
protected:
    static constexpr float kRange = 600;

    void BeginAtRange(CharaId first = Chara::kVermil) {
        Begin(first);
        StandApart(kRange);
    }

    // Player one rolls from down to the right and adds A on the last step. The wait for the object
    // is part of the helper, so a caller that only calls it, as the last test does at its end,
    // still checks that a shot appeared.
    void Fire() {
        Enter({"1p.down", "1p.down 1p.right", "1p.right 1p.a"});
        ASSERT_TRUE(Until([&] { return HasShot(p1); }));
    }

    static bool HasShot(const CFighter& fighter) { return FindTcb(fighter.side, TcbKind::Projectile, 0) != nullptr; }

    bool ShotsAreGone() {
        return Until([&] { return !HasShot(p1) && !HasShot(p2); });
    }

    static int DamageTo(const CFighter& fighter) { return fighter.maxLife - fighter.life; }
};

TEST_F(Shots, OneThatIsGuardedOnlyChips) {
    BeginAtRange();
    Fire();
    ASSERT_TRUE(Until([&] { return p2.IsInReaction(); }));
    EXPECT_TRUE(ShotsAreGone());
    // The first shot lands unguarded and gives the yardstick. Damage adds up over the test, so the
    // chip is what was lost since this point.
    const int hit = DamageTo(p2);

    StandApart(kRange);
    // Player two stands on the right and faces left, which makes right his way back: down and
    // right together guard crouching.
    rig.Hold("2p.down 2p.right");
    Fire();
    ASSERT_TRUE(Reaches(p2, ReactionAction::CrouchGuard));
    EXPECT_TRUE(ShotsAreGone());
    const int chip = DamageTo(p2) - hit;
    EXPECT_GT(chip, 0);
    EXPECT_LT(chip, hit / 2);
}

TEST_F(Shots, TwoThatMeetCancelEachOther) {
    BeginAtRange();
    Enter({"1p.down 2p.down", "1p.down 1p.right 2p.down 2p.left", "1p.right 1p.a 2p.left 2p.a"});
    ASSERT_TRUE(Until([&] { return HasShot(p1) && HasShot(p2); }));
    EXPECT_TRUE(ShotsAreGone());
    EXPECT_EQ(DamageTo(p1) + DamageTo(p2), 0);
}

TEST_F(Shots, OneThatMissesExpiresAndAnotherMayFollow) {
    BeginAtRange();
    Fire();
    // The flag is set again at every poll, so the target cannot be struck while the shot is in
    // flight.
    EXPECT_TRUE(Until([&] {
        p2.body->flags.Set(TcbFlag::Invulnerable);
        return !HasShot(p1);
    }));
    EXPECT_EQ(DamageTo(p2), 0);
    Fire();
}

TEST_F(Shots, PoisonGoesOnHurtingUntilItWearsOff) {
    // His fumes are slow and short-lived, so he stands close enough for them to arrive.
    constexpr float kFumesRange = 260;
    Begin(Chara::kGrumbold);
    StandApart(kFumesRange);
    Fire();
    ASSERT_TRUE(Until([&] { return p2.timers.IsRunning(FighterTimer::Poison); }));
    ASSERT_TRUE(Reaches(p2, BasicAction::Stand));
    const int afterHit = DamageTo(p2);

    ASSERT_TRUE(Until([&] { return !p2.timers.IsRunning(FighterTimer::Poison); }, 10 * kPatience));
    Wait();
    const int inAll = DamageTo(p2);
    EXPECT_GT(inAll, afterHit);
    // Another 60 frames without loss show that the poison has ended, not merely paused between two
    // bites.
    Wait(60);
    EXPECT_EQ(DamageTo(p2), inAll);
}

}  // namespace
