// The layout runs of the staff roll.
#pragma once

#include "gfx/layout.h"

inline constexpr LayoutRun kStaffRollCoverRun{2460};
inline constexpr LayoutRun kCreditsRun{2462};  // the last element rises first
inline constexpr LayoutRun kClosingLogoRun{2489};
inline constexpr LayoutRun kClosingWordsRun{2491};
inline constexpr LayoutRun kClosingPictureRun{2493};

// The roll's clock is set to credits of this height in all.
inline constexpr int kCreditsHeight = 9942;

// The closing logo and words lie this far down their runs, and the logo comes to rest there.
inline constexpr int kClosingPieceTop = 186;
