// The layout runs and patterns of the title, shared by the code and the description that paints them.
#pragma once

#include <array>
#include <cstdint>

#include "gfx/layout.h"

namespace title {

inline constexpr int kShadePattern = 574;  // multiplied
inline constexpr int kTilePattern = 575;   // multiplied
inline constexpr int kLoopBackdropPattern = 576;
inline constexpr int kOpeningBackdropPattern = 577;

inline constexpr LayoutRun kLogoRun{547};
enum LogoElement { kLogoGlow, kLogo };

inline constexpr LayoutRun kCaptionRun{550};
enum CaptionElement { kCaptionRule, kInsertCoin, kPressStart };

inline constexpr LayoutRun kFooterRun{554};

inline constexpr LayoutRun kShineRun{561};
enum ShineElement { kShineSparkle, kShineStreak };

inline constexpr LayoutRun kOpeningRun{564};
enum OpeningElement { kRightWing, kEmblem, kLeftWing = 3, kAfterglow, kSweep = 6, kGlint, kOpeningElements = 19 };
inline constexpr int kWingWidth = 230;

// The letters fly in from the front, each for five frames, and land at half their size.
struct FlyingLetter {
    int element;
    int16_t start;
    int16_t x;
    int16_t y;
};
// In reading order.
inline constexpr std::array<FlyingLetter, 11> kFlyingLetters = {{
    {13, 0, 100, 245},
    {12, 5, 158, 261},
    {11, 10, 196, 261},
    {10, 15, 251, 260},
    {9, 20, 306, 260},
    {18, 25, 351, 260},
    {14, 30, 411, 252},
    {8, 35, 457, 261},
    {17, 40, 489, 251},
    {16, 45, 521, 251},
    {15, 50, 558, 260},
}};

}  // namespace title
