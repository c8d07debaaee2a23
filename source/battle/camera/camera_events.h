// The queue of scripted camera work. Only the front event runs.
#pragma once

#include <cstdint>

// "COUNT" modes end after their time; "P" and "FGT" modes refer to the target fighter.
enum class CameraMode : std::uint8_t {
    INTRODUCE,              // sweeps in from the whole stage, then becomes HOME
    HOME,                   // frames the middle of the stage
    LOCK,                   // stands still
    LOCK_SIDE,              // follows without margins
    LOCK_SIDE_ONLY_MATE_L,  // the left edge stays where it is
    LOCK_SIDE_ONLY_MATE_R,
    FOCUS_FGT,
    ACT_ZOOMIN_FGT,
    ACT_ZOOMOUT_FGT,
    BLOW_ZOOMIN_FGT,
    BLOW_ZOOMOUT_FGT,
    COUNT_LOCK,
    COUNT_NO_ZOOM_WAIT,
    COUNT_WAIT,
    COUNT_LOCK_GRND,
    COUNT_LOCK_GRND_P,
    COUNT_LOCK_GRND_PF,
    COUNT_LOCK_SIDE_P,
    COUNT_FOCUS_Y,
    COUNT_AIR_COMBO,
    COUNT_LOCK_P,
    SET_WAIT_WALL_ADJ,
};

inline constexpr int kNoCameraTarget = -1;

struct CameraEvent {
    CameraMode mode = CameraMode::HOME;
    int target = kNoCameraTarget;  // a side
    int time = 0;                  // ticks left; INTRODUCE counts frames up
    float param = 0.0f;            // the locked edge
};

// Ignored when the queue is full.
void PushCameraEvent(CameraMode mode, int target, int frames);
// The front event, or null.
const CameraEvent* PeekCameraEvent();
void PopCameraEvent();
void ClearCameraEvents();

bool IsCameraEventLock();
bool IsCameraEventIntroduce();

// Runs the front event for a frame. True when the camera must not follow.
bool RunCameraEvent();
