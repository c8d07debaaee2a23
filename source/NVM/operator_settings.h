// The operator's settings, exactly as the backup memory holds them: forty single bytes. The defaults are the
// factory's. Nothing vouches for stored bytes, so readers must expect any value.
#pragma once

#include <array>
#include <cstdint>

#include "base/game_limits.h"

inline constexpr uint8_t kPadButtonUnassigned = 255;

// For each cabinet button, the pad button (0 to 14) that stands in for it.
struct PadAssignment {
    uint8_t a = 0;
    uint8_t b = 1;
    uint8_t c = 2;
    uint8_t d = 3;
    uint8_t reserved = kPadButtonUnassigned;
    uint8_t start = 4;
    uint8_t coin = 5;

    bool operator==(const PadAssignment&) const = default;
};

struct OperatorSettings {
    uint8_t chuteSeparate = 1;
    uint8_t freePlay = 0;
    uint8_t coins1P = 1;
    uint8_t credits1P = 1;
    uint8_t coins2P = 0;    // 0: as player 1
    uint8_t credits2P = 0;  // 0: as player 1
    uint8_t allowContinue = 1;
    uint8_t difficulty = 4;  // 1 to 8
    uint8_t roundTime = 60;  // 10 to 99 counts
    uint8_t oneCoinMatch = 0;
    uint8_t attractSound = 1;
    uint8_t playerWinsAgainstCom = 2;
    uint8_t comWinsAgainstPlayer = 0;  // 0: even with the player
    uint8_t playerWinsAgainstPlayer = 2;
    uint8_t straightWinLimit = 0;  // 0: none
    std::array<uint8_t, 2> reserved = {5, 1};
    uint8_t masterVolume = 75;
    uint8_t musicVolume = 75;
    uint8_t effectsVolume = 70;
    uint8_t firstHiddenUnveiled = 0;
    uint8_t secondHiddenUnveiled = 0;
    std::array<PadAssignment, kPlayerCount> pads{};
    std::array<uint8_t, 4> spare{};

    bool operator==(const OperatorSettings&) const = default;
};

static_assert(sizeof(OperatorSettings) == 40, "the stored record has no padding");
