/*
 * Starts attacks by id and sees them through to their end. The dispatch picks a start function and
 * a first act from a table; the start function adjusts the act for power level, throw direction or
 * dash elevation and plays it, either with a plain recovery or with a procedure that is run
 * afterwards. Those procedures wait for a landing or the act's end and then request the next
 * action or play a finishing act. Throws and reflects also change the opponent through the same
 * context.
 */
#include "fighter/states/attack_states.h"

#include <array>

#include "base/math.h"
#include "battle/battle.h"
#include "fighter/game_param.h"
#include "fighter/states/action_states.h"
#include "fighter/states/basic_states.h"
#include "fighter/states/dash_acts.h"
#include "fighter/states/state_effects.h"
#include "snd/sound.h"

namespace {

constexpr int kThrowLockFrames = 12;
// The last of three air heavy command attacks with kMaxPowerLevel acts each. AirAttackProc takes
// every act from kAirHeavyAttack up to this one as heavy, so the range must stay unbroken.
constexpr int kLastAirHeavyAct = BodyAct::kAirHeavyCommandAttack + 3 * kMaxPowerLevel - 1;

// The heavy attacks have an act for each power level.
int ByPowerLevel(const CFighter& fighter, int act) {
    // Level 1 plays the act itself and level 3 the act two further on. The test goes by number
    // alone: any act from kHeavyAttack up is shifted.
    return act >= BodyAct::kHeavyAttack ? act + fighter.GetPowerLevel() - 1 : act;
}

int ByThrowDirection(const CFighter& fighter, int forwardAct) {
    // The act for the other direction must directly follow the forward one.
    return fighter.attackVariant == AttackVariant::Forward ? forwardAct : forwardAct + 1;
}

void StartGroundAttack(const SpawnContext& ctx, int act) {
    ctx.fighter.TurnToOpponent(false);
    // A charge attack takes precedence, and the ordinary act is played only when none starts.
    if (!StartChargeAttack(ctx)) PlayAndRecover(ctx, ByPowerLevel(ctx.fighter, act), ExitMode::NeutralByStick);
}

void StartAirAttack(const SpawnContext& ctx, int act) {
    if (!StartChargeAttack(ctx)) PlayAndRun(ctx, ByPowerLevel(ctx.fighter, act), AirAttackProc);
}

void KeepDashMomentum(CFighter& fighter) {
    fighter.stateData.dash.momentum = ToInt(fighter.body->vx * kDashMomentumScale);
}

void DashAttackLateProc(const SpawnContext& ctx) {
    // Unlike the early part, this one never leads to a hover, and a landing does not keep the
    // motion.
    if (ctx.fighter.IsActFinished()) {
        ctx.fighter.Request(BasicAction::Airborne);
    } else {
        LandingCheck(ctx);
    }
}

void DashAttackProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    if (fighter.IsActFinished()) {
        fighter.Request(CanHover(fighter) ? BasicAction::Hover : BasicAction::Airborne);
    } else if (LandingCheck(ctx, Landing::KeepMotion)) {
        fighter.Request(BasicAction::DashSlide);
        // The speed has to be saved before Halt stops the body, because the slide's momentum is
        // derived from vx.
        KeepDashMomentum(fighter);
        Halt(*fighter.body);
    }
    // From its held key on, the attack lands like any other.
    if (ReleaseHeldKey(*fighter.body)) InstallProc(ctx, DashAttackLateProc);
}

// The attack keeps the elevation of the dash, or of the weaker dash attack, that it comes from.
int GetDashAttackAct(const CFighter& fighter, int firstAct) {
    // The elevation is read from the act now playing, so this must be called before the new act
    // starts. If that act is not of the expected dash stage, it is simply kept.
    const int current = fighter.body->act;
    if (firstAct == BodyAct::kDashHeavyAttack) {
        const std::optional<int> elevation = GetDashElevation(current, DashStage::Medium);
        // Heavy acts are grouped by elevation, with one act per power level in each group. With
        // three levels, elevation 1 at level 2 is the first act + 3 + 1.
        return elevation ? ByPowerLevel(fighter, firstAct + *elevation * kMaxPowerLevel) : current;
    }
    // The light attack follows the dash itself and the medium one follows the light; the heavy
    // one, handled above, follows the medium.
    const DashStage before = firstAct == BodyAct::kDashLightAttack ? DashStage::Dash : DashStage::Light;
    const std::optional<int> elevation = GetDashElevation(current, before);
    return elevation ? firstAct + *elevation : current;
}

void StartDashAttack(const SpawnContext& ctx, int firstAct) {
    CFighter& fighter = ctx.fighter;
    CTcb& body = *fighter.body;
    // A negative vx is movement against the facing. Turning the body and flipping the sign
    // together keeps it travelling the same way, now facing where it goes.
    if (body.vx < 0) {
        body.TurnAround();
        body.vx = -body.vx;
    }
    if (StartChargeAttack(ctx)) return;
    PlayAndRun(ctx, GetDashAttackAct(fighter, firstAct), DashAttackProc);
    // Saved only for an ordinary dash attack, since a charge attack has already returned.
    KeepDashMomentum(fighter);
}

// The attempt to throw.
void StartVariantStrike(const SpawnContext& ctx, int act) {
    SettleOnGround(ctx);
    ctx.fighter.TurnToOpponent(false);
    PlayAndRecover(ctx, ByThrowDirection(ctx.fighter, act), ExitMode::Neutral);
}

void StartAirStrike(const SpawnContext& ctx, int act) {
    PlayAndRun(ctx, act, AirStrikeProc);
    TimerBlockSet(ctx.fighter.timers, FighterTimer::ThrowLock, kThrowLockFrames);
}

// Both bodies drop their hit records, so that nothing from before the catch carries over into the
// throw.
void Seize(const SpawnContext& ctx, int act, StateProc proc) {
    SettleOnGround(ctx);
    PlayAndRun(ctx, act, proc);
    SetBattleFreeze(true);
    ctx.fighter.body->hit.Clear();
    ctx.opponent.body->hit.Clear();
}

void FinishThrow(const SpawnContext& ctx, int act, ExitMode exit) {
    PlayAndRecover(ctx, act, exit);
    // The opponent is told of the finishing act, not of the catch.
    ctx.opponent.SetWatchedAct(act);
}

void CounterStrikeProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    if (!fighter.IsActFinished()) return;
    // The direction is worked out again from attackVariant, which must therefore stay unchanged
    // from the catch to the finish.
    FinishThrow(ctx, ByThrowDirection(fighter, BodyAct::kThrowForwardFinish), ExitMode::Neutral);
    StampHitAction(fighter);
}

void AirCounterStrikeProc(const SpawnContext& ctx) {
    if (ctx.fighter.IsActFinished()) FinishThrow(ctx, BodyAct::kAirThrowFinish, ExitMode::FallOrNeutral);
}

// A throw that has caught; the victim can escape until this act ends.
void StartCounterStrike(const SpawnContext& ctx, int act) {
    Seize(ctx, ByThrowDirection(ctx.fighter, act), CounterStrikeProc);
}

void StartAirCounterStrike(const SpawnContext& ctx, int act) {
    Seize(ctx, act, AirCounterStrikeProc);
}

// The guard to return to is judged from height first and then from the act still playing, so no
// other act may be started before this call. An act that is no guard leads to neutral.
void ResumeGuard(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    const int act = fighter.body->act;
    if (fighter.IsAirborne()) {
        fighter.Request(ReactionAction::AirGuard);
    } else if (act == BodyAct::kGuard || act == BodyAct::kGuardHit) {
        fighter.Request(ReactionAction::Guard);
    } else if (act == BodyAct::kCrouchGuard || act == BodyAct::kCrouchGuardHit) {
        fighter.Request(ReactionAction::CrouchGuard);
    } else {
        ReturnToNeutral(ctx);
    }
}

// Shoves the attacker away without leaving the guard, so it has no act of its own.
void StartReflect(const SpawnContext& ctx, int /*act*/) {
    const CTcb& body = *ctx.fighter.body;
    // Both values go by the reflecting fighter's facing. The second is negated so that it works
    // against the first and slows the slide.
    ctx.opponent.body->SetSlide(body.Forward(GetGameParam(GameParamId::TalisReflectDx)),
                                -body.Forward(GetGameParam(GameParamId::TalisReflectDdx)));
    ResumeGuard(ctx);
    ShowReflectFlash(ctx.fighter);
    PlaySE(se::kReflect, 0);
}

void StartGaugeAttack(const SpawnContext& ctx, int act) {
    CFighter& fighter = ctx.fighter;
    fighter.body->hit.Clear();
    fighter.body->StopMove();
    // The gauge is spent before the attack is chosen, so it is also paid when a charge attack
    // starts instead.
    fighter.UseGauge(kThirdOfStock);
    StartGroundAttack(ctx, act);
    PlaySE(se::kGaugeAttack, 0);
}

struct AttackState {
    void (*start)(const SpawnContext&, int act);
    int act = kNoAct;
};

// By attack id; AttackAction::Nothing and the special moves have no state here.
using AttackStateTable = std::array<AttackState, ToIndex(AttackAction::Nothing)>;

// The position in the table is the attack id, so rows must keep the order of AttackAction, one for
// each id. Heavy rows are kMaxPowerLevel acts apart and name the level 1 act; ByPowerLevel adds
// the rest.
constexpr AttackStateTable kAttackStateTable{{
    {StartGroundAttack, BodyAct::kLightAttack},
    {StartGroundAttack, BodyAct::kLightAttack + 1},
    {StartGroundAttack, BodyAct::kLightAttack + 2},
    {StartGroundAttack, BodyAct::kLightAttack + 3},
    {StartAirAttack, BodyAct::kAirLightAttack},
    {StartGroundAttack, BodyAct::kMediumAttack},
    {StartGroundAttack, BodyAct::kMediumAttack + 1},
    {StartGroundAttack, BodyAct::kMediumAttack + 2},
    {StartGroundAttack, BodyAct::kMediumAttack + 3},
    {StartAirAttack, BodyAct::kAirMediumAttack},
    {StartGroundAttack, BodyAct::kHeavyAttack},
    {StartGroundAttack, BodyAct::kHeavyAttack + kMaxPowerLevel},
    {StartGroundAttack, BodyAct::kHeavyAttack + 2 * kMaxPowerLevel},
    {StartGroundAttack, BodyAct::kHeavyAttack + 3 * kMaxPowerLevel},
    {StartAirAttack, BodyAct::kAirHeavyAttack},
    {StartAirAttack, BodyAct::kAirCommandAttack},
    {StartAirAttack, BodyAct::kAirCommandAttack + 1},
    {StartAirAttack, BodyAct::kAirCommandAttack + 2},
    {StartAirAttack, BodyAct::kAirHeavyCommandAttack},
    {StartAirAttack, BodyAct::kAirHeavyCommandAttack + kMaxPowerLevel},
    {StartAirAttack, BodyAct::kAirHeavyCommandAttack + 2 * kMaxPowerLevel},
    {StartDashAttack, BodyAct::kDashLightAttack},
    {StartDashAttack, BodyAct::kDashMediumAttack},
    {StartDashAttack, BodyAct::kDashHeavyAttack},
    {StartVariantStrike, BodyAct::kThrowForward},
    {StartAirStrike, BodyAct::kAirThrow},
    {StartCounterStrike, BodyAct::kThrowForwardCatch},
    {StartAirCounterStrike, BodyAct::kAirThrowCatch},
    {StartReflect},
    {StartReflect},
    {StartGaugeAttack, BodyAct::kGaugeAttack},
    {StartGaugeAttack, BodyAct::kGaugeAttack},
    {StartPowerUp, BodyAct::kPowerUp},
    {StartPowerUp, BodyAct::kPowerUp},
}};

}  // namespace

void AttackStateDispatch(const SpawnContext& ctx) {
    // Cleared before the start function runs, since that may install a procedure which clearing
    // afterwards would wipe out.
    ctx.fighter.stateSlot.proc = nullptr;
    if (ctx.argument < 0 || ctx.argument >= std::ssize(kAttackStateTable)) return ReturnToNeutral(ctx);
    const AttackState& state = kAttackStateTable[ctx.argument];
    state.start(ctx, state.act);
}

void AirAttackProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    // A landing comes before the act's end, so a fighter who touches down on the last frame lands
    // rather than hovers.
    if (LandingCheck(ctx) || !fighter.IsActFinished()) return;
    const bool heavy = IsBetween(fighter.body->act, BodyAct::kAirHeavyAttack, kLastAirHeavyAct);
    fighter.Request(heavy && CanHover(fighter) ? BasicAction::Hover : BasicAction::Airborne);
}

// Also carries on an air charge that a sequence program has let go.
void AirStrikeProc(const SpawnContext& ctx) {
    if (!LandingCheck(ctx) && ctx.fighter.IsActFinished()) ctx.fighter.Request(BasicAction::Airborne);
}

void StampHitAction(CFighter& fighter) {
    fighter.SetFlag(StateFlag::HitStamped);
    fighter.stampedAction = fighter.CurrentAction();
}
