// What the camera's own files share: moving the view, and running the close-ups.
#pragma once

#include <cstdint>
#include <optional>

float GetMaxViewWidth();
float GetViewHeight(float width);
// The height that the view keeps in mind while it is held after a wall bounce.
float GetFocusHeight();

void UpdateHigherSide();
void CancelZoomWait();
// Moves the current view one frame towards the goal.
void StepCamera();
bool IsCameraAtRest();
void ClampCameraToStage();

void ResetCloseUps();
void SetCameraGoal6(float x, float y, float width);
void RestoreCameraGoal9();
// Each runs its close-up for a frame and answers whether that is directing the view.
bool UpdateCameraFocus();
bool UpdateSpecialMoveZoom(bool& done);
// After a frame of following: ends the close-ups whose view has returned.
void SettleCloseUps();
// From the start of a close-up until the frame after its end.
bool AreCameraBoundsHeld();
// The colour of the stage while a close-up is active. A zoom that is still waiting also asks for the darkening.
std::optional<std::uint32_t> TakeCloseUpStageColour();
