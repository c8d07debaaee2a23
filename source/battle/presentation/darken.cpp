/*
 * Decides on each call whether the stage or the super backdrop fills the screen, and how bright
 * the stage is. A counter rises while the camera requests darkness and falls otherwise, so it must
 * be stepped once per drawn frame. Its upper half holds the backdrop after a request ends, and its
 * lower half sets the stage's fade.
 */
#include "battle/presentation/darken.h"

#include <algorithm>

#include "act/units.h"
#include "base/math.h"
#include "battle/camera/camera.h"
#include "battle/interface/interface.h"
#include "battle/presentation/announce.h"
#include "battle/stage/bg_disp.h"
#include "effect/screen_effects.h"
#include "gfx/argb.h"
#include "gfx/game_graphics.h"

namespace {

// After a request the backdrop stays until the counter has fallen below the middle; from there the stage fades in.
constexpr int kCounterLimit = 32;
constexpr int kCounterMiddle = kCounterLimit / 2;

int darkenCounter = 0;

std::uint32_t Dimmed(std::uint32_t colour, int percent) {
    std::uint32_t dimmed = kArgbBlack;
    for (const int shift : {0, 8, 16}) {
        // Dividing before the shift keeps each channel's remainder out of the channel below. The
        // colour's own alpha is ignored.
        dimmed |= (colour >> shift & 0xFF) * static_cast<std::uint32_t>(percent) / 100 << shift;
    }
    return dimmed;
}

int ToFixed(float value) {
    return ToInt(value * kFixedOne);
}

}  // namespace

void ResetDarken() {
    darkenCounter = 0;
}

void DrawStageBackground(float x, float y, float zoom, std::uint32_t colour) {
    Camera& camera = GetCamera();
    darkenCounter = std::clamp(darkenCounter + (camera.darkenRequested ? 1 : -1), 0, kCounterLimit);
    if (camera.darkenRequested) {
        ScrollSuperBackdrop();
    } else {
        FadeSuperBackdrop();
    }
    const int dimLevel = GetAnnounceDimLevel();  // it steps with every call, so also under the backdrop
    if (camera.darkenRequested || darkenCounter >= kCounterMiddle) return GetBgDisp().DrawOverlay();

    // A counter of 8 gives 50 percent and 0 gives full light. After a request of only three calls
    // the counter drops to 2, so the stage returns at once at 87 percent.
    const int level = (kCounterMiddle - darkenCounter) * 100 / kCounterMiddle;
    const std::uint32_t tint = Dimmed(colour, ToInt(static_cast<float>(PercentCeil(level, dimLevel)) * GetFadeRatio()));
    if (tint == kArgbBlack) {
        GetGraphics().PutRect(0, 0, kScreenWidth, kScreenHeight, kArgbBlack);
    } else {
        GetBgDisp().Draw(ToFixed(x), ToFixed(y), ToFixed(zoom), tint);
    }
    camera.backdropShown = false;
}
