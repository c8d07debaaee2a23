// Choosing a common attack: from a basic action, as a cancel of one that has connected, or as a repeat.
#include <array>

#include "base/math.h"
#include "control/command_conditions.h"
#include "fighter/moves/move_choice.h"
#include "fighter/moves/selection_tables.h"
#include "fighter/states/action_states.h"

namespace {

// Ties an input to a column of the attack tables. All six throw commands share one column; the
// fighter's attackVariant tells them apart afterwards.
struct AttackCommand {
    CommonCommand command;
    uint8_t column;
};

// From the most particular input to the plainest: of two entered together, the earlier one is kept.
constexpr std::array<AttackCommand, 24> kAttackCommands{{
    {CommonCommand::AirThrowForward, AttackColumn::Throw},
    {CommonCommand::AirThrowBack, AttackColumn::Throw},
    {CommonCommand::AirThrow, AttackColumn::Throw},
    {CommonCommand::ThrowForward, AttackColumn::Throw},
    {CommonCommand::ThrowBack, AttackColumn::Throw},
    {CommonCommand::Throw, AttackColumn::Throw},
    {CommonCommand::AirLeverC3, AttackColumn::AirCommandC3},
    {CommonCommand::AirLeverC2, AttackColumn::AirCommandC2},
    {CommonCommand::AirLeverC1, AttackColumn::AirCommandC1},
    {CommonCommand::AirLever3, AttackColumn::AirCommand3},
    {CommonCommand::AirLever2, AttackColumn::AirCommand2},
    {CommonCommand::AirLever1, AttackColumn::AirCommand1},
    {CommonCommand::SecondLeverC, AttackColumn::SecondCommandC},
    {CommonCommand::LeverC, AttackColumn::FirstCommandC},
    {CommonCommand::SecondLeverB, AttackColumn::SecondCommandB},
    {CommonCommand::LeverB, AttackColumn::FirstCommandB},
    {CommonCommand::SecondLeverA, AttackColumn::SecondCommandA},
    {CommonCommand::LeverA, AttackColumn::FirstCommandA},
    {CommonCommand::CrouchC, AttackColumn::DownC},
    {CommonCommand::C, AttackColumn::C},
    {CommonCommand::CrouchB, AttackColumn::DownB},
    {CommonCommand::B, AttackColumn::B},
    {CommonCommand::CrouchA, AttackColumn::DownA},
    {CommonCommand::A, AttackColumn::A},
}};

// Attack ids 0 to 14 form blocks of five, one per button, each ending with the plain air attack:
// 4, 9 and 14.
constexpr int kAttacksPerButton = ToIndex(AttackAction::Medium);
// The columns for the buttons come in blocks of four, without an air column: A starts at 0, B at
// 4, C at 8.
constexpr int kColumnsPerButton = AttackColumn::B;

// Decides how the fighter turns, whether the attack is flagged as a cancel, and which projectile
// rule applies.
enum class AttackOrigin : bool { BasicAction, Cancel };

// Throws wait for their lock; the gauge attacks are barred while overheated, and out of a TALIS dash unless no
// projectile is in the way.
bool IsAttackCommandBarred(CFighter& fighter, CommonCommand command, AttackOrigin origin) {
    if (IsBetween(command, CommonCommand::Throw, CommonCommand::ThrowBack))
        return fighter.timers.IsRunning(FighterTimer::ThrowLock);
    if (!IsBgCommand(command)) return false;
    if (fighter.IsOverheated()) {
        // The test also ends the CPU's command, so calling it has an effect. The scan asks only
        // about recognised commands, which keeps that effect to inputs really entered.
        AiEndCommand(fighter.ai);
        return true;
    }
    // Cancels are exempt here; the scan has a projectile test of its own for a cancel into the
    // heavy dash attack.
    return origin == AttackOrigin::BasicAction && IsTalisDashAct(fighter.body->act) && !NoBlockingBullet(fighter);
}

// Walks the whole list and replaces the choice whenever a command outranks it. The choice may
// arrive already filled by an earlier step, and then only a better input displaces it. Turning,
// flags and the chain step happen at the moment a command is accepted.
void ScanAttackCommands(CFighter& fighter, const AttackRow& row, AttackOrigin origin, MoveChoice& choice) {
    const bool cancel = origin == AttackOrigin::Cancel;
    for (const auto& [id, column] : kAttackCommands) {
        CommandEntry& command = fighter.commands.Common(id);
        if (!command.recognised || IsAttackCommandBarred(fighter, id, origin)) continue;
        // An empty column must be skipped before the entry is mapped, since the mapping has no
        // value for "none".
        if (row[column] == kNoMove || !Outranks(fighter, command, choice)) continue;
        const Action attack = MapAirAttackId(row[column]);
        // Tested before the choice is written, so a barred dash attack leaves the earlier
        // candidate in place.
        if (cancel && attack == AttackAction::DashHeavy && !NoBlockingBullet(fighter)) continue;

        // The match is a pointer into the fighter's own command entry, not a copy, so whoever
        // receives the choice can act on the original input.
        choice = {attack, &command.match};
        if (column == AttackColumn::Throw) fighter.attackVariant = GetThrowVariant(id);
        if (cancel) {
            fighter.TurnToOpponent(false);
            fighter.SetFlag(StateFlag::AttackCancelled);
        } else {
            TurnForNewMove(fighter);
        }
        // Commits the chain row proposed for this step. With simple commands, an attack accepted
        // while no row is proposed ends the route.
        fighter.AdvanceChainRoute();
    }
}

// Which input repeats the attack. The three buttons follow one pattern, so it is asked in terms of the light attacks.
std::optional<int> FindRepeatColumn(const CommandState& commands, Action light, int button) {
    using enum AttackAction;
    // Adding the button number works only while the A, B and C forms of each input are consecutive
    // commands.
    const auto entered = [&](CommonCommand lightCommand) { return commands.IsRecognised(lightCommand + button); };
    if (light == LightCommand2 && entered(CommonCommand::SecondLeverA)) return AttackColumn::SecondCommandA;
    if (light == LightCommand1 && entered(CommonCommand::LeverA)) return AttackColumn::FirstCommandA;
    // Asked before plain A, so that a crouching press is not taken for a standing one. Standing
    // and crouching lights may repeat into each other, while the two command attacks above answer
    // only to their own input.
    if (light.IsAnyOf(Light, CrouchLight) && entered(CommonCommand::CrouchA)) return AttackColumn::DownA;
    if (light.IsAnyOf(Light, CrouchLight, AirLight) && entered(CommonCommand::A)) return AttackColumn::A;
    return std::nullopt;
}

}  // namespace

void CFighter::SelectCommonAttack(MoveChoice& choice) {
    // The row belongs to the current action's id; an attack that has connected uses its cancel row
    // instead.
    ScanAttackCommands(*this, GetCommonAttackRow(GetActionId()), AttackOrigin::BasicAction, choice);
}

void CFighter::SelectCancelAttack(const CancelRow& cancels, MoveChoice& choice) {
    ScanAttackCommands(*this, cancels.attacks, AttackOrigin::Cancel, choice);
}

bool CFighter::TryAttackCancel() {
    const CancelRow* cancels = GetOpenCancels();
    if (!cancels) return false;
    // The TALIS dash comes before the attacks and before the flag test, so AllowedSpecialsOnly
    // does not hold it back.
    if (TryTalisDash()) return true;
    if (TestFlag(StateFlag::AllowedSpecialsOnly)) return false;

    // Starts empty, so the attack commands compete only with each other here.
    MoveChoice choice;
    SelectCancelAttack(*cancels, choice);
    if (choice.action) Request(*choice.action);
    return choice.action.has_value();
}

namespace {

// Keeps kNoMove away from MapAirAttackId and turns it into no attack.
std::optional<Action> ChainEntry(std::uint8_t entry) {
    return entry == kNoMove ? std::nullopt : std::optional(MapAirAttackId(entry));
}

}  // namespace

std::optional<Action> CFighter::FindChainAttack(int attackId) const {
    const Action current{ActionCategory::Attack, MoveIndexToAttackId(attackId)};
    const AttackRow& airRow = GetCommonAttackRow(ToIndex(BasicAction::Airborne));
    if (current.IsBetween(AttackAction::AirCommand1, AttackAction::AirCommand3)) {
        // The position, 0 to 2, selects both the command and the column, so both must list the
        // three air commands in the same order.
        const int nth = current.id - ToIndex(AttackAction::AirCommand1);
        if (!commands.IsRecognised(CommonCommand::AirLever1 + nth)) return std::nullopt;
        return ChainEntry(airRow[AttackColumn::AirCommand1 + nth]);
    }
    // Dash attacks, throws and specials do not repeat. The bound also keeps the button number
    // below within 0 to 2.
    if (!current.IsBetween(AttackAction::Light, AttackAction::AirHeavy)) return std::nullopt;

    // Splits the id into button and form. The air medium, 9, gives button 1 and remainder 4, the
    // air light, so it repeats under the same rule with B in place of A.
    const int button = current.id / kAttacksPerButton;
    const Action asLight{ActionCategory::Attack, current.id % kAttacksPerButton};
    const std::optional<int> column = FindRepeatColumn(commands, asLight, button);
    if (!column) return std::nullopt;
    // Ground attacks read the Stand row even when the current one is a crouching attack.
    const AttackRow& row = asLight == AttackAction::AirLight ? airRow : GetCommonAttackRow(ToIndex(BasicAction::Stand));
    // A crouching C has button 2 and column DownA: 2 * 4 + 2 = 10, which is DownC.
    return ChainEntry(row[button * kColumnsPerButton + *column]);
}

bool CFighter::TryChainAttack() {
    // Ids are numbered per category, so the id of another kind of action could be mistaken for an
    // attack.
    if (!CurrentAction().IsAttack()) return false;
    const std::optional<Action> attack = FindChainAttack(GetActionId());
    if (!attack) return false;
    TurnForNewMove(*this);
    Request(*attack);
    // A repeat carries the same mark as a cancel, but it bypasses the scan and so does not advance
    // the chain route.
    SetFlag(StateFlag::AttackCancelled);
    return true;
}
