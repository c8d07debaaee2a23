// The HUD's layout runs and the parts their elements play, shared by the code and the description that paints them.
#pragma once

#include <array>

#include "gfx/layout.h"

namespace hud {

// One for each side. Side 1's elements are mirror images of side 0's.
using SideRuns = std::array<LayoutRun, 2>;

inline constexpr LayoutRun kClockRun{2652};
inline constexpr SideRuns kRoundMarkRuns = {LayoutRun{2630}, LayoutRun{2641}};
inline constexpr SideRuns kLifeRuns = {LayoutRun{2661}, LayoutRun{2692}};
inline constexpr SideRuns kScoreRuns = {LayoutRun{1669}, LayoutRun{1686}};
inline constexpr SideRuns kStatusRuns = {LayoutRun{3039}, LayoutRun{3058}};
inline constexpr SideRuns kStockRuns = {LayoutRun{2723}, LayoutRun{2733}};
inline constexpr SideRuns kStockEffectRuns = {LayoutRun{2923}, LayoutRun{2981}};

// These hold one element for each character, the last character first.
inline constexpr SideRuns kFaceRuns = {LayoutRun{2803}, LayoutRun{2833}};
inline constexpr SideRuns kNameRuns = {LayoutRun{2743}, LayoutRun{2773}};
inline constexpr SideRuns kCrestRuns = {LayoutRun{2863}, LayoutRun{2893}};
inline constexpr int kCharaElements = 29;
constexpr int CharaElement(int chara) {
    return kCharaElements - 1 - chara;
}

inline constexpr int kCrestX = 44;  // its centre, for side 0
inline constexpr int kCrestY = 448;

namespace timer {
enum Element { kFrame, kUnits, kTens, kSingleDigit, kPopDigit, kEntryStreak, kRing, kFlash, kElements };
inline constexpr int kNoLimitSign = 10;  // follows the digits
}  // namespace timer

namespace marks {
// Marks are counted outwards from the clock.
enum Element { kNearestEmpty = 4, kNearestWon = 9, kElements };
inline constexpr int kMost = 5;
}  // namespace marks

// The life bar, and the orb that shows the power level.
namespace life {
enum Element {
    kBacking,
    kTrail,
    kBar,
    kFrame,
    kLastGroupRim,  // the orb's rim, by the character's group; group 0 is kFirstGroupRim
    kFirstGroupRim = 6,
    kLevelFill,
    kNextLevelFill,
    kRiseRing,
    kRiseSparkle,
    kLevelDigit,
    kFullMark,
    kOrbHalo,
    kOrbLight,
    kPowerUpSeal,
    kPowerUpSparkle,
    kBurstFlare,
    kBurstRing,
    kEntrySpark,
    kEntryGleam,
    kEntryHalo,
    kLevelFlash,
    kTrailLight,
    kFallRing,
    kFirstFallSpark,  // four of them
    kNextLevelLight = 29,
    kElements,
};
enum BarColor { kFullLife, kSomeLife, kLowLife, kBarColors };
inline constexpr int kFallSparks = 4;
inline constexpr int kBarOverlap = 6;  // the slant of the bar's end, which the backing and the trail reach under
inline constexpr int kOrbHeight = 32;
inline constexpr int kOrbLightHeight = 40;
inline constexpr int kNextLevelLightHeight = 36;
}  // namespace life

namespace score {
enum Element { kScoreDigits = 0, kScoreLabel = 10, kScoreRule, kWinDigits, kWinLabel = 15, kElements };
inline constexpr int kScoreDigitCount = 10;
inline constexpr int kWinDigitCount = 3;
}  // namespace score

namespace status {
// The run holds every icon once for the upper slot and once for the lower.
enum Icon { kDrained, kInvincible, kHealing, kCharging, kUnused, kAura, kEnergized, kMarked, kPoisoned, kIcons };
inline constexpr int kSlots = 2;
}  // namespace status

namespace stock {
enum Element { kBgBacking, kFrame, kBgBar, kStockBacking, kFirstSegment = 5, kLabel = 8, kElements };
enum BgColor { kBgFull, kBgSpent, kBgOverheated, kBgColors };
enum SegmentColor { kSegmentFull, kSegmentFilling, kSegmentColors };
inline constexpr int kSegments = 3;
inline constexpr int kSegmentLength = 59;
}  // namespace stock

namespace stock_effect {
enum Element {
    kOverheatCaption,
    kCrestRing,
    kCrestFlare,
    kCrestSeal,
    kBgGleam,
    kBgGlow,
    kSpark = 8,
    kCrestLights,  // one for each character
    kFirstSegmentFlash = 38,
    kFirstSegmentSparkle = 41,
    kOverheatBarLight = 44,
    kFirstSteam = 46,
    kOverheatHalo = 54,
    kOverheatAlarm,
    kFullGlow,
    kElements,
};
inline constexpr int kSteamPuffs = 8;
}  // namespace stock_effect

}  // namespace hud
