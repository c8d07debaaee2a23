// The units that the whole fight shares: ticks, sides, the stage's size and plain colours.
#pragma once

#include <cstdint>

inline constexpr int kTicksPerFrame = 120;

constexpr int FramesToTicks(int frames) {
    return frames * kTicksPerFrame;
}

// Whole frames, counting a frame that has begun.
constexpr int TicksToFramesCeil(int ticks) {
    return (ticks + kTicksPerFrame - 1) / kTicksPerFrame;
}

// How much of a per-frame amount falls into a step of so many ticks.
constexpr float PerStep(float perFrame, int ticks) {
    return static_cast<float>(ticks) * perFrame / static_cast<float>(kTicksPerFrame);
}

// A percentage of a value, rounded up.
constexpr int PercentCeil(int value, int percent) {
    return (value * percent + 99) / 100;
}

inline constexpr int kSideCount = 2;
inline constexpr int kNoSide = -1;

constexpr bool IsFighterSide(int side) {
    return side == 0 || side == 1;
}

constexpr int OtherSide(int side) {
    return 1 - side;
}

inline constexpr float kStageWidth = 2032.0f;
inline constexpr float kStageHeight = 1524.0f;
inline constexpr float kStageCentreX = kStageWidth / 2;

// Where a side stands when a match begins.
constexpr float GetStartMarkX(int side) {
    constexpr float kFromCentre = 180.0f;
    return side == 0 ? kStageCentreX - kFromCentre : kStageCentreX + kFromCentre;
}

inline constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;
inline constexpr std::uint32_t kClearWhite = 0x00FFFFFF;
