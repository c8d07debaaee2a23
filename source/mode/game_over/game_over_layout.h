// The layout runs of the continue and game-over screen, shared by the code and the description that paints them.
#pragma once

#include "gfx/layout.h"

namespace game_over_layout {

// A run that is drawn away from where it was authored.
struct ShiftedRun {
    LayoutRun run;
    int x;
    int y;

    void Draw() const { run.Draw(static_cast<float>(x), static_cast<float>(y)); }
};

inline constexpr ShiftedRun kContinueTitle = {LayoutRun(2144), -316, -80};
inline constexpr ShiftedRun kGameOverTitle = {LayoutRun(2276), 0, -60};

inline constexpr LayoutRun kCountRun{2147};
inline constexpr int kCountX = 471;
inline constexpr int kCountY = 212;

// The dial on which the seconds are counted, and the lights around it.
inline constexpr LayoutRun kDialRun{2149};
inline constexpr int kEmbers = 15;
inline constexpr int kTitleLines = 2;
inline constexpr int kStars = 5;
enum DialElement {
    kDialGlow,
    kDialFace,
    kDialSeal,
    kDialHand,
    kDialPulse,
    kDialLegend,
    kUrgentLook = 10,  // added to any of the above in the last seconds
    kBurstFlare = 20,
    kBurstRing,
    kFirstEmber = 29,
    kFirstTitleLine = 45,
    kFirstStar = 57,
    kDialElements = 67
};

// Covers the backdrop as the fighter goes cold.
inline constexpr LayoutRun kAshesRun{2274};

inline constexpr LayoutRun kMistRun{2279};
inline constexpr int kSmokePuffs = 8;
enum MistElement { kFirstSmoke, kLeftCharm = 58, kRightCharm, kMistElements };

}  // namespace game_over_layout
