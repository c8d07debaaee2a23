// Untextured shapes. Coordinates are truncated to whole pixels, and the screen's brightness is not applied.
#pragma once

#include <cstdint>

void FillRectGradH(float x, float y, float w, float h, uint32_t left, uint32_t right);
void FillRectGradV(float x, float y, float w, float h, uint32_t top, uint32_t bottom);
void DrawRectFrame(float x, float y, float w, float h, uint32_t color);

// One colour over the whole screen.
void FillScreen(uint32_t color);

void ClearScreen(uint16_t rgb565);
