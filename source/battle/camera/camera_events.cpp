/*
 * Runs scripted camera work from a fixed queue in which only the front event advances, once per
 * call. An event is prepared when it is pushed, even if others are ahead of it, so a locked edge
 * is measured from the view at that moment. Running an event writes the camera's step, view or
 * hold timer, and a finished one leaves the queue so the next takes over on the following call.
 * The edge locks have no work of their own here; the camera peeks at the front event and applies
 * them.
 */
#include "battle/camera/camera_events.h"

#include <algorithm>
#include <array>

#include "act/units.h"
#include "base/math.h"
#include "battle/camera/camera.h"
#include "battle/camera/camera_motion.h"
#include "fighter/fighter.h"

namespace {

constexpr int kQueueSize = 16;
constexpr int kFastStep = 3 * kTicksPerFrame;

// The intro holds the whole stage, sweeps in, and holds again.
constexpr int kSweepStart = 16;
constexpr int kSweepEnd = 134;
constexpr int kIntroFrames = 150;
constexpr float kSweepEndY = 112.0f;

struct EventQueue {
    std::array<CameraEvent, kQueueSize> events{};
    int count = 0;
};

EventQueue queue;

// Any target but 0 means side 1, and that includes kNoCameraTarget.
const CTcb& GetTargetBody(const CameraEvent& event) {
    return *GetFighter(event.target == 0 ? 0 : 1).body;
}

// Relies on the declaration order of CameraMode: a mode placed between COUNT_LOCK and COUNT_LOCK_P
// becomes timed.
bool IsTimed(CameraMode mode) {
    return mode == CameraMode::FOCUS_FGT || IsBetween(mode, CameraMode::COUNT_LOCK, CameraMode::COUNT_LOCK_P);
}

bool IsFront(CameraMode mode) {
    return queue.count > 0 && queue.events[0].mode == mode;
}

bool HasReached(float CameraView::*axis) {
    const Camera& camera = GetCamera();
    // Compared as whole units, so a leftover fraction does not keep an event waiting.
    return ToInt(camera.current.*axis) == ToInt(camera.goal.*axis);
}

CameraView GetIntroView(int frame) {
    const float topY = kStageHeight - GetViewHeight(GetMaxViewWidth()) / 2;
    if (frame < kSweepStart) return {kStageCentreX, topY, kStageWidth};
    if (frame >= kSweepEnd) return {kStageCentreX, kViewHeight / 2, kViewWidth};

    // Frame 75 gives t = 59 / 118 = 0.5, a width halfway between the whole stage and 640. The max
    // below stops the falling centre from taking the view under the floor.
    const float t = static_cast<float>(frame - kSweepStart) / (kSweepEnd - kSweepStart);
    const float width = t * kViewWidth + (1.0f - t) * kStageWidth;
    return {kStageCentreX, std::max((1.0f - t) * topY + t * kSweepEndY, GetViewHeight(width) / 2), width};
}

void RunIntro(CameraEvent& event) {
    Camera& camera = GetCamera();
    camera.current = camera.goal = GetIntroView(event.time);
    // The event is not popped but turns into HOME, which has no timer and so stays in front until
    // something else pops it.
    if (++event.time > kIntroFrames) event.mode = CameraMode::HOME;
}

bool CountDown(CameraEvent& event) {
    // Time runs in camera ticks, so a larger step ends the event in fewer frames.
    if (event.time > 0) event.time -= GetCamera().step;
    return event.time <= 0;
}

// One frame of an event; true when it is over.
bool Advance(CameraEvent& event) {
    Camera& camera = GetCamera();
    switch (event.mode) {
        case CameraMode::INTRODUCE: RunIntro(event); return false;
        case CameraMode::FOCUS_FGT:
            camera.step = kTicksPerFrame;
            // The countdown stands first because the && would otherwise skip it until the view had
            // arrived. Both the time and all three axes must be done.
            return CountDown(event) && HasReached(&CameraView::x) && HasReached(&CameraView::y) &&
                   HasReached(&CameraView::width);
        case CameraMode::ACT_ZOOMIN_FGT:
            camera.step = kFastStep;
            // Reaching the width is not enough: the zoom also lasts as long as the target's body
            // shows the camera cue.
            return HasReached(&CameraView::width) && !GetTargetBody(event).HasKeyFlag(KeyFlag::CameraCue);
        case CameraMode::ACT_ZOOMOUT_FGT:
            camera.step = kTicksPerFrame;
            return HasReached(&CameraView::x) && HasReached(&CameraView::width);
        case CameraMode::BLOW_ZOOMIN_FGT: camera.step = kFastStep; return !GetTargetBody(event).hit.InHitStop();
        case CameraMode::BLOW_ZOOMOUT_FGT: camera.step = kTicksPerFrame; return HasReached(&CameraView::width);
        case CameraMode::SET_WAIT_WALL_ADJ: camera.wallAdjustHoldTicks = kWallAdjustHoldTicks; return true;
        // Untimed modes such as LOCK or HOME never end here and need an explicit pop.
        default: return IsTimed(event.mode) && CountDown(event);
    }
}

void Begin(CameraEvent& event) {
    CameraView& view = GetCamera().current;
    switch (event.mode) {
        case CameraMode::INTRODUCE:
            view = GetIntroView(0);
            event.time = 0;
            break;
        case CameraMode::LOCK_SIDE_ONLY_MATE_L:
            // Capped so that the widest view still fits between the locked edge and the right end
            // of the stage; the right lock mirrors this.
            event.param = std::min(view.x - view.width / 2, kStageWidth - GetMaxViewWidth());
            break;
        case CameraMode::LOCK_SIDE_ONLY_MATE_R:
            event.param = std::max(view.x + view.width / 2, GetMaxViewWidth());
            break;
        case CameraMode::COUNT_LOCK_GRND_PF: view = {GetTargetBody(event).x, 0.0f, kViewWidth}; break;
        default: break;
    }
}

}  // namespace

void PushCameraEvent(CameraMode mode, int target, int frames) {
    if (queue.count == kQueueSize) return;
    CameraEvent& event = queue.events[queue.count++];
    // Timed modes store ticks, the others the plain frame count. INTRODUCE has its time set to
    // zero by Begin.
    event = {.mode = mode, .target = target, .time = IsTimed(mode) ? frames * kTicksPerFrame : frames};
    Begin(event);
}

const CameraEvent* PeekCameraEvent() {
    return queue.count > 0 ? queue.events.data() : nullptr;
}

void PopCameraEvent() {
    if (queue.count == 0) return;
    std::shift_left(queue.events.begin(), queue.events.begin() + queue.count, 1);
    --queue.count;
}

void ClearCameraEvents() {
    queue.count = 0;
}

bool IsCameraEventLock() {
    return IsFront(CameraMode::LOCK);
}

bool IsCameraEventIntroduce() {
    return IsFront(CameraMode::INTRODUCE);
}

bool RunCameraEvent() {
    if (queue.count == 0) return false;
    // Read before the event advances, since a pop would put another event in front. The last frame
    // of a COUNT_LOCK therefore still holds the camera.
    const bool locked = IsFront(CameraMode::LOCK) || IsFront(CameraMode::COUNT_LOCK);
    if (Advance(queue.events[0])) PopCameraEvent();
    return locked;
}
