// The layout runs of the message window, and which of their pictures a speaker gets.
#pragma once

#include <array>

#include "gfx/layout.h"

inline constexpr LayoutRun kPageCursorRun{32};
inline constexpr LayoutRun kSpeakerPlateRun{35};
inline constexpr LayoutRun kUpperFrameRun{42};
inline constexpr LayoutRun kLowerFrameRun{46};

enum PageCursorElement { kCursorGlow, kCursorArrow };

// The plate's run holds one plate of each width, and then the name.
inline constexpr std::array kSpeakerPlateWidths = {280, 243, 225};
inline constexpr int kSpeakerPlateHeight = 51;
inline constexpr int kSpeakerNameElement = 3;

// The plate is a frame; this much smaller is the dark pane behind it.
inline constexpr int kSpeakerPaneMarginX = 55;
inline constexpr int kSpeakerPaneMarginY = 18;

// Each fighter has two name pictures: its name, and after that its epithet.
inline constexpr int kNameGraphicCount = 34;

int GetNameGraphic(int speaker);
int GetSpeakerPlate(int speaker);
