// Turns a frame's recognised commands into at most one action request, and spends the input that asked for it.
#include <algorithm>
#include <array>

#include "base/math.h"
#include "fighter/hooks/chara_hooks.h"
#include "fighter/move_tables.h"
#include "fighter/moves/move_choice.h"
#include "fighter/states/action_states.h"
#include "fighter/states/basic_states.h"

namespace {

// For this long a press of A or D may still turn out to be half of a throw.
constexpr int kInputHoldFrames = 2;

// Ties a press of A to the ground attack it stands for. The air version is left out, since
// IsLightAttackPress accepts AirLight for whichever of the four commands was entered.
struct LightCommand {
    CommonCommand command;
    AttackAction attack;
};

constexpr std::array<LightCommand, 4> kLightCommands{{
    {CommonCommand::A, AttackAction::Light},
    {CommonCommand::CrouchA, AttackAction::CrouchLight},
    {CommonCommand::SecondLeverA, AttackAction::LightCommand2},
    {CommonCommand::LeverA, AttackAction::LightCommand1},
}};

// Tests identity, not equality: choice.match has to point into this fighter's own commands, so a
// copied match would compare as foreign. A null match fits no command and gives false.
bool CameFrom(const CFighter& fighter, const MoveChoice& choice, auto... commands) {
    return ((choice.match == &fighter.commands.Common(commands).match) || ...);
}

// Command and action must both fit. CrouchA that became CrouchLight or AirLight counts, but the
// same press turned into some other attack does not. The choice must already hold an action, as it
// is dereferenced here.
bool IsLightAttackPress(const CFighter& fighter, const MoveChoice& choice) {
    return std::ranges::any_of(kLightCommands, [&](const LightCommand& light) {
        return CameFrom(fighter, choice, light.command) && choice.action->IsAnyOf(light.attack, AttackAction::AirLight);
    });
}

bool IsDashPress(const CFighter& fighter, const MoveChoice& choice) {
    return CameFrom(fighter, choice, CommonCommand::TalisDash, CommonCommand::AirTalisDash) &&
           choice.action->IsAnyOf(BasicAction::DashPrepare, BasicAction::AirDashPrepare);
}

// Runs after the request and decides how much of the input is used up. The branches go from
// special to general: throws, the two plain jump cancels and held dashes have their own treatment,
// and whatever is left, a SuperJump cancel included, is consumed outright.
void SpendInput(CFighter& fighter, const MoveChoice& choice) {
    CCommandPad& pad = GetCommandPad(fighter.side);
    // With KeepInputs set, no hold timer starts, and a dash press falls through to the last branch
    // and is consumed like an ordinary command.
    const bool mayHoldInput = !fighter.TestFlag(StateFlag::KeepInputs);
    if (choice.action->IsBetween(AttackAction::Throw, AttackAction::AirThrowCatch)) {
        pad.StampSlot(kButtonSlot);
        choice.match->SkipToNextFrame();
    } else if (CameFrom(fighter, choice, CommonCommand::JumpCancel, CommonCommand::AirJumpCancel)) {
        pad.ConsumeSecondSlot(*choice.match);
    } else if (mayHoldInput && IsDashPress(fighter, choice)) {
        choice.match->SkipToNextFrame();
        TimerBlockSet(fighter.timers, FighterTimer::InputHold, kInputHoldFrames);
    } else {
        // This timer is what lets TakeLateThrow swap a light attack for a throw while it runs, so
        // the press is consumed but its outcome stays open for 2 frames.
        if (mayHoldInput && IsLightAttackPress(fighter, choice))
            TimerBlockSet(fighter.timers, FighterTimer::InputHold, kInputHoldFrames);
        pad.Consume(choice.match);
    }
}

// Outside the moments in which anything goes, a special move needs the cancel table's leave.
bool MayStartSpecial(const CFighter& fighter, int number, const CancelRow* cancels) {
    const CommandEntry& command = fighter.commands.chara[number];
    if (!command.recognised || fighter.request.IsCurrentSpecial(number)) return false;
    // An entry marked as allowed passes ahead of the flag and cancel checks below, so it starts
    // even under AllowedSpecialsOnly and without a cancel row.
    if (command.allowed) return true;
    if (fighter.TestFlag(StateFlag::AllowedSpecialsOnly)) return false;
    if (!fighter.TestFlag(StateFlag::NoAttack) || fighter.TestFlag(StateFlag::SpecialWindow)) return true;

    const MoveClass moveClass = fighter.GetMoveClass(Action::Special(number).id);
    if (!cancels || moveClass == MoveClass::None) return false;
    // A super needs some open row but no entry in it; the other classes need their own bit set.
    // With cancels null, neither gets this far.
    return moveClass == MoveClass::Super || cancels->specialClass[ToIndex(moveClass)];
}

// One of a hovering character's commands is no special move but the hover.
Action TakeSpecialCommand(CFighter& fighter, int number) {
    if (!GetCharaHooks(fighter.character).hover || AskHoverHook(fighter, HoverQuery::Command) != number)
        return Action::Special(number);
    fighter.SetFlag(StateFlag::HoverChosen);
    fighter.DamageBgGauge(AskHoverHook(fighter, HoverQuery::StartCost), BgCost::Hover);
    return BasicAction::Hover;
}

// Walks the character's commands from the highest number down and keeps one winner. CompareMatches
// settles each pair, and priority just decides which side gives way on a tie. With a best priority
// of 5, a candidate of 5 loses ties and one of 6 does not, so among equals the higher number
// stays.
MoveChoice SelectSpecial(CFighter& fighter, const CancelRow* cancels) {
    const CCommandPad& pad = GetCommandPad(fighter.side);
    const std::span<CommandEntry> commands = fighter.commands.CharaCommands();
    MoveChoice choice;
    int bestPriority = 0;
    for (int number = static_cast<int>(commands.size()) - 1; number >= 0; --number) {
        CommandEntry& command = commands[number];
        if (!MayStartSpecial(fighter, number, cancels)) continue;
        const bool losesTies = !choice.match || command.record.priority <= bestPriority;
        if (!pad.CompareMatches(&command.match, choice.match, losesTies)) continue;
        choice = {TakeSpecialCommand(fighter, number), &command.match};
        // Follows the current winner, not the highest priority met. If a 4 beats a 6 on its match,
        // a later 5 is measured against 4.
        bestPriority = command.record.priority;
    }
    return choice;
}

// An overheated fighter is refused a normal move that has a cost record. The bound leaves out
// index kNormalMoveCount - 1 and everything above it, so those moves stay available.
bool IsPricedOutByOverheat(const CFighter& fighter, Action attack) {
    const int moveIndex = MapMoveIndex(attack.id, &fighter);
    return fighter.IsOverheated() && moveIndex < kNormalMoveCount - 1 &&
           FindMoveCostRecord(fighter.character, moveIndex);
}

}  // namespace

// True means that a special was requested through the commands. False does not mean idle: throws,
// counters, dashes, jumps and common attacks also end in false after making their request.
bool CFighter::SelectMove() {
    if (control.Test(ControlFlag::RoundCall)) {
        SelectDuringRoundCall();
        return false;
    }
    // Cleared ahead of the early return, so marks from an earlier pass do not linger while a
    // request is pending.
    ClearFlag(StateFlag::TalisCounterTaken, StateFlag::TalisActionTaken);
    if (request.pending || TestFlag(StateFlag::NoSelection)) return false;

    // The order is the precedence, and the first to succeed has already made its request, so the
    // rest must be skipped.
    if (TryFixedCommand(FixedCommand::PowerUp) || TryTalisCounter() || TryFixedCommand(FixedCommand::Throw))
        return false;
    if (SelectFromCommands()) return request.requested.IsSpecial();
    // Each of the three may ask for its action; the last request stands.
    TryAttackCancel();
    TryJumpCancel();
    TryTalisDashWhenBusy();
    return false;
}

bool CFighter::SelectDuringRoundCall() {
    if (!IsFreeToMove(*this)) return TryTalisDashWhenBusy();

    MoveChoice choice;
    SelectBasicMove(choice, SelectMode::Direct);
    // An empty choice can still mean that something was requested, because FollowStick makes its
    // own request and leaves the choice untouched.
    if (!choice.action || *choice.action == CurrentAction()) return false;
    if (IsOverheated() && choice.action->IsBetween(BasicAction::DashPrepare, BasicAction::TalisDash)) return false;
    TurnToOpponent(false);
    Request(*choice.action);
    return true;
}

// Passes one choice through the stages, and a later stage replaces it when its command outranks
// the one held. Nothing is requested or spent until the end, except by TryChainAttack and by stick
// movement, which act on their own.
bool CFighter::SelectFromCommands() {
    const CancelRow* cancels = GetOpenCancels();
    MoveChoice choice;
    // Contact without an open row shuts out specials altogether, even those marked as allowed.
    if (!HasAttackContact() || cancels) choice = SelectSpecial(*this, cancels);
    if (!choice.action && stateFlags.TestAll(StateFlag::NoAttack, StateFlag::ChainWindow) && TryChainAttack())
        return true;

    if (!TestFlag(StateFlag::AllowedSpecialsOnly)) {
        if (!TestFlag(StateFlag::NoAttack)) SelectCommonAttack(choice);
        if (cancels) SelectCancelAttack(*cancels, choice);
    }
    if (cancels) SelectCancelJump(*cancels, choice, SelectMode::Scan);
    if (IsFreeToMove(*this)) SelectBasicMove(choice, SelectMode::Scan);

    // A refused move leaves its input unspent, and the caller goes on to try the cancels.
    if (!choice.action || !PrepareChosenMove(*choice.action)) return false;
    Request(*choice.action);
    SpendInput(*this, choice);
    return true;
}

// Does the work that must precede the request, while CurrentAction() is still the action being
// left. The single refusal is a common attack priced out by overheat.
bool CFighter::PrepareChosenMove(Action action) {
    if (action.IsBasic()) {
        AimIfJump(*this, action);
        return true;
    }
    if (action.IsCommonAttack()) {
        TurnForNewMove(*this);
        if (!IsPricedOutByOverheat(*this, action)) return true;
        AiEndCommand(ai);
        return false;
    }

    AssignFlag(StateFlag::SpecialFromAirAttack, CurrentAction().IsAttack() && !body->landed);
    SetFlag(StateFlag::AttackCancelled);
    if (IsSuperOverSpecial(action)) SetFlag(StateFlag::SuperCancel);
    // Basic actions and common attacks have returned by now, so the id belongs to a special and
    // the subtraction gives back its command number.
    if (commands.chara[action.id - kFirstSpecialId].record.HasAnyFlag(CommandFlag::kClassGauge))
        UseGauge(kThirdOfStock);
    return true;
}

bool CFighter::IsSuperOverSpecial(Action next) const {
    return GetMoveClass(next.id) == MoveClass::Super && GetMoveButtonClass() != MoveClass::None;
}

bool CFighter::HasAttackContact() const {
    return CurrentAction().IsAttack() && body->HasHitContact();
}

// Attacks below kCancelRowCount have their own row, and those from kFirstSharedCancelId up share
// one. Null covers the ids in between and anything that is not an attack, and callers read it as
// no cancel.
const CancelRow* CFighter::GetCancelRow() const {
    const Action current = CurrentAction();
    if (!current.IsAttack()) return nullptr;
    if (current.id >= kFirstSharedCancelId) return &GetCancelTable(character)[kSpecialCancelRow];
    // Ids 35 and 36 would have rows of their own, but no attack uses them and the table ends before them.
    return current.id < kCancelRowCount ? &GetCancelTable(character)[current.id] : nullptr;
}

const CancelRow* CFighter::GetOpenCancels() const {
    return HasAttackContact() ? GetCancelRow() : nullptr;
}
