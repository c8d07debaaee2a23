/*
 * Draws the select countdown, the blinking caption and the gradient from their arguments, with no
 * counters of its own kept between calls.
 */
#include "battle/interface/screen_pieces.h"

#include "base/math.h"
#include "battle/interface/overlay_layout.h"
#include "gfx/brightness.h"
#include "gfx/draw2d.h"
#include "gfx/motion.h"
#include "gfx/sprite_group.h"

using namespace overlay;

void DrawSelectTimer(int value) {
    if (value < 0) return;
    kSelectTimerRun.HideAll();
    kSelectTimerRun[kTimerFrame].Show();
    // A value below ten uses an element of its own rather than the units one; 47 puts 4 in the
    // tens and 7 in the units.
    if (value < kDecimal) {
        kSelectTimerRun[kTimerSingleDigit].Show(value).color = kArgbWhite;
    } else {
        kSelectTimerRun[kTimerTens].Show(value / kDecimal).color = kArgbWhite;
        kSelectTimerRun[kTimerUnits].Show(value % kDecimal).color = kArgbWhite;
    }
    kSelectTimerRun.Draw();
}

void DrawBlinkCaption(int frame, bool second) {
    constexpr int kPeriod = 120;
    // Going past 100 holds the caption at full strength around the peak.
    static constexpr ValueKey kBlink[] = {{0, 0}, {kPeriod / 2, 255}, {kPeriod, 0}};
    kBlinkCaptionRun.HideAll();
    kBlinkCaptionRun[kFixedCaption].Show();
    AnimAlpha(kBlink, kBlinkCaptionRun[second ? kSecondCaption : kFirstCaption].Show(), frame % kPeriod);
    kBlinkCaptionRun.Draw();
}

void DrawGradientBackdrop(bool black) {
    constexpr uint32_t kBlue = 0xFF0012FF;
    constexpr int kHalfHeight = kScreenHeight / 2;
    const uint32_t edge = black ? kArgbBlack : ApplyBrightness(kBlue);
    FillRectGradV(0, 0, kScreenWidth, kHalfHeight, edge, kArgbBlack);
    FillRectGradV(0, kHalfHeight, kScreenWidth, kHalfHeight, kArgbBlack, edge);
}

// The early returns also keep the division from meeting zero: when `from` is not below `to`, one
// of them is taken. Frame 5 between 0 and 20, going from 0 to 100, gives 500 / 20 = 25.
float InterpolateByFrame(int frame, int from, int to, float before, float after) {
    if (frame <= from) return before;
    if (frame >= to) return after;
    return ((to - frame) * before + (frame - from) * after) / (to - from);
}
