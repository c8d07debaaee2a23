// Programs may pin the camera to a screen edge, so that a fighter has a wall to jump at.
#include <optional>

#include "battle/camera/camera_events.h"
#include "fighter/sequence/seq_steps.h"

namespace {

// Looks only at the event that PeekCameraEvent returns, and hands back a copy, so the lock
// outlives the clearing done in ClearCameraEventsBut.
std::optional<CameraEvent> GetEdgeLock() {
    const CameraEvent* front = PeekCameraEvent();
    const bool isLock =
        front && (front->mode == CameraMode::LOCK_SIDE_ONLY_MATE_L || front->mode == CameraMode::LOCK_SIDE_ONLY_MATE_R);
    return isLock ? std::optional(*front) : std::nullopt;
}

void ClearCameraEventsBut(const std::optional<CameraEvent>& lock) {
    ClearCameraEvents();
    if (lock) PushCameraEvent(lock->mode, lock->target, lock->time);
}

}  // namespace

// A lock that already targets this side stays as it is, even if the other edge or another time is
// asked for. The other side's lock is put back before the new one is pushed. The edge follows from
// the facing: facing left with ahead false compares false with false and gives the right edge.
void SetCameraEdgeLock(const CTcb& body, bool ahead, const SeqStep* step) {
    const std::optional<CameraEvent> lock = GetEdgeLock();
    if (lock && lock->target == body.ownerSide) return;
    ClearCameraEventsBut(lock);
    const bool rightEdge = body.IsFacingRight() == ahead;
    PushCameraEvent(rightEdge ? CameraMode::LOCK_SIDE_ONLY_MATE_R : CameraMode::LOCK_SIDE_ONLY_MATE_L, body.ownerSide,
                    step ? step->parameter : 0);
}

void ReleaseCameraLock(const CFighter& fighter) {
    const std::optional<CameraEvent> lock = GetEdgeLock();
    if (!lock) return;
    if (lock->target == fighter.side) return PopCameraEvent();
    ClearCameraEventsBut(lock);
}

void HoldCameraFor(int frames) {
    ClearCameraEvents();
    PushCameraEvent(CameraMode::COUNT_LOCK, kNoCameraTarget, frames);
}
