/*
 * Checks the fighter's three gauges (stock, power and BG) and the tuning values behind them. The
 * BG tests rely on two linked calls: spending through DamageBgGauge sets a penalty, and
 * RecoverBgGauge gives points back one frame at a time. Conditions of the match bend both, such as
 * life, the round clock, a running combo or a power-up, so the tests set those fields directly and
 * measure one frame or one payment.
 */
#include "fighter/chara_tables.h"
#include "fighter/game_param.h"
#include "tests/support/bare_fight.h"

namespace {

class Gauges : public BareFight {
protected:
    int RecoveryOfOneFrame() {
        left.gauge.bg = 0;
        left.RecoverBgGauge();
        return left.GetBgGauge();
    }

    // The gauge is reset before each payment so that penalties do not carry over, and a single
    // point is spent because only the penalty matters. It is kept in ticks and returned in frames.
    int PenaltyFrames(BgCost kind) {
        left.ResetBgGauge();
        left.DamageBgGauge(1, kind);
        return left.gauge.recoveryPenalty / kTicksPerFrame;
    }
};

TEST_F(Gauges, AFullStockOnlyGoesByBeingSpent) {
    TimerBlockSet(left.timers, FighterTimer::PowerUp, 1);
    left.AddGaugeScaled(101);
    EXPECT_EQ(left.gauge.stock, 127);
    left.AddGauge(kStockGaugeFull);
    // A negative gain leaves a full stock alone. Spending two stocks when there is one then
    // empties the gauge without going below zero.
    left.AddGauge(-500);
    EXPECT_TRUE(left.HasGaugeStocks(1));
    left.UseGaugeStocks(2);
    EXPECT_EQ(left.gauge.stock, 0);
}

TEST_F(Gauges, FightingBuildsPowerExceptDuringAPowerUp) {
    left.SetPowerGauge(1974);
    left.AddPowerOnDamage(1000);
    // Damage of 1000 brings 25 points when taken and 7 when guarded, so the guard is what carries
    // 1999 into level 3.
    EXPECT_EQ(std::pair(left.GetPowerGauge(), left.GetPowerLevel()), std::pair(1999, 2));
    left.AddPowerOnGuard(1000);
    EXPECT_EQ(std::pair(left.GetPowerGauge(), left.GetPowerLevel()), std::pair(2006, 3));

    TimerBlockSet(left.timers, FighterTimer::PowerUp, 1);
    left.AddPowerOnAttackHit(5000);
    EXPECT_EQ(left.GetPowerGauge(), 2006);
    left.AddPowerGauge(5000, PowerGain::RoundResult);
    EXPECT_EQ(std::pair(left.GetPowerGauge(), left.GetPowerLevel()), std::pair(kPowerGaugeFull, 3));
}

TEST_F(Gauges, AnEmptyBgGaugeWaitsRefillsAndCoolsDown) {
    EXPECT_EQ(left.DamageBgGauge(kBgGaugeFull, BgCost::Hover), 0);
    EXPECT_EQ(left.DamageBgGauge(500, BgCost::Hover), 0);
    const auto run = [&](int frames) { Repeat(frames, [&] { left.RecoverBgGauge(); }); };

    // After the 60 frames of waiting, 249 frames at 40 leave the gauge one step short. The next
    // frame fills it, but the overheat lasts 200 frames more, so it ends with the 201st.
    run(60);
    EXPECT_EQ(left.GetBgGauge(), 0);
    run(249);
    EXPECT_EQ(left.GetBgGauge(), kBgGaugeFull - 40);
    run(200);
    EXPECT_TRUE(left.IsOverheated());
    run(1);
    EXPECT_FALSE(left.IsOverheated());
}

TEST_F(Gauges, RecoveryRisesAsLifeFallsAndFadesDuringALongCombo) {
    for (const auto& [life, amount] :
         {std::pair{kLife, 40}, {22000, 42}, {12000, 60}, {5000, 66}, {1000, 68}, {100, 80}}) {
        left.life = life;
        EXPECT_EQ(RecoveryOfOneFrame(), amount) << life;
    }
    left.life = kLife;
    // These are the frames that the opponent has spent in hit reactions. Recovery is whole at 120,
    // gone at 600 and, halfway between at 360, half.
    for (const auto& [frames, amount] : {std::pair{120, 40}, {360, 20}, {600, 0}}) {
        TimerBlockSet(right.timers, FighterTimer::HitReaction, frames);
        EXPECT_EQ(RecoveryOfOneFrame(), amount) << frames;
    }
}

TEST_F(Gauges, TheLeaderPaysMoreForDashingAsTheClockRunsOut) {
    GetBattleState().roundTime = 60;
    right.life = kLife - 1;
    // One point of life makes the left fighter the leader. His penalty has already doubled at 30
    // counts and quadrupled at 10, so both limits include their own count, and at 0 it is back to
    // the normal 60.
    for (const auto& [counts, frames] : {std::pair{31, 60}, {30, 120}, {11, 180}, {10, 240}, {0, 60}}) {
        BattleTimerSet(GetBattleState().timers, BattleTimer::RoundClock, counts * kFramesPerRoundCount);
        EXPECT_EQ(PenaltyFrames(BgCost::Dash), frames) << counts;
    }
    BattleTimerSet(GetBattleState().timers, BattleTimer::RoundClock, 1);
    // With lives level nobody leads, so the doubled dash below owes nothing to the clock.
    right.life = kLife;
    EXPECT_EQ(PenaltyFrames(BgCost::Reflect), 60);
    left.SetFlag(StateFlag::TalisActionTaken);
    EXPECT_EQ(PenaltyFrames(BgCost::Dash), 120) << "a dash that cancels an attack";
}

TEST(Tuning, NamesKeysAndRangesAgree) {
    EXPECT_EQ(GetGameParamKey(GameParamId::BgOverheatTime), "BG_OVERHEAT_TIME");
    EXPECT_EQ(GetGameParamKey(GameParamId::HoverMaxFrame), "HOVER_MAX_FRAME");
    EXPECT_EQ(GetActDamageRate(Chara::kVesperine, 500), 10);
    EXPECT_EQ(GetActDamageRate(Chara::kVermil, 500), 1);
    EXPECT_EQ(FindAfterImageAct(Chara::kTinkrum, 737), 739);
    EXPECT_TRUE(IsNoSuperCancelSpecial(Chara::kTrivane, kFirstSpecialId + 34));
    // The flag belongs to an ordered pair, so swapping the two characters changes the answer.
    EXPECT_FALSE(GetCharaPairFlag(Chara::kMothlin, Chara::kSpindle));
    EXPECT_TRUE(GetCharaPairFlag(Chara::kSpindle, Chara::kMothlin));
}

}  // namespace
