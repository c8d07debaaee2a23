// What the cut-scene scripts need to know about the pictures that they move.
#pragma once

namespace content {

// How much wider than the screen a picture is, on its left. Its scene opens there and travels to the rest.
inline constexpr int kOpeningPan = 360;
inline constexpr int kEndingPan = 120;

// A stage's picture reaches this far beyond the screen on all sides, so that it can shake.
inline constexpr int kShakeMargin = 8;

// The talisman over which the last duel is fought.
inline constexpr int kTalismanPattern = 1920;
inline constexpr int kTalismanWidth = 44;
inline constexpr int kTalismanHeight = 120;

}  // namespace content
