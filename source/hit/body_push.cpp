#include "hit/body_push.h"

#include <optional>

#include "battle/camera/camera.h"
#include "battle/presentation/act_values.h"
#include "fighter/game_param.h"
#include "hit/hit_objects.h"

namespace {

constexpr float kCornerTolerance = 4.0F;
constexpr float kPushShare = 4.0F;  // two records, two bodies

// A fighter as the corner rules see it.
struct Contender {
    explicit Contender(const CFighter& fighter)
        : atLeft(IsAtScreenLeft(fighter.body->x, fighter.GetWallMargin() + kCornerTolerance)),
          atRight(IsAtScreenRight(fighter.body->x, fighter.GetWallMargin() + kCornerTolerance)),
          airborne(fighter.IsAirborne()),
          facesRight(fighter.body->IsFacingRight()),
          priority(LookupCharaActValue(fighter.character, fighter.body->act)) {}

    bool atLeft;
    bool atRight;
    bool airborne;
    bool facesRight;
    int priority;
};

// These answer whether A goes to the left, or nothing when the two positions are to decide. Of two fighters in one
// corner, the act with the higher priority keeps it; otherwise their facings say who is behind whom.
std::optional<bool> ShareLeftCorner(const Contender& a, const Contender& b) {
    if (a.priority != b.priority) return a.priority > b.priority;
    if (a.airborne && b.airborne && !a.facesRight) return std::nullopt;
    return a.airborne ? a.facesRight : !b.facesRight;
}

std::optional<bool> ShareRightCorner(const Contender& a, const Contender& b) {
    if (a.priority != b.priority) return a.priority < b.priority;
    if (a.airborne != b.airborne) return a.airborne ? a.facesRight : !b.facesRight;
    if (a.airborne ? !b.facesRight : a.facesRight) return true;
    return std::nullopt;
}

std::optional<bool> DecideByCorner(const Contender& a, const Contender& b) {
    if (a.atLeft) return b.atLeft ? ShareLeftCorner(a, b) : true;
    if (a.atRight) return b.atRight ? ShareRightCorner(a, b) : false;
    return std::nullopt;
}

bool GoesLeft(const CTcb& a, const CTcb& b) {
    const bool isOnLeft = a.x < b.x;
    if (!a.IsBody() || !b.IsBody()) return isOnLeft;
    return DecideByCorner(Contender(*a.GetBodyFighter()), Contender(*b.GetBodyFighter())).value_or(isOnLeft);
}

// A body is not pushed by what belongs to a fighter who is being held, or while it flies towards a wall.
bool IsPushExempt(const CTcb& object, const CTcb& other) {
    const CFighter* fighter = object.GetBodyFighter();
    CFighter* otherOwner = OwnerOf(other);
    if (fighter == nullptr || otherOwner == nullptr) return false;
    if (otherOwner->UpdateWatchedAct()) return true;

    const bool isHold = fighter->mode.Test(ModeFlag::Holding) || otherOwner->mode.Test(ModeFlag::Holding) ||
                        fighter->TestFlag(StateFlag::HitStamped);
    const bool isFlung = fighter->CurrentAction().IsReaction() && object.GetBlowType() == BlowType::ToWall;
    return (isHold && otherOwner->CurrentAction().IsReaction()) || (isFlung && !other.IsBody());
}

bool PassesThrough(const CTcb& a, const CTcb& b) {
    if (a.IsBody() == b.IsBody()) return false;
    const CTcb& body = a.IsBody() ? a : b;
    const CTcb& object = a.IsBody() ? b : a;
    return IsPushExempt(body, object) && !(IsProjectile(object) && HasBulletFlag(object, BulletFlagB::HitsDuringCombo));
}

bool IsFixed(const CTcb& object) {
    if (const CFighter* fighter = object.GetBodyFighter()) return fighter->mode.Test(ModeFlag::Immovable);
    return IsProjectile(object) && HasBulletFlag(object, BulletFlagB::Immovable);
}

// An object that meets a fixed one has to go the whole way alone.
void Shove(CTcb& object, const CTcb& other, float distance) {
    if (CFighter* fighter = object.GetBodyFighter()) fighter->SetFlag(StateFlag::BodyPushed);
    if (IsFixed(object)) return;
    if (!IsFixed(other)) {
        object.x += distance;
    } else if (!IsPushExempt(object, other)) {
        object.x += 2 * distance;
    }
}

}  // namespace

void ResolveBodyPush(const HitRecord& record) {
    CTcb& a = *record.a.object;
    CTcb& b = *record.b.object;
    if (record.width == 0 || PassesThrough(a, b)) return;
    const float distance = static_cast<float>(record.width) / kPushShare;
    const float towardsB = GoesLeft(a, b) ? distance : -distance;
    Shove(a, b, -towardsB);
    Shove(b, a, towardsB);
}

void UpdatePushedBodySpeeds() {
    for (int side = 0; side < kSideCount; ++side) {
        const CFighter& fighter = GetFighter(side);
        const bool wasPushed = fighter.TestFlag(StateFlag::BodyPushed);
        fighter.body->flags.Assign(TcbFlag::BlendMotionX, wasPushed);
        if (wasPushed) fighter.body->SetSpeedFactor(GetGameParam(GameParamId::BodySpeedDown));
    }
}
