// The sizes that every layer's tables agree on.
#pragma once

inline constexpr int kPlayerCount = 2;
inline constexpr int kCharaCount = 29;
inline constexpr int kBossChara = 14;  // The final boss, whom every story ends with.
inline constexpr int kFramesPerSecond = 60;
inline constexpr int kSecondsPerMinute = 60;
