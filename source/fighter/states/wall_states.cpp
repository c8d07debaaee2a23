// Recovering at a wall, and clinging to it for a character with the wall-cling hook.
#include "battle/battle.h"
#include "battle/camera/camera.h"
#include "fighter/game_param.h"
#include "fighter/hooks/chara_hooks.h"
#include "fighter/sequence/sequence.h"
#include "fighter/states/basic_states.h"

namespace {

// Leads from the recovery act into the wall stick. The timer, flag and phase are set up before the
// request, and the act is chosen last, by whether down is held at that moment.
void ClingAfterRecovery(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    FaceStageCentre(*fighter.body);
    BeginWallStick(fighter);
    fighter.Request(BasicAction::WallStick);
    StartSeqProgram(ctx, AskClingHook(ctx, ClingQuery::ReboundProgram), 0);
    const int act = AskClingHook(ctx, Holds(ctx, CheckCode::DownHeld) ? ClingQuery::ReboundDown : ClingQuery::Rebound);
    fighter.body->RequestAct(act, ActStart::Now, ActRestart::Forced);
}

void WallRecoveryProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    if (!fighter.IsActFinished()) return;
    // A fighter without the hook leaves the wall by a take-off instead, and the stick decides
    // between the dive and the jump.
    if (CanCling(fighter)) return ClingAfterRecovery(ctx);
    fighter.moveVariant =
        Holds(ctx, CheckCode::DownHeld) ? MoveVariant::WallRecoveryDive : MoveVariant::WallRecoveryJump;
    fighter.Request(BasicAction::TakeOff);
}

// Clears the flag and sets the phase to Released. WallStickProc reads that pair as letting go, and
// waits for the act chosen here to finish before it drops the fighter.
void LetGo(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    TimerBlockClear(fighter.timers, FighterTimer::WallStick);
    fighter.ClearFlag(StateFlag::WallSticking);
    fighter.SetNextAct(AskClingHook(ctx, fighter.body->y <= 0 ? ClingQuery::LetGoOnGround : ClingQuery::LetGoInAir));
    fighter.stateData.stickPhase = StickPhase::Released;
}

bool WantsToCling(const SpawnContext& ctx) {
    // PinToScreenEdge has turned the body towards the centre, so forward means away from the wall.
    // Height 0 counts as the ground.
    return ctx.fighter.body->y > 0 && !Holds(ctx, CheckCode::ForwardHeld);
}

void Attach(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    // The phase moves on only when the attaching act ends, but the stick is checked on every call.
    // A release in the same call overwrites Clinging with Released.
    if (fighter.body->actEnded) {
        fighter.SetFlag(StateFlag::WallStickUsed);
        fighter.stateData.stickPhase = StickPhase::Clinging;
    }
    if (WantsToCling(ctx)) return;
    LetGo(ctx);
    ClearCameraEvents();
}

void Climb(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    // All of these must hold on every frame. The height limit is strict, so a fighter that climbs
    // to exactly that height lets go.
    const bool holdsOn = WantsToCling(ctx) && fighter.timers.IsRunning(FighterTimer::WallStick) && IsRoundFight() &&
                         fighter.body->y < GetGameParam(GameParamId::ButtonIgnoreY);
    if (!holdsOn) {
        LetGo(ctx);
        ReleaseCameraLock(fighter);
        return;
    }
    int query = ClingQuery::Hold;
    // Up is tested first and wins over down; with neither held, the hook is asked for the holding
    // act.
    if (Holds(ctx, CheckCode::UpHeld)) {
        query = ClingQuery::ClimbUp;
    } else if (Holds(ctx, CheckCode::DownHeld)) {
        query = ClingQuery::ClimbDown;
    }
    fighter.body->RequestAct(AskClingHook(ctx, query));
}

void DropFromWall(CFighter& fighter) {
    if (fighter.body->y > 0) {
        // A fighter that leaves the wall in the air has its double jump marked as used.
        fighter.SetFlag(StateFlag::DoubleJumpUsed);
        fighter.Request(BasicAction::Airborne);
    } else {
        fighter.Request(BasicAction::Stand);
    }
}

}  // namespace

bool CanCling(const CFighter& fighter) {
    return GetCharaHooks(fighter.character).wallCling != nullptr;
}

// The hook receives nothing but the context, so the query travels in hookSelector. The pointer is
// called without a test: ask CanCling first, as WallRecoveryProc and WallStickProc do.
int AskClingHook(const SpawnContext& ctx, int query) {
    ctx.fighter.hookSelector = query;
    return GetCharaHooks(ctx.fighter.character).wallCling(ctx);
}

void FaceStageCentre(CTcb& body) {
    const ViewRect& view = GetCamera().savedBounds;
    // With bounds from 100 to 500 the centre is 300. A body at 300 or beyond faces left, one at
    // 299 faces right.
    body.SetFacingLeft(body.x >= (view.left + view.right) / 2);
}

void PinToScreenEdge(CTcb& body) {
    const ViewRect& view = GetCamera().savedBounds;
    // Must come first, since the facing then selects the edge: a body in the right half faces left
    // and is put on the right edge.
    FaceStageCentre(body);
    body.x = body.IsFacingLeft() ? view.right : view.left;
}

void BeginWallStick(CFighter& fighter) {
    fighter.SetFlag(StateFlag::WallSticking);
    TimerBlockSet(fighter.timers, FighterTimer::WallStick, GetGameParamInt(GameParamId::Sticking));
    fighter.stateData.stickPhase = StickPhase::Attaching;
}

void StartWallRecovery(const SpawnContext& ctx) {
    ctx.fighter.body->StopMove();
    PlayAndRun(ctx, BodyAct::kWallRecovery, WallRecoveryProc);
}

void WallStickProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    const StickPhase phase = fighter.stateData.stickPhase;
    if (!CanCling(fighter)) return DropFromWall(fighter);

    // While the flag is set, the body is pinned anew on each call, so it follows the view if the
    // bounds move. The phase then chooses between attaching and climbing.
    if (fighter.TestFlag(StateFlag::WallSticking)) {
        PinToScreenEdge(*fighter.body);
        if (phase == StickPhase::Attaching) return Attach(ctx);
        return Climb(ctx);
    }
    // Reached once the flag is gone. After LetGo the release act is played out first; in any other
    // phase the fighter drops at once.
    if (phase != StickPhase::Released || fighter.IsActFinished()) DropFromWall(fighter);
}
