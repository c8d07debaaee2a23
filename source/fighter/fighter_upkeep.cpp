// What is worked out afresh for a fighter before every frame: its mode, its timers and what it is free to do.
#include "battle/camera/close_up.h"
#include "battle/objects/battle_objects.h"
#include "fighter/action_attributes.h"
#include "fighter/fighter.h"
#include "fighter/game_param.h"
#include "fighter/sequence/seq_content.h"

namespace {

// Rebuilds a fighter's mode, timers and permissions for the coming frame. UpdateFrameFlags works
// out hit stop and footing, which UpdateTimers and UpdateStateFlags then read, so it has to run
// first; the timers come next because a running NoTurn timer forbids turning. UpdateStateFlags
// begins by forbidding everything, gives back what the action and the body's key flags allow, and
// applies the overriding locks last. A knocked-out fighter gets nothing back.
constexpr int kWatchFrames = 24;

// These stand still in hit stop and slow down with the body.
constexpr std::array kBodyTimers{
    FighterTimer::Flash,          FighterTimer::WatchedAct, FighterTimer::AirDashLock,
    FighterTimer::DoubleJumpLock, FighterTimer::Spare,      FighterTimer::Aura,
    FighterTimer::WallStick,      FighterTimer::Hover,      FighterTimer::Drained,
};
// These measure the player's own time.
constexpr std::array kInputTimers{
    FighterTimer::ThrowGrace, FighterTimer::BeatCancel,    FighterTimer::SuperCancel,
    FighterTimer::InputHold,  FighterTimer::PursuitWindow, FighterTimer::AbsorbSound,
};
// These rest while the camera shows a close-up.
constexpr std::array kFightTimers{
    FighterTimer::ThrowLock,  FighterTimer::CounterCooldown, FighterTimer::PowerUp,
    FighterTimer::Invincible, FighterTimer::Regeneration,
};

struct KeyWindow {
    KeyFlag key;
    StateFlag state;
};

// One key flag may open several windows. SpecialWindow opens two, and FollowUpWindow stays open
// where the other is closed again, during a special or under an attack lock.
constexpr auto kKeyWindows = std::to_array<KeyWindow>({
    {KeyFlag::ChainWindow, StateFlag::ChainWindow},
    {KeyFlag::SpecialWindow, StateFlag::SpecialWindow},
    {KeyFlag::SpecialWindow, StateFlag::FollowUpWindow},
    {KeyFlag::DashWindow, StateFlag::DashWindow},
    {KeyFlag::JumpWindow, StateFlag::JumpWindow},
    {KeyFlag::AllowedSpecialsOnly, StateFlag::AllowedSpecialsOnly},
    {KeyFlag::NoTalisAction, StateFlag::NoTalisAction},
});

void CountDown(CFighter& fighter, std::span<const FighterTimer> timers, TimerPace pace) {
    for (const FighterTimer timer : timers)
        TimerBlockCountDown(fighter.timers, timer, pace);
}

void CountBodyTimers(CFighter& fighter) {
    // Throw immunity is saved up during a reaction and begins to run out only when the fighter is
    // out of it.
    if (!fighter.CurrentAction().IsReaction()) {
        TimerBlockCountDown(fighter.timers, FighterTimer::ThrowImmunity, TimerPace::Own);
    }
    TimerBlockCountDown(fighter.timers, FighterTimer::NoTurn, TimerPace::Own);
    // Holding back ends the ban on turning early.
    if (fighter.commands.Holds(CheckCode::Back)) TimerBlockClear(fighter.timers, FighterTimer::NoTurn);
    CountDown(fighter, kBodyTimers, TimerPace::Own);
}

void CountFightTimers(CFighter& fighter) {
    fighter.RecoverBgGauge();
    CountDown(fighter, kFightTimers, TimerPace::Full);
    // Measures how long the present reaction has lasted. During a close-up it is neither counted
    // nor cleared.
    if (fighter.IsInReaction()) {
        TimerBlockCountUp(fighter.timers, FighterTimer::HitReaction, TimerPace::Full);
    } else {
        TimerBlockClear(fighter.timers, FighterTimer::HitReaction);
    }
}

void ForbidEverything(CFighter& fighter) {
    fighter.SetFlag(StateFlag::NoTurn, StateFlag::Busy, StateFlag::NoAttack);
    // NoSelection is itself a ban, yet it starts cleared; GrantFreedoms and ApplyHeightRule set it
    // again where it applies.
    fighter.ClearFlag(StateFlag::NoSelection, StateFlag::GroundRecoveryWindow);
    for (const KeyWindow& window : kKeyWindows)
        fighter.ClearFlag(window.state);
}

void GrantFreedoms(CFighter& fighter) {
    const Action action = fighter.CurrentAction();
    // Only basic actions carry these traits. With kMayMove alone, Busy is lifted while NoTurn and
    // NoAttack stay. Any other action keeps all three bans and can be left only through its key
    // windows.
    if (action.IsBasic()) {
        const std::uint16_t traits = fighter.GetCurrentAttributeFlags();
        fighter.AssignFlag(StateFlag::NoTurn, (traits & BasicTrait::kMayTurn) == 0);
        fighter.AssignFlag(StateFlag::Busy, (traits & BasicTrait::kMayMove) == 0);
        fighter.AssignFlag(StateFlag::NoAttack, (traits & BasicTrait::kMayAttack) == 0);
    }
    for (const KeyWindow& window : kKeyWindows)
        fighter.AssignFlag(window.state, fighter.body->HasKeyFlag(window.key));

    if (action == AttackAction::PowerUp) fighter.SetFlag(StateFlag::NoSelection);
    // Has to follow the loop, which would open the window again from the body's key flag.
    if (action.IsSpecial()) fighter.ClearFlag(StateFlag::SpecialWindow);
}

void MarkProgramHit(CFighter& fighter) {
    const SeqStep* step = fighter.seqRunner.CurrentStep();
    // No step means that no program is running. Otherwise the marks are set again each frame for
    // as long as the step is current and the attack has landed.
    if (step == nullptr || !fighter.body->flags.Test(TcbFlag::AttackLanded)) return;

    CFighter& opponent = fighter.Opponent();
    if (step->action == SeqAction::HitForbidsRecovery) opponent.SetFlag(StateFlag::NoRecovery);
    if (step->action == SeqAction::HitForbidsWallRecovery) opponent.SetFlag(StateFlag::NoWallRecovery);
    if (step->action == SeqAction::HitCarriesOpponent) {
        fighter.SetFlag(StateFlag::DrivingOpponent);
        opponent.SetFlag(StateFlag::OpponentCarried);
    }
}

// The presses that were left over from a chain must not start a new one.
void RestartBrokenChain(CFighter& fighter) {
    // A chain lives only through attacks on the same footing; taking off or landing breaks it.
    const bool goesOn = fighter.CurrentAction().IsAttack() && !fighter.mode.Test(ModeFlag::AirborneChanged);
    if (!fighter.chainRoute.simpleMode || goesOn) return;

    // At step 0 no chain press has been used, so the pad is left alone.
    if (fighter.chainRoute.step > 0) {
        for (CommonCommand command = CommonCommand::ChainA; command <= CommonCommand::ChainBack; command = command + 1)
            GetCommandPad(fighter.side).ConsumeAtEnd(fighter.commands.Common(command).match);
    }
    fighter.chainRoute.Restart();
}

// It takes a press during the reaction, and lasts while the button stays down.
void ReadQuickRecoveryInput(CFighter& fighter) {
    // The hold only prolongs a flag that is already set. A button that was down before the
    // reaction began does not count without a ComboD press.
    const bool held = fighter.TestFlag(StateFlag::QuickRecoveryInput) && fighter.commands.Holds(CheckCode::DHeld);
    fighter.AssignFlag(StateFlag::QuickRecoveryInput,
                       fighter.CurrentAction().IsReaction() && (held || fighter.commands.Holds(CheckCode::ComboD)));
}

// Nobody can stall far above the stage, though a combo may go on up there.
void ApplyHeightRule(CFighter& fighter) {
    // Height grows upwards from the stage at 0, so this lets everyone below the limit go.
    if (fighter.body->y < GetGameParam(GameParamId::ButtonIgnoreY)) return;
    if (fighter.IsInReaction() || fighter.Opponent().IsInReaction()) return;
    fighter.SetFlag(StateFlag::NoSelection, StateFlag::NoAttack);
    // AllowedSpecialsOnly and NoTalisAction are restrictions rather than openings, so they are
    // left as they are.
    fighter.ClearFlag(StateFlag::ChainWindow, StateFlag::SpecialWindow, StateFlag::FollowUpWindow,
                      StateFlag::DashWindow, StateFlag::JumpWindow);
}

}  // namespace

void CFighter::UpdateFrameFlags() {
    const Footing footing = GetActionAttributes(*this, CurrentAction(), opponentCharacter).footing;
    // The action's footing decides before the height does: a ground action counts as grounded even
    // with y above 0, and an air action as airborne even at 0. Only an action with neither footing
    // goes by y.
    const bool airborne = footing == Footing::Air || (footing != Footing::Ground && body->y > 0);

    mode.Assign(ModeFlag::InHitStop, body->hit.InHitStop());
    // Must be taken before the Airborne flag is rewritten on the next line, or the change could
    // not be seen.
    mode.Assign(ModeFlag::AirborneChanged, airborne != IsAirborne());
    mode.Assign(ModeFlag::Airborne, airborne);
    mode.Assign(ModeFlag::AirborneOrJumping, airborne || inputFlags.Test(InputFlag::AnyJump));
}

void CFighter::UpdateTimers() {
    if (!mode.Test(ModeFlag::InHitStop)) CountBodyTimers(*this);
    // Unlike the body timers, these keep running through hit stop and at full pace, so a player's
    // window is not stretched by it.
    CountDown(*this, kInputTimers, TimerPace::Full);
    if (!CameraFocusActive()) CountFightTimers(*this);
    // Not a single event: the marks are wiped in every frame in which no super cancel is open.
    if (!timers.IsRunning(FighterTimer::SuperCancel)) ClearOwnerTcbMarks(side);
}

void CFighter::UpdateStateFlags() {
    ForbidEverything(*this);
    if (!mode.Test(ModeFlag::KnockedOut)) {
        GrantFreedoms(*this);
        MarkProgramHit(*this);
        RestartBrokenChain(*this);
        ReadQuickRecoveryInput(*this);
    }

    // The locks from here on come after GrantFreedoms because it assigns its flags outright and
    // would undo them.
    if (timers.IsRunning(FighterTimer::NoTurn)) SetFlag(StateFlag::NoTurn);
    if (!IsDoing(BasicAction::AirTurn)) body->flags.Clear(TcbFlag::Hovering);
    if (TestFlag(StateFlag::AttackLocked)) {
        SetFlag(StateFlag::NoAttack);
        ClearFlag(StateFlag::SpecialWindow);
    }
    // Last, since it closes windows that were opened above.
    ApplyHeightRule(*this);
}

void CFighter::ClearModeFlags() {
    mode.Reset();
    stateFlags.Reset();
    control.Reset();
}

void CFighter::ClearActionFlags() {
    ClearFlag(StateFlag::WallJumpUsed, StateFlag::DoubleJumpUsed, StateFlag::AirDashUsed, StateFlag::AirMoveUsedA,
              StateFlag::AirMoveUsedB, StateFlag::AirMoveUsedC, StateFlag::NoFallFloor, StateFlag::HoverUsed,
              StateFlag::WallStickUsed);
    airMoveCount = 0;
    talisDashCount = 0;
}

void CFighter::SetWatchedAct(int act) {
    watchedAct = act;
    // A new act to watch leaves the timer as it is, so time left from the previous one still
    // counts in UpdateWatchedAct.
    if (act == kNoAct) TimerBlockClear(timers, FighterTimer::WatchedAct);
}

bool CFighter::UpdateWatchedAct() {
    // The timer is refilled in each frame that the opponent plays the watched act while this
    // fighter is reeling. The answer therefore stays true for a while after the act has ended, for
    // 24 frames at the body's normal speed and longer across a hit stop.
    if (IsInReaction() && Opponent().body->act == watchedAct) {
        TimerBlockSet(timers, FighterTimer::WatchedAct, kWatchFrames);
    }
    return timers.IsRunning(FighterTimer::WatchedAct);
}
