// The layout runs of the battle's messages and calls, shared by the code and the description that paints them.
#pragma once

#include <array>

#include "gfx/layout.h"

namespace combo {
inline constexpr std::array kRuns = {LayoutRun{1703}, LayoutRun{1720}};
inline constexpr int kSecondSideShift = 435;
// Each glint is followed by its form for the special style.
enum Element { kUnits, kTens, kHundreds, kCaption, kLongGlint = 10, kRing = 12, kGlint = 14, kElements = 16 };
inline constexpr int kSpecialDigits = 10;  // they follow the plain ones
}  // namespace combo

namespace bonus {
inline constexpr std::array kRuns = {LayoutRun{1737}, LayoutRun{1752}};
inline constexpr int kElements = 14;
constexpr int CaptionElement(int kind) {
    return 7 - kind;
}
}  // namespace bonus

namespace marker {
inline constexpr LayoutRun kRun{1852};
inline constexpr int kWidth = 40;
// The three forms for a fighter below the view are followed by those for one above it.
enum Form { kCpu, kFirstPlayer, kSecondPlayer, kForms };
}  // namespace marker

namespace round_call {
inline constexpr LayoutRun kNumberRun{1767};
enum Element { kDigit, kFirstOrdinal, kLastOrdinal = 4, kRoundWord, kFinalWord, kElements };
inline constexpr LayoutRun kFightRun{1775};
}  // namespace round_call

namespace finish_call {
inline constexpr LayoutRun kCaptionRun{1777};
// Also the captions' places in their run. The last has none.
enum Style { kPerfect, kMatchKnockOut, kDraw, kTimeOver, kKnockOut, kNoPicture };
}  // namespace finish_call

// The lights and flying pieces that all calls draw from.
namespace call_effect {
inline constexpr LayoutRun kRun{1785};
enum Element {
    kSlash = 0,
    kSeal = 1,
    kFirstSpark = 3,
    kUpperLine = 19,
    kLowerLine,
    kBand,
    kBandSeal,
    kStreak = 38,
    kFirstCharm,
    kFlare = 63,
    kInnerRing,
    kOuterRing,
    kElements,
};
inline constexpr int kSlashHalfWidth = 263;
inline constexpr int kSparks = 12;
inline constexpr int kCharms = 24;
inline constexpr int kLargeCharms = 22;  // these are drawn scaled down
}  // namespace call_effect
