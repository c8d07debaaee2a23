// The moves that cut into something else: the power-up, a throw out of a light attack's first frames, the answers from
// a guard, and the dash out of an attack.
#include "base/math.h"
#include "battle/battle.h"
#include "control/command_conditions.h"
#include "fighter/game_param.h"
#include "fighter/moves/move_choice.h"
#include "fighter/moves/selection_tables.h"

namespace {

// Tries the ground command before the air one. A blocking bullet leaves the command unspent, so it
// can still succeed in a later frame while it remains recognised.
std::optional<Action> TakePowerUp(CFighter& fighter) {
    for (const CommonCommand id : {CommonCommand::PowerUp, CommonCommand::AirPowerUp}) {
        CommandEntry& command = fighter.commands.Common(id);
        if (!command.recognised || !NoBlockingBullet(fighter)) continue;
        GetCommandPad(fighter.side).Consume(&command.match);
        return id == CommonCommand::PowerUp ? AttackAction::PowerUp : AttackAction::AirPowerUp;
    }
    return std::nullopt;
}

bool IsInThrow(const InputFlags& flags) {
    // Depends on the throw flags lying next to each other, with AirThrowEscape as the last one.
    for (int flag = ToIndex(InputFlag::Throw); flag <= ToIndex(InputFlag::AirThrowEscape); ++flag) {
        if (flags.Test(static_cast<InputFlag>(flag))) return true;
    }
    return false;
}

// A and D rarely go down in the same frame, so a light attack that has only just begun gives way.
bool MayBecomeThrow(const CFighter& fighter) {
    // SpendInput starts InputHold for 2 frames when a light attack is chosen. It does so for a
    // dash press too, which is why the action itself is also checked below.
    const bool justBegun =
        fighter.timers.IsRunning(FighterTimer::SuperCancel) && fighter.timers.IsRunning(FighterTimer::InputHold);
    return fighter.CurrentAction().IsAttack() && IsLowAttackId(fighter.GetActionId()) && justBegun &&
           !fighter.TestFlag(StateFlag::AttackCancelled) && !fighter.body->HasHitResult() &&
           !IsInThrow(fighter.inputFlags);
}

std::optional<Action> TakeLateThrow(CFighter& fighter) {
    if (!MayBecomeThrow(fighter)) return std::nullopt;
    // The throw commands are consecutive, and the first one recognised wins. Its variant then
    // decides between Throw and AirThrow.
    for (CommonCommand id = CommonCommand::Throw; id <= CommonCommand::AirThrowBack; id = id + 1) {
        CommandEntry& command = fighter.commands.Common(id);
        if (!command.recognised) continue;
        fighter.attackVariant = GetThrowVariant(id);
        fighter.TurnToOpponent(false);
        GetCommandPad(fighter.side).Consume(&command.match);
        return fighter.attackVariant == AttackVariant::Air ? AttackAction::AirThrow : AttackAction::Throw;
    }
    return std::nullopt;
}

bool HasGuardTimeLeft(const CFighter& fighter, GameParamId frames) {
    // The hold is counted in ticks and the parameter in frames, so the parameter is converted
    // first. Exactly the required time is still enough.
    return fighter.body->hit.hold >= FramesToTicks(GetGameParamInt(frames));
}

// Spends no input; TryTalisCounter deals with the pad afterwards. The bullet check applies to the
// ground command alone, and when both are recognised the ground reflect wins.
std::optional<Action> TakeReflect(const CFighter& fighter) {
    if (fighter.IsOverheated() || !HasGuardTimeLeft(fighter, GameParamId::TalisReflectTimer)) return std::nullopt;
    const bool onGround = fighter.commands.IsRecognised(CommonCommand::TalisReflect) && NoBlockingBullet(fighter);
    if (!onGround && !fighter.commands.IsRecognised(CommonCommand::AirTalisReflect)) return std::nullopt;
    SetRoundRecordFlag(GetRoundRecord(fighter.side), RoundEvent::Reflect);
    return onGround ? AttackAction::Reflect : AttackAction::AirReflect;
}

std::optional<Action> TakeGaugeAttack(CFighter& fighter) {
    const bool entered = fighter.commands.IsRecognised(CommonCommand::TalisCounter) && NoBlockingBullet(fighter);
    if (!entered || !HasGuardTimeLeft(fighter, GameParamId::TalisCounterTimer) || !fighter.HasGauge(kThirdOfStock))
        return std::nullopt;
    SetRoundRecordFlag(GetRoundRecord(fighter.side), RoundEvent::TalisCounter);
    GetCommandPad(fighter.side).StampSlot(kDirectionSlot);
    // Must come after HasGuardTimeLeft, which reads the hold time from this same hit.
    fighter.body->hit.Clear();
    fighter.body->StopMove();
    return AttackAction::GaugeAttack;
}

}  // namespace

bool CFighter::TryFixedCommand(FixedCommand which) {
    const std::optional<Action> attack = which == FixedCommand::PowerUp ? TakePowerUp(*this) : TakeLateThrow(*this);
    // Keeps a command that is still recognised from restarting the attack it has already started.
    if (!attack || request.IsCurrent(*attack)) return false;
    TurnToOpponent(false);
    Request(*attack);
    return true;
}

bool CFighter::TryTalisCounter() {
    // A reaction action while IsInReaction() is false is taken as guarding, so a fighter who is
    // actually reeling gets no answer.
    const bool guarding = CurrentAction().IsReaction() && !IsInReaction();
    if (!guarding || timers.IsRunning(FighterTimer::CounterCooldown) || TestFlag(StateFlag::NoTalisAction))
        return false;
    std::optional<Action> answer = TakeReflect(*this);
    // The gauge attack is considered after the reflect has failed, so entering both commands gives
    // the reflect and costs no gauge here.
    if (!answer) answer = TakeGaugeAttack(*this);
    if (!answer) return false;

    OnTalisAction();
    Request(*answer);
    for (const CommonCommand reflect : {CommonCommand::TalisReflect, CommonCommand::AirTalisReflect}) {
        // Runs for both commands, whichever answer was taken. If TalisReflect alone was
        // recognised, the direction slot is touched first and the button slot second.
        GetCommandPad(side).TouchSlot(commands.IsRecognised(reflect) ? kDirectionSlot : kButtonSlot);
    }
    SetFlag(StateFlag::TalisCounterTaken);
    TimerBlockSet(timers, FighterTimer::CounterCooldown, GetGameParamInt(GameParamId::FramesNoGuardCancel));
    return true;
}

// Call it before the request, as it judges the action being left. A basic action gets nothing, an
// attack is also recorded as a cancel, and a reaction gets just the flash and the opponent's
// damage rates.
void CFighter::OnTalisAction() {
    if (CurrentAction().IsBasic()) return;
    if (CurrentAction().IsAttack()) {
        SetFlag(StateFlag::TalisActionTaken);
        SetRoundRecordFlag(GetRoundRecord(side), RoundEvent::TalisCancel);
    }
    StartFlash();
    Opponent().RegainDamageRates();
}

std::optional<BasicAction> CFighter::GetTalisDashBasic() const {
    if (!commands.IsRecognised(CommonCommand::TalisDash) && !commands.IsRecognised(CommonCommand::AirTalisDash))
        return std::nullopt;
    // Asks the Stand or Airborne row instead of the current action's, since an attack has no row
    // in that table. The result is DashPrepare or AirDashPrepare.
    return GetBasicTransitions(ToIndex(IsAirborne() ? BasicAction::Airborne : BasicAction::Stand)).talisDash;
}

// Skips the dash's preparation, which is where the direction would have been read.
bool CFighter::TryTalisDash() {
    if (TestFlag(StateFlag::NoTalisAction) || IsInReaction() || !GetTalisDashBasic()) return false;
    stateData.dash.direction = DashDirection::ReadStick;
    // Noted before TurnToOpponent below can change the facing, so the stick can still be read from
    // the side on which it was entered.
    inputFacingLeft = body->IsFacingLeft();
    if (IsOverheated()) return false;

    OnTalisAction();
    TurnToOpponent(false);
    Request(BasicAction::TalisDash);
    return true;
}

bool CFighter::TryTalisDashWhenBusy() {
    // Both flags are required, and without them TryTalisDash is not called, so the dash state and
    // facing stay as they were.
    return stateFlags.TestAll(StateFlag::Busy, StateFlag::DashWindow) && TryTalisDash();
}
