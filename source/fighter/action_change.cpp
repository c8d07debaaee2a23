// Committing a requested action: the old one is wound up and the new one's attributes take effect. This may happen
// several times before the action's state starts, so all of it can be repeated without harm.
#include "base/math.h"
#include "battle/battle.h"
#include "fighter/action_attributes.h"
#include "fighter/chara_tables.h"
#include "fighter/fighter.h"
#include "fighter/game_param.h"
#include "fighter/states/action_states.h"

namespace {

constexpr float kAbortedJumpBrakeFrames = 10;

void StartWindow(CFighter& fighter, FighterTimer timer, GameParamId frames) {
    TimerBlockSet(fighter.timers, timer, GetGameParamInt(frames));
}

void DropActionFlags(CFighter& fighter, Action action) {
    fighter.mode.Clear(ModeFlag::AbsorbsOneHit, ModeFlag::AbsorbsHits, ModeFlag::Immovable, ModeFlag::Holding,
                       ModeFlag::MayActWhileHolding, ModeFlag::Uncatchable);
    fighter.ClearFlag(StateFlag::BgPenaltyHeld, StateFlag::DrivingOpponent, StateFlag::NoRecovery,
                      StateFlag::NoWallRecovery, StateFlag::HitsNotCounted, StateFlag::NextHitNotCounted,
                      StateFlag::ActionMark, StateFlag::HoldsFocusSpeedX, StateFlag::HoldsFocusSpeedY);
    if (!action.IsAttack()) fighter.ClearFlag(StateFlag::SpecialFromAirAttack, StateFlag::AttackCancelled);
    // In the air the jump flag must live on, since TurnOnAirAction reads it at the next change.
    if (action.IsBasic() && !fighter.IsAirborne()) {
        fighter.ClearFlag(StateFlag::JumpAction, StateFlag::Crumpled);
        fighter.ClearActionFlags();
    }
    TimerBlockClear(fighter.timers, FighterTimer::BeatCancel);
    TimerBlockClear(fighter.timers, FighterTimer::SuperCancel);
}

void DropBodyFlags(CTcb& body) {
    body.flags.Clear(TcbFlag::AnimationFrozen, TcbFlag::Inactive, TcbFlag::NoShadow, TcbFlag::NoMotion,
                     TcbFlag::IgnoreKeyMoves, TcbFlag::Slowed, TcbFlag::SortKeyLocked, TcbFlag::LocksVictim);
    body.options.Clear(RequestOption::NotJudged);
    // Motion left over from a hit keeps its mirroring until its push has run out.
    if (body.hit.pushSpeed == 0 && body.hit.pushDeceleration == 0) body.flags.Clear(TcbFlag::MirroredMotion);
}

void LeaveReactions(CFighter& fighter) {
    fighter.body->hit.ClearPush();
    fighter.body->hitPushStep = 0;
    fighter.body->flags.Clear(TcbFlag::IgnoreBlow);
    fighter.mode.Clear(ModeFlag::ReactionMark);
    fighter.ClearFlag(StateFlag::HitOffTheGround);
}

void EndSufferedCombo(CFighter& fighter) {
    EndCombo(OtherSide(fighter.side));
    fighter.ClearFlag(StateFlag::SharesCamera, StateFlag::ComboMarkA, StateFlag::HitBySuper, StateFlag::ComboMarkB,
                      StateFlag::CouldHaveRecovered);
    fighter.damage.Init();
    fighter.SetWatchedAct(kNoAct);
}

void EndProgram(CFighter& fighter) {
    // Flagged before the reset, while the runner still refers to it.
    if (CTcb* held = fighter.seqRunner.thirdObject) held->flags.Set(TcbFlag::RetireWithAct);
    fighter.seqRunner.Reset();
    fighter.ReleaseActionBoundObjects();
}

}  // namespace

// Commits a request that differs from the current action, then begins the action for as long as it
// is pending. The pending mark is cleared by StartNewAction, not here, so a request committed at
// the end of a frame is begun a second time at the start of the next. Asking again for the current
// attack or reaction commits nothing but still begins it, through the mark set by Request.
bool CFighter::ApplyActionRequest() {
    if (request.IsPending()) {
        const Action previous = request.current;
        const Action next = request.requested;
        // These two compare the old action with the new, so they belong to the commit and do not
        // run again when BeginAction is repeated.
        StartNoThrowWindow(next, previous);
        TurnOnAirAction(next, previous);
        request.Commit(GetActionAttributeFlags(*this, next));
        request.pending = true;

        // A jump's push has no deceleration, so it needs one when the jump never leaves the ground.
        if (previous == BasicAction::JumpPrepare && next != BasicAction::TakeOff) {
            // A push of 5 gets -0.5 a frame, enough to stop it in ten frames.
            body->pushAx = -body->pushVx / kAbortedJumpBrakeFrames;
        }
    }
    if (request.pending) BeginAction(request.current);
    return request.pending;
}

void CFighter::StartNoThrowWindow(Action next, Action previous) {
    // Going from one reaction to another opens no window; it starts once the fighter leaves stun
    // for an action of another category.
    const bool wasStunned = previous.IsGuardReaction() || previous.IsHitStun();
    if (wasStunned && !next.IsReaction()) {
        StartWindow(*this, FighterTimer::ThrowImmunity, GameParamId::FramesDamageNoThrow);
    }
}

void CFighter::TurnOnAirAction(Action next, Action previous) {
    if (!IsAirborne() || !TestFlag(StateFlag::JumpAction)) return;
    // The traits are read from the basic table, so other categories must be ruled out first.
    const auto hasTrait = [](Action action, std::uint16_t trait) {
        return action.IsBasic() && (GetBasicActionAttr(action.id).flags & trait) != 0;
    };
    if (hasTrait(next, BasicTrait::kTurnOnEntry) || hasTrait(previous, BasicTrait::kTurnOnExit)) TurnToOpponent(true);
}

void CFighter::BeginAction(Action action) {
    // Read before OnActionChange, which may reset the damage record that names the reaction
    // character.
    const ActionAttributes attributes = GetActionAttributes(*this, action);
    body->moveValue = attributes.moveValue;
    actionParameter = attributes.actionParameter;
    if (action.IsBasic()) mode.Clear(ModeFlag::Feinting);
    ApplyStanceFlags(*this, attributes.stance);
    if (inputFlags.Set(ResolveInputKind(attributes.inputKind), jumpDirection)) ai.requestFlags.actionStarted = true;

    OnActionChange(action);

    if (action.IsAnyOf(BasicAction::TurnStanding, BasicAction::TurnCrouching, BasicAction::AirTurn)) {
        StartWindow(*this, FighterTimer::NoTurn, GameParamId::FramesNoTurn);
    }
    // DropActionFlags has cleared both cancel timers by now, so a window left by the last action
    // does not carry over.
    if (action.IsCommonAttack()) StartWindow(*this, FighterTimer::BeatCancel, GameParamId::FramesBeatCancel);
    if (OpensSuperCancelWindow(action)) StartWindow(*this, FighterTimer::SuperCancel, GameParamId::FramesSuperCancel);
    UpdateBodyStateFlag(action);
}

void CFighter::OnActionChange(Action action) {
    ClearStateSlot(stateSlot);
    DropActionFlags(*this, action);
    DropBodyFlags(*body);

    const bool endsCombo = !action.IsHitReaction();
    if (endsCombo) ClearStatusEffect();
    if (action.IsReaction()) {
        // Must come before EndSufferedCombo: a reaction that is not a hit reaction reaches both,
        // and the mirroring reads the damage record and the combo count, which are reset there.
        UpdatePushMirror();
        ApplyStatusEffect(action.id);
    } else {
        LeaveReactions(*this);
    }
    if (endsCombo) EndSufferedCombo(*this);

    // LeaveReactions has cleared IgnoreBlow by now, so outside reactions the blow is always
    // cleared; within them the flag can preserve it.
    if (!body->flags.Test(TcbFlag::IgnoreBlow)) BlowClear(body->blow);
    EndProgram(*this);
}

// Hit from behind in the course of a combo, the fighter is pushed forwards.
void CFighter::UpdatePushMirror() {
    const bool fromBehind = control.Test(ControlFlag::FacingAway) && GetOpponentComboCount() >= 2;
    const bool mirrorable = (request.attributeFlags & ReactionTrait::kMirrorable) != 0;
    const bool byMissile =
        damage.fromProjectile && IsMissile(damage.projectileId) && damage.projectileFacingLeft != body->IsFacingLeft();
    const bool mirrored = mirrorable || byMissile || body->flags.Test(TcbFlag::MirroredMotion);
    // Being mirrored already is enough to stay so, but without a hit from behind the flag is
    // removed whatever the other causes.
    body->flags.Assign(TcbFlag::MirroredMotion, fromBehind && mirrored);
}

void CFighter::UpdateBodyStateFlag(Action action) {
    body->flags.Assign(TcbFlag::NoGravity, action.IsAnyOf(BasicAction::AirDashForward, BasicAction::AirDashBack));
}

// Among specials, the move's class must be Special and the move must not be one of the character's
// exceptions; other actions qualify as common attacks.
bool CFighter::OpensSuperCancelWindow(Action action) const {
    if (!action.IsSpecial()) return action.IsCommonAttack();
    return GetMoveClass(action.id) == MoveClass::Special && !IsNoSuperCancelSpecial(character, action.id);
}

InputKind CFighter::ResolveInputKind(InputKind kind) const {
    if (kind != InputKind::ByJumpDirection) return kind;
    // Relies on the jump kinds following JumpVertical in the same order as the jump directions.
    return static_cast<InputKind>(ToIndex(InputKind::JumpVertical) + ToIndex(jumpDirection));
}
