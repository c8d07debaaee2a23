// The pictures that the attract cycle shows before the movie.
#pragma once

#include "gfx/layout.h"

namespace title_layout {

inline constexpr int kNoticePattern = 549;
inline constexpr int kNoticeLeft = 64;

// One element each.
inline constexpr LayoutRun kFirstIntro(545);
inline constexpr LayoutRun kSecondIntro(543);

}  // namespace title_layout
