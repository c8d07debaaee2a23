/*
 * Picks the act and follow-up of an outcome, creates follow-ups and trail pieces, and turns
 * velocities and directions into a speed and an angle. SpawnFollowUp ties much of it together: it
 * briefly moves the body's event offset to the projectile, creates the next one, and lets two
 * helpers copy what that one keeps from its predecessor. The two outcome getters only read the
 * record and the slot, so a caller can ask about an outcome without causing it.
 */
#include "effect/bullet/bullet_tools.h"

#include <cmath>

#include "battle/objects/battle_objects.h"
#include "fighter/chara_tables.h"

namespace {

constexpr std::uint32_t kTrailColour = 0xBFFFFFFF;

int Pick(const OutcomeRow& row, Outcome outcome) {
    switch (outcome) {
        case Outcome::Hit: return row.hit;
        case Outcome::Blocked: return row.blocked;
        case Outcome::Cancelled: return row.cancelled;
        case Outcome::Landed: return row.landed;
        case Outcome::Spent: return row.spent;
        case Outcome::Interrupted: return row.interrupted;
        case Outcome::None: break;
    }
    return kNoBullet;
}

// What a follow-up that was made from the owner's body still takes from the projectile before it.
void InheritFromProjectile(CTcb& next, const BulletData& data, const CTcb& previous, const CTcb& body) {
    if (!data.flagsB.Test(BulletFlagB::FacesOpponent)) next.FaceSameAs(previous);
    if (data.flagsB.Test(BulletFlagB::InheritsMotion)) {
        SetMotion(next, {previous.vx, previous.vy}, {previous.ax, previous.ay});
    }
    if (data.flagsA.Test(BulletFlagA::AddsSourceAngle)) {
        // The new angle already contains the body's, which is swapped for the projectile's: 40
        // with a body at 10 and a projectile at 90 gives 120.
        next.rotation.value = std::trunc(next.rotation.value - body.rotation.value + previous.rotation.value);
    }
    if (data.flagsB.Test(BulletFlagB::InheritsScale)) {
        next.StartScaleX(previous.scaleX.value, data.scaleX.speed, data.scaleX.acceleration);
        next.StartScaleY(previous.scaleY.value, data.scaleY.speed, data.scaleY.acceleration);
    }
    next.attackIndex = previous.attackIndex;
}

void InheritFromSlot(CBullet& next, const CBullet& previous) {
    CTcb& object = *next.tcb;
    if (!DataOf(next).flagsA.TestAny(BulletFlagA::FollowsOwner, BulletFlagA::FollowsSource)) {
        SetDrawOffset(object, {});
        next.slotFlags.Set(SlotFlag::NoDrawOffset);
    }
    // A follow-up with a life of 1 or less takes over what its predecessor has left: 3 left turns
    // 1 into 3. A record life of 5 stays, and so does 1 after a spent predecessor.
    if (next.life <= 1 && previous.life > 0) next.life = previous.life;
    if (previous.slotFlags.Test(SlotFlag::OffspringHarmless)) object.flags.Set(TcbFlag::NotJudged);
    if (previous.slotFlags.Test(SlotFlag::FollowUpsChangeSide)) {
        CFighter& opponent = OwnerOf(previous).Opponent();
        object.ownerSide = object.timeSide = opponent.side;
        object.ownerFighter = &opponent;
    }
}

Vec2 GetOffsetFromBody(const CTcb& object, const CTcb& body) {
    // Event offsets run along the facing: for a body facing left at 300 and a projectile at 200,
    // the gap of -100 becomes 100 ahead. With a horizontal draw offset, the gap is passed on
    // unmirrored.
    const Vec2 offset = PositionOf(object) - PositionOf(body) + DrawOffsetOf(object);
    return object.drawOffsetX == 0.0f ? Mirrored(body, offset) : offset;
}

}  // namespace

Vec2 GetCentreAbove(const CFighter& fighter) {
    return PositionOf(*fighter.body) + Vec2{0.0f, ToFloat(GetCharaOffsetY(fighter.character, CharaPoint::Centre))};
}

int CountInGroup(int side, int group) {
    int count = 0;
    ForEachInGroup(side, group, [&](const CTcb&) { ++count; });
    return count;
}

// Zero never counts. With an acceleration of 0.5, a velocity of 0.5 is just one frame of it, and
// both stricter rules ignore it; 3 counts under each rule, and 0.2 under Any and
// UnlikeAcceleration but not BeyondAcceleration.
bool IsKeyedSpeed(SpeedRule rule, float velocity, float acceleration) {
    switch (rule) {
        case SpeedRule::BeyondAcceleration: return std::abs(velocity) > std::abs(acceleration);
        case SpeedRule::UnlikeAcceleration: return velocity != 0.0f && velocity != acceleration;
        case SpeedRule::Any: break;
    }
    return velocity != 0.0f;
}

void PolarMotion::Update(CTcb& object, SpeedRule rule, float unit) {
    if (IsKeyedSpeed(rule, object.vx, object.ax) || IsKeyedSpeed(rule, object.vy, object.ay)) {
        // The axes are added, not combined as a length: 3 and 4 give 7000 at a unit of 1000.
        // Without a new key, the earlier speed and acceleration carry on.
        speed = ToInt(object.vx * unit) + ToInt(object.vy * unit);
    }
    if (object.ax != 0.0f || object.ay != 0.0f) acceleration = ToInt(object.ax * unit) + ToInt(object.ay * unit);
    speed += acceleration * object.GetTimeStep() / kTicksPerFrame;
    SetMotion(object, {});
}

int GetAngleAlong(const CTcb& object, Vec2 direction) {
    const int angle = Atan2Deg(direction.x, direction.y) - (object.IsFacingLeft() ? kHalfTurn : 0);
    const Vec2 flight = Heading(angle) * object.Forward(1.0f);
    const bool opposite = flight.x * direction.x < 0.0f || flight.y * direction.y < 0.0f;
    return WrapDeg(opposite ? angle + kHalfTurn : angle);
}

bool PointAt(CTcb& object, int angle) {
    // Expects 0 to 359. An angle of 150 turns the object round and becomes 330, which is the same
    // line of flight with the other facing; exactly 90 or 270 does not turn it.
    const bool backwards = angle > kQuarterTurn && angle < kFullTurn - kQuarterTurn;
    if (backwards) object.TurnAround();
    StartSpin(object, {ToFloat(backwards ? WrapDeg(angle + kHalfTurn) : angle)});
    return backwards;
}

CTcb& SpawnPiece(const CBullet& slot, int act) {
    CTcb& piece = *CreateTcb(slot.tcb, slot.tcb->group, TcbKind::ActObject, nullptr, true);
    piece.SetBank(slot.tcb->GetBank());
    piece.flags.Set(TcbFlag::PassesGround, TcbFlag::FinishWithAct);
    piece.flags.Clear(TcbFlag::FixedStep);
    PlayNow(piece, act);
    return piece;
}

void SpawnTrailPiece(const CBullet& slot, Vec2 from, Vec2 to, Vec2 direction) {
    const BulletData& data = DataOf(slot);
    const CTcb& object = *slot.tcb;
    CTcb& piece = SpawnPiece(slot, data.param1);
    Place(piece, (from + to) / 2);
    piece.StartColorFade(kTrailColour, kClearWhite, 1.0f / AtLeastOne(object.GetActLength()), 0.0f);
    // param2 is the length that scale 1 covers: a gap of 120 with 60 gives 2. The height falls
    // from 1 to 0 over the piece's act, by 0.05 a frame for 20 frames, and AtLeastOne keeps zero
    // out of the divisors.
    StartSizeX(piece, {(to - from).Length() / AtLeastOne(data.param2)});
    StartSizeY(piece, {1.0f, -1.0f / AtLeastOne(piece.GetActLength())});
    const int angle = Atan2Deg(direction.x, direction.y) + (object.IsFacingLeft() ? kHalfTurn : 0);
    StartSpin(piece, {ToFloat(WrapDeg(angle))});
}

int GetOutcomeAct(const BulletData& data, Outcome outcome, int levelIndex) {
    // Indexed by the outcome, so the entries must keep the order of its values. With the flag set,
    // act 200 at level index 2 becomes 202.
    constexpr std::array kLevelFlags{BulletFlagA::FlyingActByLevel,          BulletFlagA::HitActByLevel,
                                     BulletFlagA::BlockedActByLevel,         BulletFlagA::CancelledActByLevel,
                                     BulletFlagA::LandedAndSpentActsByLevel, BulletFlagA::LandedAndSpentActsByLevel,
                                     BulletFlagA::InterruptedActByLevel};
    const int act = outcome == Outcome::None ? data.acts.flying : Pick(data.acts.end, outcome);
    return data.flagsA.Test(kLevelFlags[ToIndex(outcome)]) ? act + levelIndex : act;
}

int GetOutcomeFollowUp(const CBullet& slot, Outcome outcome) {
    const BulletData& data = DataOf(slot);
    // Button A, or none, falls through to the record's ordinary cancelled follow-up.
    if (data.createType == BulletType::ButtonFollowUp && outcome == Outcome::Cancelled) {
        if (slot.heldButton == HeldButton::B) return data.param1;
        if (slot.heldButton == HeldButton::C) return data.param2;
    }
    return Pick(data.nextIds, outcome);
}

CBullet* SpawnFollowUp(CBullet& slot, int localId, bool fromOwner) {
    CTcb& object = *slot.tcb;
    if (object.ownerFighter == nullptr) {
        slot.state = BulletState::Dead;
        return nullptr;
    }
    // lastFollowUpFrame is written only after a success, so a failed creation does not use up the
    // frame.
    if (slot.lastFollowUpFrame == object.frame) return nullptr;

    CFighter& owner = *object.ownerFighter;
    CTcb& body = *owner.body;
    const ScopedEventOffset atProjectile(body, GetOffsetFromBody(object, body));
    CBullet* next = owner.bullets.CreateLocal(localId, fromOwner ? body : object);
    if (next == nullptr) return nullptr;

    if (fromOwner) InheritFromProjectile(*next->tcb, DataOf(*next), object, body);
    InheritFromSlot(*next, slot);
    slot.lastFollowUpFrame = object.frame;
    return next;
}

bool ReportsContacts(const CBullet& slot) {
    const auto& flags = DataOf(slot).flagsB;
    const bool silenced = slot.slotFlags.Test(SlotFlag::TouchedShield) && flags.Test(BulletFlagB::SilentOnShield);
    return IsFiringActionCurrent(slot) && flags.Test(BulletFlagB::ReportsContactToOwner) && !silenced;
}
