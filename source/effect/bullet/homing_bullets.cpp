// Projectiles that steer towards a fighter: smoothly (chase and return), or in steps of a compass.
#include <cmath>
#include <cstdint>

#include "effect/bullet/bullet_tools.h"
#include "effect/bullet/creation_table.h"

namespace {

// ---- Chase and return ----

constexpr int kDefaultChaseFrames = 180;
constexpr float kPullX = 0.18f;
constexpr float kPullY = 0.17f;
constexpr float kCatchDistance = 30.0f;

// Steering takes over from the act's first velocity, which becomes its top speed.
struct ChaseWork {
    bool started = false;
    int duration = 0;  // ticks
    int ticksLeft = 0;
    int topSpeedX = 0;  // hundredths
    int topSpeedY = 0;
    int topSpeedGainX = 0;
    int topSpeedGainY = 0;

    // Must run before the caller clears the velocity, because the top speeds are read from it. A
    // vx of -4.5 gives 450: the sign is dropped, since steering may go either way.
    void Start(const CTcb& object, int frames) {
        started = true;
        duration = ticksLeft = FramesToTicks(frames < 1 ? kDefaultChaseFrames : frames);
        topSpeedX = ToInt(std::abs(object.vx) * kCenti);
        topSpeedY = ToInt(std::abs(object.vy) * kCenti);
    }

    // Once the time is below zero, steering stops and the projectile keeps the last velocity it
    // was given.
    bool IsSteering() const { return started && ticksLeft >= 0; }

    // The new velocity on one axis. The grip on the target tightens as the time runs out.
    float Steer(float velocity, float error, int topSpeed, float pull, float share) const {
        // At full share the grip is 0.25 at the start, 0.625 at half time and 1.0 when no time is
        // left.
        const float grip = (0.75f * (1.0f - ToFloat(ticksLeft) / ToFloat(duration)) + 0.25f) * std::min(share, 1.0f);
        // The part of the old velocity that is kept: at full share 0.938 with a grip of 0.25, and
        // 0.863 with a grip of 1. A firmer grip forgets the old course sooner.
        const float drag = (1.0f - grip) * 0.1f + 0.863f + (1.0f - share) * 0.037f;
        float limit = ToFloat(topSpeed) / kCenti;
        // The limit caps the pull, not the velocity itself. At a limit of 5, a projectile already
        // moving at 5 or more is pulled as if the limit were 4.
        if (std::abs(velocity) >= limit) limit *= 0.8f;
        // A far target pulls no harder than one at the limit: with a limit of 5, an error of 200,
        // a grip of 0.25 and a pull of 0.18, 0.225 is added to the dragged velocity.
        return (error < 0.0f ? -1.0f : 1.0f) * std::min(limit, std::abs(error)) * grip * pull + drag * velocity;
    }

    void SteerY(CTcb& object, const CTcb& target) const {
        object.vy = Steer(object.vy, target.y + kChestHeight - object.y, topSpeedY, kPullY, FrameShareOf(object));
    }

    void SteerX(CTcb& object, const CTcb& target) const {
        // vx is measured along the facing, so the error has to be turned the same way; vy needs no
        // such change.
        object.vx = Steer(object.vx, object.Forward(target.x - object.x), topSpeedX, kPullX, FrameShareOf(object));
    }
};

void TurnAlongPath(CBullet& slot) {
    CTcb& object = *slot.tcb;
    const BulletVariant variant = DataOf(slot).variant;
    if (variant != BulletVariant::ChaseTurning && variant != BulletVariant::ChaseAtOnceTurning) return;

    const Vec2 path = PositionOf(object) - PreviousPositionOf(slot);
    if (path.LengthSquared() > 0.0f && PointAt(object, GetAngleAlong(object, path))) {
        // Velocity and acceleration along the facing change sign with it, so that the path on
        // screen stays the same.
        object.vx = -object.vx;
        object.ax = -object.ax;
    }
}

void UpdateChase(CBullet& slot) {
    ChaseWork& work = slot.work.As<ChaseWork>();
    CTcb& object = *slot.tcb;
    // Waits until the act has given speed on both axes, since a top speed of zero would leave that
    // axis without any pull.
    if (!work.started && object.vx != 0.0f && object.vy != 0.0f) {
        work.Start(object, DataOf(slot).param1);
        SetVelocity(object, {});
    }
    if (work.IsSteering()) {
        work.ticksLeft -= object.GetTimeStep();
        work.SteerY(object, OpponentBodyOf(slot));
        work.SteerX(object, OpponentBodyOf(slot));
        TurnAlongPath(slot);
    }
    slot.UpdateCommon();
}

// Steers only the height and leaves vx to the act. Time is taken off after the steering, so the
// first steered step has the lowest grip.
void UpdateVerticalChase(CBullet& slot) {
    ChaseWork& work = slot.work.As<ChaseWork>();
    CTcb& object = *slot.tcb;
    if (!work.started && object.vy != 0.0f) {
        work.Start(object, DataOf(slot).param1);
        object.vy = 0.0f;
    }
    if (work.IsSteering()) {
        work.SteerY(object, OpponentBodyOf(slot));
        work.ticksLeft -= object.GetTimeStep();
    }
    slot.UpdateCommon();
}

// The slot is dead afterwards, and the object either plays its end act to the finish or is
// finished at once. Clearing the callback stops further updates of the object in the meantime.
void EndInOwnersHands(CBullet& slot) {
    const BulletData& data = DataOf(slot);
    CTcb& object = *slot.tcb;
    const bool hasEndAct = data.acts.end.cancelled != kNoBulletAct;
    object.callback = nullptr;
    if (hasEndAct) PlayNow(object, data.acts.end.cancelled);
    object.flags.Set(hasEndAct ? TcbFlag::FinishWithAct : TcbFlag::Finished);
    SpawnFollowUp(slot, data.nextIds.cancelled, !hasEndAct);
    slot.state = BulletState::Dead;
}

// The act's accelerations raise the top speeds.
void GainTopSpeed(ChaseWork& work, CTcb& object) {
    // The acceleration is taken out of the object and kept as a gain, which is added again on
    // every update until the act sets a new one. An ax of 0.25 adds 25 hundredths each time.
    if (object.ax != 0.0f) work.topSpeedGainX = ToInt(std::exchange(object.ax, 0.0f) * kCenti);
    if (object.ay != 0.0f) work.topSpeedGainY = ToInt(std::exchange(object.ay, 0.0f) * kCenti);
    work.topSpeedX += work.topSpeedGainX;
    work.topSpeedY += work.topSpeedGainY;
}

void UpdateReturn(CBullet& slot) {
    ChaseWork& work = slot.work.As<ChaseWork>();
    CTcb& object = *slot.tcb;
    if (!work.started && object.vx != 0.0f && object.vy != 0.0f && object.vx > object.ax && object.vy > object.ay) {
        work.Start(object, DataOf(slot).param1);
        SetVelocity(object, {});
    }
    if (work.started) {
        const CTcb& body = *OwnerOf(slot).body;
        // Set afresh on each update, so the return has no time limit; it ends by reaching the
        // owner.
        work.ticksLeft = work.duration - object.GetTimeStep();  // its grip never tightens
        GainTopSpeed(work, object);
        work.SteerY(object, body);
        work.SteerX(object, body);
        TurnAlongPath(slot);
        const Vec2 gap = Vec2{body.x, body.y + kChestHeight} - PositionOf(object);
        // Leaves before the common update, which must not run on the slot that has just been
        // ended.
        if (gap.Length() < kCatchDistance) return EndInOwnersHands(slot);
    }
    slot.UpdateCommon();
}

BulletFunction GetHomingBehaviour(BulletType type) {
    switch (type) {
        case BulletType::Chase: return UpdateChase;
        case BulletType::VerticalChase: return UpdateVerticalChase;
        case BulletType::Return: return UpdateReturn;
        default: return UpdatePlain;
    }
}

// ---- Stepped homing ----

constexpr int kTargetScatter = 100;
constexpr int kArrivalDistance = 10;

// A heading that is one of a fixed number of directions, held as an index. The rotation is worked
// out from the index, so rounding never adds up.
struct CompassWork {
    PolarMotion motion;
    Vec2 targetPoint;
    int directions = 0;
    int index = 0;
    int ticks = 0;
    int sense = 1;  // +1 turns anticlockwise
    int turns = 0;
    bool aimsAtPoint = false;
    bool senseIsFree = true;
    bool locked = false;

    // In hundredths of a degree, because 16 and 32 directions have no whole step: 22.5 degrees is
    // 2250.
    int GetCentiStep() const { return kCentiTurn / directions; }
    // Rounds to the nearest direction and wraps: with 8 directions, 23 degrees is sector 1 and 350
    // degrees is sector 0.
    int GetSector(int angle) const { return (WrapDeg(angle) * 100 + GetCentiStep() / 2) / GetCentiStep() % directions; }

    // Moves at most one sector per call, the shorter way round. With 16 directions, from 2 to 14
    // is 12 steps up but 4 down, so the index becomes 1.
    void TurnTowards(int sector) {
        const int stepsUp = (sector - index + directions) % directions;
        if (stepsUp == 0) return;
        const int stepsDown = directions - stepsUp;
        const bool tied = stepsUp == stepsDown;
        // A target straight behind is equally far both ways, so the present sense decides.
        const int wanted = tied ? sense : (stepsUp < stepsDown ? 1 : -1);

        if (senseIsFree && !tied) {
            sense = wanted;
        } else if (wanted == sense) {
            ++turns;
        }
        if (wanted == sense) index = (index + sense + directions) % directions;
        // After its first turn a projectile that aims at a point may only turn the same way; a
        // sector on the other side leaves its heading as it is.
        if (aimsAtPoint) senseIsFree = false;
        // Keeps it from circling its point for ever: with 8 directions, the fifth counted turn
        // fixes the heading for good.
        if (turns > directions / 2) locked = true;
    }
};

// In 64 bits: a whole gap that is wider than 46,340 units has a square too big for an int.
std::uint64_t SquareOf(int whole) {
    const auto size = static_cast<std::uint64_t>(std::abs(std::int64_t{whole}));
    return size * size;
}

// Measured in whole units.
bool IsWithin(Vec2 gap, int distance) {
    return SquareOf(ToInt(gap.x)) + SquareOf(ToInt(gap.y)) < SquareOf(distance);
}

void UpdateSteppedHoming(CBullet& slot) {
    CompassWork& work = slot.work.As<CompassWork>();
    CTcb& object = *slot.tcb;
    const Vec2 target = work.aimsAtPoint ? work.targetPoint : GetCentreAbove(OwnerOf(slot).Opponent());
    const Vec2 gap = target - PositionOf(object);
    if (work.aimsAtPoint && IsWithin(gap, kArrivalDistance)) work.locked = true;

    const int period = FramesToTicks(std::max(DataOf(slot).param1, 1));
    // Tick 0 counts as due, so the first update already turns.
    if (!work.locked && work.ticks % period == 0) {
        work.TurnTowards(work.GetSector(GetAngleAlong(object, gap)));
        object.rotation.value = ToFloat(work.GetCentiStep() * work.index / 100);
    }
    work.motion.Update(object, SpeedRule::UnlikeAcceleration);
    MoveBy(object, AlongAngle(object, work.motion.GetStep(object)));
    work.ticks += object.GetTimeStep();
    slot.UpdateCommon();
}

}  // namespace

Vec2 DrawPointNear(const CFighter& fighter) {
    Vec2 offset;
    // Draws from a square and rejects the corners, which leaves points spread evenly over a circle
    // around the fighter's centre.
    do {
        offset = {ToFloat(RandSpread(kTargetScatter)), ToFloat(RandSpread(kTargetScatter))};
    } while (offset.LengthSquared() > kTargetScatter * kTargetScatter);
    const Vec2 point = GetCentreAbove(fighter) + offset;
    return {point.x, std::max(point.y, 0.0f)};
}

CBullet* CreateHoming(CBulletMgr& manager, int id, CTcb& source) {
    const BulletData& data = GetBulletTable()[id];
    CBullet* slot = SpawnWith(GetHomingBehaviour(data.createType), manager, id, source);
    if (slot == nullptr) return nullptr;
    slot->work.Start(ChaseWork{});

    const bool steersBothWays = data.createType == BulletType::Chase || data.createType == BulletType::Return;
    const bool atOnce = data.variant == BulletVariant::ChaseAtOnce || data.variant == BulletVariant::ChaseAtOnceTurning;
    // Runs the first update within the creation, so the work must have been started before this.
    if (steersBothWays && atOnce) slot->Exec();
    return slot;
}

CBullet* CreateSteppedHoming(CBulletMgr& manager, int id, CTcb& source) {
    constexpr std::array kDirections{8, 16, 32};
    constexpr int kBackwardSpread = 60;
    CBullet* slot = SpawnWith(UpdateSteppedHoming, manager, id, source);
    if (slot == nullptr) return nullptr;

    const BulletType type = DataOf(*slot).createType;
    CompassWork& work = slot->work.Start(CompassWork{});
    // Relies on the types standing in the order 8, 16, 32 for both families: the fifth type has
    // offset 4, which gives place 1 and so 16 directions.
    work.directions = kDirections[(ToIndex(type) - ToIndex(BulletType::Homing8)) % kDirections.size()];
    work.aimsAtPoint = type >= BulletType::PointHoming8;
    if (work.aimsAtPoint) {
        // Starts out roughly backwards, so the projectile swings round to its point in an arc.
        slot->tcb->rotation.value = ToFloat(kHalfTurn + RandSpread(kBackwardSpread));
        work.targetPoint = DrawPointNear(manager.owner->Opponent());
    }
    // Read after the rotation is set; an angle between two directions goes to the nearest.
    work.index = work.GetSector(WholeAngleOf(*slot->tcb));
    slot->Exec();
    return slot;
}
