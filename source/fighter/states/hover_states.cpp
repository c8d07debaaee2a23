// Hovering, for a character whose hover hook supplies the limits.
#include <algorithm>

#include "battle/battle.h"
#include "fighter/game_param.h"
#include "fighter/hooks/chara_hooks.h"
#include "fighter/states/basic_states.h"

namespace {

// For answers that the hook gives in thousandths: 1500 means 1.5. The act, ceiling, cost and brake
// frames are whole numbers and are asked for directly.
float AskHoverRate(CFighter& fighter, int query) {
    return static_cast<float>(AskHoverHook(fighter, query)) / kPerMille;
}

// Only upward values are capped; a fall passes through unchanged.
void LimitClimb(CFighter& fighter) {
    CTcb& body = *fighter.body;
    body.vy = std::min(body.vy, AskHoverRate(fighter, HoverQuery::MaxVy));
    body.ay = std::min(body.ay, AskHoverRate(fighter, HoverQuery::MaxAy));
}

void SteerHover(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    CTcb& body = *fighter.body;
    // Each frame with up held adds lift, which LimitClimb then caps. Letting go removes upward
    // acceleration at once but leaves a downward one alone.
    body.ay =
        Holds(ctx, CheckCode::UpHeld) ? body.ay + AskHoverRate(fighter, HoverQuery::Lift) : std::min(body.ay, 0.0f);
    LimitClimb(fighter);

    // The speed brought into the hover brakes to a stop and never reverses.
    if (body.vx * static_cast<float>(fighter.stateData.hoverSign) <= 0) {
        body.vx = 0;
        body.ax = 0;
    }
    fighter.TurnToOpponent(true);
}

bool KeepsHovering(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    return !Holds(ctx, CheckCode::DownHeld) && IsRoundFight() && fighter.IsNotOverheated() &&
           fighter.body->y < static_cast<float>(AskHoverHook(fighter, HoverQuery::Ceiling)) &&
           fighter.timers.IsRunning(FighterTimer::Hover);
}

void HoverProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    if (fighter.IsNotOverheated()) AirDrift(ctx, AskHoverRate(fighter, HoverQuery::Drift));
    fighter.AssignFlag(StateFlag::AttackLocked, fighter.TestFlag(StateFlag::AllowedSpecialsOnly));
    // Paid before KeepsHovering looks at the overheat state later in the same frame.
    fighter.DamageBgGauge(AskHoverHook(fighter, HoverQuery::CostPerFrame), BgCost::Hover);
    SteerHover(ctx);

    // The order counts: nothing can end the hover before its act has finished, and a landing
    // returns before the request for Airborne could replace it.
    if (!fighter.IsActFinished() || LandingCheck(ctx) || KeepsHovering(ctx)) return;
    fighter.SetFlag(StateFlag::DoubleJumpUsed);
    fighter.Request(BasicAction::Airborne);
}

}  // namespace

// AskHoverHook calls the hook without testing it, so this check has to come first for characters
// that may have none.
bool CanHover(const CFighter& fighter) {
    return fighter.body->y > GetGameParam(GameParamId::NoHoverY) && GetCharaHooks(fighter.character).hover;
}

int AskHoverHook(CFighter& fighter, int query) {
    // The hook takes only the fighter, so the question is passed in this field.
    fighter.hookSelector = query;
    return GetCharaHooks(fighter.character).hover(fighter);
}

void StartHover(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    CTcb& body = *fighter.body;
    fighter.SetFlag(StateFlag::JumpAction, StateFlag::AttackLocked);
    // The choice is turned into a used mark before it is cleared; the other order would lose it.
    if (fighter.TestFlag(StateFlag::HoverChosen)) fighter.SetFlag(StateFlag::HoverUsed);
    fighter.ClearFlag(StateFlag::HoverChosen);
    PlayAndRun(ctx, AskHoverHook(fighter, HoverQuery::Act), HoverProc);
    TimerBlockSet(fighter.timers, FighterTimer::Hover, GetGameParamInt(GameParamId::HoverMaxFrame));

    const float maxVx = AskHoverRate(fighter, HoverQuery::MaxVx);
    body.vx = std::clamp(body.vx, -maxVx, maxVx);
    // Brakes the clamped speed to zero in BrakeFrames frames: 6 over 30 frames gives -0.2 per
    // frame. The hook must not answer 0.
    body.ax = body.vx / -static_cast<float>(AskHoverHook(fighter, HoverQuery::BrakeFrames));
    // A vx of 0 gets -1, which does no harm: the product in SteerHover is then 0 and the fighter
    // simply stays stopped.
    fighter.stateData.hoverSign = body.vx > 0 ? 1 : -1;
    LimitClimb(fighter);
}
