// The darkening of a super move, which swaps the stage for the scrolling backdrop.
#pragma once

#include <cstdint>

void ResetDarken();

// Draws the stage with its top-left corner at the screen point (x, y), or the backdrop in its place.
void DrawStageBackground(float x, float y, float zoom, std::uint32_t colour);
