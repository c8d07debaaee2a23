// The VORTAN TALIS logo, for the title, the movie and the staff roll.
#pragma once

#include <array>

#include "content/kit/canvas.h"

namespace content {

// Where the logo lies on the title screen. The functions below draw in the screen's coordinates.
inline constexpr Box kLogoBox = {24, 104, 596, 204};
inline constexpr Point kLogoEmblemCenter = {325, 189};
inline constexpr float kLogoEmblemRadius = 82;

// In reading order.
std::array<Path, 11> LogoLetters(Canvas& canvas);
void PaintLogoLetters(Canvas& canvas, const Path& letters);
void PaintLogoEmblem(Canvas& canvas);
enum class LogoSide { Left, Right };
void PaintLogoWing(Canvas& canvas, LogoSide side);

void PaintLogo(Canvas& canvas);

}  // namespace content
