// Projectiles that turn their act's speed into flight along an angle: fans, rings and scatters.
#include <array>
#include <cmath>

#include "base/math.h"
#include "effect/bullet/bullet_tools.h"
#include "effect/bullet/creation_table.h"

namespace {

// Cuts towards zero: 7 per frame over half a frame gives 3.
int ForThisFrame(int perFrame, const CTcb& object) {
    return perFrame * object.GetTimeStep() / kTicksPerFrame;
}

// The direction is taken from the object on each call, while the speed lives in motion. Turning
// the object therefore bends its flight from the next call on.
void FlyAlongAngle(CTcb& object, PolarMotion& motion, SpeedRule rule) {
    motion.Update(object, rule);
    MoveBy(object, AlongAngle(object, motion.GetStep(object)));
}

// ---- Fans ----

bool IsAcceleratingFan(BulletType type) {
    // Holds as long as the accelerating types stand in one unbroken row in the enum.
    return IsBetween(type, BulletType::AcceleratingFanRandom, BulletType::AcceleratingFan7);
}

void UpdateFanMember(CBullet& slot) {
    const SpeedRule rule = IsAcceleratingFan(DataOf(slot).createType) ? SpeedRule::BeyondAcceleration : SpeedRule::Any;
    FlyAlongAngle(*slot.tcb, slot.work.As<PolarMotion>(), rule);
    slot.UpdateCommon();
}

// Each member gets a motion of its own that starts at zero; the act's speed enters with its first
// update.
void StartFanMember(CBullet& slot, int angle) {
    slot.work.Start(PolarMotion{});
    slot.tcb->rotation.value = ToFloat(WrapDeg(angle));
}

// The full width from edge to edge, 5 degrees for each step past FanSpread(0): six steps give 30.
int GetFanSpread(BulletVariant variant) {
    return variant == BulletVariant::None ? 0 : (ToIndex(variant) - ToIndex(FanSpread(0))) * 5;
}

// ---- Re-aiming ----

struct ReAimWork {
    PolarMotion motion;
    // How many more times it may turn towards the opponent. The held key reached after the last
    // one ends it.
    int aimsLeft;
};

// Ends the projectile without UpdateCommon: the slot is dead at once, while the object still plays
// its cancelled act and finishes with it.
void EndReAiming(CBullet& slot) {
    const BulletData& data = DataOf(slot);
    PlayNow(*slot.tcb, data.acts.end.cancelled);
    slot.tcb->callback = nullptr;
    slot.tcb->flags.Set(TcbFlag::FinishWithAct);
    slot.state = BulletState::Dead;
    SpawnFollowUp(slot, GetOutcomeFollowUp(slot, Outcome::Cancelled), true);
}

void UpdateReAiming(CBullet& slot) {
    ReAimWork& work = slot.work.As<ReAimWork>();
    CTcb& object = *slot.tcb;
    FlyAlongAngle(object, work.motion, SpeedRule::Any);

    if (object.IsWaitingAtHeldKey()) {
        if (work.aimsLeft < 1) return EndReAiming(slot);
        // Aims at where the opponent is now. The course is not corrected again until the next held
        // key.
        PointAt(object, GetAngleAlong(object, GetCentreAbove(OwnerOf(slot).Opponent()) - PositionOf(object)));
        // A fresh work also clears the motion, so the old speed is not carried into the new
        // direction; the restarted act supplies it again.
        work = {.aimsLeft = work.aimsLeft - 1};
        object.RestartAct();
        object.holdReleased = true;
    }
    slot.UpdateCommon();
}

// ---- Rings ----

// The act's x motion drives the radius and its y motion the angle.
struct RingOrbitWork {
    Vec2 centre;
    int angle;   // hundredths of a degree, clockwise from straight up
    int radius;  // thousandths
    PolarMotion angular;
    PolarMotion radial;
};

void UpdateOrbit(CBullet& slot) {
    RingOrbitWork& work = slot.work.As<RingOrbitWork>();
    CTcb& object = *slot.tcb;
    // A new x speed or acceleration replaces the radial one, while the y values are added to the
    // angular ones, so successive y keys build up.
    if (std::abs(object.vx) > std::abs(object.ax)) work.radial.speed = ToInt(object.vx * kMilli);
    if (std::abs(object.vy) > std::abs(object.ay)) work.angular.speed += ToInt(object.vy * kCenti);
    if (object.ax != 0.0f) work.radial.acceleration = ToInt(object.ax * kMilli);
    work.angular.acceleration += ToInt(object.ay * kCenti);
    // Cleared once read; left standing, the y values would be added to the angular motion again on
    // the next update.
    SetMotion(object, {});

    work.radial.speed += ForThisFrame(work.radial.acceleration, object);
    work.radius += work.radial.GetWholeStep(object);
    work.angular.speed += ForThisFrame(work.angular.acceleration, object);
    // The remainder keeps the angle within one turn and keeps its sign when the orbit runs
    // backwards.
    work.angle = (work.angle + work.angular.GetWholeStep(object)) % kCentiTurn;

    // Facing left, the orbit runs the other way round. Facing right, an angle of 9000 is 90
    // degrees: sine 1 and cosine 0 put the object level with the centre, one radius along x.
    const int degrees = (object.IsFacingLeft() ? -work.angle : work.angle) / 100;
    Place(object, work.centre + Vec2{SinDeg(degrees), CosDeg(degrees)} * (ToFloat(work.radius) / kMilli));
    slot.UpdateCommon();
}

// ---- Random speed ----

struct ScaledAxis {
    int speed = 0;  // hundredths
    int acceleration = 0;

    // Answers this frame's distance.
    float Advance(float keyedSpeed, float keyedAcceleration, float percent, float share) {
        // Speed times percent gives hundredths directly: 5 at 80 percent is stored as 400 and
        // comes back as 4.0 for a full frame or 2.0 for half of one.
        if (IsKeyedSpeed(SpeedRule::UnlikeAcceleration, keyedSpeed, keyedAcceleration * share)) {
            speed = ToInt(keyedSpeed * percent);
        }
        // An acceleration of zero leaves the earlier one in force.
        if (keyedAcceleration != 0.0f) acceleration = ToInt(keyedAcceleration * percent);
        speed += ToInt(ToFloat(acceleration) * share);
        return ToFloat(speed) / kCenti * share;
    }
};

struct ScaledWork {
    // Drawn once at creation and shared by both axes, so it changes the pace but not the
    // direction.
    float percent;
    ScaledAxis x;
    ScaledAxis y;
};

void UpdateScaledVelocity(CBullet& slot) {
    ScaledWork& work = slot.work.As<ScaledWork>();
    CTcb& object = *slot.tcb;
    const float share = FrameShareOf(object);
    // Both axes have to read the act's velocity before StopMove; after that the scaled step alone
    // moves the object.
    const Vec2 step{work.x.Advance(object.vx, object.ax, work.percent, share),
                    work.y.Advance(object.vy, object.ay, work.percent, share)};
    object.StopMove();
    MoveBy(object, Mirrored(object, step));
    slot.UpdateCommon();
}

// ---- Scatter ----

// Some records admit no offset at all, so the search gives up and keeps its last draw.
constexpr int kScatterTries = 64;

// Hands out the four quadrants in random order, again and again.
class QuadrantDeck {
public:
    // The signs of x and y in the quadrant.
    Vec2 Draw() {
        constexpr std::array<Vec2, 4> kSigns{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
        // Starting over once all four are used leaves a free quadrant for the loop below to find.
        // Four draws from a fresh deck cover each quadrant once.
        if (std::ranges::count(used, true) == std::ssize(used)) used = {};
        int quadrant = 0;
        do {
            quadrant = RandBelow(4);
        } while (used[quadrant]);
        used[quadrant] = true;
        return kSigns[quadrant];
    }

private:
    std::array<bool, 4> used{};
};

float DrawScatterHeight(const BulletData& data, float sign, float startHeight) {
    float height = sign * ToFloat(RandBelow(data.spreadY));
    if (data.variant != BulletVariant::ScatterAboveGround) return height;
    // A downward draw that would reach the ground is drawn again upwards.
    for (int tries = 0; tries < kScatterTries && startHeight + height <= 0.0f; ++tries) {
        height = -sign * ToFloat(RandBelow(data.spreadY));
    }
    return height;
}

Vec2 DrawScatterOffset(const BulletData& data, Vec2 signs, float startHeight) {
    // Squares are compared, which saves the root. With spreads of 40 and 30 the far corner is 50
    // away: a param1 of 30 is kept as the distance to exceed, while 60 could not be met and falls
    // back to zero, where just a zero offset is drawn again.
    const float wanted = ToFloat(data.param1) * ToFloat(data.param1);
    const float least = wanted < Vec2{ToFloat(data.spreadX), ToFloat(data.spreadY)}.LengthSquared() ? wanted : 0.0f;
    Vec2 offset;
    for (int tries = 0; tries < kScatterTries && offset.LengthSquared() <= least; ++tries) {
        offset = {signs.x * ToFloat(RandBelow(data.spreadX)), DrawScatterHeight(data, signs.y, startHeight)};
    }
    return offset;
}

void UpdateScattered(CBullet& slot) {
    PolarMotion& motion = slot.work.As<PolarMotion>();
    CTcb& object = *slot.tcb;
    motion.Update(object, SpeedRule::BeyondAcceleration);
    // A backward step is turned into a forward one: speed and acceleration change sign and the
    // rotation turns by half. The path stays the same, but the picture points the way it flies.
    if (motion.GetStep(object) < 0.0f) {
        motion = {-motion.speed, -motion.acceleration};
        object.rotation.value = ToFloat(WrapDeg(WholeAngleOf(object) - kHalfTurn));
    }
    MoveBy(object, AlongAngle(object, motion.GetStep(object)));
    if (object.y <= 0.0f && !DataOf(slot).flagsA.Test(BulletFlagA::PassesGround)) PassOutcome(slot, Outcome::Landed);
    slot.UpdateCommon();
}

void Scatter(CBullet& slot, const CTcb& source, Vec2 signs) {
    CTcb& object = *slot.tcb;
    const Vec2 offset = DrawScatterOffset(DataOf(slot), signs, source.eventOffsetY);
    Place(object, EventPointOf(source) + offset);
    // The offset also gives the flight direction, so members fly outwards from the event point. A
    // direction of -90 becomes 270, and facing left half a turn is taken off.
    const float direction = DirectionOf(offset);
    const float angle = direction < 0.0f ? direction + kFullTurn : direction;
    object.rotation.value = object.IsFacingLeft() ? angle - kHalfTurn : angle;
    slot.work.Start(PolarMotion{});
    slot.Exec();
}

}  // namespace

CBullet* CreateFan(CBulletMgr& manager, int id, CTcb& source) {
    CBullet* first = SpawnWith(UpdateFanMember, manager, id, source);
    if (first == nullptr) return nullptr;

    const BulletData& data = DataOf(*first);
    // A fanCount of 0 stands for a single member at a random angle within the spread, 1 for a
    // single member straight along the spawn angle.
    const int count = GetBulletCreateEntry(data.createType)->fanCount;
    const int spread = count == 1 ? 0 : GetFanSpread(data.variant);
    // Worked out before the first member's own rotation changes. Four members over 25 degrees
    // around 0 start at -12 and, in whole steps of 8, fly at -12, -4, 4 and 12.
    const int edge = WholeAngleOf(*first->tcb) - spread / 2;
    StartFanMember(*first, count == 0 ? edge + RandBelow(spread + 1) : edge);

    for (int i = 1; i < count; ++i) {
        CBullet* member = SpawnWith(UpdateFanMember, manager, id, source);
        // When no slot is left the fan stays incomplete; the members already out keep the angles
        // meant for the full count.
        if (member == nullptr) break;
        Place(*member->tcb, PositionOf(*first->tcb));
        StartFanMember(*member, edge + i * (spread / (count - 1)));
    }
    // Depends on the order of the enum: types from Trail1Fan1 on run the first member's update at
    // once.
    if (data.createType >= BulletType::Trail1Fan1) first->Exec();
    return first;
}

CBullet* CreateReAiming(CBulletMgr& manager, int id, CTcb& source) {
    CBullet* slot = SpawnWith(UpdateReAiming, manager, id, source);
    if (slot != nullptr) slot->work.Start(ReAimWork{.aimsLeft = DataOf(*slot).param1});
    return slot;
}

CBullet* CreateRing(CBulletMgr& manager, int id, CTcb& source) {
    const BulletData& data = GetBulletTable()[id];
    // Drawn once for the whole ring, whose members then stand evenly spaced: eight of them are
    // 4500 hundredths apart. A param1 of 0 skips the loop and with it the division.
    const int startAngle = RandAngle() * 100;
    for (int i = 0; i < data.param1; ++i) {
        CBullet* member = SpawnWith(UpdateOrbit, manager, id, source);
        // A failed spawn leaves a gap, and the others keep their places.
        if (member == nullptr) continue;
        member->work.Start(RingOrbitWork{.centre = {std::trunc(member->tcb->x), std::trunc(member->tcb->y)},
                                         .angle = startAngle + i * (kCentiTurn / data.param1),
                                         .radius = data.param2 * 1000});
        member->Exec();
    }
    // The members carry on by themselves; the caller gets no slot even when all were spawned.
    return nullptr;
}

CBullet* CreateRandomSpeed(CBulletMgr& manager, int id, CTcb& source) {
    CBullet* slot = SpawnWith(UpdateScaledVelocity, manager, id, source);
    if (slot == nullptr) return nullptr;
    const BulletData& data = DataOf(*slot);
    // A whole percentage from param1 to one below param2: 80 and 120 give 80 to 119.
    slot->work.Start(ScaledWork{.percent = ToFloat(data.param1 + RandBelow(data.param2 - data.param1))});
    slot->Exec();
    return slot;
}

CBullet* CreateScatter(CBulletMgr& manager, int id, CTcb& source) {
    // One deck for the whole scatter, so its first four members go to four different quadrants.
    QuadrantDeck quadrants;
    CBullet* first = nullptr;
    for (int i = 0; i < GetBulletTable()[id].param2; ++i) {
        CBullet* member = SpawnWith(UpdateScattered, manager, id, source);
        if (i == 0) first = member;
        // If the first spawn fails the scatter is given up, while a later failure just leaves out
        // that member and draws no quadrant for it.
        if (first == nullptr) break;
        if (member != nullptr) Scatter(*member, source, quadrants.Draw());
    }
    return first;
}
