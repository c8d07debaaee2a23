// The eight-way TALIS dash from its preparation to the slide, and the plain air dash.
#include <array>

#include "base/math.h"
#include "control/chara_param.h"
#include "fighter/game_param.h"
#include "fighter/states/basic_states.h"
#include "fighter/states/dash_acts.h"
#include "fighter/states/state_effects.h"
#include "snd/sound.h"

namespace {

constexpr int kFirstTrailDelay = 3;
constexpr int kTrailInterval = 2;
// Compared with <=, so a retrigger is still allowed at a count of 1 and refused at 2.
constexpr int kMaxDashesBeforeRetrigger = 1;
constexpr float kMomentumPerSlideSpeed = 100.0f;
constexpr float kSlideFrames = 16.0f;

// AsEntered faces the way the fighter's input faces, Reversed the opposite way, and Keep leaves
// the body as it is.
enum class DashFacing { Keep, AsEntered, Reversed };

// Directions that mirror each other share a duration group, so eight directions need five
// durations.
struct DashForm {
    int act;
    DashFacing facing;
    int durationGroup;  // which of the character's dash durations applies
};

// By DashDirection.
constexpr std::array<DashForm, 8> kDashForms{{
    {BodyAct::kDashUp, DashFacing::Keep, 0},
    {BodyAct::kDashUpForward, DashFacing::AsEntered, 1},
    {BodyAct::kDashForward, DashFacing::AsEntered, 2},
    {BodyAct::kDashDownForward, DashFacing::AsEntered, 3},
    {BodyAct::kDashDown, DashFacing::Keep, 4},
    {BodyAct::kDashDownBack, DashFacing::Reversed, 3},
    {BodyAct::kDashBack, DashFacing::Reversed, 2},
    {BodyAct::kDashUpBack, DashFacing::Reversed, 1},
}};

// On the ground the downward directions run level.
DashForm GetDashForm(DashDirection direction, bool airborne) {
    // A neutral stick dashes forward. Straight down on the ground takes the act and duration of
    // the forward dash but keeps the facing, because the stick names no side.
    const auto formOf = [](DashDirection known) { return kDashForms[ToIndex(known)]; };
    if (direction == DashDirection::None) return formOf(DashDirection::Forward);
    if (airborne) return formOf(direction);
    if (direction == DashDirection::DownForward) return formOf(DashDirection::Forward);
    if (direction == DashDirection::DownBack) return formOf(DashDirection::Back);
    if (direction != DashDirection::Down) return formOf(direction);

    DashForm level = formOf(DashDirection::Forward);
    level.facing = DashFacing::Keep;
    return level;
}

// True when a trail is due.
bool TickTrailTimer(CFighter& fighter) {
    // Dash trails count on the Charge timer, the same one that charged attacks use, so the two
    // cannot run side by side. The timer is restarted only when it has expired.
    if (!HasTimerExpired(fighter, FighterTimer::Charge)) return false;
    TimerBlockSet(fighter.timers, FighterTimer::Charge, kTrailInterval);
    return true;
}

// Matters for dashes begun in the air, as GetDashForm gives none of these acts on the ground. The
// speed is stored now because StartDashSlide works from the momentum, not from vx.
void SlideWhenDashMeetsGround(CFighter& fighter) {
    const CTcb& body = *fighter.body;
    if (fighter.IsAirborne() || !IsBetween(body.act, BodyAct::kDashDownForward, BodyAct::kDashDownBack)) return;
    fighter.stateData.dash.momentum = ToInt(body.vx) * kDashMomentumScale;
    fighter.Request(BasicAction::DashSlide);
}

// Takes over from DashProc when the act has ended with D still down. The dash goes on until D is
// let go or DashHold expires; that timer was started with the dash, not with this proc.
void HeldDashProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    SlideWhenDashMeetsGround(fighter);
    if (CheckDashRetrigger(ctx)) return;
    if (!Holds(ctx, CheckCode::DHeld) || HasTimerExpired(fighter, FighterTimer::DashHold))
        fighter.Request(BasicAction::DashEnd);
    TickTrailTimer(fighter);
}

void DashProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    DashScratch& dash = fighter.stateData.dash;
    SlideWhenDashMeetsGround(fighter);
    if (CheckDashRetrigger(ctx)) return;

    // Once cleared, held stays false for the rest of this dash. Pressing D again before the act
    // ends does not prolong it; it can only start a new dash through the retrigger check above.
    if (!Holds(ctx, CheckCode::DHeld)) dash.held = false;
    if (fighter.body->actEnded) {
        if (dash.held) {
            InstallProc(ctx, HeldDashProc);
        } else {
            fighter.Request(BasicAction::DashEnd);
        }
    }
    TickTrailTimer(fighter);
}

void DashAfterActProc(const SpawnContext& ctx) {
    if (ctx.fighter.IsActFinished()) ctx.fighter.Request(BasicAction::TalisDash);
}

void DashEndProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    if (CheckDashRetrigger(ctx)) return;
    if (!fighter.IsAirborne()) {
        fighter.Request(BasicAction::Landing);
    } else if (fighter.IsActFinished()) {
        fighter.Request(BasicAction::Airborne);
        // JumpAction is the flag that JumpFallProc and JumpRiseProc test before they let the stick
        // steer the fighter.
        fighter.SetFlag(StateFlag::JumpAction);
        fighter.moveVariant = MoveVariant::Jump;
    }
}

void DashSlideProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    // The act may end before the push has run out, so both are awaited before the fighter
    // crouches.
    if (fighter.IsActFinished() && fighter.body->pushVx == 0) fighter.Request(BasicAction::Crouch);
}

void AirDashProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    if (fighter.IsActFinished()) {
        // Gives back the vertical acceleration that StartAirDash put aside. This happens only when
        // the dash runs its full length in the air.
        fighter.body->ay = static_cast<float>(fighter.stateData.savedAy) / kPerMille;
        fighter.Request(BasicAction::Airborne);
    } else {
        LandingCheck(ctx);
    }

    DashScratch& dash = fighter.stateData.dash;
    // The count is tested first, so the timer is no longer restarted once the trails are used up.
    if (dash.trailsLeft > 0 && TickTrailTimer(fighter)) {
        SpawnAirDashTrail(ctx, fighter.IsDoing(BasicAction::AirDashForward));
        --dash.trailsLeft;
    }
}

}  // namespace

DashDirection GetDashDirection(const SpawnContext& ctx) {
    // The stick counts from the right, the dash from straight up.
    const int stick = ctx.fighter.GetInputDirection(true);
    // A negative value means that the stick is neutral. Otherwise the direction is turned by two
    // steps: stick 0, right, becomes 2, Forward, and stick 6 wraps round to 0, Up.
    if (stick < 0) return DashDirection::None;
    return static_cast<DashDirection>((stick + ToIndex(DashDirection::Forward)) % kScreenDirectionCount);
}

// A true result means that a new dash has been requested, and the calling proc must return at once
// so that its own requests do not replace it. The new dash skips the preparation. CPU fighters
// never retrigger this way.
bool CheckDashRetrigger(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    const bool roundIsOn = !fighter.mode.Test(ModeFlag::KnockedOut) && !ctx.opponent.mode.Test(ModeFlag::KnockedOut);
    const bool mayDash = fighter.IsNotOverheated() && fighter.TestFlag(StateFlag::DashWindow) &&
                         fighter.talisDashCount <= kMaxDashesBeforeRetrigger;
    if (fighter.isCpu || !roundIsOn || !mayDash || !Holds(ctx, CheckCode::DPressed)) return false;

    fighter.Request(BasicAction::TalisDash);
    fighter.request.pending = true;
    fighter.request.keepPush = false;
    return true;
}

void StartDashPrepare(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    // The direction is fixed as the preparation begins; moving the stick during it does not change
    // the dash.
    fighter.stateData.dash.direction = GetDashDirection(ctx);
    PlayAndRun(ctx, fighter.IsAirborne() ? BodyAct::kAirDashPrepare : BodyAct::kDashPrepare, DashAfterActProc);
}

void StartTalisDash(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    DashScratch& dash = fighter.stateData.dash;
    // The stored direction serves one dash. It must be read before the next line resets it to
    // ReadStick, which makes a retriggered dash take its direction from the stick.
    const DashDirection direction = dash.direction == DashDirection::ReadStick ? GetDashDirection(ctx) : dash.direction;
    dash = {.direction = DashDirection::ReadStick, .held = true};

    const DashForm form = GetDashForm(direction, fighter.IsAirborne());
    if (form.facing != DashFacing::Keep) {
        // The inequality flips the side for Reversed: with the input facing left, a back dash
        // gives true != true, so the body faces right.
        fighter.body->SetFacingLeft(fighter.inputFacingLeft != (form.facing == DashFacing::Reversed));
    }
    PlayAndRun(ctx, form.act, DashProc);
    TimerBlockSet(fighter.timers, FighterTimer::Charge, kFirstTrailDelay);
    TimerBlockSet(fighter.timers, FighterTimer::DashHold,
                  GetCharaParam(fighter.character, CharaParam::TalisDashFrames + form.durationGroup));

    const int cost = GetCharaParam(fighter.character, CharaParam::TalisDashBgCost);
    // The halved cost is rounded down by the integer division, so 15 becomes 7.
    fighter.DamageBgGauge(fighter.IsPoweredUp() ? cost / 2 : cost, BgCost::Dash);
    // Counted at every start, retriggers included; CheckDashRetrigger compares this number with
    // its limit.
    ++fighter.talisDashCount;
}

void StartDashEnd(const SpawnContext& ctx) {
    const int act = ctx.fighter.body->act;
    // Asking for the Heavy stage recognises dashes and all their attacks. Forward and back dashes
    // both have elevation 2 and end in kDashEnd + 2. An act outside the dash family is simply
    // played again.
    const std::optional<int> elevation = GetDashElevation(act, DashStage::Heavy);
    PlayAndRun(ctx, elevation ? BodyAct::kDashEnd + *elevation : act, DashEndProc);
}

void StartDashSlide(const SpawnContext& ctx) {
    CTcb& body = *ctx.fighter.body;
    // Stored momentum is 200 times the whole dash speed, so the slide starts at twice that speed.
    // A vx of 12 gives 2400, a push of 24, and a brake of 1.5 per frame that takes 16 frames.
    const float speed = static_cast<float>(ctx.fighter.stateData.dash.momentum) / kMomentumPerSlideSpeed;
    body.SetPush(speed, -speed / kSlideFrames, body.IsFacingLeft());
    // Only the push may carry the slide; leftover dash speed would add to it.
    body.vx = 0;
    body.ax = 0;
    PlayAndRun(ctx, BodyAct::kDashSlide, DashSlideProc);
}

void StartAirDash(const SpawnContext& ctx) {
    constexpr int kTrailCount = 5;
    CFighter& fighter = ctx.fighter;
    const bool forward = fighter.IsDoing(BasicAction::AirDashForward);
    // Kept as a whole number of thousandths, so 0.5 is stored as 500. It is read before the dash
    // act starts.
    fighter.stateData.savedAy = ToInt(fighter.body->ay * kPerMille);
    // The first air dash only sets the flag. Each further one while the flag is set counts as an
    // extra air move.
    if (fighter.TestFlag(StateFlag::AirDashUsed)) ++fighter.airMoveCount;
    fighter.SetFlag(StateFlag::AirDashUsed);

    PlayAndRun(ctx, forward ? BodyAct::kAirDashForward : BodyAct::kAirDashBack, AirDashProc);
    SpawnAirDashFlash(*fighter.body, forward);
    PlayCharaSE(fighter.character, forward ? CharaSe::AirDash : CharaSe::AirBackDash);

    fighter.stateData.dash.held = forward;
    fighter.stateData.dash.trailsLeft = kTrailCount;
    // Clears whatever an earlier dash or charge left on the shared timer.
    TimerBlockClear(fighter.timers, FighterTimer::Charge);
    TimerBlockSet(fighter.timers, FighterTimer::DoubleJumpLock,
                  GetGameParamInt(GameParamId::FramesNoDoubleJumpAfterAirDash));
}
