// Guards, counter hits and seizures in a real match, played through the switches.
#include "act/tcb_pool.h"
#include "effect/effect_ids.h"
#include "tests/support/duel.h"

namespace {

constexpr float kJumpInDistance = 340;
constexpr int kGuardLead = 5;  // inputs

// Fixture for exchanges in which player 1 attacks and player 2 defends. The tests set the
// distance, enter inputs, wait for contact and read the outcome from the defender's action and
// life.
class Guards : public Duel {
protected:
    // Measured from full life, so damage from an earlier exchange counts too unless the life is
    // refilled first.
    int DamageTo(const CFighter& fighter) const { return fighter.maxLife - fighter.life; }

    static bool ShowsPunishFlash() {
        for (const CTcb& object : ParticleTcbs()) {
            // An object may have been asked for the flash without having begun it, so the
            // requested act is checked as well.
            if (object.act == EffectAct::kPunishFlash || object.requestedAct == EffectAct::kPunishFlash) return true;
        }
        return false;
    }

    bool Connects() {
        // Gives up after 90 rounds of waiting and returns false, so an attack that misses fails
        // the test instead of hanging it.
        return Until([&] { return p1.HasAttackContact(); }, 90);
    }

    // Player 2 takes up the guard shortly before the attack's last input, so that it does not walk out of reach; the
    // answer is whether the attack was guarded.
    bool IsGuarded(std::initializer_list<std::string_view> attack, std::string_view guard, float distance) {
        StandApart(distance);
        p2.life = p2.maxLife;
        // The lead is capped at the number of inputs: an attack of one input has the guard held
        // from that input on, a longer one from the fifth input before the end.
        const auto guardFrom = attack.end() - std::min<std::ptrdiff_t>(kGuardLead, std::ssize(attack));
        for (const std::string_view& input : attack) {
            // Compares addresses, not texts, since equal inputs may occur several times. The loop
            // variable must stay a reference for this to work.
            if (&input == guardFrom) rig.Hold(guard);
            Enter({input});
        }
        EXPECT_TRUE(Connects());
        const bool guarded = p2.IsDoing(ReactionAction::Guard) || p2.IsDoing(ReactionAction::CrouchGuard);
        // A contact must end in exactly one of the two: a guard or a hit reaction.
        EXPECT_EQ(guarded, !p2.IsInReaction());
        EXPECT_EQ(guarded, DamageTo(p2) == 0) << "a normal move does no guard damage";
        // Lets go of the guard, so that the next exchange does not start with it held.
        rig.Release(guard);
        return guarded;
    }
};

// Player 2 stands on the right, so holding right means holding away from the opponent.
constexpr std::string_view kHigh = "2p.right";
constexpr std::string_view kLow = "2p.right 2p.down";

TEST_F(Guards, AStandingGuardStopsAllButALowAndACrouchingOneAllButAnOverheadOrAJumpIn) {
    Begin();
    const struct {
        const char* attack;
        std::initializer_list<std::string_view> input;
        float distance;
        bool standingGuards;
        bool crouchingGuards;
    } cases[] = {
        {"mid", {"1p.b"}, kPointBlank, true, true},
        {"low", {"1p.down 1p.b"}, kPointBlank, false, true},
        {"overhead", {"1p.right 1p.c"}, kPointBlank, true, false},
        {"jump-in",
         {"1p.up 1p.right", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "1p.c"},
         kJumpInDistance,
         true,
         false},
    };
    // Each attack is played twice, once against each guard, with distance and life restored in
    // between.
    for (const auto& [attack, input, distance, standingGuards, crouchingGuards] : cases) {
        EXPECT_EQ(IsGuarded(input, kHigh, distance), standingGuards) << attack << " against a standing guard";
        EXPECT_EQ(IsGuarded(input, kLow, distance), crouchingGuards) << attack << " against a crouching guard";
    }
}

TEST_F(Guards, InTheAirAJumpInIsGuardedButNotAnAntiAirAttack) {
    Begin();
    for (const bool antiAir : {false, true}) {
        StandApart(kPointBlank);
        p2.life = p2.maxLife;
        // Player 2 is in the air both times. Player 1 jumps along for the attack that can be
        // guarded, and stays on the ground for the anti-air one.
        Enter({antiAir ? "2p.up" : "1p.up 2p.up"});
        // Gives the jump time to rise before the guard is held and the attack entered.
        Wait(10);
        rig.Hold("2p.right");
        Enter({antiAir ? "1p.down 1p.c" : "1p.b"});
        ASSERT_TRUE(Connects()) << antiAir;
        EXPECT_EQ(p2.IsDoing(ReactionAction::AirGuard), !antiAir);
        EXPECT_EQ(DamageTo(p2) > 0, antiAir);
        rig.Release("2p.right");
    }
}

TEST_F(Guards, ABlowThatCatchesAnAttackStartingIsACounterHitAndHurtsMore) {
    Begin();
    StandApart(kPointBlank);
    Enter({"1p.a"});
    ASSERT_TRUE(Connects());
    // This hit on an idle opponent is the yardstick for the counter hit below.
    const int plain = DamageTo(p2);
    EXPECT_FALSE(ShowsPunishFlash());

    StandApart(kPointBlank);
    p2.life = p2.maxLife;
    // Player 2's attack goes in one input earlier, so the same blow as before now meets an attack
    // that is just starting.
    Enter({"2p.c", "1p.a"});
    ASSERT_TRUE(Connects());
    EXPECT_TRUE(ShowsPunishFlash());
    EXPECT_GT(DamageTo(p2), plain);
}

// Tollan's clap takes hold of an opponent that stands still, and the hold that follows deals the damage.
TEST_F(Guards, ACommandThrowSeizesAnOpponentStandingWithinReach) {
    Begin(Chara::kTollan);
    StandApart(kPointBlank);
    Enter({"1p.down", "", "1p.down 1p.a"});
    ASSERT_TRUE(Until([&] { return p2.CurrentAction().IsPairReaction(); }));
    // Taken as the hold begins, so that any increase by the time player 2 stands again comes from
    // the hold and not from the seizure.
    const int atSeizure = DamageTo(p2);
    ASSERT_TRUE(Reaches(p2, BasicAction::Stand));
    EXPECT_GT(DamageTo(p2), atSeizure);
    EXPECT_FALSE(Did(p2, {ReactionAction::Guard}));
}

}  // namespace
