// A few throws carry their victim along a fixed path instead of leaving it to its act's motion.
#include <algorithm>

#include "base/math.h"
#include "fighter/chara_tables.h"
#include "fighter/fighter.h"

namespace {

bool IsShortOf(int position, int target, int direction) {
    return (target - position) * direction > 0;
}

void AimAtStep(ThrowPath& path) {
    path.elapsed = 0;
    path.targetX = path.throwerX + path.direction * path.step->x;
    path.targetY = path.throwerY + path.step->y;
}

// A victim that starts beyond the first target must not be seen to fly backwards.
void SkipReachedTarget(ThrowPath& path, const ThrowPathStep& first, const ThrowPathStep& second) {
    if (!IsShortOf(path.startX, path.targetX, path.direction)) {
        path.targetX = path.throwerX + path.direction * ((first.x + second.x) / 2);
    }
    if (!IsShortOf(path.startY, path.targetY, 1)) path.targetY = path.throwerY + 2 * second.y - first.y;
}

void StartPath(ThrowPath& path, const CTcb& victim, const CTcb& thrower) {
    const std::span<const ThrowPathStep> steps = FindThrowPath(victim.act);
    if (steps.empty()) return;

    path = {.act = victim.act,
            .step = steps.data(),
            .stepsLeft = static_cast<int>(steps.size()) - 1,
            .startX = ToInt(victim.x),
            .startY = ToInt(victim.y),
            .throwerX = ToInt(thrower.x),
            .throwerY = ToInt(thrower.y),
            .direction = thrower.IsFacingLeft() ? -1 : 1};
    AimAtStep(path);
    if (steps.size() > 1) SkipReachedTarget(path, steps[0], steps[1]);
}

float Mix(int start, int target, float progress) {
    return static_cast<float>(start) * (1 - progress) + static_cast<float>(target) * progress;
}

void BeginNextStep(ThrowPath& path, const CTcb& victim) {
    if (path.stepsLeft == 0) {
        path.step = nullptr;
        return;
    }
    --path.stepsLeft;
    ++path.step;
    path.startX = ToInt(victim.x);
    path.startY = ToInt(victim.y);
    AimAtStep(path);
}

void FollowPath(ThrowPath& path, CTcb& victim) {
    const int duration = FramesToTicks(path.step->frames);
    path.elapsed = std::min(path.elapsed + victim.GetTimeStep(), duration);
    const float progress = static_cast<float>(path.elapsed) / static_cast<float>(duration);
    if (path.targetX != kPathKeepsCoordinate) victim.x = Mix(path.startX, path.targetX, progress);
    if (path.targetY != kPathKeepsCoordinate) victim.y = Mix(path.startY, path.targetY, progress);
    if (path.elapsed == duration) BeginNextStep(path, victim);
}

}  // namespace

void CFighter::UpdateThrowPath() {
    // The act of the last path is remembered, so a path does not start again until another one has run.
    if (throwPath.act != body->act || !IsInReaction()) {
        throwPath.step = nullptr;
        if (IsInReaction()) StartPath(throwPath, *body, *Opponent().body);
    }
    if (throwPath.step == nullptr) return;

    FollowPath(throwPath, *body);
    body->x = std::clamp(body->x, GetWallMargin(), kStageWidth - GetWallMargin());
}
