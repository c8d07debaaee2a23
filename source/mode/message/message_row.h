// One page of dialogue, and the codes of those who may speak it.
#pragma once

#include <array>
#include <cstdint>

#include "base/game_limits.h"

inline constexpr int kMessageLines = 3;
inline constexpr int kMessageColumns = 22;  // what fits the window

// A character's number is its speaker code. Each has a second code, under which it goes by its epithet.
inline constexpr int kFirstExtraSpeaker = kCharaCount;
inline constexpr int kSpeakerCount = 2 * kCharaCount;
inline constexpr int kSpeakerOfEveryPortrait = 43;
inline constexpr int kNarrator = 255;

struct MessageRow {
    std::array<const char*, kMessageLines> lines{};  // Shift-JIS, of which only double-byte characters show; or null
    uint8_t speaker = kNarrator;
    uint8_t face = 0;
};
