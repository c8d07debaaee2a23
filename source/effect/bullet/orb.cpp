/*
 * Spawns an orb and runs its whole life from one callback, UpdateOrb, which slows the orb, settles
 * a pending burst and then acts on orbState. Steering ends in LetGo, which passes the orb to
 * Settling; once slow enough it becomes Armed, and a burst sends it back to Armed with less life
 * or on to Fading. OrbWork carries steering, fuse and glow between updates. Orbs also act on one
 * another: one that is let go can drain the armed ones, and an armed one can be pushed away by
 * others.
 */
#include "effect/bullet/orb.h"

#include <array>
#include <cmath>
#include <limits>

#include "control/command_pad.h"
#include "effect/bullet/creation_table.h"
#include "fighter/chara_tables.h"

namespace {

// UpdateOrb subtracts time from this as from a real fuse, so it has to be huge: zero or a negative
// marker would count as burnt down in WaitInHand.
constexpr int kNoFuse = std::numeric_limits<int>::max();
constexpr float kStartScale = 0.2f;
constexpr float kLowestY = 50.0f;
constexpr float kDampingPerTick = 0.999f;
constexpr float kSettledSpeed = 40.0f;  // until the released key's successor stops it
constexpr int kBurstGlow = 10 * kOrbCharge;
constexpr int kFullGlow = 5 * kOrbCharge;
constexpr int kBurstSparks = 3;
constexpr int kSparkleChance = 1639;  // of 32,768

// An orb that is not controlled skips the stick, the damping, the drain and the repulsion, and
// arms in its first settling update. glow follows life in the same unit, with a lag.
struct OrbWork {
    bool controlled = false;
    int fuse = kNoFuse;  // ticks until it sheds a copy of itself
    Vec2 steer;          // the stick, summed over the frames
    int glow = 0;
};

struct StickPush {
    CheckCode code;
    Vec2 push;
};

// Diagonals push 7 on each axis, a length of about 9.9, so all directions steer about equally
// fast.
constexpr auto kStickPushes = std::to_array<StickPush>({
    {CheckCode::DownBack, {-7, -7}},
    {CheckCode::Down, {0, -10}},
    {CheckCode::DownForward, {7, -7}},
    {CheckCode::Back, {-10, 0}},
    {CheckCode::Forward, {10, 0}},
    {CheckCode::UpBack, {-7, 7}},
    {CheckCode::Up, {0, 10}},
    {CheckCode::UpForward, {7, 7}},
});

float FastLength(Vec2 vector) {
    return FastDist(vector.x, vector.y);
}

// Life is set to one full charge whatever was left, so the fade has a fixed length: UpdateGlow
// takes 2 per tick, which uses up 14400 in 7200 ticks.
void StartFading(CBullet& orb) {
    orb.tcb->flags.Set(TcbFlag::NotJudged);
    orb.life = kOrbCharge;
    orb.orbState = OrbState::Fading;
}

CTcb& SpawnSpark(const CBullet& orb, float reach) {
    const CTcb& object = *orb.tcb;
    CTcb& spark = SpawnPiece(orb, DataOf(orb).param2);
    spark.scale = object.scale;
    StartSpin(spark, {ToFloat(RandAngle()), RandFraction() * 10.0f});

    const Vec2 offset = Vec2{RandFraction() * 2 - 1, RandFraction() * 2 - 1} * (reach * object.scale);
    const Vec2 velocity = offset * (RandFraction() / 100.0f);
    MoveBy(spark, offset);
    SetMotion(spark, velocity, velocity / 5);
    return spark;
}

// An orb that can pay stays in play: life 20000 drops to 5600 and it is Armed again. A burst at
// 5600 cannot be paid for and starts the fade with what is left, not with a full charge as
// StartFading would.
void Burst(CBullet& orb, OrbWork& work) {
    constexpr float kSparkReach = 20.0f;
    if (orb.life >= kOrbCharge) {
        orb.life -= kOrbCharge;
        orb.orbState = OrbState::Armed;
    } else {
        orb.tcb->flags.Set(TcbFlag::NotJudged);
        orb.orbState = OrbState::Fading;
    }
    for (int i = 0; i < kBurstSparks; ++i) {
        SpawnSpark(orb, kSparkReach);
    }
    work.glow += kBurstGlow;
}

// Roughly where an orb that is let go comes to rest, on one axis.
float GuessRestingPlace(float position, float velocity) {
    constexpr float kGlide = 999.99994f;
    if (velocity > 1.0f) return kGlide;
    return position + 1000.0f * velocity - (velocity < -1.0f ? kGlide : 0.0f);
}

// A new orb takes its life from the armed ones, the more the nearer they are.
void DrainArmedOrbs(const CBullet& orb) {
    constexpr float kEvenDistance = 640.0f;
    const CTcb& object = *orb.tcb;
    int count = 0;
    ForEachArmedOrb(object.group, [&](const CBullet&) { ++count; });
    if (count <= 1) return;

    const Vec2 place{std::clamp(GuessRestingPlace(object.x, object.Forward(object.vx)), 0.0f, kStageWidth),
                     std::max(GuessRestingPlace(object.y, object.vy), 0.0f)};
    int amount = DataOf(orb).life * kOrbCharge / count;
    ForEachArmedOrb(object.group, [&](CBullet& other) {
        // Distances below 320 count as 320, so one step multiplies the amount by at most 4; 640
        // leaves it as it is and 1280 cuts it to a quarter.
        const float distance = std::max(kEvenDistance / 2, FastLength(place - PositionOf(*other.tcb)));
        amount = ToInt(ToFloat(amount) * (kEvenDistance * kEvenDistance) / (distance * distance));
        if (other.life > amount) {
            other.life -= amount;
        } else {
            StartFading(other);
        }
    });
}

void ShedCopy(const CBullet& orb) {
    const auto drawShift = [] {
        const float distance = ToFloat(RandRange(10, 20));
        return RandBelow(2) == 0 ? distance : -distance;
    };
    CFighter& owner = OwnerOf(orb);
    CBullet* copy = owner.bullets.Create(orb.tcb->attackSource, *owner.body);
    if (copy == nullptr) return;
    // Without this mark UpdateSteered would let the copy go without waiting for the held key.
    copy->slotFlags.Set(SlotFlag::MadeByKey);
    copy->firedCategory = orb.firedCategory;
    copy->firedId = orb.firedId;
    copy->tcb->FaceSameAs(*orb.tcb);
    Place(*copy->tcb, PositionOf(*orb.tcb) + Vec2{drawShift(), drawShift()});
}

void LetGo(CBullet& orb, const OrbWork& work) {
    orb.orbState = OrbState::Settling;
    if (work.controlled) DrainArmedOrbs(orb);
}

void WaitInHand(CBullet& orb, OrbWork& work) {
    constexpr float kThrowDivisor = 1050.0f;
    if (!work.controlled) return LetGo(orb, work);
    if (!IsFiringActionCurrent(orb) || !OwnerOf(orb).timers.IsRunning(FighterTimer::Charge)) {
        const Vec2 steer = work.steer;
        // Multiplying by the absolute value squares the steer but keeps its sign. Thirty updates
        // of Forward sum to 300, which gives 300 * 300 / 1050, about 86.
        SetVelocity(*orb.tcb, Vec2{steer.x * std::abs(steer.x), steer.y * std::abs(steer.y)} / kThrowDivisor);
        LetGo(orb, work);
    } else if (work.fuse <= 0) {
        ShedCopy(orb);
        work.fuse = kNoFuse;
    }
}

void UpdateSteered(CBullet& orb, OrbWork& work) {
    const CFighter& owner = OwnerOf(orb);
    if (work.controlled) {
        const CCommandPad& pad = GetCommandPad(owner.side);
        const auto stick =
            std::ranges::find_if(kStickPushes, [&](const StickPush& row) { return pad.TestCode(row.code); });
        if (stick != kStickPushes.end()) work.steer = work.steer + stick->push;
    }
    if (!orb.slotFlags.Test(SlotFlag::MadeByKey)) {
        LetGo(orb, work);
    } else if (orb.tcb->IsWaitingAtHeldKey()) {
        WaitInHand(orb, work);
    } else if (work.controlled && owner.CurrentAction().IsReaction()) {
        StartFading(orb);
    }
    orb.tcb->rotation.speed = FastLength(work.steer) / 50.0f + 3.0f;
}

void UpdateSettling(CBullet& orb, const OrbWork& work, float speed) {
    CTcb& object = *orb.tcb;
    if (!work.controlled || (std::abs(object.vx) < 1.0f && std::abs(object.vy) < 1.0f)) {
        object.holdReleased = true;
        SetMotion(object, {kSettledSpeed, 0.0f});
        object.StopPush();
        orb.orbState = OrbState::Armed;
    }
    const float scaleBySpeed = speed / 10.0f;
    if (object.scale > scaleBySpeed) object.scale = (4.0f * object.scale + scaleBySpeed) / 5.0f;
}

// Its size, spin and brightness show the life that is left.
void UpdateGlow(CBullet& orb, OrbWork& work) {
    constexpr float kGlowPerScale = 8 * kFullGlow;
    CTcb& object = *orb.tcb;
    orb.life -= object.GetTimeStep() * (orb.orbState == OrbState::Fading ? 2 : 1);
    work.glow = (orb.life + 9 * work.glow) / 10;
    // Scale is 0.125 at no glow and 0.25 at the full glow of 72000; a burst adds 144000, so the
    // orb swells beyond that while its opacity stays capped.
    object.scale = ToFloat(work.glow + kFullGlow) / kGlowPerScale;
    object.rotation.speed = 20.0f * object.scale;
    object.SetColor(WithAlpha(kOpaqueWhite, std::clamp(work.glow, 0, kFullGlow) * 255 / kFullGlow));
}

struct Repulsion {
    float strength;
    float radius;
    float nearest;
};

constexpr Repulsion kFromCorners{50.0f, 100.0f, 1.0f};
constexpr Repulsion kFromFighters{1.0f, kChestHeight, 5.0f};
constexpr Repulsion kFromOrbs{1.0f, 200.0f, 5.0f};

void Repel(CTcb& object, Vec2 from, const Repulsion& rule) {
    const Vec2 away = PositionOf(object) - from;
    const float gap = std::max(FastLength(away) - rule.radius, rule.nearest);
    // Under kFromOrbs a distance of 210 leaves a gap of 10 and a push of 210 / 1000, or 0.21. The
    // floor on the gap keeps the divisor above zero inside the radius.
    SetVelocity(object, Vec2{object.vx, object.vy} + Mirrored(object, away) * (rule.strength / (gap * gap * gap)));
}

void KeepClear(CBullet& orb) {
    CTcb& object = *orb.tcb;
    Repel(object, {}, kFromCorners);
    Repel(object, {kStageWidth, kStageHeight}, kFromCorners);
    for (int side = 0; side < kSideCount; ++side) {
        const CFighter& fighter = GetFighter(side);
        const CharaOffset centre = GetCharaOffset(fighter.character, CharaPoint::Centre);
        Repel(object, PositionOf(*fighter.body) + Vec2{ToFloat(centre.x), ToFloat(centre.y)}, kFromFighters);
    }
    ForEachArmedOrb(object.group, [&](const CBullet& other) {
        // The list can hold the orb itself, which must be skipped, and orbs with one charge or
        // less do not push.
        if (&other != &orb && other.life > kOrbCharge) Repel(object, PositionOf(*other.tcb), kFromOrbs);
    });
}

void UpdateOrb(CBullet& orb) {
    constexpr float kSparkleReach = 50.0f;
    OrbWork& work = orb.work.As<OrbWork>();
    CTcb& object = *orb.tcb;
    const Vec2 velocity{object.vx, object.vy};
    // Raising the factor to the time step keeps the slowdown the same however time is cut up: 100
    // ticks leave about 0.905 of the speed.
    if (work.controlled) SetVelocity(object, velocity * std::pow(kDampingPerTick, ToFloat(object.GetTimeStep())));
    object.y = std::max(object.y, kLowestY);

    // Comes before the switch because Burst picks the next state, so the same update already runs
    // UpdateGlow with it.
    if (orb.orbState == OrbState::Burst) Burst(orb, work);
    work.fuse -= object.GetTimeStep();
    switch (orb.orbState) {
        case OrbState::Steered: UpdateSteered(orb, work); break;
        case OrbState::Settling: UpdateSettling(orb, work, FastLength(velocity)); break;
        default:
            UpdateGlow(orb, work);
            if (work.controlled && orb.orbState == OrbState::Armed) KeepClear(orb);
            break;
    }
    if (Rand() < kSparkleChance) SpawnSpark(orb, kSparkleReach).SetColor(object.color);
    orb.UpdateCommon();
}

}  // namespace

CBullet* CreateOrb(CBulletMgr& manager, int id, CTcb& source) {
    CBullet* orb = SpawnWith(UpdateOrb, manager, id, source);
    if (orb == nullptr) return nullptr;

    const int fuseFrames = DataOf(*orb).param1;
    // The record gives life in charges; a life of 3 becomes 43200 ticks.
    orb->life *= kOrbCharge;
    orb->tcb->scale = kStartScale;
    orb->work.Start(OrbWork{.controlled = source.IsBody() && manager.owner->timers.IsRunning(FighterTimer::ProgramWait),
                            .fuse = fuseFrames == 0 ? kNoFuse : FramesToTicks(fuseFrames)});
    return orb;
}
