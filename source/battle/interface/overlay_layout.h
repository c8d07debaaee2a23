// The layout runs and patterns of the screen overlays, shared by the code and the descriptions that paint them.
#pragma once

#include "gfx/layout.h"

namespace overlay {

inline constexpr LayoutRun kSpinSealRun{20};
inline constexpr LayoutRun kSpinBackdropRun{1948};
inline constexpr LayoutRun kSpinLightsRun{1874};  // of which elements 1 to 12 are shown
inline constexpr int kSpinLights = 12;

inline constexpr LayoutRun kWipeEdgeRun{50};
inline constexpr LayoutRun kGameOverBackdropRun{2142};

inline constexpr LayoutRun kStripBackdropRun{871};  // element 0 is shown, element 1 is not
inline constexpr int kStripPattern = 726;

inline constexpr LayoutRun kSelectTimerRun{584};
enum SelectTimerElement { kTimerFrame, kTimerSingleDigit, kTimerUnits, kTimerTens };

inline constexpr LayoutRun kBlinkCaptionRun{2498};
enum BlinkCaptionElement { kFirstCaption, kSecondCaption, kFixedCaption };

}  // namespace overlay
