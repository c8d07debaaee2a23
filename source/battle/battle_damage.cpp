// The battle's account of combos, and damage that is dealt without a strike.
#include "base/math.h"
#include "battle/battle.h"
#include "fighter/fighter.h"
#include "fighter/game_param.h"
#include "hit/strike.h"
#include "status/game_status.h"

namespace {

// The rate is a tunable parameter, so the float product has to be brought back to a whole number
// for the gauge.
int StockFor(int damage, GameParamId rate) {
    return ToInt(GetGameParam(rate) * static_cast<float>(damage));
}

// Moves that were paid from the stock gauge do not refill it.
void RewardAttacker(CFighter& attacker, int damage) {
    const MoveClass moveClass = attacker.GetMoveButtonClass();
    if (moveClass != MoveClass::Gauge && moveClass != MoveClass::Super) {
        attacker.AddGaugeScaled(StockFor(damage, GameParamId::StockAddAttackDamageRate));
    }
    attacker.AddPowerOnAttackHit(damage);
}

void ShowLifeOfOpponent(int side, bool snap) {
    const int opponent = OtherSide(side);
    SetLifeBarValue(GetRoundRecord(opponent), GetFighter(opponent).life, snap, true);
}

}  // namespace

// The damage is scaled once, and that one number feeds the attacker's reward, the pending damage
// and the defender's gauge. The scaling receives the attacker only for a body hit; a hit by
// another object passes null.
void ApplyHitDamage(int defenderSide, int damage, CTcb& hitObject, bool givesDefenderGauge) {
    CFighter& defender = GetFighter(defenderSide);
    CFighter& attacker = defender.Opponent();
    const bool bodyHit = hitObject.IsBody();
    const int scaled = defender.CalcScaledDamage(bodyHit ? &attacker : nullptr, damage);

    if (!IsHeavyAttack(hitObject)) RewardAttacker(attacker, scaled);
    defender.AddPendingDamage(scaled, false, true);
    if (givesDefenderGauge) {
        defender.AddGaugeScaled(StockFor(scaled, GameParamId::StockAddDamageRate));
        defender.AddPowerOnDamage(scaled);
    }
    // Raised before the knock-out test, so that the test meets a defender who already carries the
    // flag.
    if (hitObject.HasKeyFlag(KeyFlag::NonLethal)) defender.SetFlag(StateFlag::CannotBeKnockedOut);
    if (defender.IsKnockedOut()) RecordFinishAttack(attacker, hitObject, bodyHit, false);
}

// The side is the one that landed the combo, so it is the other side's life bar that is brought up
// to date.
void EndCombo(int side) {
    RoundRecord& record = GetRoundRecord(side);
    ShowLifeOfOpponent(side, false);
    ClearComboCount(record);
    record.comboActive = false;
    GetFighter(side).ClearFlag(StateFlag::NoBgRecovery);
}

void CountComboHit(int side) {
    RoundRecord& record = GetRoundRecord(side);
    // Must come before the count goes up: zero here marks the first hit, and only that hit snaps
    // the opponent's bar.
    if (record.comboCount <= 0) ShowLifeOfOpponent(side, true);
    IncComboCount(record);
    CGameStatus::UpdatePeak(side, record.comboCount);
}

void MarkComboHit(int side) {
    GetRoundRecord(side).comboActive = true;
}
