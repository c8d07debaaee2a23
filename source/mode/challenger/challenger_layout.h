// The layout elements of the challenger's screen, shared by the code and the description that paints them.
#pragma once

#include "battle/interface/overlay_layout.h"

namespace challenger_layout {

inline constexpr LayoutRun kCaptionRun{1783};

inline constexpr LayoutRun kLightsRun = overlay::kSpinLightsRun;
inline constexpr int kQuarters = 4;
inline constexpr int kStamps = 28;
inline constexpr int kFlashLines = 3;
inline constexpr int kFlashBars = 2;
enum LightsElement {
    kFlash = 0,
    kFirstInnerCage = 1,
    kFirstOuterCage = 5,
    kFirstSmoke = 9,
    kFirstStamp = 13,
    kParticle = 54,
    kFirstFlashLine = 66,
    kFirstFlashBar = 69,
    kBlueRing = 71,
    kLightsElements = 73
};

}  // namespace challenger_layout
