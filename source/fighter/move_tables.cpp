/*
 * Finds a character's move, cost and throw records, and starts attacks. The lookups check the
 * character and the index first and fall back to a default record, null or zero. StartAttackAction
 * chooses the state procedure from the move record, then has the cost charged by way of the
 * fighter's current action, so the attack must already be that action when it is called.
 */
#include "fighter/move_tables.h"

#include <algorithm>

#include "fighter/fighter.h"
#include "fighter/hooks/chara_hooks.h"
#include "fighter/states/action_states.h"

namespace {

// Handed out by reference, so it must outlive every call; at namespace scope it does.
constexpr MoveRecord kDefaultMove;

// The last move index, the power-up in the air, is never charged for.
constexpr int kChargedMoveCount = kNormalMoveCount - 1;

// Room for a stock gain and a CPU script for each special move. No move has either.
struct SpecialMoveExtras {
    std::uint8_t gaugeGain = 0;
    std::int16_t aiScript = 0;
};
constexpr std::array<std::array<SpecialMoveExtras, 64>, kCharaCount> kSpecialMoveExtras{};

SpecialMoveExtras GetSpecialMoveExtras(CharaId chara, int number) {
    // The character is checked before it is used as an index. The table has 64 slots but a
    // character may have 96 special moves, so numbers 64 to 95 get the empty extras.
    const bool listed = IsFighterChara(chara) && number >= 0 && number < std::ssize(kSpecialMoveExtras[chara]);
    return listed ? kSpecialMoveExtras[chara][number] : SpecialMoveExtras{};
}

// An index out of range, negative ones included, reads the default record instead of memory
// outside the table.
const MoveRecord& RecordAt(std::span<const MoveRecord> records, int index) {
    return index >= 0 && index < std::ssize(records) ? records[index] : kDefaultMove;
}

// The member pointer names the field to compare, so one search serves attack ids, special ids and
// acts. The first match wins. The result points into the vector and lasts only as long as its
// elements stay in place.
template <typename Record>
const Record* FindRecord(const std::vector<Record>& records, std::int16_t Record::*field, int value) {
    const auto found = std::ranges::find(records, value, field);
    return found != records.end() ? &*found : nullptr;
}

// A reflect costs the same with and without a power-up, and has a penalty of its own.
void ChargeMove(CFighter& fighter, bool startedByHook) {
    const MoveCostRecord* record = FindCurrentMoveCost(fighter);
    if (record == nullptr || fighter.IsOverheated()) return;

    // Power levels count from 1, so level 2 reads bgCost[1]. The level must lie between 1 and 3.
    const int cost = record->bgCost[fighter.GetPowerLevel() - 1];
    if (!startedByHook && record->command == kReflectCostCommand) {
        fighter.DamageBgGauge(cost, BgCost::Reflect);
    } else {
        fighter.DamageBgGauge(fighter.ScaleBgCost(cost), BgCost::Move);
    }
}

}  // namespace

const MoveRecord& GetMoveRecord(CharaId chara, int attackId, const CFighter* fighter) {
    if (!IsFighterChara(chara) || attackId < 0) return kDefaultMove;
    const CharaMoveData& moves = GetCharaMoveData(chara);
    // Special ids become an index by subtraction; the others go through a mapping that may depend
    // on the fighter.
    if (attackId >= kFirstSpecialId) return RecordAt(moves.specials, attackId - kFirstSpecialId);
    return RecordAt(moves.normals, MapMoveIndex(attackId, fighter));
}

const MoveCostRecord* FindMoveCostRecord(CharaId chara, int moveIndex) {
    if (!IsFighterChara(chara) || moveIndex < 0) return nullptr;
    const std::vector<MoveCostRecord>& costs = GetCharaMoveData(chara).costs;
    // The cost records keep special ids with kFirstSpecialId included, so nothing is subtracted
    // here.
    if (moveIndex >= kFirstSpecialId) return FindRecord(costs, &MoveCostRecord::specialId, moveIndex);
    return FindRecord(costs, &MoveCostRecord::attackId, MoveIndexToAttackId(moveIndex));
}

const MoveCostRecord* FindCurrentMoveCost(const CFighter& fighter) {
    if (!fighter.CurrentAction().IsAttack()) return nullptr;
    return FindMoveCostRecord(fighter.character, MapMoveIndex(fighter.GetActionId(), &fighter));
}

int GetMovePowerGain(CharaId chara, int moveIndex) {
    const MoveCostRecord* record = FindMoveCostRecord(chara, moveIndex);
    return record != nullptr ? record->powerGain : 0;
}

const ActHitInfo* FindActHitInfo(CharaId chara, int act) {
    return IsFighterChara(chara) ? FindRecord(GetCharaMoveData(chara).throwChecks, &ActHitInfo::act, act) : nullptr;
}

int GetSpecialGaugeGain(CharaId chara, int number) {
    return GetSpecialMoveExtras(chara, number).gaugeGain;
}

int GetSpecialAiScript(CharaId chara, int number) {
    return GetSpecialMoveExtras(chara, number).aiScript;
}

int GetAttackStrength(const CFighter& fighter) {
    if (!fighter.CurrentAction().IsAttack()) return 0;
    const std::uint16_t traits = fighter.GetCurrentAttributeFlags();
    // Heavy is asked first: an attack with both traits counts as 2.
    if ((traits & AttackTrait::kHeavy) != 0) return 2;
    return (traits & AttackTrait::kMedium) != 0 ? 1 : 0;
}

void StartAttackAction(CFighter& fighter) {
    const Action attack = fighter.CurrentAction();
    const MoveRecord& move = GetMoveRecord(fighter.character, attack.id, &fighter);
    const bool startedByHook = attack.IsSpecial() || (move.attributeFlags & AttackTrait::kStartedByHook) != 0;

    if (startedByHook) {
        SetStateProc(fighter.stateSlot, GetCharaHooks(fighter.character).startMove, move.hookArgument);
    } else {
        SetStateProc(fighter.stateSlot, AttackStateDispatch, attack.id);
    }
    // A move started by its hook skips the index test. Other attacks pay at move indices 0 to 76.
    if (startedByHook || MapMoveIndex(attack.id, &fighter) < kChargedMoveCount) ChargeMove(fighter, startedByHook);
}
