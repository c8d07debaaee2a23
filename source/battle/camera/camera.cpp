/*
 * Keeps the single battle camera and turns a wanted view, given as a centre and a width, into the
 * position, offset, zoom and visible rectangle that the transforms and edge tests read. Each frame
 * the directors run first, then the camera steps after the fighters if it is free to, and the
 * result is held inside the stage and shaken. The edge tests for the screen use saved bounds,
 * which stop following the visible rectangle while they are held. The setters finish by refreshing
 * that rectangle, so it matches the camera.
 */
#include "battle/camera/camera.h"

#include <algorithm>

#include "act/units.h"
#include "base/math.h"
#include "battle/camera/camera_motion.h"
#include "battle/presentation/announce.h"
#include "battle/presentation/darken.h"
#include "battle/presentation/freeze.h"
#include "battle/stage/bg_disp.h"
#include "fighter/fighter.h"
#include "fighter/game_param.h"

namespace {

constexpr float kEyeDepth = -400.0f;
constexpr float kFarDepth = 30000.0f;
constexpr float kGroundLift = 100.0f;  // the floor in front of the fighters' feet, in world units
constexpr float kOffScreenSlackY = 96.0f;
constexpr int kColourFadeStep = 8;

Camera camera;

// Up to 640 units wide the eye stays at -400 and only the offset changes: width 320 gives an
// offset of -800. Wider views move the eye back: width 1280 gives -600 with an offset of -300.
void SetEyeDepth(float width) {
    if (width <= kViewWidth) {
        camera.position.z = kEyeDepth;
        camera.offset.z = kViewWidth / width * kEyeDepth;
    } else {
        camera.position.z = (width / kViewWidth + 1.0f) * (kEyeDepth / 2);
        camera.offset.z = (1.0f - kViewWidth / width) * camera.position.z;
    }
}

// Moves the view only when it would pass the locked edge. With the left edge locked at 500 and a
// view 640 wide centred on 700, the left side would lie at 380, so the centre becomes 820.
void ApplyEdgeLock() {
    const CameraEvent* event = PeekCameraEvent();
    if (event == nullptr) return;

    const float halfWidth = kViewWidth / camera.zoom / 2;
    float x = camera.position.x;
    if (event->mode == CameraMode::LOCK_SIDE_ONLY_MATE_L && x - halfWidth < event->param) {
        x = event->param + halfWidth;
    } else if (event->mode == CameraMode::LOCK_SIDE_ONLY_MATE_R && x + halfWidth > event->param) {
        x = event->param - halfWidth;
    } else {
        return;
    }
    // The goal and current view are moved too, or the next step would start from, and pull
    // towards, a place beyond the edge.
    camera.position.x = camera.goal.x = camera.current.x = x;
}

// After a wall bounce the ground keeps its screen line for as long as the fighters are near it.
void HoldGroundLine() {
    constexpr float kLowViewHeight = 576.0f;
    constexpr float kFullyHeldBelow = 32.0f;
    constexpr float kReleasedAbove = 128.0f;
    if (camera.wallAdjustHoldTicks <= 0) return;
    if (camera.goal.y > camera.goal.width * kLowViewHeight / kViewWidth * 0.5f) return;

    const float height = std::clamp(GetFocusHeight(), kFullyHeldBelow, kReleasedAbove);
    // 0 at a height of 32 or less, 0.5 at 80, and 1 from 128 up. At 0 the offset cancels the
    // camera's height, so the ground line stands still; at 1 the offset is left as it was.
    const float released = (height - kFullyHeldBelow) / (kReleasedAbove - kFullyHeldBelow);
    if (camera.position.y > -camera.offset.y) {
        camera.offset.y = -camera.position.y * (1.0f - released) + camera.offset.y * released;
    }
}

// A close, low view shows less of the floor.
float GetTilt() {
    constexpr float kLevelZoom = 0.42f;
    constexpr float kTiltPerZoom = 96.0f;
    constexpr float kFadeFromY = 700.0f;
    // Zoom 1.0 gives a tilt of about 55.7 units. From a height of 700 it fades, to half at 1050
    // and nothing at 1400; the final clamp covers greater heights and zooms below 0.42.
    float tilt = (camera.zoom - kLevelZoom) * kTiltPerZoom;
    if (camera.position.y >= kFadeFromY) tilt = tilt * (2 * kFadeFromY - camera.position.y) / kFadeFromY;
    return std::max(tilt, 0.0f);
}

// Corrects the current view, not the position, so the change shows only after the view is set
// again. A left side at -30 moves the centre 30 to the right. The top is pulled down only while
// the bottom is not below the floor.
void KeepViewOnStage() {
    const ViewRect& rect = camera.visible;
    if (rect.left < 0.0f) {
        camera.current.x -= rect.left;
    } else if (rect.right > kStageWidth) {
        camera.current.x += kStageWidth - rect.right;
    }
    if (rect.bottom >= 0.0f && rect.top > kStageHeight) camera.current.y += kStageHeight - rect.top;
}

float TakeQuakeOffset(int& ticks, float scale) {
    if (ticks <= 0) return 0.0f;
    const int frames = ticks / kTicksPerFrame;
    // The shake weakens as time runs out: 2.0 with nine frames left, 1.0 with one.
    const float amplitude = static_cast<float>(frames + 7) / 8.0f;
    const bool forward = (frames & 2) != 0;  // two frames each way
    // Reading the offset also spends the time, so a second call in the same frame would shorten
    // the quake.
    ticks -= camera.step;
    return scale * (forward ? amplitude : -amplitude);
}

// Runs whatever directs the view this frame; true when that leaves the camera free to follow.
bool RunDirectors() {
    const bool freezing = TickFreezeTimers();
    bool zoomDone = false;
    // The zoom is asked first, and while it directs the view the focus is not updated at all.
    if (UpdateSpecialMoveZoom(zoomDone) || UpdateCameraFocus()) return false;
    // During a freeze the scripted event does not advance, and the camera may follow only once the
    // zoom reports that it is done.
    return freezing ? zoomDone : !RunCameraEvent();
}

void Follow() {
    StepCamera();
    // Keeps the centre at least half a view above the floor, so the picture does not reach below
    // it.
    camera.current.y = std::max(camera.current.y, GetViewHeight(camera.current.width) / 2);
    SettleCloseUps();
}

void ReleaseFighterViewRequests() {
    for (int side = 0; side < kSideCount; ++side) {
        GetFighter(side).ClearFlag(StateFlag::OpponentCarried, StateFlag::TetheredLeft, StateFlag::TetheredRight);
    }
}

void FadeStageColour() {
    std::uint32_t colour = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Each byte fades by itself, in steps of 8, so going from 255 to 0 takes 32 frames. Fading
        // the packed value as one number would carry between channels.
        const int channel = static_cast<int>(camera.stageColour >> shift & 0xFF);
        const int target = static_cast<int>(camera.stageColourTarget >> shift & 0xFF);
        colour |= static_cast<std::uint32_t>(Approach(channel, target, kColourFadeStep)) << shift;
    }
    camera.stageColour = colour;
}

bool IsAtEdge(bool atLeft, bool atRight, bool right, bool oneSide) {
    if (!oneSide) return atLeft || atRight;
    return right ? atRight : atLeft;
}

}  // namespace

Camera& GetCamera() {
    return camera;
}

void ResetStageAndCamera() {
    ForgetBgStage();
    // Clears the fields that ResetCamera does not set itself, such as the quake scales.
    camera = Camera{};
    ResetCamera();
}

void ResetCamera() {
    camera.position = {kStageCentreX, kViewHeight / 2, kEyeDepth};
    camera.offset = {-kViewWidth / 2, -kViewHeight / 2, 0.0f};
    camera.zoom = 1.0f;
    // Goal and current view start equal and the velocity is zero, so the camera has nothing to
    // catch up with.
    camera.current = camera.goal = {camera.position.x, camera.position.y, kViewWidth};
    camera.velocity = {};
    camera.focusSpeedX = GetGameParam(GameParamId::CameraFocusSpeedX);
    camera.focusSpeedY = GetGameParam(GameParamId::CameraFocusSpeedY);
    camera.step = kTicksPerFrame;
    camera.wallAdjustHoldTicks = 0;
    camera.quakeTicksX = camera.quakeTicksY = 0;
    camera.stageColour = camera.stageColourTarget = kStageColourNormal;
    camera.darkenRequested = false;

    CancelZoomWait();
    ClearCameraEvents();
    ResetDarken();
    ResetFreezeTimers();
    ResetAnnounce();
    ResetCloseUps();
    UpdateViewRect();  // last: a close-up would hold the saved bounds
}

void SetCameraZoom(float zoom) {
    camera.zoom = zoom;
    UpdateViewRect();
}

void SetCameraPos(float x, float y, float z) {
    camera.position = {x, y, z};
    UpdateViewRect();
}

void SetCameraOffset(float x, float y, float z) {
    camera.offset = {x, y, z};
    UpdateViewRect();
}

// The order matters. The offset and the edge lock need the new zoom, the ground hold may replace
// the vertical offset, and the tilt is added on top of that. Width 1280 gives zoom 0.5 and an
// offset of -640, -480 before those adjustments.
void SetCameraView(float x, float y, float width) {
    camera.position.x = x;
    camera.position.y = y;
    camera.zoom = kViewWidth / width;
    camera.offset.x = -kViewWidth / 2 / camera.zoom;
    camera.offset.y = -kViewHeight / 2 / camera.zoom;
    SetEyeDepth(width);
    ApplyEdgeLock();
    HoldGroundLine();
    camera.offset.y += GetTilt();
    UpdateViewRect();
}

// Built from the position and zoom alone, so tilt and ground hold shift the picture without moving
// these bounds.
void UpdateViewRect() {
    ViewRect& rect = camera.visible;
    rect.width = kViewWidth / camera.zoom;
    rect.left = camera.position.x - rect.width / 2;
    rect.right = rect.left + rect.width;
    rect.height = kViewHeight / camera.zoom;
    rect.bottom = camera.position.y - rect.height / 2;
    rect.top = rect.bottom + rect.height;
    SaveCameraBounds();
}

void SaveCameraBounds() {
    if (!AreCameraBoundsHeld()) camera.savedBounds = camera.visible;
}

CameraPoint WorldToScreen(float x, float y, float z) {
    return {(x - camera.position.x - camera.offset.x) * camera.zoom,
            kViewHeight - (y - camera.position.y - camera.offset.y + kGroundLift) * camera.zoom, kFarDepth - z};
}

CameraPoint ScreenToWorld(float screenX, float screenY, float z) {
    // Guards the divisions below; a zero zoom yields the origin.
    if (camera.zoom == 0.0f) return {};
    return {screenX / camera.zoom + camera.position.x + camera.offset.x,
            kViewHeight / camera.zoom - screenY / camera.zoom + camera.position.y + camera.offset.y - kGroundLift,
            kFarDepth - z};
}

void UpdateCamera(int step, bool hold) {
    // While a focus is active the step keeps the value it has instead of taking the caller's.
    if (!CameraFocusActive()) camera.step = step;
    if (!hold) {
        const bool follow = RunDirectors();
        TickAnnounce();
        if (follow) Follow();
    }
    // The fighters' view requests outlast a hold, since they are dropped only after a frame in
    // which the view was placed.
    if (!IsCameraHolding()) {
        ClampCameraToStage();
        ReleaseFighterViewRequests();
    }
    FadeStageColour();
}

void ClampCameraToStage() {
    // A reference, so the second SetCameraView sees the corrections made by KeepViewOnStage. The
    // first call is needed to give that check an up-to-date rectangle. The quake is added after
    // the check, so it may show a little beyond the stage.
    const CameraView& view = camera.current;
    SetCameraView(view.x, view.y, view.width);
    if (!CameraFocusActive()) KeepViewOnStage();

    const float quakeX = GetQuakeOffsetX();
    const float quakeY = GetQuakeOffsetY();
    SetCameraView(view.x + quakeX, view.y + quakeY, view.width);
}

bool IsAtScreenLeft(float x, float margin) {
    return x <= camera.savedBounds.left + margin;
}

bool IsAtScreenRight(float x, float margin) {
    return x >= camera.savedBounds.right - margin;
}

bool IsAtScreenEdge(float x, float margin, bool right, bool oneSide) {
    return IsAtEdge(IsAtScreenLeft(x, margin), IsAtScreenRight(x, margin), right, oneSide);
}

bool IsAtStageEdge(float x, float margin, bool right, bool oneSide) {
    return IsAtEdge(x <= margin, x >= kStageWidth - margin, right, oneSide);
}

bool IsOffScreen(float x, float y, float marginX, float marginY) {
    const ViewRect& bounds = camera.savedBounds;
    const float reachY = marginY + kOffScreenSlackY;
    const bool inside = bounds.left - marginX < x && x < bounds.right + marginX &&  //
                        bounds.bottom - reachY < y && y < bounds.top + reachY;
    return !inside;
}

void CameraQuake(int xFrames, int yFrames) {
    // The longer time wins and they do not add up: asking for 3 frames with 10 left keeps 10.
    camera.quakeTicksX = std::max(camera.quakeTicksX, xFrames * kTicksPerFrame);
    camera.quakeTicksY = std::max(camera.quakeTicksY, yFrames * kTicksPerFrame);
}

float GetQuakeOffsetX() {
    return TakeQuakeOffset(camera.quakeTicksX, camera.quakeScaleX);
}

float GetQuakeOffsetY() {
    return TakeQuakeOffset(camera.quakeTicksY, camera.quakeScaleY);
}

void DrawBattleStage() {
    constexpr float kHeightTrim = 4.0f;
    constexpr float kTopOverlap = 5.0f;
    const CameraPoint origin = WorldToScreen(0.0f, 0.0f, 0.0f);
    const float pictureHeight = static_cast<float>(ToInt(camera.zoom * kStageHeight - kHeightTrim));
    // WorldToScreen raises the floor by the ground lift; adding it back here cancels that for the
    // stage picture.
    const float top = origin.y - pictureHeight + camera.zoom * kGroundLift - kTopOverlap;

    camera.backdropShown = true;  // until the stage itself is drawn
    DrawStageBackground(origin.x, top, camera.zoom, TakeCloseUpStageColour().value_or(camera.stageColour));
    DrawAnnounce();
}
