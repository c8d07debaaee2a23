// The character hooks, reached by playing the moves that use them.
#include <gtest/gtest.h>

#include "act/act_ids.h"
#include "act/tcb_pool.h"
#include "content/fighters/cast.h"
#include "effect/bullet/orb.h"
#include "fighter/states/action_states.h"
#include "tests/roster/dojo.h"

namespace {

using namespace content;

// The result is dereferenced without a check, so the name must be one in the fighter's list, spelt
// the same way.
const Move& MoveNamed(const Design& design, std::string_view name) {
    return *std::ranges::find(design.moves, name, [](const Move& move) { return move.info.name; });
}

// The live projectiles of one creation type, of the first player's side.
std::vector<CBullet*> OwnSlotsOf(BulletType type) {
    std::vector<CBullet*> slots;
    for (const CTcb& object : BattleTcbs()) {
        const BulletData* data = GetBulletDataOf(object);
        // The slot is looked up only for an object that has projectile data of the right type and
        // belongs to side 0. Anything else gives null and is dropped on the next line.
        CBullet* slot = data && data->createType == type && object.ownerSide == 0 ? GetOwningSlot(object) : nullptr;
        if (slot && slot->IsLive()) slots.push_back(slot);
    }
    return slots;
}

TEST(Tollan, BellClapEndsAComboButDoesNotSeizeAnAttacker) {
    Dojo dojo(kTollan);
    int hold = 0;
    dojo.afterEachFrame = [&] {
        // Remembers the hold, because it is over by the time Settle returns and both stand again.
        if (dojo.partner.CurrentAction().IsPairReaction()) hold = dojo.partner.CurrentAction().id;
    };
    dojo.Reset(130);
    dojo.rig.Press("2p.left 2p.c");  // an overhead, too slow to interrupt the clap
    dojo.Enter({"252", "A"});
    ASSERT_TRUE(dojo.Settle());
    EXPECT_EQ(hold, 0);

    dojo.Reset(130);
    dojo.Enter({"", "B"});
    // Gives the first blow 8 frames before the clap is entered, so that the clap comes as part of
    // a combo.
    dojo.Wait(8);
    dojo.Enter({"252", "A"});
    ASSERT_TRUE(dojo.Settle());
    // The id minus the first pair reaction id is the number of the hold, here 2.
    EXPECT_EQ(hold, kFirstPairReactionId + 2);
}

TEST(Charrow, SlagScoopLiftsAFallenOpponent) {
    Dojo dojo(kCharrow);
    dojo.Reset(200);
    const float highestSince = dojo.LiftOfFallenPartner({"421", "B"});
    EXPECT_GT(highestSince, 80);
}

TEST(Orrelle, AnArrowThroughHerStarIsSentOnAndDimsIt) {
    Dojo dojo(kOrrelle);
    // Her cancel masks are kept by command number, one for each of her commands.
    int commands = 0;
    for (const Move& move : dojo.design.moves)
        commands += static_cast<int>(move.versions.size());
    // Adding or removing a version shifts the command numbers after it, so a change here means the
    // masks have to be gone over as well.
    EXPECT_EQ(commands, 29);

    dojo.Reset(520);
    dojo.Enter(NotationOf(MoveNamed(dojo.design, "Lodestar"), {1}));
    ASSERT_TRUE(dojo.Settle());
    dojo.Wait(10);
    const std::vector<CBullet*> stars = OwnSlotsOf(BulletType::Orb);
    ASSERT_EQ(stars.size(), 1U);
    ASSERT_EQ(stars.front()->orbState, OrbState::Armed);
    // Taken before the arrow is shot. The slot's pointer is kept across the shot, and the same
    // star's life is read again at the end.
    const int chargeBefore = stars.front()->life;

    bool sentOn = false;
    dojo.afterEachFrame = [&] {
        // Looked at after each frame and latched, since the arrow may be gone when the fighters
        // have settled.
        for (const CBullet* arrow : OwnSlotsOf(BulletType::Missile))
            sentOn |= arrow->missileState != MissileState::Flying;
    };
    dojo.Enter(NotationOf(MoveNamed(dojo.design, "Star Arrow"), {0}));
    ASSERT_TRUE(dojo.Settle());
    dojo.Wait(60);
    EXPECT_TRUE(sentOn);
    // The star has to lose more than half of a full charge, so a slow loss of a few points would
    // not pass.
    EXPECT_LT(stars.front()->life, chargeBefore - kOrbCharge / 2);
    EXPECT_GT(dojo.DamageDealt(), 0);
}

TEST(Orrelle, CutsAMissedHeavyKickShortWithAnArrow) {
    Dojo dojo(kOrrelle);
    const Move& arrow = MoveNamed(dojo.design, "Star Arrow");
    const Notation arrowCommand = NotationOf(arrow, {0});
    // Tries one timing and tells whether the arrow came out of the kick. Reset at the start makes
    // the tries independent of each other.
    const auto kickThenArrow = [&](int delay) {
        dojo.Reset(700);
        dojo.Enter({"", "C"});
        dojo.Wait(delay);
        dojo.Enter(arrowCommand);
        // The action is looked at up to four times, a frame apart. It counts only while the
        // partner is not reacting, which rules out a kick that hit.
        bool cut = false;
        for (int frame = 0; frame < 4 && !cut; ++frame, dojo.Wait())
            cut = dojo.player.CurrentAction() == Action::Special(arrow.firstCommand) &&
                  !dojo.partner.CurrentAction().IsReaction();
        EXPECT_TRUE(dojo.Settle());
        return cut;
    };
    // Out of reach the kick misses; the arrow is entered so that its button falls somewhere in the kick.
    bool cutShort = false;
    // Tries delays of 0 to 15 frames and stops at the first that works, so the test does not
    // depend on the exact frame at which the kick can be cut.
    for (int delay = 0; delay < 16 && !cutShort; ++delay)
        cutShort = kickThenArrow(delay);
    EXPECT_TRUE(cutShort);
}

TEST(Fusewick, HisSparkIsSpentSettingOffALanternThatBlastsWhoeverIsNear) {
    struct Case {
        int gap;
        bool hurts;  // within the blast; beyond it the spark, which the lantern stopped, would have hit
    };
    for (const Case& test : {Case{480, false}, Case{340, true}}) {
        SCOPED_TRACE(test.gap);
        // A new dojo for each distance, so no lantern or damage is left from the case before.
        Dojo dojo(kFusewick);
        dojo.Reset(test.gap);
        dojo.Enter(NotationOf(MoveNamed(dojo.design, "Lantern"), {2}));
        ASSERT_TRUE(dojo.Settle());
        // Makes sure the lantern stands before the spark is sent. Otherwise the empty list at the
        // end would prove nothing.
        ASSERT_EQ(OwnSlotsOf(BulletType::Plain).size(), 1U);

        dojo.Enter(NotationOf(MoveNamed(dojo.design, "Roman Candle"), {0}));
        ASSERT_TRUE(dojo.Settle());
        dojo.Wait(40);
        EXPECT_TRUE(OwnSlotsOf(BulletType::Plain).empty()) << "the lantern is still there";
        // At 480 the partner must be unhurt, which shows both that the blast falls short and that
        // the spark went no further. At 340 the blast reaches.
        EXPECT_EQ(dojo.DamageDealt() > 0, test.hurts);
    }
}

TEST(Fusewick, HisRocketSetsOffEveryLanternOnItsWay) {
    Dojo dojo(kFusewick);
    dojo.Reset(600);
    // Two strengths are used, and the count below confirms that both lanterns stand at once.
    for (const int strength : {0, 2}) {
        dojo.Enter(NotationOf(MoveNamed(dojo.design, "Lantern"), {strength}));
        ASSERT_TRUE(dojo.Settle());
    }
    ASSERT_EQ(OwnSlotsOf(BulletType::Plain).size(), 2U);
    const Move& rocket = MoveNamed(dojo.design, "Grand Finale");
    // Played through Perform and not Enter, because Perform also fills the gauges that the move
    // may need.
    ASSERT_TRUE(dojo.Perform(rocket, rocket.versions.front()));
    ASSERT_TRUE(dojo.Settle());
    dojo.Wait(40);
    EXPECT_TRUE(OwnSlotsOf(BulletType::Plain).empty());
}

TEST(Fusewick, TheCpuCountersWithHisQuickJab) {
    // The CPU's counter enters his command 12: the version with C of the quick jab.
    const Design& design = *FindDesign(kFusewick);
    const Move& jab = MoveNamed(design, "Match Flick");
    // The first command must therefore be 10, with the versions in order of strength: index 2 is
    // the one with C. Moving the jab in the fighter's list would break the CPU's counter.
    EXPECT_EQ(jab.firstCommand + 2, 12);
    EXPECT_EQ(jab.versions.at(2).grade.strength, 2);
}

TEST(Halcyre, HisCirclesFillHisGaugeOrMendHimOnlyWhileTheyLast) {
    constexpr int kPerFrame = 9;  // of the narrowest ring, gauge or life
    constexpr int kInside = 60;
    constexpr int kRingEnd = 200;  // the ring lasts three seconds
    Dojo dojo(kHalcyre);
    dojo.Reset(500);
    const Move& offering = MoveNamed(dojo.design, "Offering Circle");
    ASSERT_TRUE(dojo.Perform(offering, offering.versions.front()));
    // Emptied after the move, because performing it fills the player's gauge and a full one could
    // not show a gain.
    dojo.player.gauge.stock = dojo.partner.gauge.stock = 0;
    dojo.Wait(kInside);
    // Half the full rate is asked for, 9 * 60 / 2 = 270, which leaves room for frames in which the
    // ring is not yet at work.
    EXPECT_GE(dojo.player.gauge.stock, kPerFrame * kInside / 2);
    EXPECT_EQ(dojo.partner.gauge.stock, 0) << "the ring serves only its maker";
    // With the 60 frames before, 260 have passed, well beyond the ring's 180. What the gauge holds
    // now must not grow any more.
    dojo.Wait(kRingEnd);
    const int afterwards = dojo.player.gauge.stock;
    dojo.Wait(kInside);
    EXPECT_EQ(dojo.player.gauge.stock, afterwards) << "the ring outlives its time";

    dojo.Reset(500);
    const Move& prayer = MoveNamed(dojo.design, "Prayer Circle");
    ASSERT_TRUE(dojo.Perform(prayer, prayer.versions.front()));
    // At half life there is room to mend, and the gain can be told from a bar that was full
    // already.
    const int wounded = dojo.player.maxLife / 2;
    dojo.player.life = wounded;
    dojo.Wait(kInside);
    EXPECT_GE(dojo.player.life, wounded + kPerFrame * kInside / 2);
}

TEST(Spindle, HerStoredChargeIsSpentByHerNextBlowToLand) {
    Dojo dojo(kSpindle);
    // Reset restores the partner's life, so the answer is the damage of this one jab. It does not
    // take the stored charge away, which is what lets the test carry the charge into the next jab.
    const auto jab = [&] {
        dojo.Reset(110);
        dojo.Enter({"", "A"});
        EXPECT_TRUE(dojo.Settle());
        return dojo.DamageDealt();
    };
    const int plain = jab();
    dojo.Reset(110);
    const Move& wind = MoveNamed(dojo.design, "Wind the Spring");
    ASSERT_TRUE(dojo.Perform(wind, wind.versions.front()));
    ASSERT_TRUE(dojo.Settle());
    // Storing the charge must not hurt the partner itself, or the comparison below would mean
    // nothing.
    EXPECT_EQ(dojo.DamageDealt(), 0);
    EXPECT_GT(jab(), plain) << "the charge did not go off";
    // The jab is back to its plain damage, so the order of these two calls matters: the first
    // spends the charge.
    EXPECT_EQ(jab(), plain) << "the charge went off twice";
}

TEST(Vesperine, HerVeilSwallowsAShotThatWouldHaveHitHer) {
    // The run without the veil is the control: it shows that the shot does reach her from this
    // distance.
    for (const bool veiled : {false, true}) {
        SCOPED_TRACE(veiled);
        Dojo dojo(kVesperine, kVermil);
        dojo.Reset(420);
        if (veiled) {
            const Move& veil = MoveNamed(dojo.design, "Mourning Veil");
            ASSERT_TRUE(dojo.Perform(veil, veil.versions.front()));
        }
        // Vermil's crescent, from the right: down, down and forward, forward with A.
        for (const char* switches : {"2p.down", "2p.down 2p.left", "2p.left 2p.a"}) {
            // The switches of the step before are let go first, so down is no longer held when
            // forward and A are pressed.
            dojo.rig.Release("2p.up 2p.down 2p.left 2p.right 2p.a");
            dojo.rig.Hold(switches);
            dojo.Wait(2);
        }
        dojo.rig.Release("2p.down 2p.left 2p.a");
        ASSERT_TRUE(dojo.Settle());
        // Life is compared with its maximum, which Reset restored, so any hit at all shows.
        EXPECT_EQ(dojo.player.life < dojo.player.maxLife, !veiled);
    }
}

TEST(Grumbold, HisKilnGripWithCHurtsMoreAtAHigherPowerLevel) {
    Dojo dojo(kGrumbold);
    const Move& grip = MoveNamed(dojo.design, "Kiln Grip");
    const auto damageOf = [&](const MoveVersion& version) {
        dojo.Reset(100);
        EXPECT_TRUE(dojo.Perform(grip, version));
        EXPECT_TRUE(dojo.Settle());
        return dojo.DamageDealt();
    };
    // Both versions go through the same steps, and Perform sets the power to the version's level
    // times 1000, so 2000 for the one at index 4.
    const int lowest = damageOf(grip.versions.at(2));
    // Guards the index: if the versions were put in another order, the comparison below would be
    // between the wrong two.
    ASSERT_EQ(grip.versions.at(4).grade.level, 2);
    EXPECT_GT(damageOf(grip.versions.at(4)), lowest);
}

}  // namespace
