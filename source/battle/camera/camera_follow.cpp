// Choosing the view that frames both fighters, and moving towards it.
#include <algorithm>
#include <array>
#include <cmath>

#include "act/units.h"
#include "base/math.h"
#include "battle/camera/camera.h"
#include "battle/camera/camera_motion.h"
#include "fighter/fighter.h"
#include "fighter/game_param.h"

namespace {

constexpr float kFrameMarginX = 80.0f;
constexpr float kFrameMarginY = 192.0f;
constexpr float kHeadroom = 320.0f;  // kept above the higher fighter's feet
// With both fighters at or below this height, UpdateHigherSide treats them as grounded and does
// not compare their heights.
constexpr float kAirborneAbove = 32.0f;

// What the goal view has to show.
struct Framing {
    std::array<float, 2> x;
    std::array<float, 2> y;
    float leftBound = 0.0f;
    float rightBound = kStageWidth;
    // ChooseWidth then returns kViewWidth without measuring the spans, but the points still decide
    // where the centre goes.
    bool closest = false;  // the closest view, whatever the points
    bool noWait = false;
    bool instant = false;
};

void AddFighterMargins(Framing& framing) {
    // With equal x neither fighter is the outer one, so there is no direction to push in.
    // Otherwise both points move apart: with a margin of 50, x values of 300 and 500 become 250
    // and 550.
    if (framing.x[0] == framing.x[1]) return;
    const float margin = GetGameParam(GameParamId::CameraMarginCharaX);
    const float outward = framing.x[0] > framing.x[1] ? margin : -margin;
    framing.x[0] += outward;
    framing.x[1] -= outward;
}

void ApplyEvent(Framing& framing, const CameraEvent& event) {
    constexpr float kOtherFighterDrop = 128.0f;
    // Any non-zero target means side 1, which keeps the index inside the two-element arrays.
    const int target = event.target == 0 ? 0 : 1;
    // Both coordinates are copied before the switch, because the cases overwrite the points they
    // came from.
    const float targetX = framing.x[target];
    const float targetY = framing.y[target];

    switch (event.mode) {
        case CameraMode::HOME:
            framing.x.fill(kStageCentreX);
            framing.y.fill(0.0f);
            framing.noWait = true;
            break;
        case CameraMode::LOCK_SIDE_ONLY_MATE_L: framing.leftBound = event.param; break;
        case CameraMode::LOCK_SIDE_ONLY_MATE_R: framing.rightBound = event.param; break;
        case CameraMode::FOCUS_FGT:
        case CameraMode::ACT_ZOOMIN_FGT:
        case CameraMode::BLOW_ZOOMIN_FGT: framing.x.fill(targetX); break;
        case CameraMode::COUNT_LOCK_GRND: framing.y.fill(0.0f); break;
        case CameraMode::COUNT_LOCK_GRND_P:
        case CameraMode::COUNT_LOCK_GRND_PF:
            framing.x.fill(targetX);
            framing.y.fill(0.0f);
            break;
        case CameraMode::COUNT_LOCK_SIDE_P:
            // Both points take the view's present x, so the middle is where the view already
            // stands and it does not drift sideways.
            framing.x.fill(GetCamera().current.x);
            // The two heights now average 64 below the target, which lowers the view that
            // ChooseCentreY balances around them.
            framing.y[1 - target] = targetY - kOtherFighterDrop;
            framing.closest = true;
            break;
        case CameraMode::COUNT_FOCUS_Y: framing.y.fill(targetY); break;
        case CameraMode::COUNT_LOCK_P:
            framing.x.fill(targetX);
            framing.y.fill(targetY);
            break;
        default: break;
    }
}

// An event replaces the usual framing altogether: no fighter margins are added and the higher side
// stays as last chosen. Event modes without a case in ApplyEvent keep the plain points.
void DirectFraming(Framing& framing) {
    const CameraEvent* event = PeekCameraEvent();
    if (event != nullptr && event->mode != CameraMode::COUNT_NO_ZOOM_WAIT) {
        ApplyEvent(framing, *event);
        return;
    }
    // Only a null event or COUNT_NO_ZOOM_WAIT gets this far, so both flags are set for that mode
    // alone.
    framing.noWait = framing.instant = event != nullptr;
    UpdateHigherSide();
    AddFighterMargins(framing);
}

// Finds the smallest view of fixed proportions that holds both spans, within the allowed sizes. If
// the fighters need 1.5 times kViewWidth but twice kViewHeight, the height decides and the result
// is twice kViewWidth.
float ChooseWidth(const Framing& framing) {
    if (framing.closest) return kViewWidth;
    const float maxWidth = GetMaxViewWidth();
    const float spanX = std::abs(framing.x[0] - framing.x[1]) + kFrameMarginX;
    const float spanY =
        std::abs(framing.y[0] - framing.y[1]) + GetGameParam(GameParamId::CameraYMargin) + kFrameMarginY;
    // std::clamp requires its lower bound not to exceed the upper one, so CameraMax must never
    // make the widest view narrower than kViewWidth.
    const float width = std::clamp(spanX, kViewWidth, maxWidth);
    const float height = std::clamp(spanY, kViewHeight, GetViewHeight(maxWidth));
    return height / kViewHeight <= width / kViewWidth ? width : height * kViewWidth / kViewHeight;
}

// The lower bound wins when the span does not fit.
float KeepSpanWithin(float centre, float span, float low, float high) {
    // A centre of 100 with a span of 400 and a low bound of 0 would start at -100, so the centre
    // moves to 200.
    if (centre - span / 2 < low) return low + span / 2;
    if (centre + span / 2 > high) return high - span / 2;
    return centre;
}

float ChooseCentreY(const Framing& framing, float height) {
    // This is the bottom edge that puts the fighters' mean height in the middle of the view,
    // raised by the top margin. The next line lowers it by a tenth of the height, but not below
    // the ground.
    const float balanced = GetGameParam(GameParamId::CameraTopMargin) + (framing.y[0] + framing.y[1] - height) / 2;
    float bottom = std::max(balanced - height * 0.1f, 0.0f);

    // The higher fighter overrules the balance. With heights 200 and 0, a view 480 high and no top
    // margin, the bottom starts at 0; 200 exceeds 0 + 480 - 320 = 160, so the bottom rises to 200
    // - 480 + 320 = 40.
    const float higherY = framing.y[GetCamera().higherSide];
    if (higherY > bottom + height - kHeadroom) {
        bottom = higherY - height + kHeadroom;
    } else if (higherY < bottom) {
        bottom = higherY;
    }
    return KeepSpanWithin(std::max(bottom, 0.0f) + height / 2, height, 0.0f, kStageHeight);
}

// A sudden chance to zoom in is not taken at once, so that the view does not pump.
int GetZoomWaitFrames(float shrink) {
    // With a border of 100, a step of 50 and a minimum of 10, a shrink of 200 waits 10 + 2 = 12
    // frames, unless the maximum is lower. A shrink of exactly 100 does not wait.
    const float border = GetGameParam(GameParamId::CameraZoomWaitBorder);
    if (shrink <= border) return 0;
    const int extra = ToInt((shrink - border) / GetGameParam(GameParamId::CameraZoomWaitBorderStep));
    return std::min(GetGameParamInt(GameParamId::CameraZoomWaitMin) + extra,
                    GetGameParamInt(GameParamId::CameraZoomWaitMax));
}

// Must run before the goal is replaced, since it compares the new width with the old goal's. An
// unchanged width lets a running wait go on.
void UpdateZoomWait(Camera& camera, float newWidth) {
    // A requested wait goes before one derived from the widths, even if the view is about to
    // widen.
    if (camera.zoomWaitRequested && camera.requestedZoomWait >= 0) {
        camera.zoomWaitTicks = camera.requestedZoomWait * kTicksPerFrame;
        camera.requestedZoomWait = kNoZoomWaitRequest;
    } else if (newWidth < camera.goal.width) {
        // Each further shrink replaces the running wait. One within the border yields 0 and so
        // ends it.
        camera.zoomWaitTicks = GetZoomWaitFrames(camera.goal.width - newWidth) * kTicksPerFrame;
    } else if (newWidth > camera.goal.width) {
        CancelZoomWait();
    }
}

float SpeedTowards(float distance, float speed) {
    if (distance == 0.0f) return 0.0f;
    return distance > 0.0f ? speed : -speed;
}

float GetZoomSpeed(float width, float goalWidth) {
    if (goalWidth > width) {
        // Three squarings raise the ratio to its eighth power, so zooming out is slow from below
        // kViewWidth: at 0.9 of it the speed is about 0.43 of the full one. From kViewWidth
        // upwards the speed is full.
        float ease = std::min(width / kViewWidth, 1.0f);
        for (int squarings = 0; squarings < 3; ++squarings) {
            ease *= ease;
        }
        return GetGameParam(GameParamId::CameraZoomOutSpeed) * ease;
    }
    if (goalWidth == width) return 0.0f;
    // Both values are negative, so the minimum is the faster one. With 30 frames and a least speed
    // of 4, a distance of -300 gives -10 a frame, while -60 would give -2 and is raised to -4.
    return std::min((goalWidth - width) / GetGameParam(GameParamId::CameraZoomInFrame),
                    -GetGameParam(GameParamId::CameraZoomInSpeedMin));
}

void ChooseVelocity(Camera& camera, bool instant) {
    const float dx = camera.goal.x - camera.current.x;
    const float dy = camera.goal.y - camera.current.y;
    if (instant) {
        // Velocities are per frame. The doubled x and y overshoot on purpose: StepAxis stops them
        // at the goal, so half a frame's ticks are enough, while the width takes a whole frame.
        camera.velocity = {2 * dx, 2 * dy, camera.goal.width - camera.current.width};
    } else {
        camera.velocity = {2 * SpeedTowards(dx, camera.focusSpeedX), 2 * SpeedTowards(dy, camera.focusSpeedY),
                           GetZoomSpeed(camera.current.width, camera.goal.width)};
    }
}

// A velocity too small to change the value also counts as arrival: close-ups wait for the view to rest.
void StepAxis(float& value, float& velocity, float goal, int ticks) {
    // Zero velocity means the axis is at rest, even when its value differs from the goal.
    if (velocity == 0.0f) return;
    const float before = value;
    value += static_cast<float>(ticks) * velocity / kTicksPerFrame;
    const bool arrived = velocity > 0.0f ? value >= goal : value <= goal;
    // The ticks test keeps a fully held frame, which cannot change the value, from passing as an
    // arrival and jumping to the goal.
    if (arrived || (ticks > 0 && value == before)) {
        value = goal;
        velocity = 0.0f;
    }
}

}  // namespace

float GetMaxViewWidth() {
    return GetGameParam(GameParamId::CameraMax) * kStageWidth;
}

float GetViewHeight(float width) {
    return width * kViewHeight / kViewWidth;
}

float GetFocusHeight() {
    const CFighter& first = GetFighter(0);
    const CFighter& second = GetFighter(1);
    const bool firstFlies = first.body->GetBlowType() == BlowType::ToWall;
    const bool secondFlies = second.body->GetBlowType() == BlowType::ToWall;
    const bool bothCount = first.TestFlag(StateFlag::SharesCamera) && second.TestFlag(StateFlag::SharesCamera);
    // One fighter's height counts alone only if he is the only one flying to the wall and the two
    // do not both share the camera. Otherwise it is the mean.
    if (firstFlies == secondFlies || bothCount) return (first.body->y + second.body->y) / 2;
    return firstFlies ? first.body->y : second.body->y;
}

// Heights decide only when they differ and one is above kAirborneAbove: 40 against 0 picks the
// first, 30 against 0 does not. Then a fighter in a reaction is picked, side 0 first. If neither
// applies the last choice stands.
void UpdateHigherSide() {
    int& higherSide = GetCamera().higherSide;
    const float firstY = GetFighter(0).body->y;
    const float secondY = GetFighter(1).body->y;
    if (firstY != secondY && std::max(firstY, secondY) > kAirborneAbove) {
        higherSide = firstY > secondY ? 0 : 1;
    } else if (GetFighter(0).CurrentAction().IsReaction()) {
        higherSide = 0;
    } else if (GetFighter(1).CurrentAction().IsReaction()) {
        higherSide = 1;
    }
}

void CancelZoomWait() {
    Camera& camera = GetCamera();
    camera.zoomWaitTicks = 0;
    camera.requestedZoomWait = kNoZoomWaitRequest;
    camera.zoomWaitRequested = false;
}

void CalcCameraTarget(float x1, float y1, float x2, float y2) {
    // During a close-up the goal belongs to close_up.cpp, and a new one here would pull the view
    // away from it.
    if (CameraFocusActive()) return;
    Camera& camera = GetCamera();
    Framing framing{.x = {x1, x2}, .y = {y1, y2}};
    DirectFraming(framing);

    const float width = ChooseWidth(framing);
    UpdateZoomWait(camera, width);
    // Comes after UpdateZoomWait, which may just have started the wait that is unwanted here.
    if (framing.noWait) CancelZoomWait();

    const float middle = (framing.x[0] + framing.x[1]) / 2;
    camera.goal = {KeepSpanWithin(middle, width, framing.leftBound, framing.rightBound),
                   ChooseCentreY(framing, GetViewHeight(width)), width};
    // The velocity is measured from the current view to the goal, so the goal has to be set first.
    ChooseVelocity(camera, framing.instant);
}

void StepCamera() {
    Camera& camera = GetCamera();
    if (camera.zoomWaitTicks > 0) {
        camera.zoomWaitTicks -= camera.step;
        // A step can take the timer below 0, and the width test further down needs exactly 0 to
        // let the view narrow again.
        if (camera.zoomWaitTicks <= 0) CancelZoomWait();
    }

    camera.wallAdjustHoldTicks = std::max(camera.wallAdjustHoldTicks - camera.step, 0);
    const int heldPercent = camera.wallAdjustHoldTicks * 100 / kWallAdjustHoldTicks;
    // Rounds up, so a partly held view still creeps: a step of 4 held at 90 percent gives (40 +
    // 99) / 100 = 1 tick. Only a full hold gives 0.
    const int ticks = (camera.step * (100 - heldPercent) + 99) / 100;

    StepAxis(camera.current.x, camera.velocity.x, camera.goal.x, ticks);
    StepAxis(camera.current.y, camera.velocity.y, camera.goal.y, ticks);
    // The wait holds back narrowing only. Widening goes ahead, or a fighter could leave the view.
    if (camera.zoomWaitTicks == 0 || camera.current.width < camera.goal.width) {
        StepAxis(camera.current.width, camera.velocity.width, camera.goal.width, ticks);
        camera.current.width = std::max(camera.current.width, kViewWidth);
    }
}

// Judges by velocity, not distance. A width held by the zoom wait keeps its velocity, so such a
// view is not at rest.
bool IsCameraAtRest() {
    const CameraView& velocity = GetCamera().velocity;
    return velocity.x == 0.0f && velocity.y == 0.0f && velocity.width == 0.0f;
}
