// How much a blow takes: combo scaling, attack and defense rates, and how strong an attack counts as.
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

struct ClassBit {
    std::uint16_t flag;
    MoveClass moveClass;
};

constexpr auto kClassBits = std::to_array<ClassBit>({
    {CommandFlag::kClassSpecial, MoveClass::Special},
    {CommandFlag::kClassLevelled, MoveClass::Levelled},
    {CommandFlag::kClassGauge, MoveClass::Gauge},
    {CommandFlag::kClassSuper, MoveClass::Super},
});

int ScaleBy(GameParamId factor, int value) {
    return ToInt(GetGameParam(factor) * static_cast<float>(value));
}

// What this hit leaves of the combo rate. A combo that opens with a counter hit is scaled less.
int GetComboStep(const CFighter& defender, const JudgeBox& attackBox, bool counterHit) {
    if (defender.GetOpponentComboCount() != 0) return attackBox.rates[kComboHitRate];

    const int rate = attackBox.rates[kFirstHitRate];
    if (!counterHit) return rate;
    const float relief = static_cast<float>(GetDamageRateRow(kCounterHitRateRow)[kFirstHitRate]) / 100;
    return 100 - ToInt(static_cast<float>(100 - rate) * (1 - relief));
}

int ApplyRates(const CFighter& defender, const CFighter* attacker, int amount) {
    const int attackRate = (attacker != nullptr ? *attacker : defender.Opponent()).GetAttackRate();
    return PercentCeil(amount, attackRate - defender.GetDefenseRate() + 100);
}

void Regain(int& rate, GameParamId share) {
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
    if (threshold == 0 || percent >= threshold) return rate;

    const int factor = GetCharaParam(character, CharaParam::GutsFactor);
    const int guts = (percent * 100 + (threshold - percent) * factor + threshold - 1) / threshold;
    return PercentCeil(rate, guts);
}

int CFighter::CalcDamage(const CFighter* attacker, int base, const JudgeBox& struckBox, const JudgeBox& attackBox,
                         bool counterHit, bool guaranteed) {
    const int lowestRate = guaranteed ? ScaleBy(GameParamId::SuperDamageGuarantee, 100) : 0;
    int amount = ApplyRates(*this, attacker, base * std::max(damage.comboRate, lowestRate));
    if (struckBox.attr.kind == BoxKind::HurtDown) amount = ScaleBy(GameParamId::DownDamageCorrection, amount);
    if (counterHit) amount = ScaleBy(GameParamId::CounterUpDamage, amount);

    damage.ScaleHitRate(attackBox.rates[kHitRateFactor]);
    damage.ScaleComboRate(GetComboStep(*this, attackBox, counterHit));
    return amount;
}

int CFighter::CalcScaledDamage(const CFighter* attacker, int base) const {
    return ApplyRates(*this, attacker, base * damage.comboRate);
}

void CFighter::RegainDamageRates() {
    Regain(damage.comboRate, GameParamId::BdcRegainComboAdjust);
    Regain(damage.hitRate, GameParamId::BdcRegainBlowAdjust);
    Regain(damage.previousHitRate, GameParamId::BdcRegainBlowAdjust);
}

MoveClass CFighter::GetMoveClass(int attackId) const {
    const std::span<const CommandEntry> specials = commands.CharaCommands();
    const int number = attackId - kFirstSpecialId;
    if (number < 0 || number >= std::ssize(specials)) return MoveClass::None;

    for (const auto& [flag, moveClass] : kClassBits) {
        if (specials[number].record.HasAnyFlag(flag)) return moveClass;
    }
    return MoveClass::None;
}

MoveClass CFighter::GetMoveButtonClass() const {
    return CurrentAction().IsAttack() ? GetMoveClass(GetActionId()) : MoveClass::None;
}

AttackLevel CFighter::GetAttackLevel() const {
    if (!CurrentAction().IsAttack()) return AttackLevel::None;
    switch (GetMoveButtonClass()) {
        case MoveClass::Special: return AttackLevel::Special;
        case MoveClass::Super: return AttackLevel::Super;
        default: return static_cast<AttackLevel>(GetAttackStrength(*this));
    }
}

AttackLevel GetTcbAttackLevel(const CTcb& object) {
    if (object.ownerFighter == nullptr || object.attackIndex < 0) return AttackLevel::Heavy;
    const MoveClass moveClass = object.ownerFighter->GetMoveClass(kFirstSpecialId + object.attackIndex);
    return moveClass == MoveClass::Super ? AttackLevel::Super : AttackLevel::Special;
}

bool IsHeavyAttack(const CTcb& object) {
    const CFighter* fighter = object.GetBodyFighter();
    return (fighter != nullptr ? fighter->GetAttackLevel() : GetTcbAttackLevel(object)) == AttackLevel::Super;
}
