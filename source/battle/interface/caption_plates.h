// The fighters' portraits and name plates as the message screens draw them.
#pragma once

#include <cstdint>

inline constexpr int kCaptionPlateCount = 81;

// Plate c is character c's alternative portrait, 29 + c its normal one, and 58 + c the alternative again.
void SelectPlate(int plate, int flag);

// With `slide` the plate stands 125 pixels towards its side, and each step moves it 25 more.
void DrawPlate(int side, int step, uint32_t color, bool slide, bool hideExtra);
void DrawPlateScaled(float x, float y, uint32_t color, float scaleX, float scaleY, bool filter);

// These draw the character's name plate, A sliding and B at `step` pixels, and then select its portrait.
void DrawPlateByIndexA(int chara, int flag, int side, int step, uint32_t color);
void DrawPlateByIndexB(int chara, int flag, int side, int step, uint32_t color);
