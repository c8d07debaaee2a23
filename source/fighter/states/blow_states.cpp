/*
 * Carries a fighter through being blown away, from the launch to a recovery or a knock-down.
 * StartBlowAway starts the blow, settles the facing and plays a launch act; FlyingProc then
 * follows the flight, after TurnIntoFlightProc where the body must first turn into a direction. An
 * impact on wall or floor rests the body for one act, changes the blow and returns to FlyingProc
 * through FlyOn. When the blow has run out, BlowEndProc waits for the ground. The procs share the
 * blow stored in the body, and chances to recover are tried before the impact or knock-down they
 * would prevent.
 */
#include "fighter/states/blow_states.h"

#include <algorithm>
#include <array>

#include "act/direction.h"
#include "base/math.h"
#include "battle/battle.h"
#include "battle/camera/camera.h"
#include "fighter/chara_tables.h"
#include "fighter/states/action_states.h"
#include "fighter/states/state_effects.h"

namespace {

// Added to the height of a grounded fighter at launch, so one hit at y 0 starts its flight at 2.
constexpr float kLiftOff = 2.0f;
constexpr int kGroundQuakeFrames = 12;
constexpr int kWallQuakeFrames = 16;
constexpr float kGroundQuakeScale = 3.0f;
constexpr float kWallQuakeScale = 5.0f;
constexpr int kWallRecoveryCameraFrames = 32;

// Sectors of a straight flight, clockwise from up.
constexpr int kSectorUp = 0;
// Sectors count in eighths of a circle, so the four straight directions are the even numbers and
// the diagonals lie between them.
constexpr int kSectorRight = 2;
constexpr int kSectorDown = 4;
constexpr int kSectorLeft = 6;
// Indexed by sector. Left and right share their acts, for example 2 and 6, because the facing
// already mirrors the body.
constexpr std::array kBlownActs{
    BodyAct::kLaunchHeavy, BodyAct::kBlownDiagonallyUp,   BodyAct::kBlownSideways, BodyAct::kBlownDiagonallyDown,
    BodyAct::kBlownDown,   BodyAct::kBlownDiagonallyDown, BodyAct::kBlownSideways, BodyAct::kBlownDiagonallyUp};

// Declared early because the flight is a loop: FlyingProc leads to an impact, and the impact's
// proc installs FlyingProc again through FlyOn.
void FlyingProc(const SpawnContext& ctx);

// ---- Recoveries ----

void Recover(CFighter& fighter, BasicAction recovery) {
    // Common end of the air, wall and ground recoveries, so that each makes the fighter
    // invulnerable and enters the round record.
    fighter.Request(recovery);
    fighter.body->flags.Set(TcbFlag::Invulnerable);
    SetRoundRecordFlag(GetRoundRecord(fighter.side), RoundEvent::Recovery);
}

// Tells CanRecover which flags forbid the recovery.
enum class Surface : bool { Ground, Wall };

// Passing up the chance is remembered: later hits are then no true combo.
bool CanRecover(CFighter& fighter, Surface surface, std::uint16_t forbiddingBlowFlag) {
    // NoRecovery bars both surfaces, but on the ground an open GroundRecoveryWindow overrides it.
    // NoWallRecovery matters only at a wall.
    const bool noRecovery = fighter.TestFlag(StateFlag::NoRecovery);
    const bool barred = surface == Surface::Wall ? noRecovery || fighter.TestFlag(StateFlag::NoWallRecovery)
                                                 : noRecovery && !fighter.TestFlag(StateFlag::GroundRecoveryWindow);
    if (barred || fighter.TestFlag(StateFlag::Pinned) || fighter.body->BlowHasFlags(forbiddingBlowFlag)) return false;
    // Set before the final question, so the chance counts even if CanQuickRecover says no. Call
    // this function only when a recovery is really on offer.
    fighter.SetFlag(StateFlag::CouldHaveRecovered);
    return fighter.CanQuickRecover();
}

bool TryAirRecovery(CFighter& fighter) {
    const bool barred =
        fighter.mode.Test(ModeFlag::KnockedOut) || fighter.stateFlags.TestAny(StateFlag::NoRecovery, StateFlag::Pinned);
    // The chance begins only once the blow counts as expired while still flying; before that
    // nothing is remembered.
    if (barred || !BlowIsExpiredFlying(fighter.body->blow)) return false;
    fighter.SetFlag(StateFlag::CouldHaveRecovered);

    const CommandState& input = fighter.commands;
    // Any one of the three button combinations is enough.
    if (!input.Holds(CheckCode::ComboA) && !input.Holds(CheckCode::ComboB) && !input.Holds(CheckCode::ComboC))
        return false;
    // Below the character's floor a neutral stick is refused; holding forward or back still allows
    // the recovery.
    const bool tooLow = fighter.body->y < GetCharaParamF(fighter.character, CharaFloat::AirRecoveryFloor);
    if (tooLow && GetStickAlongFacing(fighter) == 0) return false;
    Recover(fighter, BasicAction::AirRecovery);
    return true;
}

bool TryGroundRecovery(CFighter& fighter, std::uint16_t forbiddingBlowFlag) {
    // The blow is tested first, because CanRecover marks the chance as offered and must not do so
    // for a blow that does not qualify.
    if (!BlowIsMovingInFight(fighter.body->blow) || !CanRecover(fighter, Surface::Ground, forbiddingBlowFlag))
        return false;
    StartGroundRecovery(fighter);
    return true;
}

bool TryWallRecovery(CFighter& fighter) {
    // Same order as on the ground: the blow type decides first whether there is a chance to
    // remember.
    if (!BlowIsType7InFight(fighter.body->blow) || !CanRecover(fighter, Surface::Wall, BlowFlag::kNoWallRecovery))
        return false;
    Recover(fighter, BasicAction::WallRecovery);
    // Old events go first; clearing after the push would throw away the new one as well.
    ClearCameraEvents();
    PushCameraEvent(CameraMode::COUNT_LOCK, kNoCameraTarget, kWallRecoveryCameraFrames);
    GetCamera().wallAdjustHoldTicks = kWallAdjustHoldTicks;
    return true;
}

// ---- The flight ----

void PlayBlowPose(CTcb& body) {
    // The blow itself names the act that fits its direction. With kNoAct the current act simply
    // stays.
    const int act = BlowGetAngle(body.blow);
    if (act != kNoAct) body.RequestAct(act, ActStart::Now);
}

// The sideways scale is set to zero so that an earlier value does not mix into this quake.
void ShakeVertically(float scale, int frames) {
    GetCamera().quakeScaleX = 0;
    GetCamera().quakeScaleY = scale;
    CameraQuake(0, frames);
}

// The body rests for the length of the impact's act.
void PlayImpact(const SpawnContext& ctx, int act, StateProc proc) {
    // FlyOn lifts this again, so a proc passed in here has to end there or the body would stay
    // where it is.
    ctx.fighter.body->options.Set(RequestOption::NoMotion);
    PlayAndRun(ctx, act, proc);
}

// Resumes the flight after an impact. The blow must already have its new direction, since the pose
// is taken from it.
void FlyOn(const SpawnContext& ctx) {
    CTcb& body = *ctx.fighter.body;
    body.options.Clear(RequestOption::NoMotion);
    PlayBlowPose(body);
    InstallProc(ctx, FlyingProc);
}

void WallReboundProc(const SpawnContext& ctx) {
    if (!ctx.fighter.IsActFinished()) return;
    // Changes the blow before FlyOn reads it for the pose.
    BlowRebound(ctx.fighter.body->blow);
    FlyOn(ctx);
}

void GroundBounceProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    CTcb& body = *fighter.body;
    if (!fighter.IsActFinished()) return;
    // Starts the bounce exactly at floor level, however deep the landing frame carried the body.
    body.y = 0;
    BlowBounceGround(body.blow);
    FlyOn(ctx);
    // Looked at after FlyOn, because the pose chosen there may have changed the act.
    if (body.GetBlowType() == BlowType::Bouncing &&
        IsBetween(body.act, BodyAct::kBounceFalling, BodyAct::kBounceRising)) {
        // The shift is given along the facing and turned into a screen direction by Forward.
        body.x += body.Forward(GetCharaParamF(fighter.character, CharaFloat::BounceShift));
    }
}

// Last stage of a flight, entered when the blow is no longer one that FlyingProc follows.
void BlowEndProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    CTcb& body = *fighter.body;
    if (fighter.IsActFinished()) PlayBlowPose(body);
    // The order matters: recover in the air if possible, otherwise wait for the ground, and only
    // then try a ground recovery. What remains is a landed fighter that did not recover, and it
    // slides into the knock-down.
    if (TryAirRecovery(fighter) || !IsLanded(body) || TryGroundRecovery(fighter, BlowFlag::kNoBounceRecovery)) return;
    SettleOnGround(ctx);
    body.y = 0;
    PlayAndRecover(ctx, BodyAct::kGroundSlide, ExitMode::KnockDown);
}

// The margin grows with the speed of a camera that is running ahead of the body.
bool HasReachedWall(const CTcb& body) {
    // With the camera moving right at 3, the right margin grows by 3 and the left one stays; at -3
    // it is the other way round. Without this a fast camera could keep the edge away from the
    // body.
    const float cameraVx = GetCamera().velocity.x;
    if (body.Forward(body.blow.vx) > 0) return IsAtScreenRight(body.x, kFlungWallMargin + std::max(cameraVx, 0.0f));
    return IsAtScreenLeft(body.x, kFlungWallMargin - std::min(cameraVx, 0.0f));
}

// Flight of the blow types other than Arc. Only ToWall looks for a wall, and a wall reached in the
// same pass as the ground takes precedence.
void FlyStraight(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    const CTcb& body = *fighter.body;
    TryPowerRelease(ctx);
    if (body.GetBlowType() == BlowType::ToWall && HasReachedWall(body)) {
        // Tried before the quake and the impact, so a successful recovery shows neither.
        if (TryWallRecovery(fighter)) return;
        ShakeVertically(kWallQuakeScale, kWallQuakeFrames);
        SpawnWallImpact(fighter);
        PlayImpact(ctx, BodyAct::kWallImpact, WallReboundProc);
    } else if (IsLanded(body)) {
        // The action processing turns this window into a quick recovery or the landing dust.
        fighter.mode.Set(ModeFlag::GroundStance);
        // Lets CanRecover accept a ground recovery in spite of NoRecovery.
        fighter.SetFlag(StateFlag::GroundRecoveryWindow);
        ShakeVertically(kGroundQuakeScale, kGroundQuakeFrames);
        PlayImpact(ctx, BodyAct::kGroundImpact, GroundBounceProc);
    }
}

// Repeats the pose while in the air. On the ground a recovery is tried first; failing that, the
// body crashes and goes on through GroundBounceProc like a straight flight.
void FlyInArc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    TryPowerRelease(ctx);
    if (!IsLanded(*fighter.body)) {
        if (fighter.IsActFinished()) PlayBlowPose(*fighter.body);
    } else if (!TryGroundRecovery(fighter, BlowFlag::kNoLandingRecovery)) {
        CrashOnGround(fighter);
        PlayImpact(ctx, BodyAct::kGroundBounce, GroundBounceProc);
    }
}

void FlyingProc(const SpawnContext& ctx) {
    const CTcb& body = *ctx.fighter.body;
    // Comes before the sorting by blow type, so the recovery is open to arcs and straight flights
    // alike.
    if (TryAirRecovery(ctx.fighter)) return;
    if (BlowIsInactiveOrType01(body.blow)) return InstallProc(ctx, BlowEndProc);
    if (body.GetBlowType() == BlowType::Arc) return FlyInArc(ctx);
    FlyStraight(ctx);
}

void TurnIntoFlightProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    // Needs blowDirection to hold a sector from 0 to 7, which AimAtWall or AimFlight stores before
    // choosing this proc.
    if (fighter.IsActFinished()) PlayAndRun(ctx, kBlownActs[fighter.stateData.blowDirection], FlyingProc);
}

// ---- The launch ----

void LeaveGround(CFighter& fighter) {
    if (!fighter.IsAirborne()) fighter.body->y += kLiftOff;
    fighter.SetFlag(StateFlag::JumpAction);
    fighter.moveVariant = MoveVariant::HighJump;
    fighter.ClearActionFlags();
}

// With the body at 300 and the opponent at 200, towardsOpponent makes it face left and the
// opposite makes it face right. At equal positions the facing stays, as neither side would be
// right.
void FaceByPosition(const SpawnContext& ctx, bool towardsOpponent) {
    CTcb& body = *ctx.fighter.body;
    const float opponentX = ctx.opponent.body->x;
    if (body.x != opponentX) body.SetFacingLeft((body.x > opponentX) == towardsOpponent);
}

// A launched fighter always flies backwards, so a blow that pulls it in turns it round.
void FaceAgainstFlight(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    CTcb& body = *fighter.body;
    // Needs a started blow, since the flags and speeds below are read from it.
    if (!body.BlowHasFlags(BlowFlag::kKeepFacing)) FaceByPosition(ctx, true);
    // A projectile overrides the position: the fighter faces the side it came from, so one flying
    // left turns the fighter right.
    if (fighter.damage.fromProjectile) body.SetFacingLeft(!fighter.damage.projectileFacingLeft);
    if (!body.BlowHasFlags(BlowFlag::kKeepVxSign) && body.blow.vx > 0) {
        // Speeds count along the facing, so a positive vx flies forward. A fighter facing its
        // opponent with vx 4 gets -4 and turns away, which keeps its path on the screen. The
        // acceleration has to flip too, or braking would become speeding up.
        body.blow.vx = -body.blow.vx;
        body.blow.ax = -body.blow.ax;
        FaceByPosition(ctx, false);
    }
}

void TetherAttacker(const SpawnContext& ctx) {
    CFighter& attacker = ctx.opponent;
    if (ctx.fighter.damage.fromProjectile) {
        attacker.SetFlag(StateFlag::OpponentCarried);
    } else {
        // The attacker's facing picks the side: one facing right is tethered on its left.
        attacker.SetFlag(attacker.body->IsFacingRight() ? StateFlag::TetheredLeft : StateFlag::TetheredRight);
    }
}

// Strengths that are neither Medium, Heavy nor Launch count as light.
int GetLaunchAct(BoxKind strength) {
    if (strength == BoxKind::Medium) return BodyAct::kLaunchMedium;
    return strength == BoxKind::Heavy || strength == BoxKind::Launch ? BodyAct::kLaunchHeavy : BodyAct::kLaunchLight;
}

int GetWallFlightSector(const CFighter& fighter) {
    const CTcb& body = *fighter.body;
    const HitSnapshot& attacker = fighter.hitSnapshot;
    // Without speed there is no angle to measure, so the attacker's facing decides.
    if (body.blow.vx == 0 && body.blow.vy == 0) return attacker.facingRight ? kSectorRight : kSectorLeft;
    // The attacker's facing normally gives the side. If the blow keeps the victim's facing, the
    // positions at the hit decide instead.
    const bool rightwards = body.BlowHasFlags(BlowFlag::kKeepFacing) ? body.x > attacker.x : attacker.facingRight;
    // A fighter thrown backwards has a negative vx, so for a flight to the right -8 is turned into
    // 8 before the sector is looked up.
    return GetDirection(rightwards ? -body.blow.vx : body.blow.vx, body.blow.vy, false, SectorScheme::EightEven);
}

StateProc AimAtWall(CFighter& fighter) {
    CTcb& body = *fighter.body;
    const int sector = GetWallFlightSector(fighter);
    fighter.stateData.blowDirection = sector;
    // Straight up or down there is no side to face and no wall to reach.
    if (sector == kSectorUp || sector == kSectorDown) return TurnIntoFlightProc;

    const bool rightwards = sector < kSectorDown;
    // Flying right means facing left, so that the body travels backwards.
    body.SetFacingLeft(rightwards);
    const bool atWall =
        rightwards ? IsAtScreenRight(body.x, kFlungWallMargin) : IsAtScreenLeft(body.x, kFlungWallMargin);
    // At the wall already, the turning act is skipped: TurnIntoFlightProc does not look for walls
    // and would delay the impact until the launch act ends.
    return atWall ? FlyingProc : TurnIntoFlightProc;
}

// Only the straight types ToWall and ToGround pass through a turning act; the others follow the
// blow from the first frame.
StateProc AimFlight(CFighter& fighter) {
    const BlowType type = fighter.body->GetBlowType();
    if (type == BlowType::ToWall) return AimAtWall(fighter);
    if (type != BlowType::ToGround) return FlyingProc;
    fighter.stateData.blowDirection = kSectorDown;
    return TurnIntoFlightProc;
}

// True if C is held together with at least one of the given stick directions.
bool HoldsCWithStick(const CFighter& fighter, auto... sticks) {
    return (fighter.commands.Holds(WithStick(CheckCode::CPressed, sticks)) || ...);
}

}  // namespace

void StartBlowAway(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    DamageRecord& damage = fighter.damage;
    LeaveGround(fighter);
    // Must come before the facing and the aiming, which both read the new blow.
    fighter.body->StartBlow(damage.hit.character, damage.hit.blowId, damage.previousHitRate);
    FaceAgainstFlight(ctx);
    TetherAttacker(ctx);

    // Switches between 0 and 1, so successive launches alternate between two acts. Each launch act
    // therefore needs its second version at the next number.
    damage.launchVariant ^= 1;
    PlayAndRun(ctx, GetLaunchAct(damage.hit.boxKind) + damage.launchVariant, AimFlight(fighter));
    // A new flight gives the CPU opponent its recovery attempts back.
    fighter.ai.reactionFlags.dRecoveryTried = false;
    fighter.ai.reactionFlags.aRecoveryTried = false;
}

// Starts a flight from a given record instead of the last hit. It plays no launch act and does not
// tether the attacker.
void StartBlowFromRecord(const SpawnContext& ctx, const BlowParam& record) {
    CFighter& fighter = ctx.fighter;
    LeaveGround(fighter);
    fighter.body->StartBlowRecord(record, fighter.damage.previousHitRate);
    fighter.TurnToOpponent(true);
    InstallProc(ctx, FlyingProc);
}

// Keeps the quake scales the camera has, unlike ShakeVertically.
void CrashOnGround(CFighter& fighter) {
    CameraQuake(0, kGroundQuakeFrames);
    SpawnLandingDust(fighter);
}

// Stands in for a real hit: a light one is entered first, because the launch reads the damage
// record when the requested reaction starts.
void StartForcedReaction(CFighter& fighter) {
    fighter.damage.SetHitInfo({.boxType = BoxType::LightAttack, .boxKind = BoxKind::Light});
    fighter.Request(ReactionAction::BlowAway);
}

void StartGroundRecovery(CFighter& fighter) {
    // Forward is tried before back; without C and a sideways direction the fighter recovers in
    // place.
    if (HoldsCWithStick(fighter, CheckCode::DownForward, CheckCode::Forward, CheckCode::UpForward)) {
        fighter.quickRecoveryAct = BodyAct::kQuickRecoveryForward;
    } else if (HoldsCWithStick(fighter, CheckCode::DownBack, CheckCode::Back, CheckCode::UpBack)) {
        fighter.quickRecoveryAct = BodyAct::kQuickRecoveryBack;
    } else {
        fighter.quickRecoveryAct = BodyAct::kQuickRecoveryInPlace;
    }
    // Comes last, because StartQuickRecovery plays the act stored above.
    Recover(fighter, BasicAction::QuickRecovery);
}
