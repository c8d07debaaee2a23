// Attacks that grow stronger when their button is held through the held key of their act.
#include <algorithm>

#include "base/math.h"
#include "battle/battle.h"
#include "fighter/states/attack_states.h"
#include "fighter/states/charge_table.h"
#include "fighter/states/state_effects.h"

namespace {

constexpr int kBlinkFrames = 24;

// Relies on the stick commands of one button having consecutive ids, with Any first and UpForward
// last.
bool IsStickCommandOf(CommandDefId def, CommandButton button) {
    return IsBetween(def, StickCommand(CommandStick::Any, button), StickCommand(CommandStick::UpForward, button));
}

// The ranges settle ground and plain air attacks by id alone. Whatever is left is taken as an air
// command: its distance from AirCommand1 picks the AirLever entry, and the command found there
// tells the button. C is the answer when neither A nor B matches.
CommandButton GetAttackButton(const CFighter& fighter) {
    using enum AttackAction;
    const Action attack = fighter.CurrentAction();
    if (attack.IsBetween(Light, AirLight)) return CommandButton::A;
    if (attack.IsBetween(Medium, AirMedium)) return CommandButton::B;
    if (attack.IsBetween(Heavy, AirHeavy)) return CommandButton::C;

    // The buttons of the air commands differ by character.
    const CommandDefId def =
        fighter.commands.Common(CommonCommand::AirLever1 + (attack.id - ToIndex(AirCommand1))).record.def;
    if (IsStickCommandOf(def, CommandButton::A)) return CommandButton::A;
    return IsStickCommandOf(def, CommandButton::B) ? CommandButton::B : CommandButton::C;
}

// With simple commands an attack that A stood in for is also charged with A.
CheckCode GetChargeButton(const CFighter& fighter) {
    // In simple mode A and B attacks are charged with A, but a C attack only when heavyStep is
    // set. A B attack thus gives AHeld in simple mode and AHeld + ToIndex(B) otherwise, so the
    // held codes must follow the order of CommandButton.
    const CommandButton button = GetAttackButton(fighter);
    const ChainRoute& route = fighter.chainRoute;
    const bool byChain = route.simpleMode && (button != CommandButton::C || route.heavyStep);
    return byChain ? CheckCode::AHeld : CheckCode::AHeld + ToIndex(button);
}

bool IsAirAttack(Action attack) {
    using enum AttackAction;
    return attack.IsAnyOf(AirLight, AirMedium) || attack.IsBetween(AirHeavy, AirHeavyCommand3);
}

// The effect may be absent or already freed, and a freed task must not be flagged. A live one is
// only marked Finished here.
void EndChargeEffect(const CFighter& fighter) {
    CTcb* effect = fighter.stateData.charge.effect;
    if (effect && !effect->IsFree()) effect->flags.Set(TcbFlag::Finished);
}

// True once the charge is over, with the charged act on its way if it was completed.
bool ResolveCharge(const SpawnContext& ctx, ChargeProgress progress) {
    // The power level is read again here, while the position is the one stored at the start. A
    // completed charge leaves its effect running into the charged act; a released one ends it.
    CFighter& fighter = ctx.fighter;
    if (progress == ChargeProgress::Charging) return false;
    CheckActEnd(ctx);
    if (progress == ChargeProgress::Complete) {
        fighter.SetNextAct(GetChargedAct(fighter.stateData.charge.position, fighter.GetPowerLevel()));
    } else {
        EndChargeEffect(fighter);
    }
    return true;
}

void ChargeAttackProc(const SpawnContext& ctx) {
    const ChargeProgress progress = UpdateCharge(ctx);
    if (progress == ChargeProgress::Released) FadeChargeGlow(ctx.fighter);
    if (ResolveCharge(ctx, progress)) InstallRecovery(ctx, ExitMode::Neutral);
}

void AirChargeAttackProc(const SpawnContext& ctx) {
    // Landing ends the charge without passing through ResolveCharge, so the effect has to be ended
    // here.
    if (LandingCheck(ctx)) return EndChargeEffect(ctx.fighter);
    if (ResolveCharge(ctx, UpdateCharge(ctx))) InstallProc(ctx, AirAttackProc);
}

}  // namespace

ChargeProgress UpdateCharge(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    ChargeState& charge = fighter.stateData.charge;
    // Until the held key is reached the button is not looked at, so letting go early matters only
    // if it is still up at that key.
    if (!fighter.body->IsWaitingAtHeldKey()) return ChargeProgress::Charging;
    // Tested before the timer: if the button is let go on the very frame the timer expires, the
    // charge counts as released.
    if (!Holds(ctx, charge.button) || !IsRoundFight()) return ChargeProgress::Released;

    // The blink starts once, on the first frame that the button is found held at the key.
    if (charge.firstHeld) {
        charge.firstHeld = false;
        TimerBlockSet(fighter.timers, FighterTimer::Blink, kBlinkFrames);
    }
    return HasTimerExpired(fighter, FighterTimer::Charge) ? ChargeProgress::Complete : ChargeProgress::Charging;
}

// Returns false with nothing changed when the character's row has no entry for the current attack.
// Otherwise the charge state is filled in before the act starts, since both procs read it.
bool StartChargeAttack(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    const ChargeRow& row = GetChargeRow(fighter.character);
    const auto entry = std::ranges::find(row, static_cast<AttackAction>(fighter.GetActionId()), &ChargeEntry::attack);
    if (entry == row.end()) return false;

    // The index in the row, empty places included, selects the charging act now and the charged
    // act at completion.
    const auto position = static_cast<int>(entry - row.begin());
    fighter.stateData.charge = {.position = position, .button = GetChargeButton(fighter), .firstHeld = true};
    TimerBlockSet(fighter.timers, FighterTimer::Charge, entry->frames);
    PlayAndRun(ctx, GetChargingAct(position, fighter.GetPowerLevel()),
               IsAirAttack(fighter.CurrentAction()) ? AirChargeAttackProc : ChargeAttackProc);
    return true;
}
