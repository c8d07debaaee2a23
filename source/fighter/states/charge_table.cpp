/*
 * Holds the charge times of the chargeable attacks and turns a place in a character's row into act
 * numbers. The table is built at compile time, with plain charges from position 0 and heavy ones
 * from kFirstHeavyCharge. A caller finds its attack in the row, keeps the position, and passes it
 * with the power level to the two act functions. Position and act number are tied together, so
 * moving an entry within a row also changes the acts it plays.
 */
#include "fighter/states/charge_table.h"

#include <algorithm>
#include <initializer_list>

#include "act/act_ids.h"
#include "fighter/gauge.h"

namespace {

using ChargeTable = std::array<ChargeRow, kCharaCount>;

// An empty {} keeps a place free so that later entries stay on their acts. For kVermil it fills
// position 7, which puts AirHeavy at 8 and AirHeavyCommand1 at 9.
constexpr ChargeTable kChargeTable = [] {
    using enum AttackAction;
    using Entries = std::initializer_list<ChargeEntry>;
    ChargeTable table{};
    // There is room for six plain and four heavy entries. A seventh plain one would land on the
    // first heavy position.
    const auto set = [&table](CharaId chara, Entries plain, Entries heavy) {
        std::ranges::copy(plain, table[chara].begin());
        std::ranges::copy(heavy, table[chara].begin() + kFirstHeavyCharge);
    };
    set(Chara::kVermil, {}, {{Heavy, 10}, {}, {AirHeavy, 10}, {AirHeavyCommand1, 10}});
    set(Chara::kTollan, {{LightCommand1, 8}, {Medium, 8}, {AirMedium, 8}},
        {{CrouchHeavy, 12}, {HeavyCommand1, 12}, {AirHeavyCommand2, 12}});
    set(Chara::kOrrelle, {}, {{Heavy, 9}, {CrouchHeavy, 9}, {AirHeavy, 9}, {AirHeavyCommand2, 9}});
    set(Chara::kFusewick, {}, {{Heavy, 60}, {CrouchHeavy, 60}, {AirHeavy, 60}});
    set(Chara::kSpindle, {{LightCommand1, 9}, {Medium, 1}}, {{CrouchHeavy, 12}, {AirHeavy, 12}});
    set(Chara::kHalcyre, {}, {{Heavy, 12}, {CrouchHeavy, 9}, {AirHeavy, 9}, {AirHeavyCommand1, 9}});
    set(Chara::kGlacienne, {}, {{Heavy, 9}, {CrouchHeavy, 9}, {AirHeavy, 9}, {AirHeavyCommand2, 9}});
    set(Chara::kSkitter, {{Medium, 1}}, {{Heavy, 2}, {CrouchHeavy, 2}, {AirHeavy, 2}});
    set(Chara::kMothlin, {{Medium, 12}}, {});
    set(Chara::kGrumbold, {}, {{HeavyCommand1, 13}, {CrouchHeavy, 13}, {AirHeavyCommand1, 13}});
    set(Chara::kTinkrum, {{Medium, 8}, {MediumCommand1, 30}, {AirMedium, 8}}, {{Heavy, 10}, {AirHeavy, 10}});
    set(Chara::kVesperine, {}, {{Heavy, 10}, {CrouchHeavy, 18}, {AirHeavy, 10}});
    set(Chara::kKestrex, {{MediumCommand1, 15}}, {{Heavy, 10}, {HeavyCommand1, 1}, {AirHeavy, 8}});
    set(Chara::kCharrow, {}, {{Heavy, 6}, {}, {AirHeavy, 6}, {AirHeavyCommand1, 6}});
    set(Chara::kAurelis, {}, {{Heavy, 12}, {CrouchHeavy, 12}, {AirHeavy, 12}, {AirHeavyCommand2, 12}});
    return table;
}();

}  // namespace

const ChargeRow& GetChargeRow(CharaId chara) {
    return kChargeTable[chara];
}

// Power levels count from 1. A heavy position owns 2 * kMaxPowerLevel acts, the charging ones
// first: position 7 at level 2 gives kHeavyChargeAttack + 2 * kMaxPowerLevel + 1. Plain positions
// ignore the level.
int GetChargingAct(int position, int powerLevel) {
    if (position < kFirstHeavyCharge) return BodyAct::kChargeAttack + 2 * position;
    return BodyAct::kHeavyChargeAttack + 2 * kMaxPowerLevel * (position - kFirstHeavyCharge) + powerLevel - 1;
}

// A plain charged act directly follows its charging act: position 2 gives kChargeAttack + 4, then
// + 5. A heavy one lies kMaxPowerLevel further, past the charging acts of all levels.
int GetChargedAct(int position, int powerLevel) {
    return GetChargingAct(position, powerLevel) + (position < kFirstHeavyCharge ? 1 : kMaxPowerLevel);
}
