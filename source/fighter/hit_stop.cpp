// The moment a blow lands: both objects stop together, and the struck fighter keeps the attacker and the camera as
// they were.
#include "battle/camera/camera.h"
#include "fighter/fighter.h"

void CFighter::StoreAttackerSnapshot(const CTcb& attacker) {
    const CameraView& now = GetCamera().current;
    const CameraView& goal = GetCamera().goal;
    hitSnapshot = {.view = {now.x, now.y, now.width, goal.x, goal.y, goal.width},
                   .x = attacker.x,
                   .y = attacker.y,
                   .vx = attacker.vx,
                   .vy = attacker.vy,
                   .facingRight = attacker.IsFacingRight()};
}

void ApplyHitStop(CTcb& first, CTcb& second, int hitStopFrames, int stunFrames) {
    first.hit.SetupFixed(hitStopFrames, stunFrames, 0, true);
    second.hit.SetupFixed(hitStopFrames, stunFrames, 0, true);
}
