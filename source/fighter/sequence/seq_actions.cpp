// What a step of a one-fighter program does when it starts.
#include <algorithm>
#include <cmath>

#include "act/tcb_pool.h"
#include "base/math.h"
#include "battle/camera/camera.h"
#include "effect/particles.h"
#include "effect/screen_effects.h"
#include "fighter/hooks/chara_hooks.h"
#include "fighter/sequence/seq_steps.h"

namespace {

constexpr int kAuraFrames = 300;
constexpr int kAttackButtonCount = 3;
constexpr int kMashSpeedsPerButton = 3;  // one, three or five presses

// These apply even when a hook takes the step over.
void ApplyStepFlags(CFighter& fighter, SeqAction action) {
    using enum ModeFlag;
    ModeFlags& mode = fighter.mode;
    // These three are written anew at every step, so they last until the next one starts. The
    // modes in the switch below stay on over later steps until an action clears them.
    mode.Assign(AbsorbsOneHit, action == SeqAction::ArmourThisStep);
    fighter.AssignFlag(StateFlag::HitsNotCounted, action == SeqAction::HitsNotCounted);
    fighter.AssignFlag(StateFlag::NextHitNotCounted, action == SeqAction::NextHitNotCounted);
    switch (action) {
        case SeqAction::Armour: return mode.Set(AbsorbsHits);
        case SeqAction::ArmourNoPush: return mode.Set(AbsorbsHits, Immovable);
        case SeqAction::FullArmour: return mode.Set(AbsorbsHits, Immovable, Uncatchable);
        // Clears one mode only: after ArmourNoPush the fighter would stay Immovable, so each kind
        // of armour needs its own ending.
        case SeqAction::EndArmour: return mode.Clear(AbsorbsHits);
        case SeqAction::EndArmourNoPush: return mode.Clear(AbsorbsHits, Immovable);
        case SeqAction::EndFullArmour: return mode.Clear(AbsorbsHits, Immovable, Uncatchable);
        case SeqAction::NoPush: return mode.Set(Immovable);
        case SeqAction::EndNoPush: return mode.Clear(Immovable);
        default: return;
    }
}

void SetUpMash(CFighter& fighter, const SeqStep& step) {
    // The codes must stay in order, three speeds to a button. Index 5 gives button 1 and 5 % 3 * 2
    // + 1 = 5 presses; index 10 gives button 3, which is past the single buttons and so means A or
    // B, with 3 presses.
    const int index = ToIndex(step.action) - ToIndex(SeqAction::MashA1);
    const int button = index / kMashSpeedsPerButton;
    fighter.stateData.mash = {
        .button = button < kAttackButtonCount ? CheckCode::APressed + button : CheckCode::AOrBPressed,
        .pressesNeeded = index % kMashSpeedsPerButton * 2 + 1,
        .repeatsAllowed = step.parameter};
}

void SetUpCharge(CFighter& fighter, const SeqStep& step) {
    // The remainder picks the button for ground and air codes alike, which works only while the
    // codes before AirChargeA come in full sets of three. With one such set, the code after
    // AirChargeA has index 4 and gives AHeld + 1.
    const int index = ToIndex(step.action) - ToIndex(SeqAction::ChargeA);
    fighter.stateData.charge = {.button = CheckCode::AHeld + index % kAttackButtonCount,
                                .firstHeld = true,
                                .inAir = step.action >= SeqAction::AirChargeA};
    TimerBlockSet(fighter.timers, FighterTimer::Charge, step.parameter);
}

void Mark(CFighter& fighter, int value) {
    fighter.SetFlag(StateFlag::ProgramValueSet);
    fighter.stateData.markValue = value;
}

// The distance runs along the facing the fighter has on entry, so the place must be worked out
// before the turn. Facing right with the opponent at 300, a distance of 40 puts the fighter at
// 340, and a negative one puts it on the near side.
void WarpPastOpponent(const SpawnContext& ctx, float distance) {
    CTcb& body = *ctx.fighter.body;
    body.x = ctx.opponent.body->x + body.Forward(distance);
    ctx.fighter.TurnToOpponent(true);
}

// Sets the speed that covers the distance within the step's act, stopping at the opponent.
void ApproachOpponent(const SpawnContext& ctx, const SeqStep& step) {
    CTcb& body = *ctx.fighter.body;
    // A step without an act lets the current one run on, so only the rest of it counts; naming the
    // current act is treated the same way. With a parameter of 120, an opponent 80 ahead and 10 of
    // 30 frames played, the speed is 80 / 20 = 4.
    const int act = step.act == kSeqNoAct ? body.act : step.act;
    int frames = MeasureActLength(act, body.bank);
    if (act == body.act) frames -= body.GetActTime();
    float distance = step.parameter;
    // An opponent behind the fighter is not in the way, so the full distance is kept.
    if (!IsFacingAway(ctx)) distance = std::min(distance, std::abs(ctx.opponent.body->x - body.x));
    // At least one frame is counted, because an act at its end would otherwise divide by zero or
    // turn the speed backwards.
    body.vx = distance / static_cast<float>(std::max(frames, 1));
}

void DisarmProjectiles() {
    for (CTcb& object : BattleTcbs()) {
        // Nothing here compares the object with the acting fighter, so projectiles of either side
        // lose their attack. They stay in play.
        if (object.kind == TcbKind::Projectile && IsFighterSide(object.timeSide)) object.flags.Set(TcbFlag::AttacksOff);
    }
}

void ChangeStance(const SpawnContext& ctx, int stance) {
    const auto hook = GetCharaHooks(ctx.fighter.character).changeStance;
    if (!hook) return;
    // Written only when the character has a hook, and before the call, so that the hook can read
    // it.
    ctx.fighter.stateData.stanceRequest = stance;
    hook(ctx);
}

void ArmAuraHook(CFighter& fighter) {
    const auto hook = GetCharaHooks(fighter.character).aura;
    if (!hook) return;
    // Set before the call, so the hook finds itself in the Start mode.
    fighter.hookMode = HookMode::Start;
    hook(fighter);
}

void RaiseFocusSpeed(CFighter& fighter, StateFlag holder, float& focusSpeed, int hundredths) {
    // Can only raise the speed. If it is already as high or higher, the fighter does not become a
    // holder either: 150 hundredths against a current 2.0 changes nothing.
    if (FromHundredths(hundredths) <= focusSpeed) return;
    focusSpeed = FromHundredths(hundredths);
    fighter.SetFlag(holder);
}

void ApplyBodyAction(const SpawnContext& ctx, const SeqStep& step) {
    CTcb& body = *ctx.fighter.body;
    switch (step.action) {
        // Also takes back the option that KeepMotion sets, so the keys of the act move the body
        // again.
        case SeqAction::Settle: SettleOnGround(ctx); return body.options.Clear(RequestOption::IgnoreKeyMoves);
        case SeqAction::KeepMotion: return body.options.Set(RequestOption::IgnoreKeyMoves);
        case SeqAction::TurnAround: return body.TurnAround();
        // Halted first, since without gravity a remaining rise or fall would carry on.
        case SeqAction::Float: Halt(body); return body.flags.Set(TcbFlag::NoGravity);
        case SeqAction::ForgetHit: return body.flags.Clear(TcbFlag::AttackLanded);
        case SeqAction::AllowTurning: return body.options.Set(RequestOption::MayTurnInSpecial);
        case SeqAction::WarpToProjectile: return WarpToOwnProjectile(ctx, step.parameter);
        case SeqAction::WarpToOpponentX: return WarpPastOpponent(ctx, step.parameter);
        // The height is taken over here as well, while WarpToOpponentX leaves the fighter at its
        // own.
        case SeqAction::WarpToOpponent: body.y = ctx.opponent.body->y; return WarpPastOpponent(ctx, step.parameter);
        case SeqAction::Approach: return ApproachOpponent(ctx, step);
        default: return;
    }
}

void ApplyFighterAction(const SpawnContext& ctx, const SeqStep& step) {
    CFighter& fighter = ctx.fighter;
    switch (step.action) {
        case SeqAction::RefreshAirActionsOnHit:
            // Checked once, when the step starts; a hit that lands later in the step does not
            // count.
            if (fighter.body->flags.Test(TcbFlag::AttackLanded)) fighter.ClearActionFlags();
            return;
        case SeqAction::UseAirMoveA: return fighter.SetFlag(StateFlag::AirMoveUsedA);
        case SeqAction::UseAirMoveB: return fighter.SetFlag(StateFlag::AirMoveUsedB);
        case SeqAction::UseAirMoveC: return fighter.SetFlag(StateFlag::AirMoveUsedC);
        case SeqAction::MarkSelf: return Mark(fighter, step.parameter);
        case SeqAction::MarkOpponent: return Mark(ctx.opponent, step.parameter);
        case SeqAction::Aura:
            TimerBlockSet(fighter.timers, FighterTimer::Aura, kAuraFrames);
            return fighter.mode.Set(ModeFlag::AuraActive);
        case SeqAction::Harmless: return fighter.mode.Set(ModeFlag::Feinting);
        case SeqAction::DisarmProjectiles: return DisarmProjectiles();
        // The parameter counts from 1, so 1 asks for stance 0. A parameter of 0 becomes -1, the
        // same request that NextStance makes.
        case SeqAction::SetStance: return ChangeStance(ctx, step.parameter - 1);
        case SeqAction::NextStance: return ChangeStance(ctx, -1);
        case SeqAction::ArmAuraHook: return ArmAuraHook(fighter);
        case SeqAction::SpendThirdOfStock: return fighter.UseGauge(kThirdOfStock);
        case SeqAction::SpendBgGauge: fighter.DamageBgGauge(step.parameter, BgCost::Move); return;
        case SeqAction::ForbidAnyRecovery: return ctx.opponent.SetFlag(StateFlag::Pinned);
        default: return;
    }
}

void ApplyScreenAction(CFighter& fighter, const SeqStep& step) {
    switch (step.action) {
        case SeqAction::TintIn:
        case SeqAction::TintInAlt: return FadeScreenTintIn(step.parameter, kOpaqueWhite);
        case SeqAction::TintOut: return FadeScreenTintOut(step.parameter);
        case SeqAction::PopCamera: return PopCameraEvent();
        case SeqAction::ClearCamera: return ClearCameraEvents();
        case SeqAction::HoldCamera: return HoldCameraFor(step.parameter);
        case SeqAction::LockCameraAhead: return SetCameraEdgeLock(*fighter.body, true, &step);
        case SeqAction::LockCameraBehind: return SetCameraEdgeLock(*fighter.body, false, &step);
        case SeqAction::ReleaseCamera: return ReleaseCameraLock(fighter);
        case SeqAction::FocusSpeedX:
            // The camera's field goes in by reference, so RaiseFocusSpeed both compares with it
            // and writes to it.
            return RaiseFocusSpeed(fighter, StateFlag::HoldsFocusSpeedX, GetCamera().focusSpeedX, step.parameter);
        case SeqAction::FocusSpeedY:
            return RaiseFocusSpeed(fighter, StateFlag::HoldsFocusSpeedY, GetCamera().focusSpeedY, step.parameter);
        default: return;
    }
}

}  // namespace

// The order is fixed: step flags first, then the character's hook, which can end the step by
// returning true, and only then the common actions. Mash and charge codes are taken out as ranges,
// because their meaning is computed from their position.
void SeqStepAction(const SpawnContext& ctx, const SeqStep& step) {
    CFighter& fighter = ctx.fighter;
    ApplyStepFlags(fighter, step.action);
    const auto hook = GetCharaHooks(fighter.character).sequenceStep;
    if (hook && hook(ctx, step)) return;

    if (IsBetween(step.action, SeqAction::MashA1, SeqAction::MashAOrB5)) return SetUpMash(fighter, step);
    if (IsBetween(step.action, SeqAction::ChargeA, SeqAction::AirChargeC)) return SetUpCharge(fighter, step);
    // At most one of these knows the code.
    ApplyBodyAction(ctx, step);
    // Each of the three ignores codes it does not list, so a code added to two of them would act
    // twice.
    ApplyFighterAction(ctx, step);
    ApplyScreenAction(fighter, step);
}

// Shared with the pair events, so both kinds of program scale alike. The cast comes before the
// division to keep the fraction: 150 gives 1.5, where whole numbers would give 1.
float FromHundredths(int value) {
    return static_cast<float>(value) / 100;
}
