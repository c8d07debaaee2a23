// What happens to a fighter: guarding, flinching, being thrown, going down, getting up and being knocked out.
#include <algorithm>
#include <array>

#include "base/listed.h"
#include "base/math.h"
#include "fighter/chara_tables.h"
#include "fighter/game_param.h"
#include "fighter/hooks/chara_hooks.h"
#include "fighter/states/action_states.h"
#include "fighter/states/basic_states.h"
#include "fighter/states/blow_states.h"

namespace {

constexpr int kStunStrengthCount = 3;
// In the order of the reaction rows from HitHighLight to HitCrouchingHeavy. Each entry is the
// first of consecutive acts, one for each strength.
constexpr std::array kHitStunActs{BodyAct::kHitHigh, BodyAct::kHitLow, BodyAct::kHitCrouching};
constexpr float kAirGuardMinHeight = 1.0f;
constexpr float kAirThrowLift = 2.0f;

// Reactions without a state: the act holds until something else is requested.
constexpr std::array kHeldReactionIds{6, 7, 12, 13, 31, 32};
// Acts of holds that already show a beaten fighter.
constexpr std::array kActsKeptOnKnockOut{1937, 1938, 1939, 1940, 1941, 1942, 1960, 1985};

// Every character's bank shows it being thrown by each thrower, in runs of eight acts.
enum class ThrownAct { Seized, Forward, Back, SeizedInAir, InAir };
// The value of ThrownAct is the offset within a run, so its order must match the banks. For
// thrower 2, Back gives kThrownFirst + 8 * 2 + 2, which is 18 past the first act.
constexpr int kThrownActsPerThrower = 8;

void GrantThrowImmunity(CFighter& fighter, GameParamId frames) {
    TimerBlockSet(fighter.timers, FighterTimer::ThrowImmunity, GetGameParamInt(frames));
}

// ---- Guarding and flinching ----

void GuardHitProc(const SpawnContext& ctx) {
    if (ctx.fighter.IsActFinished()) EnterGuardStance(ctx);
}

void StartGuardHit(const SpawnContext& ctx, int act) {
    ctx.fighter.TurnToOpponent(false);
    PlayAndRun(ctx, act, GuardHitProc);
}

// Landing is checked first; AirGuardEnd is requested only if the fighter is still in the air when
// the act ends.
void AirGuardHitProc(const SpawnContext& ctx) {
    if (!LandingCheck(ctx) && ctx.fighter.IsActFinished()) ctx.fighter.Request(BasicAction::AirGuardEnd);
}

void StartAirGuardHit(const SpawnContext& ctx) {
    CTcb& body = *ctx.fighter.body;
    body.y = std::max(body.y, kAirGuardMinHeight);
    // Stops the old movement before the guard's own speeds are written; the other way round would
    // lose them. IgnoreKeyMoves then stays set until StartReactionState clears it for the next
    // reaction.
    body.StopMove();
    body.vx = GetGameParam(GameParamId::GuardAirDx);
    body.ax = GetGameParam(GameParamId::GuardAirDdx);
    body.vy = GetGameParam(GameParamId::GuardAirDy);
    body.ay = GetGameParam(GameParamId::GuardAirDdy);
    body.options.Set(RequestOption::IgnoreKeyMoves);
    PlayAndRun(ctx, BodyAct::kAirGuard, AirGuardHitProc);
}

void HitStunProc(const SpawnContext& ctx) {
    TryPowerRelease(ctx);
    if (ctx.fighter.IsActFinished()) InstallRecovery(ctx, ExitMode::Neutral);
}

// The row picks the first act and the strength is added to it. Both are also kept in the state
// slot.
void StartHitStun(const SpawnContext& ctx, int row, int strength) {
    CFighter& fighter = ctx.fighter;
    GrantThrowImmunity(fighter, GameParamId::FramesDamageNoThrow);
    fighter.stateSlot.variant = strength;
    fighter.stateSlot.stunRow = row;
    PlayAndRun(ctx, kHitStunActs[row] + strength, HitStunProc);
}

// ---- Throws ----

int GetThrownAct(const SpawnContext& ctx, ThrownAct phase) {
    return BodyAct::kThrownFirst + kThrownActsPerThrower * ctx.opponent.body->character + ToIndex(phase);
}

// Turns false when the act ends and also when the body leaves the range for any other reason, so a
// victim does not go on waiting for a thrower who was interrupted.
bool IsStillPlaying(const CTcb& body, int firstAct, int lastAct) {
    return IsBetween(body.act, firstAct, lastAct) && !body.actEnded;
}

// The victim stays in the seized act while the thrower plays its catch. The direction is read only
// when the catch is over; with neither Forward nor Back the act stays as it is, and the fighter is
// still knocked down at its end.
void SeizedProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    if (IsStillPlaying(*ctx.opponent.body, BodyAct::kThrowForwardCatch, BodyAct::kThrowBackCatch)) return;
    if (fighter.attackVariant == AttackVariant::Forward) fighter.SetNextAct(GetThrownAct(ctx, ThrownAct::Forward));
    if (fighter.attackVariant == AttackVariant::Back) fighter.SetNextAct(GetThrownAct(ctx, ThrownAct::Back));
    InstallRecovery(ctx, ExitMode::KnockDown);
}

void SeizedInAirProc(const SpawnContext& ctx) {
    if (IsStillPlaying(*ctx.opponent.body, BodyAct::kAirThrowCatch, BodyAct::kAirThrowCatch)) return;
    PlayAndRecover(ctx, GetThrownAct(ctx, ThrownAct::InAir), ExitMode::KnockDown);
}

// Here ctx.opponent is the thrower. Both bodies are stopped so that neither drifts during the
// hold, and for a reaction that ignores walls both get PoseRunning, not just the victim.
void StartSeized(const SpawnContext& ctx, ThrownAct phase, StateProc proc) {
    CFighter& fighter = ctx.fighter;
    fighter.body->StopMove();
    ctx.opponent.body->StopMove();
    fighter.body->flags.Clear(TcbFlag::MirroredMotion);
    PlayAndRun(ctx, GetThrownAct(ctx, phase), proc);
    if (fighter.GetCurrentAttributeFlags() & ReactionTrait::kIgnoresWalls) {
        fighter.SetFlag(StateFlag::PoseRunning);
        ctx.opponent.SetFlag(StateFlag::PoseRunning);
    }
}

void StartSeizedInAir(const SpawnContext& ctx) {
    // Raises the thrower, not the victim.
    ctx.opponent.body->y += kAirThrowLift;
    StartSeized(ctx, ThrownAct::SeizedInAir, SeizedInAirProc);
}

// ---- Going down and getting up ----

// A CPU opponent may dash at a fallen fighter from any distance.
void InvitePursuit(CFighter& opponent) {
    opponent.ai.commandFlags.skipNearTest = true;
}

void DownProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    if (!fighter.IsActFinished()) return;
    GrantThrowImmunity(fighter, GameParamId::FramesGetUpNoThrow);
    // A knocked-out fighter stays down; the others ask to get up. The throw immunity is granted
    // before this choice and so covers the rise.
    if (fighter.mode.Test(ModeFlag::KnockedOut)) {
        InstallRecovery(ctx, ExitMode::Stay);
    } else {
        RequestGetUp(fighter);
    }

    // The mirroring ends here, so what is left of the push is turned round to keep its direction.
    if (fighter.IsDoing(ReactionAction::DownLong) && fighter.control.Test(ControlFlag::FacingAway)) {
        CTcb& body = *fighter.body;
        // Speed and deceleration change sign together, so the push still slows down rather than
        // gathering speed.
        body.hit.pushSpeed = -body.hit.pushSpeed;
        body.hit.pushDeceleration = -body.hit.pushDeceleration;
        body.flags.Clear(TcbFlag::MirroredMotion);
    }
}

// A fighter already lying down skips the falling act and gets up straight away, unless it is
// knocked out or crumpled. DownLong never takes this short way.
void StartDown(const SpawnContext& ctx, int act) {
    CFighter& fighter = ctx.fighter;
    CTcb& body = *fighter.body;
    InvitePursuit(ctx.opponent);
    // This test and the next one read the act from before the reaction, so they must come before
    // PlayAndRun.
    if (IsInActListB(body.act)) body.options.Set(RequestOption::Invulnerable);

    const bool hasLainAlready = act == BodyAct::kDown && IsInActListC(body.act);
    if (!hasLainAlready || fighter.mode.Test(ModeFlag::KnockedOut) || fighter.TestFlag(StateFlag::Crumpled)) {
        PlayAndRun(ctx, act, DownProc);
        return;
    }
    // DownProc does not run on this path, so its throw immunity is granted here.
    GrantThrowImmunity(fighter, GameParamId::FramesGetUpNoThrow);
    fighter.SetNextAct(BodyAct::kGetUp);
    fighter.Request(ReactionAction::GetUp);
}

void GetUpProc(const SpawnContext& ctx) {
    if (ctx.fighter.IsActFinished()) ctx.fighter.Request(BasicAction::AfterGetUp);
}

void StartGetUp(const SpawnContext& ctx, int act) {
    InvitePursuit(ctx.opponent);
    PlayAndRun(ctx, act, GetUpProc);
}

void CrumpleProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    TryPowerRelease(ctx);
    if (!fighter.IsActFinished()) return;
    // Quick recovery is offered once, when the act has ended; a fighter who cannot use it goes
    // into the long down.
    if (fighter.CanQuickRecover()) return StartGroundRecovery(fighter);
    fighter.Request(ReactionAction::DownLong);
}

void StartCrumple(const SpawnContext& ctx) {
    ctx.fighter.SetFlag(StateFlag::Crumpled);
    SettleOnGround(ctx);
    PlayAndRun(ctx, BodyAct::kCrumple, CrumpleProc);
}

// ---- The knock-out ----

void LieStillAfterActProc(const SpawnContext& ctx) {
    if (!ctx.fighter.IsActFinished()) return;
    SettleOnGround(ctx);
    ctx.fighter.body->options.Set(RequestOption::NotJudged);
    PlayAndRun(ctx, BodyAct::kDown, nullptr);
}

// Does nothing in the air. The landing itself counts as one more hit, and LieStillAfterActProc
// then waits for the act to end.
void KnockOutFallProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    if (!IsLanded(*fighter.body)) return;
    SettleOnGround(ctx);
    CrashOnGround(fighter);
    fighter.damage.CountHit();
    InstallProc(ctx, LieStillAfterActProc);
}

void StartKnockOutFall(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    fighter.body->options.Set(RequestOption::NotJudged);
    if (fighter.TestFlag(StateFlag::FinishedBySuper)) {
        // A super finish skips the fall and landing procs. Acts that already show the fighter
        // beaten are kept, and any other is replaced by the fall.
        if (!IsListed(kActsKeptOnKnockOut, fighter.body->act)) fighter.SetNextAct(BodyAct::kKnockOutFall);
        InstallRecovery(ctx, ExitMode::Stay);
        // FallsBeaten reads this flag before this handler runs, so it can be cleared only now.
        // Left set, it would make the next reaction of a knocked-out fighter count as a super
        // finish too.
        fighter.ClearFlag(StateFlag::FinishedBySuper);
        return;
    }
    ApplyStanceFlags(fighter, Stance::KnockedOut);
    PlayAndRun(ctx, BodyAct::kKnockOutFall, KnockOutFallProc);
}

// Being knocked out is not enough: the blow must also be a super finish or the reaction must carry
// kFallsWhenBeaten. Otherwise the reaction plays as it is.
bool FallsBeaten(const CFighter& fighter) {
    return fighter.mode.Test(ModeFlag::KnockedOut) &&
           (fighter.TestFlag(StateFlag::FinishedBySuper) ||
            (fighter.GetCurrentAttributeFlags() & ReactionTrait::kFallsWhenBeaten));
}

// Swaps the reaction that has just begun, without beginning another.
void BecomeKnockOutFall(CFighter& fighter) {
    ActionRequest& request = fighter.request;
    request.Request(ReactionAction::KnockOutFall);
    request.Commit(GetActionAttributeFlags(fighter, ReactionAction::KnockOutFall));
    request.pending = false;
    request.keepPush = false;
}

void RunReactionHandler(const SpawnContext& ctx, ReactionAction reaction) {
    using enum ReactionAction;
    if (Action(reaction).IsBetween(HitHighLight, HitCrouchingHeavy)) {
        // The nine reactions must stay contiguous, in three rows of three strengths. Index 5 gives
        // row 1 and strength 2, so the act is kHitLow + 2.
        const int index = ToIndex(reaction) - ToIndex(HitHighLight);
        return StartHitStun(ctx, index / kStunStrengthCount, index % kStunStrengthCount);
    }
    switch (reaction) {
        case Guard: return StartGuardHit(ctx, BodyAct::kGuardHit);
        case CrouchGuard: return StartGuardHit(ctx, BodyAct::kCrouchGuardHit);
        case AirGuard: return StartAirGuardHit(ctx);
        case ThrownForward:
        case ThrownBack: return StartSeized(ctx, ThrownAct::Seized, SeizedProc);
        case ThrownInAir: return StartSeizedInAir(ctx);
        case Down: return StartDown(ctx, BodyAct::kDown);
        case DownLong: return StartDown(ctx, BodyAct::kDownLong);
        case GetUp: return StartGetUp(ctx, BodyAct::kGetUp);
        case GetUpCrumpled: return StartGetUp(ctx, BodyAct::kGetUpCrumpled);
        case KnockOutFall: return StartKnockOutFall(ctx);
        case RiseAfterLoss: return StartRiseAfterLoss(ctx);
        case BlowAway: return StartBlowAway(ctx);
        case Crumple: return StartCrumple(ctx);
        // The strength is chosen so that row 0 leads to kHitStagger: kHitHigh plus the difference.
        // It is not one of the usual strengths 0 to 2.
        case Stagger: return StartHitStun(ctx, 0, BodyAct::kHitStagger - BodyAct::kHitHigh);
        default:
            // The listed reactions leave the current act and run no proc. Any other without a case
            // goes back to neutral, so a new reaction that should hold must be added to the list.
            if (!IsListed(kHeldReactionIds, ToIndex(reaction))) ReturnToNeutral(ctx);
    }
}

}  // namespace

// Clears what the previous state left in the options, then chooses the proc that starts the
// reaction. Down and RiseAfterLoss keep StopMove, so a fighter who was held still stays so.
void StartReactionState(CFighter& fighter) {
    RequestOptions& options = fighter.body->options;
    options.Clear(RequestOption::NoMotion, RequestOption::IgnoreKeyMoves);
    if (!fighter.IsDoing(ReactionAction::Down, ReactionAction::RiseAfterLoss)) options.Clear(RequestOption::StopMove);

    const Action reaction = fighter.CurrentAction();
    if (reaction.IsPairReaction()) {
        // The hooks are those of damage.reactionCharacter, not of the fighter itself. They get an
        // index from 0, while the common dispatch gets the full id.
        const StateProc startHold = GetCharaHooks(fighter.damage.reactionCharacter).startPairSeq;
        SetStateProc(fighter.stateSlot, startHold, reaction.id - kFirstPairReactionId);
    } else {
        SetStateProc(fighter.stateSlot, DamageStateDispatch, reaction.id);
    }
}

// Pair reactions do not pass through here, so the change to a knock-out fall applies to the common
// reactions alone.
void DamageStateDispatch(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    auto reaction = static_cast<ReactionAction>(ctx.argument);
    if (FallsBeaten(fighter)) {
        reaction = ReactionAction::KnockOutFall;
        BecomeKnockOutFall(fighter);
    }
    fighter.StopSounds();
    // Cleared before the handler, which installs the proc of its own state. Clearing it afterwards
    // would leave that state without one.
    fighter.stateSlot.proc = nullptr;
    RunReactionHandler(ctx, reaction);
}
