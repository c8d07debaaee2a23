// The layout runs of the winner's screen, shared by the code and the description that paints them.
#pragma once

#include "gfx/layout.h"
#include "status/player_status.h"

namespace winner_layout {

// The straight wins. The number always starts in the leading digit's element, and runs on towards element 0.
inline constexpr LayoutRun kWinCountRun{1952};
inline constexpr int kWinCountDigits = 3;
inline constexpr int kWinCountLabel = 3;

inline constexpr LayoutRun kSceneRun{1962};
inline constexpr int kPanels = 4;
inline constexpr int kBelts = 9;
enum SceneElement {
    kFirstPanel = 0,
    kFirstBelt = 4,
    kTitleBand = 13,
    kTitleWord = 14,
    kTallyHeadings = 15,
    kFirstRoundLabel = 16,  // one for each round: its number, and the signs between its figures
    kTotalLabel = kFirstRoundLabel + kMaxRoundWins,
    kTitleLine = 45,
    kTitleGlint = 46,
    kSceneElements
};

// A number's elements within its run, from the units up.
struct DigitField {
    int first;
    int digits;
};

inline constexpr LayoutRun kRoundDigitsRun{2010};
inline constexpr int kRoundRowDigits = 13;
constexpr DigitField LifeField(int round) {
    return {round * kRoundRowDigits, 5};
}
constexpr DigitField TimeField(int round) {
    return {round * kRoundRowDigits + 5, 2};
}
constexpr DigitField ProductField(int round) {
    return {round * kRoundRowDigits + 7, 6};
}

// The digits of the bonuses and of the total, then the bonuses' labels.
inline constexpr LayoutRun kBonusRun{2099};
enum BonusRow { kPerfectRow, kFinishRow, kMarginRow, kFullPowerRow, kBonusRows };
constexpr DigitField BonusField(int row) {
    return {row * 6, 6};
}
inline constexpr DigitField kTotalField = {BonusField(kBonusRows).first, 8};
inline constexpr int kFirstBonusLabel = kTotalField.first + kTotalField.digits;

}  // namespace winner_layout
