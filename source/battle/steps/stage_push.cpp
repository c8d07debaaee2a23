// Keeps the fighters between the walls and inside the view, and hands a cornered fighter's push-back to its attacker.
#include <algorithm>
#include <array>
#include <cmath>

#include "battle/battle.h"
#include "battle/camera/camera.h"
#include "battle/presentation/freeze.h"
#include "battle/steps/battle_steps.h"
#include "fighter/fighter.h"
#include "fighter/game_param.h"

namespace {

enum class Wall : std::uint8_t { None, Left, Right };

// How far a body's x may go.
struct Limits {
    float left;
    float right;
    float margin;
};

// A body flung at the edge of the view is let run on as fast as the view moves with it.
float ViewDrift(const CTcb& body) {
    const float viewSpeed = GetCamera().velocity.x;
    const float bodySpeed = body.Forward(body.vx);
    return (viewSpeed > 0 && bodySpeed >= 0) || (viewSpeed < 0 && bodySpeed <= 0) ? viewSpeed : 0;
}

Limits FindLimits(const CFighter& fighter) {
    const ViewRect& view = GetCamera().savedBounds;
    const bool isFlung = fighter.body->GetBlowType() == BlowType::ToWall;
    const float margin = isFlung ? kFlungWallMargin : std::trunc(fighter.GetWallMargin());
    const float drift = isFlung ? ViewDrift(*fighter.body) : 0;
    float left = std::trunc(view.left + margin) + drift;
    float right = view.right - margin + drift;

    const float tether = GetGameParam(GameParamId::CameraMax) * kStageWidth - 2 * margin;
    const float opponentX = fighter.Opponent().body->x;
    if (fighter.TestFlag(StateFlag::TetheredLeft)) left = std::trunc(opponentX - tether);
    if (fighter.TestFlag(StateFlag::TetheredRight)) right = opponentX + tether;

    const float leftWall = isFlung ? std::trunc(view.left) : margin;
    const float rightWall = isFlung ? std::trunc(view.right) : kStageWidth - margin;
    return {std::max(left, leftWall), std::min(right, rightWall), margin};
}

// During a hold the box that spans both fighters is kept in, right up to the edge.
Wall ClampHoldBox(CTcb& body, const ActJdg* box, const Limits& limits) {
    if (box == nullptr) return Wall::None;
    const auto width = static_cast<float>(box->width);
    const float nearEnd = body.x + body.Forward(box->x);
    const float leftEnd = body.IsFacingRight() ? nearEnd : nearEnd - width;
    const float pastLeft = limits.left - limits.margin - leftEnd;
    const float pastRight = leftEnd + width - (limits.right + limits.margin);
    if (pastLeft > 0) {
        body.x += pastLeft;
        return Wall::Left;
    }
    if (pastRight < 0) return Wall::None;
    body.x -= pastRight;
    return Wall::Right;
}

Wall ClampBody(CTcb& body, const Limits& limits) {
    const float roundedX = std::trunc(body.x + 0.5F);
    if (roundedX <= limits.left) {
        body.SetX(limits.left);
        return Wall::Left;
    }
    if (roundedX < limits.right) return Wall::None;
    body.SetX(limits.right);
    return Wall::Right;
}

// Answers the part of the fighter's push-back that the wall has refused, as a move of the opponent.
float ClampFighterToWalls(const CFighter& fighter) {
    if (fighter.TestFlag(StateFlag::PoseRunning)) return 0;
    CTcb& body = *fighter.body;
    const Limits limits = FindLimits(fighter);
    const bool isHolding = fighter.mode.Test(ModeFlag::Holding);
    const bool isThrowing = fighter.IsDoing(AttackAction::ThrowCatch, AttackAction::AirThrowCatch);
    const ActJdg* holdBox = isHolding || isThrowing ? FindActiveHitBox(fighter) : nullptr;
    const Wall wall = isHolding || holdBox != nullptr ? ClampHoldBox(body, holdBox, limits) : ClampBody(body, limits);

    const bool isDrivenIn = wall != Wall::None && body.hit.IsActive() && body.hitPushStep < 0;
    if (!isDrivenIn || fighter.Opponent().body->HasKeyFlag(KeyFlag::NoHitPush)) return 0;
    return wall == Wall::Left ? -body.hitPushStep : body.hitPushStep;
}

bool IsPushExempt(const CFighter& fighter) {
    return fighter.mode.Test(ModeFlag::InHitStop) || !fighter.Opponent().body->hit.GetAttr() ||
           IsPlayerStopped(fighter.side) || (IsMatchDecided() && GetGameSpeed() < 1.0F);
}

CTcb& PushedObject(CFighter& fighter) {
    const bool goesToCompanion = fighter.Opponent().mode.Test(ModeFlag::PushGoesToCompanion);
    CTcb* companion = goesToCompanion ? fighter.GetSlotObject(SlotObject::kCompanion) : nullptr;
    return companion != nullptr ? *companion : *fighter.body;
}

}  // namespace

void ApplyStagePush() {
    const std::array<float, kSideCount> refused{ClampFighterToWalls(GetFighter(0)), ClampFighterToWalls(GetFighter(1))};
    for (int side = 0; side < kSideCount; ++side) {
        CFighter& fighter = GetFighter(side);
        if (!IsPushExempt(fighter)) PushedObject(fighter).x += refused[OtherSide(side)];
    }
}
