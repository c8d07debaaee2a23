// The two ways of spending the power gauge: the power-up, and the power release that breaks a combo.
#include "battle/battle.h"
#include "battle/camera/close_up.h"
#include "battle/presentation/freeze.h"
#include "control/chara_param.h"
#include "control/command_conditions.h"
#include "effect/effect_ids.h"
#include "fighter/chara_tables.h"
#include "fighter/states/action_states.h"
#include "fighter/states/attack_states.h"
#include "snd/sound.h"

namespace {

constexpr int kPowerReleaseHitLevel = 21;  // one release cannot be answered with another
// A release takes one level away, so a fighter who pays still has at least level 1.
constexpr int kPowerReleaseMinLevel = 2;

// Waits for both the act and the camera focus that StartPowerUp began, whichever lasts longer. The
// timer therefore starts counting when the fighter is free again, not during the show, and
// NoSelection is held through both acts.
void PowerUpEndProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    if (!fighter.IsActFinished() || IsCameraFocusOn(fighter.side)) return;

    TimerBlockSet(fighter.timers, FighterTimer::PowerUp, GetCharaParam(fighter.character, CharaParam::PowerUpFrames));
    const bool cold = GetCharaGroup(fighter.character) == kColdCharaGroup;
    fighter.bullets.CreateEffectAt(cold ? EffectId::kPowerUpAuraCold : EffectId::kPowerUpAuraWarm, *fighter.body, 0, 0);
    fighter.ClearFlag(StateFlag::NoSelection);
    fighter.Request(BasicAction::AfterPowerUp);
}

void PowerUpProc(const SpawnContext& ctx) {
    if (ctx.fighter.IsActFinished()) PlayAndRun(ctx, BodyAct::kPowerUpEnd, PowerUpEndProc);
}

bool WantsPowerRelease(const CFighter& fighter) {
    return !fighter.chainRoute.simpleMode &&
           (fighter.commands.Holds(CheckCode::ComboABC) || fighter.mode.Test(ModeFlag::PowerReleaseBuffered));
}

// Asked of both fighters: either one holding, being knocked out or playing an act that locks its
// victim rules the release out.
bool BarsPowerRelease(const CFighter& either) {
    return either.mode.TestAny(ModeFlag::Holding, ModeFlag::KnockedOut) ||
           either.body->flags.Test(TcbFlag::LocksVictim);
}

bool CanReleasePower(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    const bool canPay = fighter.IsNotOverheated() && fighter.HasPowerLevel(kPowerReleaseMinLevel);
    const bool comboBreakable = fighter.mode.Test(ModeFlag::PowerReleaseReady) &&
                                fighter.damage.hit.levelRow != kPowerReleaseHitLevel && !BarsPowerRelease(fighter) &&
                                !BarsPowerRelease(ctx.opponent);
    // UpdateWatchedAct stands last on purpose of order: it runs only when the other tests have
    // passed. Moving it forward would call it on frames where the release is refused anyway.
    return canPay && comboBreakable && NoBlockingBullet(fighter) && IsRoundFight() && !IsFreezeActive(kEitherSide) &&
           !fighter.UpdateWatchedAct();
}

}  // namespace

// Fills the power level and starts a chain of two acts: the given one under PowerUpProc, then
// kPowerUpEnd under PowerUpEndProc, which undoes NoSelection.
void StartPowerUp(const SpawnContext& ctx, int act) {
    CFighter& fighter = ctx.fighter;
    fighter.SetPowerLevel(kMaxPowerLevel);
    fighter.SetFlag(StateFlag::NoSelection);
    fighter.ResetBgGauge();
    fighter.TurnToOpponent(false);
    SettleOnGround(ctx);
    PlayAndRun(ctx, act, PowerUpProc);
    StartCameraFocus(fighter.side);
    ResetCommandPad(fighter.side);
}

// Called by the hit stun and crumple procs on each frame they run, before they look at the end of
// the act. It requests no action itself, so the caller's state carries on.
void TryPowerRelease(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    if (!WantsPowerRelease(fighter) || !CanReleasePower(ctx)) return;

    CTcb& body = *fighter.body;
    const CharaOffset centre = GetCharaOffset(fighter.character, CharaPoint::Centre);
    // Clearing both flags keeps the next frame's call from paying again, and a buffered press from
    // carrying over to a later combo.
    fighter.mode.Clear(ModeFlag::PowerReleaseReady, ModeFlag::PowerReleaseBuffered);
    fighter.bullets.CreateEffectAt(EffectId::kPowerRelease, body, body.x + centre.x, body.y + centre.y);
    PlaySE(se::kPowerRelease, 0);
    fighter.SetPowerLevel(fighter.GetPowerLevel() - 1);
    // The amount is the whole current gauge, so a release empties it whatever it held.
    fighter.DamageBgGauge(fighter.GetBgGauge(), BgCost::PowerRelease);
    TimerBlockClear(fighter.timers, FighterTimer::PowerUp);
}
