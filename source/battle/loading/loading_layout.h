// The layout runs and patterns of the loading screen, shared by the code and the description that paints them.
#pragma once

#include <array>

#include "gfx/layout.h"

namespace loading {

// The background is white, multiplied by the drifting tile, the phase's colours and the shade.
inline constexpr int kTilePattern = 776;
inline constexpr int kFirstSidePattern = 773;
inline constexpr int kSecondSidePattern = 775;
inline constexpr int kVersusPattern = 772;
inline constexpr int kShadePattern = 767;

// The band that rushes past between the halves of the banner.
inline constexpr int kLeftwardBandPattern = 765;
inline constexpr int kRightwardBandPattern = 766;
inline constexpr int kBandTop = 147;
inline constexpr int kBandBottom = 332;

// By side. The second also frames the versus phase, between these heights.
inline constexpr std::array kBannerRuns = {LayoutRun{953}, LayoutRun{957}};
enum BannerElement { kUpperEdge, kLowerEdge };
inline constexpr int kVersusTop = 93;
inline constexpr int kVersusBottom = 366;

inline constexpr LayoutRun kVersusTitleRun{961};
enum VersusTitleElement { kTitleSeal, kTitleLetters };

inline constexpr LayoutRun kFlashRun{964};
enum FlashElement { kSlash, kTitleRing, kTitleFlare, kTitleStreak, kOpeningFlash, kUpperStreak, kLowerStreak };

// Each character has a run for either half of the screen. A side's emblem and versus pieces come from the run of its
// own half, its other pieces from the other half's, and the opening pieces always from half 0.
constexpr LayoutRun CharaRun(int half, int chara) {
    return LayoutRun{973 + 12 * (29 * half + chara)};
}
enum Role {
    kOpeningEyes,
    kOpeningName,
    kSideSeal,
    kSideBust,
    kSideName,
    kSideEpithet,
    kEmblem,
    kSideStyle,
    kSideWeapon,
    kVersusPlate,
    kVersusGlow,
    kRoles,
};

inline constexpr LayoutRun kPanelStreakRun{3110};
inline constexpr LayoutRun kPanelFrameRun{3077};
inline constexpr LayoutRun kStageNameRun{3096};
inline constexpr LayoutRun kStageViewRun{3079};
enum StageViewElement { kStageNumber, kFinalStageWords, kStageWord, kFirstView, kStageViewElements = 16 };
inline constexpr int kStageNumberPattern = 1861;  // the picture of 0
inline constexpr int kAnnouncedStages = 13;

// By background: its element of the name run, and of the view run. The last background has no view.
inline constexpr std::array kNameOf = {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 12, 10, 0};
inline constexpr std::array kPictureOf = {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 15, 13, 0};

}  // namespace loading
