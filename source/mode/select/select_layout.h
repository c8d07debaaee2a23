// The layout runs of the character select, shared by the code and the description that paints them.
#pragma once

#include <algorithm>
#include <array>

#include "gfx/layout.h"
#include "mode/select/select_grid.h"

namespace select_layout {

// A series with a picture for each fighter that can be chosen has them in this order.
inline constexpr std::array kPictured = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, kFirstHiddenChara, kSecondHiddenChara};

constexpr int PictureIndexOf(int chara) {
    return static_cast<int>(std::ranges::find(kPictured, chara) - kPictured.begin());
}

// The middle of a cell. Those of the random row are flatter than the rest.
constexpr int CellX(GridCell cell) {
    return 214 + 71 * cell.column;
}
constexpr int CellY(GridCell cell) {
    return cell.row == select_grid::kRandomRow ? 421 : 126 + 79 * cell.row;
}

constexpr LayoutRun CellRun(int chara) {
    return LayoutRun(779 + 3 * chara);
}
enum CellElement { kCellFace, kCellHighlight };

inline constexpr LayoutRun kBackgroundRun{892};
enum BackgroundElement { kFirstSeal = 0 };  // one for each player; the rest of the run never changes

inline constexpr int kFlashPattern = 601;  // stretched over the screen
inline constexpr LayoutRun kHeadingRun{652};
inline constexpr LayoutRun kRandomCellsRun{874};
inline constexpr LayoutRun kSheenRun{868};
inline constexpr LayoutRun kCourtEmblemsRun{880};

// By player. The sub-index of a cursor's frame, light and tag is 1 on the random row.
inline constexpr std::array<LayoutRun, 2> kCursorRuns = {LayoutRun(656), LayoutRun(686)};
enum CursorElement { kCursorGlow, kCursorFrame, kCursorLight, kCursorTag, kDecideFlare, kDecideRing };

// What stands beside the grid. The sub-index of the first three is a picture index, that of the tag the style.
inline constexpr std::array<LayoutRun, 2> kPanelRuns = {LayoutRun(589), LayoutRun(719)};
enum PanelElement { kNamePlate, kTraits, kColors, kStyleTag, kChosenColor, kControlsCard };
inline constexpr int kColorPitch = 43;

// The sub-index of the first is the style.
inline constexpr std::array<LayoutRun, 2> kStyleRuns = {LayoutRun(600), LayoutRun(730)};
enum StyleElement { kStylePanel, kStyleHint };

}  // namespace select_layout
