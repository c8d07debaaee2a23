// Close-ups of one fighter: the short focus of a power-up and the zoom of a super move. While one runs the camera does
// not follow, and the screen edges of the fight stay where they were.
#pragma once

#include <cstdint>
#include <span>

inline constexpr int kEitherSide = -1;

// A super move that is shown in close-up.
struct SpecialZoomRow {
    std::uint8_t chara;
    std::int16_t act;
    std::int16_t delay;  // frames before the zoom
    std::int16_t end;    // frames from the start until the view has returned
};

std::span<const SpecialZoomRow> GetSpecialZoomRows();

void StartCameraFocus(int side);
// Nothing happens unless the fighter's pending act has a SpecialZoomRow.
void StartSpecialMoveZoom(int side);

// `which` is a side or kEitherSide. While both sides' close-ups run, the one that started first counts.
bool IsCameraFocusOn(int which);
bool IsSpecialZoomOn(int which);
bool CameraFocusActive();
// The running close-up is still waiting to zoom in.
bool IsCameraHolding();
