// Projectiles that travel a path fixed at their start: waves, arcs and lines. The act only sets the pace.
#include <cmath>
#include <optional>

#include "battle/presentation/freeze.h"
#include "effect/bullet/bullet_tools.h"
#include "effect/bullet/creation_table.h"
#include "fighter/hooks/chara_hooks.h"

namespace {

// ---- Wave: one long swell above or below the line of fire ----

struct WaveShape {
    int length;
    float amplitude;
};

// Lengths and amplitudes are in whole units. CreateWave scales the amplitude by GetSwell, so these
// are the values for a factor of 1.
constexpr WaveShape kShortWave{1200, 100.0f};
constexpr WaveShape kLongWave{3200, 400.0f};
// The slope is taken per segment: a length of 1200 gives segments of 24 units, one of 3200
// segments of 64.
constexpr int kWaveSegments = 50;

// Each update works the position out anew from start and travelled, so a change of pace moves the
// object along the same curve instead of bending it.
struct WaveWork {
    PolarMotion motion;  // hundredths
    Vec2 start;
    float amplitude = 0.0f;  // negative below the line
    int length = 0;
    int turn = 0;  // of the whole path, in degrees
    int travelled = 0;

    // It rises over the first third and sinks slowly after that.
    int GetPhase(int distance) const {
        // For a length of 1200 a third is 400: distance 200 gives 45 degrees, 400 gives 90, 800
        // gives 125 and 1200 gives 170. At its full length the swell has not quite come back to
        // the line, and beyond that the phase goes on at 45 degrees per third.
        const float thirds = ToFloat(distance) / ToFloat(length / 3);
        if (thirds <= 1.0f) return ToInt(thirds * 90.0f);
        return ToInt(thirds <= 2.0f ? 90.0f + (thirds - 1.0f) * 35.0f : 125.0f + (thirds - 2.0f) * 45.0f);
    }

    // The swell is laid out in the facing direction first and then turned as a whole, so turn must
    // already carry the sign that suits the facing. CreateWave sees to that.
    Vec2 GetPoint(const CTcb& object, int distance) const {
        return start + Turned({object.Forward(ToFloat(distance)), SinDeg(GetPhase(distance)) * amplitude}, turn);
    }

    // The chord of the segment that holds travelled, so the slope changes in steps: with segments
    // of 24, a travelled of 50 uses the points at 48 and 72.
    Vec2 GetTangent(const CTcb& object) const {
        const int segment = length / kWaveSegments;
        const int from = travelled / segment * segment;
        return GetPoint(object, from + segment) - GetPoint(object, from);
    }
};

// Facing left, an angle more than 90 degrees away from the path's own turn is flipped by half a
// turn, so the picture keeps to the side of turn however the tangent swings.
int GetWaveAngle(const CTcb& object, Vec2 tangent, int turn) {
    if (object.IsFacingRight()) return GetAngleAlong(object, tangent);
    const int angle = WrapDeg(Atan2Deg(tangent.x, tangent.y) - kHalfTurn);
    return CosDeg(angle - turn) < 0.0f ? WrapDeg(angle - kHalfTurn) : angle;
}

void UpdateWave(CBullet& slot) {
    WaveWork& work = slot.work.As<WaveWork>();
    CTcb& object = *slot.tcb;
    // Taken before travelled grows, since the trail piece spans the old and the new point of this
    // update.
    const Vec2 from = work.GetPoint(object, work.travelled);
    work.motion.Update(object, SpeedRule::Any, kCenti);
    // The motion counts in hundredths but travelled in whole units: a step of 250 adds 2, and the
    // rest is not carried over.
    work.travelled += work.motion.GetWholeStep(object) / 100;

    const Vec2 tangent = work.GetTangent(object);
    Place(object, work.GetPoint(object, work.travelled));
    object.rotation.value = ToFloat(GetWaveAngle(object, tangent, work.turn));
    if (!IsFreezeActive(kEitherSide)) SpawnTrailPiece(slot, from, PositionOf(object), tangent);
    slot.UpdateCommon();
}

// The farther from the line of fire it starts, the higher it swells; near the line it flies straight.
float GetSwell(float offset, int spread) {
    if (std::abs(offset) <= ToFloat(spread) / 8) return 0.0f;
    return std::trunc(offset / AtLeastOne(spread) * kCenti) / kCenti;
}

// ---- Sine ----

// The act's x motion sets the pace, its vy the amplitude and its ay the speed of the phase.
struct SineWork {
    Vec2 start;
    PolarMotion forward;  // hundredths
    int travelled = 0;
    // A hundred times the act's vy, used as whole units: a vy of 0.5 swings 50 units to either
    // side.
    int amplitude = 0;
    int phase = 0;
    // Degrees per frame, a hundred times the act's ay.
    int phaseSpeed = 0;
};

void UpdateSine(CBullet& slot) {
    SineWork& work = slot.work.As<SineWork>();
    CTcb& object = *slot.tcb;
    // Each quantity keeps its last value in work until its check passes again, so the act need not
    // repeat it on every frame.
    if (IsKeyedSpeed(SpeedRule::BeyondAcceleration, object.vx, object.ax))
        work.forward.speed = ToInt(object.vx * kCenti);
    if (object.ax != 0.0f) work.forward.acceleration = ToInt(object.ax * kCenti);
    if (IsKeyedSpeed(SpeedRule::UnlikeAcceleration, object.vy, object.ay)) work.amplitude = ToInt(object.vy * kCenti);
    if (object.ay != 0.0f) work.phaseSpeed = ToInt(object.ay * kCenti);
    // Cleared after the reads above. The object is placed by hand below, and values left standing
    // would be read again on the next update.
    SetMotion(object, {});

    const int step = object.GetTimeStep();
    work.forward.speed += step * work.forward.acceleration / kTicksPerFrame;
    work.travelled += work.forward.GetWholeStep(object);
    work.phase += step * work.phaseSpeed / kTicksPerFrame;

    const Vec2 along{ToFloat(work.travelled) / kCenti, SinDeg(work.phase) * ToFloat(work.amplitude)};
    // Mirroring comes after the turn and would reverse it, so facing left the angle is negated
    // beforehand.
    const int angle = object.IsFacingLeft() ? -WholeAngleOf(object) : WholeAngleOf(object);
    Place(object, work.start + Mirrored(object, Turned(along, angle)));
    slot.UpdateCommon();
}

// ---- Courses towards a point: arc, line and reach ----

constexpr int kReachAngleLimit = 30;

// The goal survives as a distance and a direction in whole degrees, both taken at the start, so a
// target that moves afterwards is not chased.
struct Course {
    PolarMotion motion;
    Vec2 start;
    Vec2 ownerAt;  // for courses that the owner carries along
    float distance = 0.0f;
    int direction = 0;
    int travelled = 0;  // thousandths
    float arcSide = 1.0f;

    // Meant to run once per update, before GetPoint. It takes over the act's speed, stops the
    // object's own movement so that the two do not add up, and answers the whole distance from
    // start: 2500 thousandths come back as 2.5.
    float Advance(CTcb& object) {
        motion.Update(object, SpeedRule::BeyondAcceleration);
        object.StopMove();
        travelled += motion.GetWholeStep(object);
        return ToFloat(travelled) / kMilli;
    }

    // Shifts start by what the owner has moved since the last call: from x 100 to 104 it moves by
    // 4. The exchange stores the new place while reading the old one, so a second call in the same
    // update adds nothing.
    void FollowOwner(const CBullet& slot) {
        const Vec2 now = PositionOf(*OwnerOf(slot).body);
        start = start + (now - std::exchange(ownerAt, now));
    }

    Vec2 GetPoint(float along, float across = 0.0f) const { return start + Turned({along, across}, direction); }
};

// Measures from where the object stands now, so it has to be in place already. The update
// functions read this work, which is why it is started before the first Exec. An object above its
// goal gets arcSide 1, one level with it or below gets -1.
Course& StartCourse(CBullet& slot, Vec2 goal) {
    const Vec2 start = PositionOf(*slot.tcb);
    return slot.work.Start(Course{.start = start,
                                  .ownerAt = PositionOf(*OwnerOf(slot).body),
                                  .distance = (goal - start).Length(),
                                  .direction = ToInt(DirectionOf(goal - start)),
                                  .arcSide = start.y > goal.y ? 1.0f : -1.0f});
}

// A picture facing left is mirrored, so half a turn is taken off the world direction: 170 becomes
// 350.
int GetFacedAngle(const CTcb& object, int direction) {
    return WrapDeg(object.IsFacingLeft() ? direction - kHalfTurn : direction);
}

// Past its goal the arc goes on in further arcs of the same length, on alternating sides.
void UpdateArc(CBullet& slot) {
    Course& course = slot.work.As<Course>();
    CTcb& object = *slot.tcb;
    const float along = course.Advance(object);
    // A goal at the very start gives a distance of zero; this lower bound keeps the divisions
    // below defined.
    const float span = std::max(course.distance, 1.0f / kMilli);
    const float arcs = std::max(std::floor(along / span), 0.0f);
    // With a span of 200 and 450 travelled, two arcs are complete and the third is a quarter
    // through. An even count keeps arcSide, an odd one takes the other side.
    const float side = object.Forward(std::fmod(arcs, 2.0f) == 0.0f ? course.arcSide : -course.arcSide);
    // param2 is the peak in percent of the span: 25 on a span of 200 bulges 50 units halfway. The
    // sign of the height is dropped when placing, so side alone decides which way it goes.
    const float height =
        SinDeg(ToInt((along / span - arcs) * kHalfTurn)) * span * ToFloat(DataOf(slot).param2) / kCenti;
    Place(object, course.GetPoint(along, std::abs(height) * side));
    slot.UpdateCommon();
}

void UpdateLine(CBullet& slot) {
    Course& course = slot.work.As<Course>();
    const BulletData& data = DataOf(slot);
    CTcb& object = *slot.tcb;
    const float along = course.Advance(object);
    if (data.createType == BulletType::CarriedLineToGroup) course.FollowOwner(slot);
    if (along >= course.distance) {
        PassOutcome(slot, Outcome::Cancelled);
        if (data.variant == BulletVariant::SignalsFirstArrival) OwnerOf(slot).SetFlag(StateFlag::ProjectileArrivedA);
        if (data.variant == BulletVariant::SignalsSecondArrival) OwnerOf(slot).SetFlag(StateFlag::ProjectileArrivedB);
    }
    // An update that oversteps is held at the end: 310 travelled on a course of 300 places the
    // object at 300.
    Place(object, course.GetPoint(std::min(along, course.distance)));
    object.rotation.value = ToFloat(GetFacedAngle(object, course.direction));
    slot.UpdateCommon();
}

void UpdateReach(CBullet& slot) {
    Course& course = slot.work.As<Course>();
    const BulletType type = DataOf(slot).createType;
    CTcb& object = *slot.tcb;
    float along = course.Advance(object);
    // ReachOpponent keeps its start fixed in the world, whereas the two point types are carried
    // along with the owner.
    if (type != BulletType::ReachOpponent) course.FollowOwner(slot);
    // Arrival counts for an object without a hit result. One that has a result is neither
    // cancelled nor held at the goal here, so along may run past distance.
    if (along >= course.distance && !object.HasHitResult()) {
        PassOutcome(slot, Outcome::Cancelled);
        if (type == BulletType::ReachFirstPoint) OwnerOf(slot).SetFlag(StateFlag::ProjectileArrivedA);
        if (type == BulletType::ReachSecondPoint) OwnerOf(slot).SetFlag(StateFlag::ProjectileArrivedB);
        object.flags.Set(TcbFlag::NotJudged);
        along = course.distance;
    }
    Place(object, course.GetPoint(along));
    slot.UpdateCommon();
}

// The newest live projectile of the group.
std::optional<Vec2> FindGroupMember(int side, int group) {
    std::optional<Vec2> found;
    ForEachInGroup(side, group, [&](const CTcb& object) {
        const CBullet* slot = GetOwningSlot(object);
        // The first live one met is kept and later ones are ignored, so the answer depends on the
        // order in which ForEachInGroup visits them. It stays empty if the group has no live slot.
        if (!found && slot != nullptr && slot->IsLive()) found = PositionOf(object);
    });
    return found;
}

Vec2 GetPointFrom(const CTcb& body, int x, int y) {
    return PositionOf(body) + Mirrored(body, {ToFloat(x), ToFloat(y)});
}

// Takes its bounds in either order. Mirroring can turn a box from 20 to 80 into one from -20 to
// -80, and std::clamp requires the lower bound first.
float ClampBetween(float value, float a, float b) {
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

// Answers nothing for a character without a reach table or for an index outside it, and
// CreateReach then spawns nothing.
std::optional<Vec2> FindReachPoint(const CFighter& owner, const BulletData& data) {
    const auto getTable = GetCharaHooks(owner.character).reachTable;
    if (getTable == nullptr || data.param1 < 0) return std::nullopt;
    const ReachTable& table = getTable();

    if (data.createType != BulletType::ReachOpponent) {
        // The points lie in pairs, one pair for each param1: 3 names entry 6 as the first point
        // and entry 7 as the second.
        const int index = 2 * data.param1 + (data.createType == BulletType::ReachSecondPoint ? 1 : 0);
        if (index >= std::ssize(table.points)) return std::nullopt;
        return GetPointFrom(*owner.body, table.points[index].x, table.points[index].y);
    }
    if (data.param1 >= std::ssize(table.boxes)) return std::nullopt;
    const ReachBox& box = table.boxes[data.param1];
    const Vec2 corner = GetPointFrom(*owner.body, box.x0, box.y0);
    const Vec2 opposite = GetPointFrom(*owner.body, box.x1, box.y1);
    // This offset is mirrored by the opponent's facing, the box by the owner's. An aim inside the
    // box is kept, one outside is drawn to the nearest edge.
    const Vec2 aim = GetPointFrom(*owner.Opponent().body, table.targetOffset.x, table.targetOffset.y);
    return Vec2{ClampBetween(aim.x, corner.x, opposite.x), ClampBetween(aim.y, corner.y, opposite.y)};
}

}  // namespace

CBullet* CreateWave(CBulletMgr& manager, int id, CTcb& source) {
    constexpr int kTurnStep = 15;
    CBullet* slot = SpawnWith(UpdateWave, manager, id, source);
    if (slot == nullptr) return nullptr;

    const BulletData& data = DataOf(*slot);
    const WaveShape& shape = data.createType == BulletType::ShortWave ? kShortWave : kLongWave;
    // Each step of the variant past WaveTurn(0) is worth 15 degrees, so two steps turn the path by
    // 30. This needs the variants to be numbered in a row.
    const int turn =
        data.variant == BulletVariant::None ? 0 : (ToIndex(data.variant) - ToIndex(WaveTurn(0))) * kTurnStep;
    CTcb& object = *slot->tcb;
    object.flags.Set(TcbFlag::PassesGround);
    slot->work.Start(WaveWork{.start = {std::trunc(object.x), std::trunc(object.y)},
                              .amplitude = shape.amplitude * GetSwell(object.y - EventPointOf(source).y, data.spreadY),
                              .length = shape.length,
                              .turn = object.IsFacingLeft() ? -turn : turn});
    return slot;
}

CBullet* CreateSine(CBulletMgr& manager, int id, CTcb& source) {
    CBullet* slot = SpawnWith(UpdateSine, manager, id, source);
    if (slot == nullptr) return nullptr;
    slot->work.Start(SineWork{.start = PositionOf(*slot->tcb)});
    slot->Exec();
    return slot;
}

CBullet* CreateArc(CBulletMgr& manager, int id, CTcb& source) {
    // Looked up before the spawn: without a goal no slot is taken, and the new projectile cannot
    // turn up as its own goal.
    const std::optional<Vec2> goal = FindGroupMember(manager.owner->side, GetBulletTable()[id].param1);
    CBullet* slot = goal ? SpawnWith(UpdateArc, manager, id, source) : nullptr;
    if (slot == nullptr) return nullptr;
    StartCourse(*slot, *goal);
    slot->Exec();
    return slot;
}

CBullet* CreateLine(CBulletMgr& manager, int id, CTcb& source) {
    const BulletData& data = GetBulletTable()[id];
    const std::optional<Vec2> goal = FindGroupMember(manager.owner->side, data.param1);
    CBullet* slot = goal ? SpawnWith(UpdateLine, manager, id, source) : nullptr;
    if (slot == nullptr) return nullptr;

    Course& course = StartCourse(*slot, *goal);
    // param2 is a least distance. With a goal 120 away and a param2 of 300, the line runs through
    // the goal and on to 300 in the same direction.
    course.distance = std::max(course.distance, ToFloat(data.param2));
    // The course direction is a world angle and stays as it is. The turn changes the rotation that
    // UpdateLine derives from the facing, so it comes before Exec.
    if (data.createType == BulletType::CarriedLineToGroup) slot->tcb->TurnAround();
    slot->Exec();
    return slot;
}

CBullet* CreateReach(CBulletMgr& manager, int id, CTcb& source) {
    const BulletData& data = GetBulletTable()[id];
    const std::optional<Vec2> goal = FindReachPoint(*manager.owner, data);
    CBullet* slot = goal ? SpawnWith(UpdateReach, manager, id, source) : nullptr;
    if (slot == nullptr) return nullptr;

    // What is drawn back to a point of the owner still points outwards.
    const int direction = StartCourse(*slot, *goal).direction;
    const bool outward = data.createType == BulletType::ReachOpponent;
    const int angle = GetFacedAngle(*slot->tcb, outward ? direction : direction + kHalfTurn);
    slot->tcb->rotation.value =
        ToFloat(angle < kHalfTurn ? std::min(angle, kReachAngleLimit) : std::max(angle, kFullTurn - kReachAngleLimit));
    slot->Exec();
    return slot;
}
