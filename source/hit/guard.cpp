// Whether a fighter guards a strike, and in which stance.
#include <array>

#include "battle/battle.h"
#include "control/ai_queries.h"
#include "control/ai_temperament.h"
#include "hit/hit_objects.h"
#include "hit/strike.h"

namespace {

constexpr int kDemoGuardPercent = 92;
constexpr int kGuardPercentPerDifficulty = 10;

// The air guard action is left out because ChosenStance answers for it before it looks at the
// stick.
bool MayGuardFromAction(const CFighter& defender) {
    return defender.CurrentAction().IsBasic() && !defender.IsDoing(BasicAction::AirGuard) &&
           (defender.GetCurrentAttributeFlags() & BasicTrait::kMayGuard) != 0;
}

bool IsInGroundGuardReaction(const CFighter& defender) {
    return defender.IsDoing(ReactionAction::Guard, ReactionAction::CrouchGuard);
}

// A fighter keeps guarding until the reaction is over; the stick only chooses high or low.
GuardClass StanceInGuardReaction(const CFighter& defender) {
    if (defender.commands.Holds(CheckCode::DownHeld)) return GuardClass::Crouching;
    // A CPU fighter that holds neither down nor back stays in the low guard it is already in. A
    // player in the same position rises to the standing one.
    const bool staysLow = defender.isCpu && !defender.commands.Holds(CheckCode::BackHeld) &&
                          defender.IsDoing(ReactionAction::CrouchGuard);
    return staysLow ? GuardClass::Crouching : GuardClass::Standing;
}

GuardClass StanceByStick(const CFighter& defender) {
    const CommandState& input = defender.commands;
    // In the air, holding back is enough, and the vertical direction makes no difference.
    if (defender.IsAirborne()) return input.Holds(CheckCode::BackHeld) ? GuardClass::Air : GuardClass::None;
    if (input.Holds(CheckCode::Back)) return GuardClass::Standing;
    return input.Holds(CheckCode::DownBack) ? GuardClass::Crouching : GuardClass::None;
}

// The order matters: a guard reaction in progress comes first, then the stick, then a guard action
// already begun. A fighter in the standing guard action who moves to down-back therefore guards
// low at once, and one who lets go of the stick still guards high.
GuardClass ChosenStance(const CFighter& defender) {
    if (defender.IsDoing(ReactionAction::AirGuard, BasicAction::AirGuard)) return GuardClass::Air;
    if (IsInGroundGuardReaction(defender)) return StanceInGuardReaction(defender);
    const GuardClass byStick = MayGuardFromAction(defender) ? StanceByStick(defender) : GuardClass::None;
    if (byStick != GuardClass::None) return byStick;
    if (defender.IsDoing(BasicAction::Guard, BasicAction::GuardStart)) return GuardClass::Standing;
    if (defender.IsDoing(BasicAction::CrouchGuard, BasicAction::CrouchGuardStart)) return GuardClass::Crouching;
    return GuardClass::None;
}

// The CPU sometimes finds the right guard whatever its routine is doing.
bool GuardsByInstinct(const CFighter& defender) {
    if (!defender.isCpu || !(IsInGroundGuardReaction(defender) || MayGuardFromAction(defender))) return false;
    return AiChance(GetMatchSetup().demo ? kDemoGuardPercent : AiAlertness(kGuardPercentPerDifficulty));
}

GuardClass DefenderStance(const CFighter& defender, const KeyFlags& attack) {
    // This takes away only the chosen stance. DecideGuard still honours the automatic guards on
    // the defender's key.
    if (defender.TestFlag(StateFlag::SuperArmor)) return GuardClass::None;
    if (!GuardsByInstinct(defender)) return ChosenStance(defender);
    if (defender.IsAirborne()) return GuardClass::Air;
    // Instinct picks the low guard just for attacks that beat the high one. An attack that beats
    // both still gets through, as the rule table has the last word.
    return attack.Test(KeyFlag::NoStandGuard) ? GuardClass::Crouching : GuardClass::Standing;
}

struct GuardRule {
    GuardClass guard;
    KeyFlag automatic;  // on the defender's key
    KeyFlag beatenBy;   // on the attacker's
};

// The order is the order of preference when several guards are up. A crouching defender whose key
// guards automatically while standing gets Standing, and falls back to Crouching if the attack
// beats the standing guard.
constexpr auto kGuardRules = std::to_array<GuardRule>({
    {GuardClass::Standing, KeyFlag::AutoGuardStanding, KeyFlag::NoStandGuard},
    {GuardClass::Crouching, KeyFlag::AutoGuardCrouching, KeyFlag::NoCrouchGuard},
    {GuardClass::Air, KeyFlag::AutoGuardAir, KeyFlag::NoAirGuard},
});

}  // namespace

// Side B must be a body, as its fighter is used without a test. Time stop and knockout rule out
// the automatic guards too.
GuardClass DecideGuard(const HitRecord& record) {
    const CFighter& defender = *record.b.object->GetBodyFighter();
    if (GetTimeStop(defender.side) || defender.IsKnockedOut()) return GuardClass::None;

    const KeyFlags& attack = record.a.box.keyFlags;
    const GuardClass stance = DefenderStance(defender, attack);
    for (const GuardRule& rule : kGuardRules) {
        const bool isUp = stance == rule.guard || record.b.box.keyFlags.Test(rule.automatic);
        if (isUp && !attack.Test(rule.beatenBy)) return rule.guard;
    }
    return GuardClass::None;
}
