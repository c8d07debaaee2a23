/*
 * Turns stage and difficulty into a temperament, then temperament and remaining time into a class
 * from 0 to 15. The class selects a row of weights, from which a situation entry and an idle delay
 * are drawn through AiWeightedChoice. The tables are constant, so results vary only with the
 * arguments and the random numbers.
 */
#include "control/ai_temperament.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "base/random.h"
#include "control/ai_content.h"
#include "status/game_status.h"

namespace {

constexpr int kPercent = 100;

constexpr int kStageCount = 9;
constexpr int kMoodCount = 4;
constexpr int kClassCount = 16;
constexpr int kTimeCountColumns = 48;
constexpr int kIdleChoices = 4;

// By stage, then four equally likely moods for each difficulty.
// clang-format off
constexpr std::uint8_t kTemperaments[kStageCount][kDifficultyLevels][kMoodCount] = {
    {{0,0,0,0}, {0,0,0,0}, {0,0,0,0}, { 0, 0, 0, 0}, { 2, 2, 2, 2}, { 5, 5, 5, 5}, { 6, 6, 6, 6}, { 7, 7, 7, 7}},
    {{0,0,0,0}, {0,0,0,0}, {1,1,1,1}, { 1, 1, 2, 2}, { 4, 4, 4, 4}, { 6, 6, 6, 6}, { 7, 7, 7, 7}, { 8, 8, 8, 8}},
    {{0,0,0,0}, {1,1,1,1}, {2,2,2,2}, { 3, 3, 4, 4}, { 5, 5, 5, 5}, { 7, 7, 7, 7}, { 8, 8, 8, 8}, { 9, 9, 9, 9}},
    {{0,0,0,0}, {1,1,1,1}, {3,3,3,3}, { 5, 5, 6, 6}, { 6, 6, 6, 6}, { 8, 8, 8, 8}, { 9, 9, 9, 9}, {10,10,10,10}},
    {{0,0,0,1}, {1,1,1,1}, {3,3,3,3}, { 7, 7, 8, 8}, { 9, 9, 9, 9}, {11,11,11,11}, {12,12,12,12}, {13, 3,13,13}},
    {{0,0,1,1}, {2,2,2,2}, {4,4,4,4}, { 9, 9, 9, 9}, {10,10,10,10}, {12,12,12,12}, {13,13,13,13}, {14,14,14,14}},
    {{0,0,1,1}, {2,2,2,2}, {4,4,4,4}, {11,11,11,11}, {12,12,12,12}, {13,13,13,13}, {14,14,14,14}, {15,15,15,15}},
    {{1,1,1,1}, {3,3,3,3}, {5,5,5,5}, {12,12,12,12}, {13,13,13,13}, {14,14,14,14}, {15,15,15,15}, {15,15,15,15}},
    {{3,3,3,3}, {4,4,4,4}, {5,5,5,5}, {12,12,12,12}, {14,14,14,14}, {14,14,14,14}, {15,15,15,15}, {15,15,15,15}},
};

// Weights are relative, so the rows need no common total: the situation weights of class 0 add up
// to 170, those of class 15 to 64.
struct ClassWeights {
    std::array<std::uint8_t, kAiSituationChoices> situation;
    std::array<std::uint8_t, kIdleChoices> idle;
};

constexpr std::array<ClassWeights, kClassCount> kClassWeights{{
    {{150, 10,  8,  2,  0,  0,  0,  0}, {10,  9,  8,  7}},
    {{100, 10, 10,  8,  2,  0,  0,  0}, {10,  9,  8,  7}},
    {{ 80, 10, 10,  8,  3,  0,  0,  0}, {10,  9,  8,  8}},
    {{ 50, 10, 10,  8,  8,  0,  0,  0}, {10,  9,  9,  8}},
    {{ 20,  8, 10, 10,  8,  1,  0,  0}, {10, 10,  9,  9}},
    {{ 10,  6, 10, 10, 10,  6,  2,  0}, {10, 10, 10,  9}},
    {{  9,  4, 10, 10, 10,  8,  6,  0}, {10, 10, 10, 10}},
    {{  8,  2,  8, 10, 10,  8,  8,  2}, {10, 10, 10, 10}},
    {{  6,  0,  8, 10, 10, 10, 10,  4}, {10, 10, 10, 10}},
    {{  4,  0,  6, 10, 10, 10, 10,  6}, {10, 10, 10, 10}},
    {{  3,  0,  6, 10, 10, 10, 10,  8}, { 9, 10, 10, 10}},
    {{  2,  0,  5,  8,  8, 10, 10, 10}, { 9,  9, 10, 10}},
    {{  1,  0,  4,  8,  8, 10, 10, 10}, { 8,  9,  9, 10}},
    {{  1,  0,  3,  8,  8, 12, 12, 12}, { 8,  8,  9, 10}},
    {{  1,  0,  2,  8, 10, 12, 12, 12}, { 7,  8,  9, 10}},
    {{  0,  0,  1,  8, 10, 15, 15, 15}, { 7,  8,  9, 10}},
}};
// clang-format on

struct IdleDelay {
    // The number of different delays, counted up from base; a spread of 1 gives exactly base.
    int spread;
    int base;
};

constexpr std::array<IdleDelay, kIdleChoices> kIdleDelays{{{1, 1}, {1, 1}, {0, 0}, {0, 0}}};

// Classes gained as the clock runs down. The calmest temperament only ever gains one.
int Urgency(int temperament, int timeCount) {
    constexpr int kCalmHurryCount = 15;
    constexpr int kHurryCount = 20;
    constexpr int kPanicCount = 10;
    if (temperament == 0) return timeCount <= kCalmHurryCount ? 1 : 0;
    // Must come before the hurry test, which is also true for these counts: temperament 5 gains
    // one class at 20 and two at 10.
    if (timeCount <= kPanicCount) return 2;
    return timeCount <= kHurryCount ? 1 : 0;
}

}  // namespace

int AiPickTemperament(int stage, int difficulty) {
    const int mood = RandBelow(kMoodCount);
    return kTemperaments[std::clamp(stage, 0, kStageCount - 1)][std::clamp(difficulty, 0, kDifficultyLevels - 1)][mood];
}

int AiPickClass(int temperament, int timeCount) {
    // Without a time limit a count from 0 to 47 is drawn. For temperaments above 0, 0-10 gains two
    // classes, 11-20 one and the rest none.
    if (timeCount < 0) timeCount = RandBelow(kTimeCountColumns);
    // Urgency can lead past the last row: 14 + 2 would be 16, so the class stops at 15.
    return std::min(temperament + Urgency(temperament, timeCount), kClassCount - 1);
}

int AiPickSituationEntry(int choiceClass) {
    return AiWeightedChoice(kClassWeights[choiceClass].situation);
}

int AiPickIdleDelay(int choiceClass) {
    const IdleDelay& delay = kIdleDelays[AiWeightedChoice(kClassWeights[choiceClass].idle)];
    return delay.base + RandBelow(delay.spread);
}

int AiWeightedChoice(std::span<const std::uint8_t> weights) {
    const int last = static_cast<int>(weights.size()) - 1;
    // The minimum of 1 keeps the range from being empty when all weights are zero. The roll is
    // then 0, which no zero weight exceeds, so the loop runs out and the last index is returned.
    int roll = RandBelow(std::max(std::accumulate(weights.begin(), weights.end(), 0), 1));
    // Each weight is taken off the roll until one exceeds what is left. With weights 10, 9, 8, 7 a
    // roll of 20 drops to 10, then to 1, and 8 > 1 gives index 2.
    for (int index = 0; index < last; ++index) {
        if (weights[index] > roll) return index;
        roll -= weights[index];
    }
    return last;
}

bool AiChance(int percent) {
    return RandBelow(kPercent) < percent;
}

bool AiChanceOf(int numerator, int denominator) {
    // Multiplying the roll avoids an integer division that would drop the fraction: 5 / 2 passes
    // for rolls 0, 1 and 2. The denominator must be positive.
    return RandBelow(kPercent) * denominator < numerator;
}
