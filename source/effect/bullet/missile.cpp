// Missiles: they curve, are drawn to their owner's armed orbs, and leave an orb aimed at the opponent or at another
// orb.
#include <array>
#include <cmath>

#include "act/act_bank.h"
#include "battle/battle.h"
#include "battle/presentation/freeze.h"
#include "effect/bullet/creation_table.h"
#include "effect/bullet/orb.h"
#include "fighter/chara_tables.h"
#include "hit/box_types.h"

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kLockOnAngle = 25.0f;
constexpr float kStageOvershoot = 150.0f;
constexpr int kOpponentWeight = 20;  // against one for each charge left in the orbs

// Takes the place of the act's own acceleration and spin: Launch derives it once, Curve applies it
// on each update, and a relaunch clears the turn.
struct MissileWork {
    float growth = 1.0f;  // of the speed, per frame
    float turn = 0.0f;    // degrees per frame
    float turnAcceleration = 0.0f;
};

Vec2 VelocityOf(const CTcb& object) {
    return {object.vx, object.vy};
}

Vec2 ExactHeading(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

// Not a true rotation: turning also changes the speed a little, so turn rates should be small.
Vec2 Veer(Vec2 velocity, float degrees) {
    // Exact for a level velocity: (10, 0) veered by 30 degrees gives about (8.66, 5).
    const Vec2 axis = ExactHeading(degrees);
    return {velocity.x * axis.x + velocity.y * axis.y, velocity.x * axis.y + velocity.y * axis.x};
}

// The angle on screen of a direction that is given along the facing.
float GetScreenAngle(const CTcb& object, float direction) {
    return object.IsFacingLeft() ? kFullTurn - direction : direction;
}

// Visits the armed orbs that the missile has yet to pass through.
void ForEachTargetOrb(const CBullet& missile, auto visit) {
    ForEachArmedOrb(missile.tcb->group, [&](CBullet& orb) {
        if (missile.CanHitTarget(&orb) && DataOf(orb).group == DataOf(missile).group) visit(orb);
    });
}

// ---- Aiming ----

bool IsLyingDown(const CTcb& body) {
    return std::ranges::any_of(body.key->jdgs, [&](int index) {
        const ActJdg& box = CActMgr::GetJdg(body.GetBank(), index);
        return box.active && box.boxType == BoxType::HurtDown;
    });
}

Vec2 GetCentreOffset(const CFighter& fighter) {
    const CharaOffset centre = GetCharaOffset(fighter.character, CharaPoint::Centre);
    // The sideways offset is measured against the facing. Crouching halves the height, so 90
    // becomes 45.
    return {-fighter.body->Forward(centre.x), fighter.IsCrouching() ? ToFloat(centre.y) / 2 : ToFloat(centre.y)};
}

Vec2 GetWorldVelocity(const CTcb& object) {
    return Mirrored(object, {object.vx + object.pushVx, object.vy});
}

Vec2 GetWorldAcceleration(const CTcb& object) {
    // Gravity joins only the vertical part; the pushes act along the facing like the object's own
    // motion.
    return Mirrored(object, {object.ax + object.pushAx, object.ay + object.gravity});
}

// The direction, along the shooter's facing, in which it meets a fighter's body or an orb, which hangs still.
float Aim(const CTcb& shooter, const CTcb& target) {
    Vec2 point = PositionOf(target);
    if (target.IsBody()) {
        const Vec2 centre = GetCentreOffset(GetFighter(target.ownerSide));
        // A fighter who is lying down is aimed at on the level of their feet position, not at the
        // standing centre.
        point = point + Vec2{centre.x, IsLyingDown(target) ? 0.0f : centre.y};
    }
    const Vec2 velocity = GetWorldVelocity(shooter);
    const float speed = FastDist(velocity.x, velocity.y);
    // A straight-line estimate: 300 units at speed 15 take 20 frames. A shooter that hardly moves
    // gets a time of 0, and so no lead, instead of a huge one.
    const float time = speed > 0.01f ? FastDist(point.y - shooter.y, point.x - shooter.x) / speed : 0.0f;

    const Vec2 lead =
        target.IsBody() ? GetWorldVelocity(target) * time + GetWorldAcceleration(target) * (time * time / 2) : Vec2{};
    // Aims higher to make up for the shooter's own fall: a downward acceleration of 0.1 over 20
    // frames raises the point by 20.
    const float ownFall = -GetWorldAcceleration(shooter).y * time * time / 2;
    // The lead may not leave the stage, and only an upward lead counts, so a falling target is not
    // aimed at below its present height.
    point = {std::clamp(point.x + lead.x, 0.0f, kStageWidth),
             point.y + std::max(lead.y, 0.0f) + std::max(ownFall, 0.0f)};

    const float direction = DirectionOf(point - PositionOf(shooter));
    // Turns a world direction into one along the facing: when facing left, 150 degrees becomes 30.
    return shooter.IsFacingLeft() ? kHalfTurn - direction : direction;
}

void ReportLockOn(const CBullet& missile) {
    if (ReportsContacts(missile)) OwnerOf(missile).body->flags.Set(TcbFlag::AttackLanded);
}

// ---- Launch ----

struct Salvo {
    int count = 1;
    bool inRow = false;
};

Salvo GetSalvo(BulletVariant variant) {
    constexpr std::array kCounts{2, 3, 5, 7};
    if (variant < BulletVariant::MissileFan2 || variant > BulletVariant::MissileRow7) return {};
    // Relies on the fans and then the rows standing in the order 2, 3, 5, 7: MissileRow3 has
    // offset 5, which gives place 1 and so 3 missiles.
    return {kCounts[(ToIndex(variant) - ToIndex(BulletVariant::MissileFan2)) % kCounts.size()],
            variant >= BulletVariant::MissileRow2};
}

// A missile without a curve of its own bends towards an orb that lies nearly ahead.
void LockOnToOrb(const CBullet& missile, MissileWork& work, float direction) {
    // Starts at the limit, so only an orb less than 25 degrees off can replace it; an unchanged
    // value means that none was found.
    float smallest = kLockOnAngle;
    ForEachTargetOrb(missile, [&](const CBullet& orb) {
        const float error =
            std::fmod(Aim(*missile.tcb, *orb.tcb) - direction + kHalfTurn, ToFloat(kFullTurn)) - kHalfTurn;
        if (std::abs(error) < std::abs(smallest)) smallest = error;
    });
    if (std::abs(smallest) >= kLockOnAngle) return;

    const float bend = missile.tcb->Forward(smallest * 0.03f);
    // The turn dies out in ten frames: facing right, an error of 20 degrees gives a turn of 6 that
    // shrinks by 0.6 per frame, until Curve sets it to zero.
    work.turn = 10.0f * bend;
    work.turnAcceleration = -bend;
    ReportLockOn(missile);
}

// `place` is the missile's distance from the middle of the salvo: an angle in a fan, a length in a row.
void Launch(CBullet& missile, float place, bool inRow) {
    const BulletData& data = DataOf(missile);
    CTcb& object = *missile.tcb;
    const float speed = VelocityOf(object).Length();
    // Turns the act's first acceleration into a ratio: a velocity of (10, 0) with an ax of 0.5
    // grows by 1.05 per frame. A missile at rest gets 1, which avoids dividing by zero.
    MissileWork& work = missile.work.Start(
        MissileWork{.growth = speed > 0.0f ? (VelocityOf(object) + Vec2{object.ax, object.ay}).Length() / speed : 1.0f,
                    .turn = object.rotation.speed,
                    .turnAcceleration = object.rotation.acceleration});
    // The growth takes over from here; left in place, ax would speed the missile up a second time.
    object.ax = 0.0f;

    // In a fan the place is an angle and changes the heading; in a row all missiles keep the same
    // heading and are moved apart below.
    float direction = object.Forward(object.rotation.value) + (inRow ? 0.0f : place);
    if (data.variant == BulletVariant::MissileJitter) direction += ToFloat(RandSpread(8 * data.param2)) / 16.0f;
    if (work.turn == 0.0f && work.turnAcceleration == 0.0f && data.variant != BulletVariant::MissileLinesUp) {
        LockOnToOrb(missile, work, direction);
    }

    SetVelocity(object, Veer(VelocityOf(object), direction));
    const float flight = DirectionOf(VelocityOf(object));
    if (inRow) {
        // Moves the missile at right angles to its flight, so the row stands side by side.
        MoveBy(object, Mirrored(object, ExactHeading(flight + kQuarterTurn) * place));
        // Without this, the shift would count as flown path and the first trail piece would be
        // drawn across the row.
        RememberPosition(missile);
    }
    StartSpin(object, {object.IsFacingLeft() ? kFullTurn - direction : flight});
    object.flags.Set(TcbFlag::RotatedBoxes);
}

// ---- Flight ----

void Curve(CTcb& object, MissileWork& work) {
    const float share = FrameShareOf(object);
    if (share == 0.0f) return;
    const float acceleration = work.turnAcceleration * share;
    // True when this step brings the turn to zero or past it. A turn of 0.4 with -0.6 would become
    // -0.2 and bend the missile the other way, so both values are cleared instead.
    const bool straightensOut = work.turn * acceleration < 0.0f && (work.turn + acceleration) * acceleration >= 0.0f;
    work.turn += acceleration;
    if (straightensOut) work.turn = work.turnAcceleration = 0.0f;

    const Vec2 turned = Veer(VelocityOf(object), object.Forward(work.turn * share));
    // The power makes partial frames add up: two half shares grow the speed as much as one whole
    // share.
    SetVelocity(object, turned * std::pow(work.growth, share));
}

const CTcb& ChooseTarget(const CBullet& missile) {
    int charges = 0;
    ForEachTargetOrb(missile, [&](const CBullet& orb) { charges += orb.life / kOrbCharge; });
    const CTcb* target = &OpponentBodyOf(missile);
    // With 5 charges left in the orbs, the opponent is chosen 20 times in 25. Without charges this
    // always returns, so the draw below has at least one charge to pick from.
    if (RandBelow(charges + kOpponentWeight) < kOpponentWeight) return *target;

    int pick = RandBelow(charges);
    ForEachTargetOrb(missile, [&](const CBullet& orb) {
        // The last orb reached before the pick drops below zero wins. With orbs of 2 and 3
        // charges, a pick of 1 stays with the first, and a pick of 3 goes on to the second.
        if (pick >= 0) target = orb.tcb;
        pick -= orb.life / kOrbCharge;
    });
    return *target;
}

void Relaunch(CBullet& missile, float speed) {
    CTcb& object = *missile.tcb;
    // Lifted just off the ground, because KeepInBounds ends a missile at height 0 as landed.
    if (object.y <= 0.0f) object.y = 0.01f;
    SetVelocity(object, ExactHeading(Aim(object, ChooseTarget(missile))) * speed);
    ReportLockOn(missile);
    MissileWork& work = missile.work.As<MissileWork>();
    // An old curve would carry the missile off the line it has just been aimed along.
    work.turn = work.turnAcceleration = 0.0f;
}

void FallTowardsOrbs(const CBullet& missile) {
    CTcb& object = *missile.tcb;
    ForEachTargetOrb(missile, [&](const CBullet& orb) {
        // An orb with 5 charges has a mass of 1, and an empty one would still have 0.5.
        const float mass = ToFloat(orb.life + 5 * kOrbCharge) / (10 * kOrbCharge);
        const Vec2 toOrb = PositionOf(*orb.tcb) - PositionOf(object);
        // The distance counts from 100 units per mass around the orb, and never falls below 5, so
        // the division by its cube stays bounded. At 200 units and mass 1 the gap is 100 and the
        // pull about 0.002.
        const float gap = std::max(5.0f, FastDist(toOrb.x, toOrb.y) - 100.0f * mass);
        SetVelocity(object, VelocityOf(object) + Mirrored(object, toOrb) * (10.0f * mass / (gap * gap * gap)));
    });
}

// Steep directions become the nearer diagonal.
float FoldToDiagonals(float direction) {
    constexpr float kLow = 45.0f;
    constexpr float kHigh = 135.0f;
    if (direction > kHalfTurn) direction -= kFullTurn;
    if (direction >= kLow && direction < kHigh) return direction < kQuarterTurn ? kLow : kHigh;
    if (direction >= -kHigh && direction < -kLow) return direction < -kQuarterTurn ? -kHigh : -kLow;
    return direction;
}

bool IsWaitingToFire(const CBullet& missile, BulletVariant variant) {
    return DataOf(missile).variant == variant && missile.missileState == MissileState::Flying &&
           missile.tcb->IsWaitingAtHeldKey();
}

// The states around an orb move on by one per update, and the orbs pull only in the default case,
// so a missile that is just leaving one is not drawn back at once.
void Steer(CBullet& missile, float speed) {
    CTcb& object = *missile.tcb;
    switch (missile.missileState) {
        case MissileState::Relaunch:
            Relaunch(missile, speed);
            missile.missileState = MissileState::LeavingOrb;
            break;
        case MissileState::InsideOrb: missile.missileState = MissileState::LeavingOrb; break;
        case MissileState::LeavingOrb: missile.missileState = MissileState::Relaunched; break;
        default: FallTowardsOrbs(missile); break;
    }
    if (IsWaitingToFire(missile, BulletVariant::MissileAimsDiagonally)) {
        SetVelocity(object, ExactHeading(FoldToDiagonals(Aim(object, OpponentBodyOf(missile)))) * speed);
        object.holdReleased = true;
    }
}

void FaceFlight(CTcb& object) {
    // Goes on only when the missile points backwards: a rotation of 120 turns it round, while 30
    // returns here.
    if (WrapDeg(-WholeAngleOf(object) - kQuarterTurn) >= kHalfTurn) return;
    object.rotation.value = kFullTurn - object.rotation.value;
    object.TurnAround();
    // vx is measured along the facing, so it changes sign to keep the missile on its path.
    object.vx = -object.vx;
}

void ShiftLaunchPoint(CBullet& missile, float speed) {
    CTcb& object = *missile.tcb;
    const bool linesUp = IsWaitingToFire(missile, BulletVariant::MissileLinesUp);
    if (!linesUp && !IsWaitingToFire(missile, BulletVariant::MissileAdvances)) return;

    const Vec2 ahead = Mirrored(object, ExactHeading(DirectionOf(VelocityOf(object))));
    // Below speed 1 the direction of flight is too vague to line up with.
    if (linesUp && speed >= 1.0f) {
        const CFighter& opponent = OwnerOf(missile).Opponent();
        const Vec2 gap = PositionOf(*opponent.body) + GetCentreOffset(opponent) - PositionOf(object);
        // Takes the part along the flight out of the gap and moves by the rest, so the line of
        // flight runs through the opponent's centre. Flying level with a gap of (200, 50), the
        // missile moves by (0, 50).
        MoveBy(object, gap - ahead * (gap.x * ahead.x + gap.y * ahead.y));
    }
    MoveBy(object, ahead * ToFloat(DataOf(missile).param2));
    object.holdReleased = true;
}

// A missile that would pass the ground in its next step ends that step exactly on it.
void KeepInBounds(CBullet& missile) {
    CTcb& object = *missile.tcb;
    if (object.x < -kStageOvershoot || object.x > kStageWidth + kStageOvershoot)
        PassOutcome(missile, Outcome::Cancelled);
    if (object.y <= 0.0f) return PassOutcome(missile, Outcome::Landed);
    if (object.y + object.vy >= 0.0f || std::abs(object.vy) < 1.0f) return;

    // The part of the next step that is flown before the ground: a height of 6 and a vy of -10
    // give 0.6.
    const float shareToGround = object.y / -object.vy;
    if (IsRoundFight()) {
        // Sets the missile back so that a full step ends on the ground: in the same example it
        // goes to height 10 and 0.4 of a step back, and the next step arrives at height 0 after
        // 0.6 of its way.
        object.SetPos(object.x + object.Forward(object.vx) * (shareToGround - 1.0f), -object.vy);
    } else {
        missile.CloseHitTargets();
        // Outside a fight the step is shortened instead, and the missile can no longer hit.
        SetVelocity(object, {object.vx * shareToGround, -object.y});
    }
}

void LeaveTrail(const CBullet& missile) {
    constexpr float kTrailLength = 5.0f;
    const Vec2 from = PreviousPositionOf(missile);
    const Vec2 step = PositionOf(*missile.tcb) - from;
    CTcb& piece = SpawnPiece(missile, DataOf(missile).param1);
    // The piece fades and thins to nothing over the length of its act; an act without length
    // counts as 1.
    const float rate = 1.0f / AtLeastOne(piece.GetActLength());
    piece.flags.Set(TcbFlag::NoHitStop);
    // One piece spans the whole step: it sits in the middle and is stretched to the distance, so a
    // step of 20 gives a width of 4.
    Place(piece, from + step / 2);
    FadeOut(piece, rate);
    StartSizeX(piece, {FastDist(step.x, step.y) / kTrailLength});
    StartSizeY(piece, {1.0f, -rate});
    StartSpin(piece, {GetScreenAngle(piece, DirectionOf(Mirrored(piece, step)))});
}

void UpdateMissile(CBullet& missile) {
    CTcb& object = *missile.tcb;
    Curve(object, missile.work.As<MissileWork>());
    // Measured after the curve and before the steering, so a new aim changes the direction but
    // keeps the speed.
    const float speed = FastDist(object.vx, object.vy);
    Steer(missile, speed);
    FaceFlight(object);
    // Must follow FaceFlight, which may change both the facing and the sign of vx.
    const float angle = GetScreenAngle(object, DirectionOf(VelocityOf(object)));
    ShiftLaunchPoint(missile, speed);
    KeepInBounds(missile);

    // A missile that hardly moves keeps its last rotation and leaves no trail.
    if (std::abs(object.vx) >= 1.0f || std::abs(object.vy) >= 1.0f) {
        object.rotation.value = angle;
        if (DataOf(missile).param1 > 0 && !IsFreezeActive(kEitherSide)) LeaveTrail(missile);
    }
    missile.UpdateCommon();
}

}  // namespace

CBullet* CreateMissiles(CBulletMgr& manager, int id, CTcb& source) {
    const BulletData& data = GetBulletTable()[id];
    const Salvo salvo = GetSalvo(data.variant);
    CBullet* first = nullptr;
    for (int i = 0; i < salvo.count; ++i) {
        CBullet* missile = SpawnWith(UpdateMissile, manager, id, source);
        // When the slots run out, the salvo stays incomplete; the answer is null only if not even
        // the first was made.
        if (missile == nullptr) break;
        // Centres the salvo on the heading: three missiles with a param2 of 15 get -15, 0 and 15,
        // and two get -7.5 and 7.5.
        Launch(*missile, ToFloat(i * data.param2) - ToFloat((salvo.count - 1) * data.param2) / 2, salvo.inRow);
        if (first == nullptr) first = missile;
    }
    return first;
}
