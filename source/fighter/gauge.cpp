/*
 * Turns blows, move costs and passing time into changes of a fighter's gauges. Power from hits and
 * guards runs through AddPowerForDamage into AddPowerGauge, which clamps it and announces a new
 * level. A BG cost enters through DamageBgGauge, which starts a recovery penalty and, at zero or
 * below, an overheat time. RecoverBgGauge works these off over later calls: the penalty first,
 * then the overheat time, with the refill running alongside the latter. Overheating is held both
 * in gauge.overheatTime and in the fighter's Overheated flag, so the two have to change together.
 */
#include "fighter/gauge.h"

#include <algorithm>

#include "act/voice_content.h"
#include "base/math.h"
#include "battle/battle.h"
#include "control/chara_param.h"
#include "fighter/chara_tables.h"
#include "fighter/fighter.h"
#include "fighter/game_param.h"
#include "fighter/move_tables.h"
#include "fighter/states/action_states.h"
#include "snd/sound.h"

namespace {

constexpr int kRecoveryRateScale = 100;
constexpr float kDamagePerPowerUnit = 1000;

// The last thirty counts of the round clock fall into three bands.
constexpr int kCountsPerStallBand = 10;
constexpr int kStallBandCount = 3;

// The fraction is kept until one final conversion: a share of 0.5, 800 damage and a rate of 50
// percent give 0.5 * 800 * 50 / 1000 = 20 points.
void AddPowerForDamage(CFighter& fighter, GameParamId share, CharaInt rate, int damage) {
    const auto percent = static_cast<float>(GetCharaParamI(fighter.character, rate));
    fighter.AddPowerGauge(ToInt(GetGameParam(share) * static_cast<float>(damage) * percent / kDamagePerPowerUnit));
}

float GetLifeRatio(const CFighter& fighter) {
    return static_cast<float>(fighter.life) / static_cast<float>(fighter.maxLife);
}

// Whoever is ahead pays more for running away, the more the nearer the end. The values run from 30 counts to 10.
int GetStallPenalty(const CFighter& fighter, GameParamId thirtyCounts) {
    const int counts = GetRoundTimeCount();
    if (counts <= 0 || GetLifeRatio(fighter) <= GetLifeRatio(fighter.Opponent())) return 0;
    // With 25 counts left the band is 2 - 24 / 10 = 0, the 30-count value; with 10 left it is 2 -
    // 9 / 10 = 2, the 10-count value. From 31 counts up the band is negative and adds nothing.
    const int band = kStallBandCount - 1 - (counts - 1) / kCountsPerStallBand;
    return band >= 0 ? GetGameParamInt(GameParamAfter(thirtyCounts, band)) : 0;
}

int GetDashPenalty(const CFighter& fighter) {
    const bool cancels = fighter.TestFlag(StateFlag::TalisActionTaken) && !fighter.TestFlag(StateFlag::DashWindow);
    // The two parts add up: a leading fighter who cancels late in the round pays both.
    return (cancels ? GetGameParamInt(GameParamId::BgPenaltyCancelDash) : 0) +
           GetStallPenalty(fighter, GameParamId::BgPenaltyTalisDashTime30);
}

int TakeMovePenalty(CFighter& fighter) {
    const MoveCostRecord* cost = FindCurrentMoveCost(fighter);
    if (cost == nullptr) return 0;
    // This flag freezes the countdown in RecoverBgGauge, so asking for the penalty also changes
    // the fighter. Without a cost record the flag stays as it was.
    if (cost->holdsPenalty) fighter.SetFlag(StateFlag::BgPenaltyHeld);
    return cost->penaltyFrames;
}

int TakeExtraPenalty(CFighter& fighter, BgCost kind) {
    switch (kind) {
        case BgCost::Dash: return GetDashPenalty(fighter);
        case BgCost::Move: return TakeMovePenalty(fighter);
        case BgCost::Reflect: return GetStallPenalty(fighter, GameParamId::BgPenaltyTalisReflectTime30);
        default: return 0;
    }
}

// The less life, the faster the gauge recovers. The values run from full life down to none.
float GetRecoveryBonus(const CFighter& fighter) {
    const int percent = ToInt(GetLifeRatio(fighter) * 100);
    if (percent == 0) return GetGameParam(GameParamId::BgRecoverBonus0);
    // At 55 percent tenths is 5, so the value five places after BgRecoverBonus100 is read,
    // BgRecoverBonus50. From 1 to 9 percent the clamp picks BgRecoverBonus10.
    const int tenths = std::clamp(percent / 10, 1, 10);
    return GetGameParam(GameParamAfter(GameParamId::BgRecoverBonus100, 10 - tenths));
}

float GetRecoveryShare(const CFighter& fighter) {
    // Tested before the airborne case, so a fighter struck in the air gets the damage rate.
    if (fighter.IsInReaction()) return GetGameParam(GameParamId::BgRecoverDamageRate);
    return GetGameParam(fighter.IsAirborne() ? GameParamId::BgRecoverFloatRate : GameParamId::BgRecoverRate);
}

// A long combo must not pay for itself.
int FadeDuringCombo(const CFighter& fighter, int amount) {
    const FighterGauge& gauge = fighter.gauge;
    const int frames = fighter.Opponent().timers[FighterTimer::HitReaction] / kTicksPerFrame;
    // Linear between the two limits: with a start of 60 and an end of 120, 90 frames leave (120 -
    // 90) * amount / 60, half the amount. The two returns also keep the divisor above zero when
    // both limits are equal.
    if (frames >= gauge.comboPenaltyEnd) return 0;
    if (frames <= gauge.comboPenaltyStart) return amount;
    return (gauge.comboPenaltyEnd - frames) * amount / (gauge.comboPenaltyEnd - gauge.comboPenaltyStart);
}

// A rate of 5000 is 50 points; a power-up at 150 percent makes it 75, a life bonus of 2 makes 150,
// a half-faded combo 75, and a share of 1 leaves 75.
int GetRecoveryPerFrame(const CFighter& fighter) {
    int amount = fighter.gauge.recoveryRate / kRecoveryRateScale;
    if (fighter.IsPoweredUp()) {
        amount = PercentCeil(amount, GetCharaParam(fighter.character, CharaParam::PowerUpBgRecovery));
    }
    amount = FadeDuringCombo(fighter, ToInt(GetRecoveryBonus(fighter) * static_cast<float>(amount)));
    return ToInt(static_cast<float>(amount) * GetRecoveryShare(fighter));
}

void CoolDown(CFighter& fighter) {
    fighter.gauge.overheatTime = std::max(fighter.gauge.overheatTime - fighter.timers.step, 0);
    if (fighter.gauge.overheatTime > 0) return;
    fighter.ClearFlag(StateFlag::Overheated);
    PlaySE(se::kOverheatEnd, fighter.side);
}

}  // namespace

// Replaces the whole struct, so stock, power and both waiting times go back to zero. The game
// parameters must be readable by then, as the rate and combo limits are copied here.
void FighterGauge::Setup(int ownerSide, CharaId ownerCharacter) {
    *this = {.side = ownerSide,
             .character = ownerCharacter,
             .recoveryRate = GetGameParamInt(GameParamId::BgRecRate) * kRecoveryRateScale,
             .comboPenaltyStart = GetGameParamInt(GameParamId::BgRecoverComboPenaltyStart),
             .comboPenaltyEnd = GetGameParamInt(GameParamId::BgRecoverComboPenaltyEnd),
             .bg = kBgGaugeFull};
}

void FighterGauge::RestoreBg() {
    bg = kBgGaugeFull;
    recoveryPenalty = 0;
    overheatTime = 0;
}

void CFighter::UseGauge(int amount) {
    gauge.stock = std::clamp(gauge.stock - amount, 0, kStockGaugeFull);
}

void CFighter::AddGauge(int amount) {
    if (gauge.stock < kStockGaugeFull) gauge.stock = std::clamp(gauge.stock + amount, 0, kStockGaugeFull);
}

int CFighter::ScaleByPowerUp(int value) const {
    return IsPoweredUp() ? PercentCeil(value, GetCharaParam(character, CharaParam::PowerUpAttackRate)) : value;
}

void CFighter::SetPowerGauge(int value) {
    gauge.power = std::clamp(value, 0, kPowerGaugeFull);
}

int CFighter::GetPowerLevel() const {
    // 0 to 999 is level 1, 1000 to 1999 level 2, and 2000 up level 3. A full gauge would give 3000
    // / 1000 + 1 = 4, hence the cap.
    return std::min(gauge.power / kPowerPerLevel + 1, kMaxPowerLevel);
}

void CFighter::SetPowerLevel(int level) {
    // Sets the lowest value of the level, so level 3 gives 2000 and not a full gauge.
    SetPowerGauge((level - 1) * kPowerPerLevel);
}

void CFighter::AddPowerGauge(int amount, PowerGain gain) {
    if (gain == PowerGain::Fight && IsPoweredUp()) return;
    const int levelBefore = GetPowerLevel();
    SetPowerGauge(gauge.power + amount);
    // Compared after clamping, so one gain gives at most one voice: a jump from level 1 to 3
    // announces only level 3.
    if (gain == PowerGain::Fight && GetPowerLevel() > levelBefore) {
        body->PlayEventVoice(GetPowerLevel() == kMaxPowerLevel ? EventVoice::kPowerLevel3 : EventVoice::kPowerLevel2);
    }
}

void CFighter::AddPowerOnAttackHit(int damageDone) {
    AddPowerForDamage(*this, GameParamId::PowerAddAttackDamageRate, CharaInt::AttackPowerRate, damageDone);
}

void CFighter::AddPowerOnAttackGuarded(int damageDone) {
    AddPowerForDamage(*this, GameParamId::PowerAddAttackGuardRate, CharaInt::AttackPowerRate, damageDone);
}

void CFighter::AddPowerOnDamage(int damageTaken) {
    AddPowerForDamage(*this, GameParamId::PowerAddDamageRate, CharaInt::DamagePowerRate, damageTaken);
}

void CFighter::AddPowerOnGuard(int damageTaken) {
    AddPowerForDamage(*this, GameParamId::PowerAddGuardRate, CharaInt::GuardPowerRate, damageTaken);
}

void CFighter::ResetBgGauge() {
    gauge.RestoreBg();
    // RestoreBg reaches only the gauge; the flag belongs to the fighter and would otherwise
    // outlast the overheat time.
    ClearFlag(StateFlag::Overheated);
}

int CFighter::DamageBgGauge(int cost, BgCost kind) {
    // Only the cost that empties the gauge can take it below zero: 500 less 1500 leaves -1000, and
    // later costs take nothing more. They still renew the penalty and the overheat time below.
    if (cost > 0 && gauge.bg > 0) gauge.bg -= cost;

    const int penaltyFrames = GetGameParamInt(GameParamId::BgRecPenalty) + TakeExtraPenalty(*this, kind);
    // The longer wait wins, so a cheap action cannot shorten a penalty that is still running.
    gauge.recoveryPenalty = std::max(gauge.recoveryPenalty, FramesToTicks(penaltyFrames));

    if (gauge.bg <= 0) {
        SetFlag(StateFlag::Overheated);
        gauge.overheatTime = FramesToTicks(GetGameParamInt(GameParamId::BgOverheatTime));
    }
    return gauge.bg;
}

// DamageBgGauge subtracts its cost as given, so a caller that wants the power-up percentage must
// apply this first.
int CFighter::ScaleBgCost(int cost) const {
    return IsPoweredUp() ? PercentCeil(cost, GetCharaParam(character, CharaParam::PowerUpBgCostPercent)) : cost;
}

void CFighter::RecoverBgGauge() {
    // Either condition stops the penalty and the overheat time as well as the refill.
    if (TestFlag(StateFlag::NoBgRecovery) || mode.Test(ModeFlag::AuraActive)) return;
    // Comes before the test for a full gauge, because the gauge may refill while overheat time is
    // left, and the overheating must still run out.
    if (gauge.recoveryPenalty == 0 && IsOverheated()) CoolDown(*this);
    if (gauge.bg >= kBgGaugeFull) return;

    if (gauge.recoveryPenalty == 0) {
        gauge.lastRecoveryRate = gauge.recoveryRate;
        gauge.bg = std::min(gauge.bg + GetRecoveryPerFrame(*this), kBgGaugeFull);
    } else if (!TestFlag(StateFlag::BgPenaltyHeld)) {
        gauge.recoveryPenalty = std::max(gauge.recoveryPenalty - timers.step, 0);
    }
}
