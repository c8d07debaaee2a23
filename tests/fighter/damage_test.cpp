/*
 * Checks what a blow does to the fighter who takes it, with the left one attacking and the right
 * one defending in most tests. A hit passes through separate steps that the tests call one by one:
 * the damage is calculated, a reaction is requested, the loss is put down as pending, and
 * UpdateLife takes it from life. The damage calculation changes the defender's combo rates as it
 * goes, so the order of calls within a test matters. Poison and the final boss's regeneration are
 * also driven through UpdateLife.
 */
#include "hit/judge_box.h"
#include "hit/strike.h"
#include "tests/support/bare_fight.h"

namespace {

JudgeBox MakeBox(BoxKind kind, DamageRateRow rates = {100, 100, 100}) {
    return {.type = BoxType::NormalAttack, .rates = rates, .attr = {.kind = kind, .hitLevel = 0, .blow = 0}};
}

// The left fighter attacks the right one.
class Damage : public BareFight {
protected:
    // A power of 10 gives 1000 damage when nothing scales it, so the expected amounts can be read
    // as tenths of a percent.
    int Calc(DamageRateRow rates = {100, 100, 100}, bool counterHit = false, bool guaranteed = false) {
        return right.CalcDamage(&left, 10, struckBox, MakeBox(BoxKind::Light, rates), counterHit, guaranteed);
    }

    // The old request is cancelled first, so what comes back belongs to this hit. An empty action
    // means that the hit asked for no reaction.
    Action Hit(BoxKind kind, bool low = false) {
        JudgeBox box = MakeBox(kind);
        right.request.Cancel();
        right.ApplyHit(*left.body, box, struckBox, low, false);
        return right.request.requested;
    }

    JudgeBox struckBox = MakeBox(BoxKind::Hurt);
};

TEST_F(Damage, AComboScalesUntilItsVictimRecoversAndASuperNeverBelowHalf) {
    Begin(right, ReactionAction::HitHighLight);
    // The first hit does full damage and its first rate, 80, applies from the next one: 800. That
    // hit's second rate halves what follows to 400, and the third hit's halves it again to 20
    // percent. The guaranteed call is held at 500 instead, and the plain scaled call shows the
    // real 200.
    EXPECT_EQ(Calc({80, 50, 90}), 1000);
    CountComboHit(left.side);
    EXPECT_EQ(Calc({80, 50, 90}), 800);
    Begin(right, ReactionAction::BlowAway);
    EXPECT_EQ(Calc({80, 50, 90}), 400);
    EXPECT_EQ(Calc({80, 100, 100}, false, true), 500);
    EXPECT_EQ(right.CalcScaledDamage(nullptr, 10), 200);
    // The third rate builds up separately: 90 three times over gives 72.9, kept as 73.
    EXPECT_EQ(right.damage.hitRate, 73);

    Begin(right, ReactionAction::GetUp);
    EXPECT_EQ(right.GetOpponentComboCount(), 0);
    EXPECT_EQ(Calc(), 1000);
}

TEST_F(Damage, CountersPowerUpsGutsAndLyingChangeIt) {
    TimerBlockSet(left.timers, FighterTimer::PowerUp, 1);
    EXPECT_EQ(Calc(), 1250);
    TimerBlockClear(left.timers, FighterTimer::PowerUp);

    // The less life is left, the less a blow takes. The last pair leaves life at 10000, where this
    // has no effect, so the next check is free of it.
    for (const auto& [life, amount] : {std::pair{2400, 800}, {9600, 980}, {10000, 1000}}) {
        right.life = life;
        EXPECT_EQ(Calc(), amount) << life;
    }
    struckBox.attr.kind = BoxKind::HurtDown;
    // A counter adds a quarter and a lying target halves the result: 1000, 1250, 625. The counter
    // also softens the first rate, so the combo goes on from 90 instead of 80.
    EXPECT_EQ(Calc({80, 50, 100}, true), 625);
    EXPECT_EQ(right.damage.comboRate, 90);
}

TEST_F(Damage, TheReactionFollowsStrengthAndPostureAndAlternates) {
    using enum ReactionAction;
    // High and low reactions take turns from one hit to the next, which is why the order of these
    // three lines matters. The heavy hit is flagged as low and still gets the high reaction that
    // is due.
    EXPECT_EQ(Hit(BoxKind::Light), HitHighLight);
    EXPECT_EQ(Hit(BoxKind::Medium), HitLowMedium);
    EXPECT_EQ(Hit(BoxKind::Heavy, true), HitHighHeavy);
    EXPECT_EQ(Hit(BoxKind::Launch), BlowAway);
    EXPECT_TRUE(left.body->hit.InHitStop() && right.body->hit.InHitStop());

    right.mode.Set(ModeFlag::Crouching);
    EXPECT_EQ(Hit(BoxKind::Medium), HitCrouchingMedium);
    right.mode.Set(ModeFlag::Airborne);
    EXPECT_EQ(Hit(BoxKind::Light), BlowAway);
    EXPECT_EQ(Hit(BoxKind::Bind), Action());
    struckBox.attr.kind = BoxKind::HurtDown;
    EXPECT_EQ(Hit(BoxKind::Bind), Crumple) << "a catch only strikes a fallen fighter";
}

TEST_F(Damage, ArmourTakesTheStopButNoReaction) {
    right.SetFlag(StateFlag::SuperArmor);
    EXPECT_EQ(Hit(BoxKind::Bind), Action());
    EXPECT_FALSE(right.timers.IsRunning(FighterTimer::Flash)) << "a catch would not have moved it anyway";

    // An immovable body is still stopped and flashes, but gets no push and no reaction.
    right.mode.Set(ModeFlag::Immovable);
    EXPECT_EQ(Hit(BoxKind::Heavy), Action());
    EXPECT_TRUE(right.body->hit.InHitStop());
    EXPECT_EQ(right.body->hit.pushSpeed, 0);
    EXPECT_TRUE(right.timers.IsRunning(FighterTimer::Flash));
}

TEST_F(Damage, AGuardHoldsUnlessTheKeyGuardsByItself) {
    right.ApplyGuard(*left.body, MakeBox(BoxKind::Light), GuardClass::Standing);
    EXPECT_EQ(right.request.requested, ReactionAction::Guard);
    EXPECT_TRUE(right.body->hit.InRecovery());

    right.request.Cancel();
    // A key that guards by itself records the guard stance, yet leaves the fighter free: no guard
    // action and no recovery.
    Define(BodyAct::kStand, {{.flags = KeyFlag::AutoGuardAir, .duration = 9}});
    right.ApplyGuard(*left.body, MakeBox(BoxKind::Light), GuardClass::Standing);
    EXPECT_FALSE(right.request.pending);
    EXPECT_FALSE(right.body->hit.InRecovery());
    EXPECT_EQ(right.damage.hit.stance, HitStance::GuardStanding);
}

TEST_F(Damage, AFighterCannotBeThrownInOrJustAfterAReaction) {
    Define(BodyAct::kStand, {{.duration = 9, .throwableLength = 60}});
    EXPECT_TRUE(right.IsThrowable(false));
    EXPECT_FALSE(right.IsThrowable(true));
    Begin(right, ReactionAction::Guard);
    EXPECT_FALSE(right.IsThrowable(false));

    Begin(right, BasicAction::Stand);
    // Coming out of the guard leaves some frames of protection. Four timer updates are not enough,
    // the fifth ends it.
    Repeat(4, [&] { right.UpdateTimers(); });
    EXPECT_FALSE(right.IsThrowable(false));
    right.UpdateTimers();
    EXPECT_TRUE(right.IsThrowable(false));
}

TEST_F(Damage, BothCanFallInOneFrameButASurvivorIsSafeAndLifeStopsAtZero) {
    // Pending damage already counts as a knock-out before life is updated. That is how both can
    // fall, whichever side is updated first.
    left.AddPendingDamage(kLife, false, true);
    right.AddPendingDamage(kLife + 1, false, true);
    EXPECT_TRUE(left.IsKnockedOut() && right.IsKnockedOut());

    // Without his pending damage the left fighter survives. The right one loses kLife, not the
    // kLife + 1 that was pending, and after that new damage to the survivor takes nothing.
    left.pendingDamage = 0;
    EXPECT_EQ(right.UpdateLife(), kLife);
    left.AddPendingDamage(500, false, true);
    right.AddPendingDamage(500, false, true);
    EXPECT_EQ(left.UpdateLife(), 0);
    right.UpdateLife();
    EXPECT_EQ(right.life, 0);
}

TEST_F(Damage, SomeDamageCannotKnockOut) {
    right.AddPendingDamage(kLife, true, false);
    right.UpdateLife();
    EXPECT_EQ(right.life, 1);

    right.SetFlag(StateFlag::CannotBeKnockedOut);
    right.AddPendingDamage(100, false, true);
    right.UpdateLife();
    EXPECT_EQ(right.life, 1);
    // The protection is good for one update only and has to be set again.
    EXPECT_FALSE(right.TestFlag(StateFlag::CannotBeKnockedOut));

    GetMatchSetup().demo = true;
    right.AddPendingDamage(100, false, true);
    EXPECT_FALSE(right.IsKnockedOut());
}

TEST_F(Damage, PoisonBitesEveryThirtyFramesButNeverKills) {
    right.poisonLevel = 2;
    // A timer of 180 with a bite every 30 frames makes six bites of 130 at this level. From 200
    // the first leaves 70 and the next would kill, so life stops at 1. UpdateLife runs the timer
    // down itself, and the surplus calls up to 300 show that nothing follows.
    for (const auto& [before, after] : {std::pair{kLife, kLife - 6 * 130}, {200, 1}}) {
        right.life = before;
        TimerBlockSet(right.timers, FighterTimer::Poison, 180);
        Repeat(300, [&] { right.UpdateLife(); });
        EXPECT_EQ(right.life, after);
    }
}

TEST_F(Damage, TheFinalBossNeverRunsOutOfGaugesAndHealsOnlyInTheDecider) {
    right.character = Chara::kVortan;
    right.life = 1000;
    right.DamageBgGauge(kBgGaugeFull, BgCost::Dash);
    Repeat(10, [&] {
        right.UpdateLife();
        right.UpdateTimers();
    });
    EXPECT_FALSE(right.IsOverheated());
    EXPECT_EQ(std::tuple(right.GetPowerLevel(), right.gauge.stock, right.life), std::tuple(3, 50, 1000));
}

TEST_F(Damage, TheFinalBossGoesOnGainingUntilHisKnockOutIsSettled) {
    left.character = Chara::kVortan;
    left.gauge.stock = 0;
    left.AddPendingDamage(kLife, false, false);
    left.UpdateLife();
    EXPECT_TRUE(left.mode.Test(ModeFlag::KnockedOut));
    const int stock = left.gauge.stock;
    EXPECT_GT(stock, 0);

    // The timer is cleared so that it cannot be what holds the gain back; only the settled
    // knock-out is left to do so.
    TimerBlockClear(left.timers, FighterTimer::Regeneration);
    left.UpdateLife();
    EXPECT_EQ(left.gauge.stock, stock);
}

}  // namespace
