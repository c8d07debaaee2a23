// The points of a won story match, as the winner's screen lists them row by row.
#pragma once

#include <array>
#include <cstdint>

#include "mode/winner/winner_layout.h"

struct ScoreTally {
    struct Round {
        uint32_t life = 0;
        uint32_t timeMultiplier = 0;

        uint32_t Points() const { return life * timeMultiplier; }
    };

    explicit ScoreTally(const PlayerStatus& player);

    uint32_t Total() const;
    // `frame` counts from the start of the tally.
    void Draw(int frame) const;

    int roundCount = 0;
    std::array<Round, kMaxRoundWins> rounds{};
    std::array<uint32_t, winner_layout::kBonusRows> bonuses{};
};
