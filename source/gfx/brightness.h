// ScreenBrightness: the one level by which the modes fade everything that is drawn.
#pragma once

#include <cstdint>

inline constexpr int kFullBrightness = 256;

int ScreenBrightness();
void SetScreenBrightness(int level);

// A rising step stops at `max`, a falling one at `min`.
void AddBrightness(int step, int max, int min);

// Alpha is kept.
uint32_t ApplyBrightness(uint32_t argb);
uint16_t ApplyBrightness565(uint16_t rgb565);
