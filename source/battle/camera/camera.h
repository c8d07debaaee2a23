// The battle camera: which part of the stage is on screen, and the transform between world and screen. It follows the
// fighters unless an event (camera_events.h) or a close-up (close_up.h) directs it.
#pragma once

#include <cstdint>

#include "act/units.h"

#include "battle/camera/camera_events.h"
#include "battle/camera/close_up.h"

// The closest view shows one world unit to a pixel.
inline constexpr float kViewWidth = 640.0f;
inline constexpr float kViewHeight = 480.0f;

inline constexpr std::uint32_t kStageColourNormal = 0xFFFFFFFF;
inline constexpr int kWallAdjustHoldTicks = 3840;
inline constexpr int kNoZoomWaitRequest = -1;

struct CameraPoint {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// The centre and the visible width of a view, in world units.
struct CameraView {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
};

struct ViewRect {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct Camera {
    CameraPoint position;
    CameraPoint offset;
    float zoom = 1.0f;  // pixels to a world unit

    CameraView current;
    CameraView goal;
    CameraView velocity;  // per frame
    float focusSpeedX = 0.0f;
    float focusSpeedY = 0.0f;
    int step = 0;  // ticks in this frame

    int zoomWaitTicks = 0;
    int requestedZoomWait = kNoZoomWaitRequest;  // frames
    bool zoomWaitRequested = false;
    int wallAdjustHoldTicks = 0;

    int quakeTicksX = 0;
    int quakeTicksY = 0;
    float quakeScaleX = 1.0f;
    float quakeScaleY = 1.0f;

    ViewRect visible;
    ViewRect savedBounds;  // the visible rectangle, held while a close-up runs: the screen edges of the fight
    int higherSide = 0;    // whose height governs the framing

    std::uint32_t stageColour = kStageColourNormal;
    std::uint32_t stageColourTarget = kStageColourNormal;
    bool darkenRequested = false;  // this frame
    bool backdropShown = false;    // the super-move backdrop stands in for the stage this frame
};

Camera& GetCamera();

// Start-up: also forgets which stage is loaded.
void ResetStageAndCamera();
void ResetCamera();

void SetCameraZoom(float zoom);
void SetCameraPos(float x, float y, float z);
void SetCameraOffset(float x, float y, float z);
void SetCameraView(float x, float y, float width);
void UpdateViewRect();
void SaveCameraBounds();

CameraPoint WorldToScreen(float x, float y, float z);
CameraPoint ScreenToWorld(float screenX, float screenY, float z);

// Once a frame, in this order: the view that frames a point of each fighter, then one step towards it.
void CalcCameraTarget(float x1, float y1, float x2, float y2);
void UpdateCamera(int step, bool hold);

// Edge tests against the saved bounds. With `oneSide` only the edge chosen by `right` counts.
bool IsAtScreenLeft(float x, float margin);
bool IsAtScreenRight(float x, float margin);
bool IsAtScreenEdge(float x, float margin, bool right = false, bool oneSide = false);
bool IsAtStageEdge(float x, float margin, bool right = false, bool oneSide = false);
bool IsOffScreen(float x, float y, float marginX, float marginY);

// Shakes the view for at least so many frames on each axis.
void CameraQuake(int xFrames, int yFrames);
// This frame's shake; each call counts its timer down.
float GetQuakeOffsetX();
float GetQuakeOffsetY();

// The stage pass of the battle draw: the stage or the backdrop, then the announce banners.
void DrawBattleStage();
