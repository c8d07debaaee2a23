/*
 * Passes plain shapes on to the renderer, with float coordinates turned into whole pixels first.
 * Only ClearScreen sends its colour through the screen brightness; the other functions forward
 * colours as given, so a caller that wants them faded dims them beforehand.
 */
#include "gfx/draw2d.h"

#include "base/math.h"
#include "gfx/brightness.h"
#include "gfx/game_graphics.h"

void FillRectGradH(float x, float y, float w, float h, uint32_t left, uint32_t right) {
    GetGraphics().PutRectGradH(ToInt(x), ToInt(y), ToInt(w), ToInt(h), left, right);
}

void FillRectGradV(float x, float y, float w, float h, uint32_t top, uint32_t bottom) {
    GetGraphics().PutRectGradV(ToInt(x), ToInt(y), ToInt(w), ToInt(h), top, bottom);
}

void DrawRectFrame(float x, float y, float w, float h, uint32_t color) {
    GetGraphics().PutRectFrame(ToInt(x), ToInt(y), ToInt(w), ToInt(h), 1, color);
}

void FillScreen(uint32_t color) {
    FillRectGradH(0, 0, kScreenWidth, kScreenHeight, color, color);
}

void ClearScreen(uint16_t rgb565) {
    GetGraphics().Clear(ApplyBrightness565(rgb565));
}
