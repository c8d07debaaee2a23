// The shapes of the debug font: ASCII in 8 x 8 pixels. The control characters are blank.
#pragma once

inline constexpr int kDebugGlyphCount = 128;
inline constexpr int kDebugGlyphSide = 8;

bool IsDebugGlyphLit(int glyph, int x, int y);
