// The layout runs and patterns of the ranking pages, shared by the code and the description that paints them.
#pragma once

#include <array>

#include "gfx/layout.h"

namespace ranking_layout {

inline constexpr int kLeaderBackdropPattern = 1840;
inline constexpr int kScrollingTintPattern = 1841;
inline constexpr int kShadePattern = 1842;
inline constexpr int kTableBackdropPattern = 1843;

inline constexpr LayoutRun kFrameRun{2502};
enum FrameItem { kLeftOrnament, kRightOrnament, kTitleBar, kWinsTitle, kUsageTitle, kScoreTitle, kTimeTitle };

// Five rows are on screen at a time: row r and row r + 5 take turns in one run.
inline constexpr int kSlots = 5;
inline constexpr std::array<LayoutRun, kSlots> kRowRuns = {LayoutRun(2510), LayoutRun(2533), LayoutRun(2555),
                                                           LayoutRun(2577), LayoutRun(2599)};

// The sub-index of the three pictures is the character. After the place labels come the letters and the digits.
enum RowItem { kBarGlow, kBar, kFace, kEmblem, kPictureFrame, kName, kPointsLabel, kWinsLabel, kUpperPlace };
inline constexpr int kDigitPlaces = 8;
inline constexpr int kSeparatorDigit = 10;

// The top slot has one more label, between its two places, which lights up the first.
inline constexpr int kLitFirstPlace = kUpperPlace + 1;

constexpr int LowerPlaceItem(int slot) {
    return slot == 0 ? kLitFirstPlace + 1 : kUpperPlace + 1;
}
constexpr int PlaceItem(int row) {
    return row < kSlots ? kUpperPlace : LowerPlaceItem(row - kSlots);
}
constexpr int FirstLetterItem(int row) {
    return LowerPlaceItem(row % kSlots) + 1;
}
constexpr int FirstDigitItem(int row) {
    return FirstLetterItem(row) + 3;
}

inline constexpr LayoutRun kFlashRun{2626};

}  // namespace ranking_layout
