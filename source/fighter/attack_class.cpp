// What kind of attack a blow is: the class of a special move and the level of an attack.
#include <algorithm>
#include <span>

#include "fighter/fighter.h"
#include "fighter/move_tables.h"

namespace {

struct ClassBit {
    std::uint16_t flag;
    MoveClass moveClass;
};

// The first row whose flag is set wins, so the order is a priority: a command with both
// kClassSpecial and kClassSuper set counts as Special.
constexpr auto kClassBits = std::to_array<ClassBit>({
    {CommandFlag::kClassSpecial, MoveClass::Special},
    {CommandFlag::kClassLevelled, MoveClass::Levelled},
    {CommandFlag::kClassGauge, MoveClass::Gauge},
    {CommandFlag::kClassSuper, MoveClass::Super},
});

}  // namespace

MoveClass GetCommandClass(std::uint16_t flags) {
    const auto bit = std::ranges::find_if(kClassBits, [&](const ClassBit& row) { return (flags & row.flag) != 0; });
    return bit != kClassBits.end() ? bit->moveClass : MoveClass::None;
}

MoveClass CFighter::GetMoveClass(int attackId) const {
    const std::span<const CommandEntry> specials = commands.CharaCommands();
    const int number = attackId - kFirstSpecialId;
    // A common attack gives a negative number, as attack 30 gives 30 - 78 = -48, and has no class.
    // An id past the character's own list stops here too, before it can index the span.
    if (number < 0 || number >= std::ssize(specials)) return MoveClass::None;
    return GetCommandClass(specials[number].record.flags);
}

MoveClass CFighter::GetMoveButtonClass() const {
    return CurrentAction().IsAttack() ? GetMoveClass(GetActionId()) : MoveClass::None;
}

AttackLevel CFighter::GetAttackLevel() const {
    if (!CurrentAction().IsAttack()) return AttackLevel::None;
    switch (GetMoveButtonClass()) {
        case MoveClass::Special: return AttackLevel::Special;
        case MoveClass::Super: return AttackLevel::Super;
        // Levelled and Gauge moves land here along with attacks of no class, and take their level
        // from the strength.
        default: return static_cast<AttackLevel>(GetAttackStrength(*this));
    }
}

// An object with no owner or a negative attack index counts as Heavy; otherwise it is Super or,
// whatever its class, Special.
AttackLevel GetTcbAttackLevel(const CTcb& object) {
    if (object.ownerFighter == nullptr || object.attackIndex < 0) return AttackLevel::Heavy;
    const MoveClass moveClass = object.ownerFighter->GetMoveClass(kFirstSpecialId + object.attackIndex);
    return moveClass == MoveClass::Super ? AttackLevel::Super : AttackLevel::Special;
}

// True for the Super level alone; an attack of level Heavy gives false.
bool IsHeavyAttack(const CTcb& object) {
    const CFighter* fighter = object.GetBodyFighter();
    return (fighter != nullptr ? fighter->GetAttackLevel() : GetTcbAttackLevel(object)) == AttackLevel::Super;
}
