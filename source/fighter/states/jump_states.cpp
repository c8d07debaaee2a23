// Jumps from preparation to landing, wall jumps, and the other ways of coming down.
#include <algorithm>
#include <array>

#include "base/math.h"
#include "effect/effect_ids.h"
#include "fighter/chara_tables.h"
#include "fighter/game_param.h"
#include "fighter/states/basic_states.h"
#include "snd/sound.h"

namespace {

constexpr float kApexSpeed = 4.8f;  // a rise slower than this shows the apex act
constexpr int kJumpDirectionCount = 3;
constexpr float kFreeMoveSpeed = 10.0f;
// With the stick neutral, drift is braked by a quarter of the normal drift push.
constexpr float kDriftDecayShare = 0.25f;
constexpr int kWallKickPushPercent = 100;

struct JumpActs {
    int prepare;
    int jump;
    bool byDirection;  // the jump act is the first of three
};

// By MoveVariant.
constexpr std::array<JumpActs, 9> kJumpActs{{
    {BodyAct::kJumpPrepare, BodyAct::kJump, true},
    {BodyAct::kHighJumpPrepare, BodyAct::kHighJump, true},
    {BodyAct::kJumpPrepare, BodyAct::kDoubleJump, true},
    {BodyAct::kJumpPrepare, BodyAct::kWallJump, false},
    {BodyAct::kJumpPrepare, BodyAct::kWallDive, false},
    {BodyAct::kJumpPrepare, BodyAct::kWallRecoveryJump, false},
    {BodyAct::kJumpPrepare, BodyAct::kWallRecoveryDive, false},
    {BodyAct::kCancelJumpPrepare, BodyAct::kJump, true},
    {BodyAct::kCancelHighJumpPrepare, BodyAct::kHighJump, true},
}};

// Falling has no row of its own in the table and borrows that of HighJump.
const JumpActs& GetJumpActs(MoveVariant variant) {
    return kJumpActs[ToIndex(variant == MoveVariant::Falling ? MoveVariant::HighJump : variant)];
}

// Recognises the jump act of every variant, and all three directions where the act has them.
// StartAirborne relies on this to tell a rise from a fall.
bool IsJumpAct(int act) {
    return std::ranges::any_of(kJumpActs, [act](const JumpActs& acts) {
        return IsBetween(act, acts.jump, acts.jump + (acts.byDirection ? kJumpDirectionCount - 1 : 0));
    });
}

bool IsDoubleJumpAct(int act) {
    return IsBetween(act, BodyAct::kDoubleJump, BodyAct::kDoubleJump + kJumpDirectionCount - 1);
}

bool IsHighJump(MoveVariant variant) {
    return variant == MoveVariant::HighJump || variant == MoveVariant::CancelHighJump;
}

// The acts and effects for the three directions must be numbered in the order of JumpDirection.
int ByJumpDirection(const CFighter& fighter, int firstAct) {
    return firstAct + ToIndex(fighter.jumpDirection);
}

bool HoldsAny(const SpawnContext& ctx, auto... codes) {
    return (Holds(ctx, codes) || ...);
}

// 1 for right, -1 for left, diagonals included.
float GetStickX(const SpawnContext& ctx) {
    if (HoldsAny(ctx, CheckCode::UpRight, CheckCode::Right, CheckCode::DownRight)) return 1;
    return HoldsAny(ctx, CheckCode::UpLeft, CheckCode::Left, CheckCode::DownLeft) ? -1 : 0;
}

float GetStickY(const SpawnContext& ctx) {
    if (HoldsAny(ctx, CheckCode::UpLeft, CheckCode::ScreenUp, CheckCode::UpRight)) return 1;
    return HoldsAny(ctx, CheckCode::DownLeft, CheckCode::ScreenDown, CheckCode::DownRight) ? -1 : 0;
}

void TakeOffAfterActProc(const SpawnContext& ctx) {
    if (ctx.fighter.IsActFinished()) ctx.fighter.Request(BasicAction::TakeOff);
}

void BeginHighJump(CFighter& fighter) {
    fighter.SetFlag(StateFlag::JumpAction);
    PlayCharaSE(fighter.character, CharaSe::HighJump);
    fighter.bullets.CreateEffectAt(ByJumpDirection(fighter, EffectId::kJumpDust), *fighter.body, fighter.body->x, 0);
}

// The first double jump normally leaves DoubleJumpUsed unset; JumpRiseProc sets it when the held
// key is released. With InputOff it is set here at once. If it was already set during a double
// jump act, the jump counts as an extra air move instead.
void BeginDoubleJump(CFighter& fighter) {
    if (fighter.TestFlag(StateFlag::DoubleJumpUsed) && IsDoubleJumpAct(fighter.body->act)) {
        ++fighter.airMoveCount;
    } else if (fighter.TestFlag(StateFlag::InputOff)) {
        fighter.SetFlag(StateFlag::DoubleJumpUsed);
    }
    // Stays set until JumpRiseProc releases the held key of the double jump act.
    fighter.SetFlag(StateFlag::KeepInputs);
    TimerBlockSet(fighter.timers, FighterTimer::AirDashLock,
                  GetGameParamInt(GameParamId::FramesNoAirDashAfterDoubleJump));
    PlayCharaSE(fighter.character, CharaSe::AirJump);
}

void JumpFallProc(const SpawnContext& ctx) {
    TryWallJump(ctx);
    LandingCheck(ctx);
    if (ctx.fighter.TestFlag(StateFlag::JumpAction)) AirDrift(ctx, 1);
}

void JumpRiseProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    CTcb& body = *fighter.body;
    const bool doubleJump = IsDoubleJumpAct(body.act);
    if (doubleJump && ReleaseHeldKey(body)) {
        fighter.ClearFlag(StateFlag::KeepInputs);
        fighter.SetFlag(StateFlag::DoubleJumpUsed);
    }
    // A vy of 4.8 still counts as rising. A double jump must also have played its act to the end,
    // so a slow start cannot cut it short.
    if (body.vy < kApexSpeed && (!doubleJump || body.actEnded)) {
        PlayAndRun(ctx, ByJumpDirection(fighter, BodyAct::kJumpApex), JumpFallProc);
        // Queued behind the apex act, so the fall follows without a further change of proc.
        body.deferredAct = ByJumpDirection(fighter, BodyAct::kFall);
        return;
    }
    // A wall kick or a landing has already requested the next state, so no drift is added on that
    // frame.
    if (TryWallJump(ctx) || LandingCheck(ctx)) return;
    if (fighter.TestFlag(StateFlag::JumpAction)) AirDrift(ctx, 1);
}

void CrouchAfterActProc(const SpawnContext& ctx) {
    if (ctx.fighter.IsActFinished()) ctx.fighter.Request(BasicAction::Crouch);
}

void WallDiveProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    if (fighter.IsActFinished()) {
        // StartAirborne chooses by moveVariant, so this has to change first; with WallDive still
        // set it would install this proc again.
        fighter.moveVariant = MoveVariant::Falling;
        StartAirborne(ctx);
    } else if (!fighter.IsAirborne()) {
        PlayAndRun(ctx, BodyAct::kWallDiveLanding, CrouchAfterActProc);
    }
}

void WallKickProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    if (!fighter.IsActFinished()) {
        LandingCheck(ctx);
        return;
    }
    // Removes what is left of the old push, so that the kick does not add to it. The take-off that
    // follows plays the act of the wall variant chosen earlier.
    fighter.body->StopPush();
    fighter.body->AddPushPercent(kWallKickPushPercent, 0);
    fighter.Request(BasicAction::TakeOff);
}

void FallOrSkidProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    if (fighter.IsAirborne()) {
        fighter.Request(BasicAction::Airborne);
    } else if (fighter.IsActFinished()) {
        ReturnToNeutral(ctx);
    } else {
        // Asked for on every frame that the fighter is on the ground with its act unfinished.
        StartLandingSkid(*fighter.body);
    }
}

void AirRecoveryProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    // Comes first because the branches below depend on whether the act has finished.
    CheckActEnd(ctx);
    // Touching the ground early turns the recovery into a skid. The skid act is exempt from
    // LandFromAct below, so it plays out and then returns to neutral. Only a recovery that ends in
    // the air goes on to Airborne.
    if (!fighter.IsActFinished() && !fighter.IsAirborne()) {
        StartLandingSkid(*fighter.body);
    } else if (fighter.body->act != BodyAct::kLandingSkid && fighter.IsAtLastFrame()) {
        fighter.Request(BasicAction::LandFromAct);
    } else if (!fighter.IsAirborne()) {
        ReturnToNeutral(ctx);
    } else if (fighter.IsActFinished()) {
        fighter.Request(BasicAction::Airborne);
    }
}

void FreeMoveProc(const SpawnContext& ctx) {
    if (Holds(ctx, CheckCode::StartPressed)) {
        ctx.fighter.Request(BasicAction::Airborne);
        return;
    }
    // Writes the position directly, without speed. A diagonal moves the full 10 on both axes.
    ctx.fighter.body->x += kFreeMoveSpeed * GetStickX(ctx);
    ctx.fighter.body->y += kFreeMoveSpeed * GetStickY(ctx);
}

}  // namespace

void StartJumpPrepare(const SpawnContext& ctx) {
    PlayAndRun(ctx, GetJumpActs(ctx.fighter.moveVariant).prepare, TakeOffAfterActProc);
}

// Lasts one frame: its act goes on playing in the airborne state.
void StartTakeOff(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    const MoveVariant variant = fighter.moveVariant;
    const JumpActs& acts = GetJumpActs(variant);
    SettleOnGround(ctx);
    // StartAirborne recognises a rise by the act that is playing and does not start one itself, so
    // the jump act has to be set here.
    fighter.SetNextAct(acts.byDirection ? ByJumpDirection(fighter, acts.jump) : acts.jump);
    fighter.Request(BasicAction::Airborne);

    // High and double jumps have sounds of their own and return before the common one.
    if (IsHighJump(variant)) return BeginHighJump(fighter);
    if (variant == MoveVariant::DoubleJump) return BeginDoubleJump(fighter);
    // Covers the four wall variants, which must stay adjacent in MoveVariant. The flag keeps
    // TryWallJump from starting another.
    if (IsBetween(variant, MoveVariant::WallJump, MoveVariant::WallRecoveryDive))
        fighter.SetFlag(StateFlag::WallJumpUsed);
    PlayCharaSE(fighter.character, CharaSe::Jump);
}

// Picks one of three ways through the air: the dive proc, the rise of a jump act already playing,
// or the fall act for everything else. Apart from the fall it leaves the act alone.
void StartAirborne(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    CTcb& body = *fighter.body;
    const MoveVariant variant = fighter.moveVariant;
    // A recovery dive counts as one only while its own act plays; otherwise it is handled as a
    // jump or a fall.
    const bool diving = variant == MoveVariant::WallDive ||
                        (variant == MoveVariant::WallRecoveryDive && body.act == BodyAct::kWallRecoveryDive);
    if (diving) {
        InstallProc(ctx, WallDiveProc);
    } else if (variant != MoveVariant::Falling && IsJumpAct(body.act)) {
        InstallProc(ctx, JumpRiseProc);
    } else {
        PlayAndRun(ctx, ByJumpDirection(fighter, BodyAct::kFall), JumpFallProc);
    }

    // The tests below use the copy taken at the start. A fall is therefore stored as HighJump but
    // does not receive the JumpAction flag or the cleared acceleration of a real one.
    if (variant == MoveVariant::Falling) fighter.moveVariant = MoveVariant::HighJump;
    if (IsHighJump(variant)) {
        fighter.SetFlag(StateFlag::JumpAction);
        body.ay = 0;
    }
}

void StartWallKick(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    fighter.body->flags.Set(TcbFlag::NoMotion);
    // The fighter hangs still during the kick act; WallKickProc supplies the push when it ends.
    Halt(*fighter.body);
    const bool diving = fighter.moveVariant == MoveVariant::WallRecoveryDive;
    PlayAndRun(ctx, diving ? BodyAct::kWallRecoveryDive : BodyAct::kWallKick, WallKickProc);
}

bool TryWallJump(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    CTcb& body = *fighter.body;
    // Without horizontal speed there is no side to jump back from, so a fighter at rest at the
    // edge cannot wall jump.
    if (fighter.TestFlag(StateFlag::WallJumpUsed) || !IsNearScreenEdge(fighter, ScreenEdge::Either) || body.vx == 0)
        return false;

    // The stick must point back the way the fighter came.
    const bool movingRight = body.Forward(body.vx) > 0;
    // Moving right, down or down-left asks for a dive, and left or up-left for a jump. A character
    // without the flag for the chosen one gets neither.
    const bool downAway =
        HoldsAny(ctx, CheckCode::ScreenDown, movingRight ? CheckCode::DownLeft : CheckCode::DownRight);
    const bool away = movingRight ? HoldsAny(ctx, CheckCode::Left, CheckCode::UpLeft)
                                  : HoldsAny(ctx, CheckCode::Right, CheckCode::UpRight);
    if (downAway && CharaHasFlag(fighter.character, CharaFlag::WallDive)) {
        fighter.moveVariant = MoveVariant::WallDive;
    } else if (away && CharaHasFlag(fighter.character, CharaFlag::WallJump)) {
        fighter.moveVariant = MoveVariant::WallJump;
    } else {
        return false;
    }
    // Turns the fighter back the way it came, so that the Forward direction set next leads away
    // from the wall.
    body.SetFacingLeft(movingRight);
    fighter.jumpDirection = JumpDirection::Forward;
    fighter.Request(BasicAction::WallKick);
    return true;
}

// The factor scales the push, its deceleration and the limit alike, so 0.5 gives a drift half as
// strong and half as fast.
void AirDrift(const SpawnContext& ctx, float factor) {
    CTcb& body = *ctx.fighter.body;
    const float speed = GetGameParam(GameParamId::JumpDriftDx) * factor;
    const float deceleration = GetGameParam(GameParamId::JumpDriftDdx) * factor;
    const float stick = GetStickX(ctx);
    if (stick != 0) {
        // Multiplying by the stick measures the push along the wanted direction. A push the other
        // way is negative and always below the limit, so the fighter can turn back at any time.
        const bool belowLimit = body.pushVx * stick < GetGameParam(GameParamId::JumpDriftMaxDx) * factor;
        if (belowLimit) body.AddPush(speed * stick, deceleration * stick, false);
    } else if (body.pushVx != 0) {
        // Has the opposite sign to the push: for a pushVx of 3 and a drift speed of 2 it adds
        // -0.5.
        const float decay = body.pushVx < 0 ? kDriftDecayShare : -kDriftDecayShare;
        body.AddPush(speed * decay, deceleration * decay, false);
    }
}

// On the ground FallOrSkidProc is run from here and this proc stays installed. In the air it is
// installed instead, and requests Airborne if the fighter is still up when it runs.
void LandFromActProc(const SpawnContext& ctx) {
    if (ctx.fighter.IsAirborne()) {
        InstallProc(ctx, FallOrSkidProc);
    } else {
        FallOrSkidProc(ctx);
    }
}

void StartAirRecovery(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    // Must come before the stick is read, since forward and back are measured along the new
    // facing.
    fighter.TurnToOpponent(true);
    fighter.body->hit.Clear();

    int act = BodyAct::kAirRecovery;
    if (const int stick = GetStickAlongFacing(fighter); stick != 0) {
        act = stick > 0 ? BodyAct::kAirRecoveryForward : BodyAct::kAirRecoveryBack;
        SettleOnGround(ctx);
    }
    PlayAndRun(ctx, act, AirRecoveryProc);
}

void StartFreeMove(const SpawnContext& ctx) {
    CTcb& body = *ctx.fighter.body;
    body.flags.Set(TcbFlag::NoGravity);
    // The act must not move the body, because FreeMoveProc sets its position by hand.
    body.options.Set(RequestOption::NoMotion, RequestOption::IgnoreKeyMoves);
    PlayAndRun(ctx, BodyAct::kFall, FreeMoveProc);
}
