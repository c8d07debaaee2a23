// How much a blow takes: combo scaling, and the attack and defense rates.
#include <algorithm>
#include <cmath>

#include "base/math.h"
#include "control/chara_param.h"
#include "fighter/fighter.h"
#include "fighter/game_param.h"
#include "fighter/move_tables.h"
#include "hit/judge_box.h"

namespace {

// The columns of a damage-rate row.
constexpr std::size_t kFirstHitRate = 0;
constexpr std::size_t kComboHitRate = 1;
constexpr std::size_t kHitRateFactor = 2;

int ScaleBy(GameParamId factor, int value) {
    return ToInt(GetGameParam(factor) * static_cast<float>(value));
}

// What this hit leaves of the combo rate. A combo that opens with a counter hit is scaled less.
int GetComboStep(const CFighter& defender, const JudgeBox& attackBox, bool counterHit) {
    // The first-hit column counts only while the opponent's combo count is 0, so the count must
    // not yet include the opening hit.
    if (defender.GetOpponentComboCount() != 0) return attackBox.rates[kComboHitRate];

    const int rate = attackBox.rates[kFirstHitRate];
    if (!counterHit) return rate;
    const float relief = static_cast<float>(GetDamageRateRow(kCounterHitRateRow)[kFirstHitRate]) / 100;
    // Relief shrinks the loss, not the rate: a rate of 80 with a relief of 0.5 loses 10 instead of
    // 20 and gives 90.
    return 100 - ToInt(static_cast<float>(100 - rate) * (1 - relief));
}

int ApplyRates(const CFighter& defender, const CFighter* attacker, int amount) {
    // Without an attacker the opponent's rate stands in.
    const int attackRate = (attacker != nullptr ? *attacker : defender.Opponent()).GetAttackRate();
    // The rates are offset against each other, not multiplied: attack 120 against defense 90 gives
    // 130 percent.
    return PercentCeil(amount, attackRate - defender.GetDefenseRate() + 100);
}

void Regain(int& rate, GameParamId share) {
    // Closes a share of the gap to 100: a rate of 40 with a share of 0.5 becomes 70.
    rate = ToInt(std::round(GetGameParam(share) * static_cast<float>(100 - rate) + static_cast<float>(rate)));
}

}  // namespace

int CFighter::GetAttackRate() const {
    return IsPoweredUp() ? GetCharaParam(character, CharaParam::PowerUpAttackRate) : 100;
}

// Guts: below a threshold of life the rate rises in a straight line towards the character's factor.
int CFighter::GetDefenseRate() const {
    const int rate = IsPoweredUp() ? GetCharaParam(character, CharaParam::PowerUpDefenseRate) : 100;
    const int percent = GetLifePercent(life, maxLife);
    const int threshold = GetCharaParam(character, CharaParam::GutsThreshold);
    // A threshold of 0 turns guts off and must leave here, before the division by it.
    if (threshold == 0 || percent >= threshold) return rate;

    const int factor = GetCharaParam(character, CharaParam::GutsFactor);
    // Runs from 100 at the threshold to the factor at no life, rounded up: threshold 30, factor
    // 150 and 15 percent of life give 125.
    const int guts = (percent * 100 + (threshold - percent) * factor + threshold - 1) / threshold;
    return PercentCeil(rate, guts);
}

int CFighter::CalcDamage(const CFighter* attacker, int base, const JudgeBox& struckBox, const JudgeBox& attackBox,
                         bool counterHit, bool guaranteed) {
    const int lowestRate = guaranteed ? ScaleBy(GameParamId::SuperDamageGuarantee, 100) : 0;
    // The floor helps this blow alone; the stored comboRate stays as low as it was.
    int amount = ApplyRates(*this, attacker, base * std::max(damage.comboRate, lowestRate));
    if (struckBox.attr.kind == BoxKind::HurtDown) amount = ScaleBy(GameParamId::DownDamageCorrection, amount);
    if (counterHit) amount = ScaleBy(GameParamId::CounterUpDamage, amount);

    // Scaling comes after the amount is worked out, so a hit lowers the rates for later hits and
    // not for itself.
    damage.ScaleHitRate(attackBox.rates[kHitRateFactor]);
    damage.ScaleComboRate(GetComboStep(*this, attackBox, counterHit));
    return amount;
}

int CFighter::CalcScaledDamage(const CFighter* attacker, int base) const {
    // Uses the current combo rate without lowering it. Base 5 at rate 80 passes on 400, as nothing
    // is divided by 100 here.
    return ApplyRates(*this, attacker, base * damage.comboRate);
}

void CFighter::RegainDamageRates() {
    Regain(damage.comboRate, GameParamId::BdcRegainComboAdjust);
    Regain(damage.hitRate, GameParamId::BdcRegainBlowAdjust);
    Regain(damage.previousHitRate, GameParamId::BdcRegainBlowAdjust);
}
