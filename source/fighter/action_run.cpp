// Running a fighter's action for one frame: a new action gets its state, then the state procedure runs.
#include "battle/camera/camera_events.h"
#include "battle/presentation/draw_order.h"
#include "battle/presentation/freeze.h"
#include "fighter/action_attributes.h"
#include "fighter/fighter.h"
#include "fighter/game_param.h"
#include "fighter/hooks/chara_hooks.h"
#include "fighter/move_tables.h"
#include "fighter/sequence/sequence.h"
#include "fighter/side_hit_marks.h"
#include "fighter/states/action_states.h"

namespace {

constexpr int kStockPerGainPoint = 100;

// A state that asks for the next action to start at once gets one more pass, not an endless chain of them.
constexpr int kMaxPassesPerFrame = 2;

void EndWallStick(CFighter& fighter) {
    if (fighter.IsDoing(BasicAction::WallStick) || !fighter.TestFlag(StateFlag::WallSticking)) return;
    fighter.ClearFlag(StateFlag::WallSticking);
    ClearCameraEvents();
}

// A reaction that cannot be broken bars the power release until the opponent goes on to another action.
void WatchCombo(CFighter& fighter) {
    // Runs as a new reaction starts. If an unbreakable one comes during attack A, A is remembered
    // and the ready mark goes; a breakable reaction restores it once the opponent is doing
    // something other than A. While A lasts, the release stays barred even if the reaction is
    // breakable.
    const Action attack = fighter.Opponent().CurrentAction();
    const bool breakable = (fighter.GetCurrentAttributeFlags() & ReactionTrait::kBreakable) != 0;
    if (!breakable && fighter.mode.Test(ModeFlag::PowerReleaseReady)) {
        fighter.comboWatch = attack;
        fighter.mode.Set(ModeFlag::ComboWatched);
        fighter.mode.Clear(ModeFlag::PowerReleaseReady);
    } else if (breakable && fighter.mode.Test(ModeFlag::ComboWatched) && attack != fighter.comboWatch) {
        fighter.mode.Set(ModeFlag::PowerReleaseReady);
        fighter.mode.Clear(ModeFlag::ComboWatched);
    }
}

void LoseAuraAndResident(CFighter& fighter) {
    if (fighter.hookMode == HookMode::Running && GetCharaHooks(fighter.character).aura != nullptr) {
        fighter.hookMode = HookMode::Idle;
    }
    fighter.mode.Clear(ModeFlag::ResidentProjectile);
}

void UpdateFlagsForNewAction(CFighter& fighter) {
    const Action action = fighter.CurrentAction();
    fighter.ClearFlag(StateFlag::ProjectileArrivedA, StateFlag::ProjectileArrivedB);
    EndWallStick(fighter);
    CarryHitStamp(fighter);
    fighter.mode.Clear(ModeFlag::Mashing);
    fighter.Opponent().ClearFlag(StateFlag::Pinned);
    if (!action.IsAnyOf(BasicAction::TakeOff, BasicAction::Airborne, BasicAction::AirDashPrepare)) {
        fighter.ClearFlag(StateFlag::KeepInputs);
    }

    if (action.IsBasic()) {
        fighter.mode.Set(ModeFlag::PowerReleaseReady);
        fighter.mode.Clear(ModeFlag::PowerReleaseBuffered);
        fighter.ClearFlag(StateFlag::Invulnerable, StateFlag::PursuitTaken);
    } else if (action.IsReaction()) {
        // Guarding spares the aura and the resident projectile; other reactions cost the fighter
        // both.
        if (!action.IsGuardReaction()) LoseAuraAndResident(fighter);
        WatchCombo(fighter);
    }
    fighter.SetFlag(StateFlag::RestartAct);
}

// Follows StartActionState, so what a state's setup did to the height on the ground, or to the
// acceleration in the air, is undone here. The state procedure runs later and can set them again.
void SettleForNewAction(CFighter& fighter) {
    CTcb& body = *fighter.body;
    if (fighter.mode.Test(ModeFlag::GroundStance)) {
        body.StopMove();
        body.y = 0;
    } else {
        body.ax = body.ay = 0;
    }
}

// States rest during a hit stop, but a fighter who is being hit may still break out.
void OfferPowerRelease(CFighter& fighter) {
    if (!fighter.IsInReaction()) return;
    // While the opponent is in hit stop the release is not tried, only noted if the command is
    // held.
    if (!fighter.Opponent().mode.Test(ModeFlag::InHitStop)) {
        TryPowerRelease(InitSpawnContext(fighter));
    } else if (fighter.commands.Holds(CheckCode::ComboABC)) {
        fighter.mode.Set(ModeFlag::PowerReleaseBuffered);
    }
}

void RunStateProc(CFighter& fighter) {
    if (fighter.stateSlot.proc != nullptr) fighter.stateSlot.proc(InitSpawnContext(fighter));
}

void UpdateBodyMotionFlags(const CFighter& fighter) {
    CTcbStateBits& flags = fighter.body->flags;
    flags.Assign(TcbFlag::FallFloor,
                 fighter.TestFlag(StateFlag::JumpAction) && !fighter.TestFlag(StateFlag::NoFallFloor));
    if (fighter.IsDoing(BasicAction::Hover)) flags.Set(TcbFlag::Hovering);
    flags.Clear(TcbFlag::BlendMotionXY);
}

void MeetGroundImpact(CFighter& fighter) {
    const bool mayRecover = !fighter.body->BlowHasFlags(BlowFlag::kNoImpactRecovery);
    if (mayRecover) fighter.SetFlag(StateFlag::CouldHaveRecovered);

    if (mayRecover && fighter.CanQuickRecover()) {
        StartGroundRecovery(fighter);
        GetCommandPad(fighter.side).StampNow();
    } else {
        SpawnLandingDust(fighter);
    }
}

void FinishActionFrame(CFighter& fighter) {
    const Action action = fighter.CurrentAction();
    // Cleared at the end of each frame's processing, so an action that starts in a later frame
    // does not inherit the mark.
    fighter.ClearFlag(StateFlag::PoseRunningNext);
    UpdateBodyMotionFlags(fighter);

    const bool atImpact =
        fighter.mode.Test(ModeFlag::GroundStance) && fighter.TestFlag(StateFlag::GroundRecoveryWindow);
    // A reaction that has been committed but not started yet is left for the next frame, when it
    // has its state.
    if (action.IsReaction() && !fighter.request.pending) {
        if (atImpact) MeetGroundImpact(fighter);
        if (fighter.body->BlowHasFlags(BlowFlag::kInvulnerable)) fighter.SetFlag(StateFlag::Invulnerable);
    }

    const bool reacting = action.IsReaction() && action != ReactionAction::RiseAfterLoss;
    if (reacting || action.IsAnyOf(BasicAction::Stand, BasicAction::Crouch)) ReleaseCameraLock(fighter);
}

void PayForSuper(CFighter& fighter) {
    if (fighter.TestFlag(StateFlag::SuperCancel)) fighter.StartFlash();
    fighter.UseGaugeStocks(1);
    TimerBlockClear(fighter.timers, FighterTimer::PowerUp);
}

void GainForAttack(CFighter& fighter) {
    // For a special the id is turned into an index that counts from 0; for other attacks the
    // strength is an offset from StockAddL, so those parameters must be consecutive. A gain of 5
    // is passed on as 500 points.
    const int stockGain = fighter.GetMoveButtonClass() == MoveClass::Special
                              ? GetSpecialGaugeGain(fighter.character, fighter.GetActionId() - kFirstSpecialId)
                              : GetGameParamInt(GameParamAfter(GameParamId::StockAddL, GetAttackStrength(fighter)));
    fighter.AddGaugeScaled(stockGain * kStockPerGainPoint);

    const int powerGain = GetMovePowerGain(fighter.character, MapMoveIndex(fighter.GetActionId(), &fighter));
    if (powerGain > 0) fighter.AddPowerGauge(powerGain);
}

void OnAttackStart(CFighter& fighter) {
    fighter.ai.requestFlags.actionStarted = true;
    fighter.body->attackIndex = fighter.GetActionId();
    fighter.body->commandStamp = fighter.commands.stamp;
    if (fighter.GetMoveButtonClass() == MoveClass::Super) {
        PayForSuper(fighter);
    } else {
        GainForAttack(fighter);
    }
}

void OnHitReactionStart(CFighter& fighter) {
    TimerBlockClear(fighter.timers, FighterTimer::TimeStop);
    SetFreezeTimer(fighter.side, 0);
    AiCancel(fighter.ai);
}

void UpdateFlightFlags(CFighter& fighter, Action action) {
    if (action.IsAnyOf(BasicAction::DashPrepare, BasicAction::AirDashPrepare, BasicAction::TalisDash,
                       BasicAction::AirRecovery)) {
        fighter.SetFlag(StateFlag::JumpAction);
        fighter.moveVariant = MoveVariant::HighJump;
    }
    if (!action.IsSpecial() && action != BasicAction::Airborne) fighter.ClearFlag(StateFlag::NoFallFloor);
    // Comes last so that it overrides the flag set above.
    if (fighter.body->act == BodyAct::kJumpCutShort) fighter.ClearFlag(StateFlag::JumpAction);
}

// What the last action left for this one to take up.
void TakeOverFlags(CFighter& fighter) {
    // The marks are read before the clear below, so each reaches one action and is not seen again
    // by the one after it.
    if (fighter.TestFlag(StateFlag::TurnAtNextAction)) fighter.body->TurnAround();
    if (fighter.TestFlag(StateFlag::NoRecoveryNext)) fighter.SetFlag(StateFlag::NoRecovery);
    fighter.AssignFlag(StateFlag::PoseRunning, fighter.TestFlag(StateFlag::PoseRunningNext));
    fighter.ClearFlag(StateFlag::AttackLocked, StateFlag::TurnAtNextAction, StateFlag::NoRecoveryNext);
}

}  // namespace

// Each pass begins a pending action or runs the current state. A new action gets its setup and
// first state procedure even during a hit stop, whereas one already running rests. A state that
// sets RepeatAction gets a second pass, which can start the action it has just requested in the
// same frame; otherwise that action waits for the next frame.
void CFighter::ProcessAction() {
    for (int pass = 0; pass < kMaxPassesPerFrame; ++pass) {
        ClearFlag(StateFlag::RepeatAction);
        if (ApplyActionRequest()) {
            StartNewAction();
            RunStateProc(*this);
        } else if (mode.Test(ModeFlag::InHitStop)) {
            OfferPowerRelease(*this);
        } else {
            RunStateProc(*this);
        }

        // Commits what the state has just requested, so its attributes hold for the rest of the
        // frame; the new state itself starts in a later pass.
        ApplyActionRequest();
        UpdateBodyColour();
        if (!TestFlag(StateFlag::RepeatAction)) break;
    }
    FinishActionFrame(*this);
}

void CFighter::StartNewAction() {
    PrepareActionMotion();
    StartActionState();
    // Until this line, each ApplyActionRequest would begin the action again. A different action
    // requested during the setup stays in `requested` and is committed at the end of the pass.
    request.pending = false;
    SettleForNewAction(*this);
    UpdateFlagsForNewAction(*this);
    OnActionStart(CurrentAction());
}

// An action may carry a share of the last one's speed on as a push.
void CFighter::PrepareActionMotion() {
    // Decides how much push the action begins with. A reaction drops the old push, a basic action
    // in the air leaves it untouched unless it has kNoPush, and a jump start on the ground may add
    // to it instead of replacing it. An attack may add to it too.
    const Action action = CurrentAction();
    if (action.IsReaction()) {
        body->StopPush();
        request.keepPush = true;
        SetFrontPlayer(side);
        return;
    }

    const bool basic = action.IsBasic();
    const bool grounded = body->y <= 0;
    // The same word of flags is read with a different set of bits for each category, so `basic`
    // has to pick the right trait.
    if ((request.attributeFlags & (basic ? BasicTrait::kNoPush : AttackTrait::kNoPush)) != 0) {
        body->StopPush();
    } else if (!basic || grounded) {
        if (basic && !action.IsJumpStart()) body->StopPush();
        if (!request.keepPush) {
            const ActionAttributes attributes = GetActionAttributes(*this, action);
            body->AddPushPercentDir(attributes.pushPercent, attributes.pushDecelerationPercent, inputFacingLeft);
        }
    }
    // Set last, because the test above must still see what the previous action left here.
    request.keepPush = (request.attributeFlags & (basic ? BasicTrait::kKeepPush : AttackTrait::kKeepPush)) != 0;
}

void CFighter::StartActionState() {
    switch (GetActionCategory()) {
        case ActionCategory::Basic: StartBasicState(*this); break;
        case ActionCategory::Attack: StartAttackAction(*this); break;
        case ActionCategory::Reaction: StartReactionState(*this); break;
        case ActionCategory::None: break;
    }
}

void CFighter::OnActionStart(Action action) {
    TakeOverFlags(*this);
    if (action.IsAttack()) {
        OnAttackStart(*this);
    } else {
        ClearSideHitByte(side);
    }
    if (IsInReaction()) OnHitReactionStart(*this);
    UpdateFlightFlags(*this, action);
    // Has to wait until OnAttackStart is done, since PayForSuper starts the flash from this flag.
    ClearFlag(StateFlag::SuperCancel);

    body->ResetRotation();
    body->ResetScale();
    body->ResetColorFade();
    body->deferredAct = kNoAct;
    // BeginAction may have applied the reaction's status effect; a knocked out fighter loses it
    // again here.
    if (mode.Test(ModeFlag::KnockedOut)) ClearStatusEffect();
}

bool CFighter::CanQuickRecover() const {
    return TestFlag(StateFlag::QuickRecoveryInput) && !mode.Test(ModeFlag::KnockedOut);
}

// A stamp belongs to the action it was made for. When another one starts the stamp is dropped, and
// a throw or escape is then stamped afresh; for the same action it is left alone.
void CarryHitStamp(CFighter& fighter) {
    if (!fighter.TestFlag(StateFlag::HitStamped) || fighter.stampedAction == fighter.CurrentAction()) return;
    fighter.ClearFlag(StateFlag::HitStamped);
    if (fighter.inputFlags.IsThrowOrEscape()) StampHitAction(fighter);
}
