// The values that the test menu shows and steps, read from bytes that the menu may never have written.
#include <gtest/gtest.h>

#include <string>

#include "TMD/prop.h"

namespace {

// stored is the raw byte; shown and stepped are what the setting must make of it.
struct Case {
    uint8_t stored;
    int direction;
    std::string shown;
    int stepped;
};

// The wording may be a number format or a table of names. The byte is declared before the Prop
// that is given its address, so it outlives it.
void ExpectShownAndStepped(const tmd::Prop::Wording& wording, int min, int max, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        uint8_t byte = c.stored;
        const tmd::Prop value(0, wording, &byte, min, max);
        tmd::Prop::TextBuffer text;
        // Widened to int for the failure message, which would otherwise print the byte as a
        // character.
        EXPECT_EQ(value.Format(text), c.shown) << int{c.stored};
        EXPECT_EQ(value.Stepped(c.direction), c.stepped) << int{c.stored} << " by " << c.direction;
    }
}

TEST(Prop, ACountShowsAsStoredEvenOutOfRangeAndStepsRoundTheRange) {
    // There are 90 values in 10 to 99, and a step is (value + direction - min) modulo 90, made
    // non-negative, plus min. For -1 stepped up that is -10, then 80, then 90.
    ExpectShownAndStepped("%d COUNTS", 10, 99,
                          {{60, +1, "60 COUNTS", 61},
                           {99, +1, "99 COUNTS", 10},
                           {10, -1, "10 COUNTS", 99},
                           // A byte is signed: the 255 that elsewhere means no time limit is -1 here.
                           {255, +1, "-1 COUNTS", 90},
                           {255, -1, "-1 COUNTS", 88},
                           {0x80, +1, "-128 COUNTS", 53}});
}

struct Range {
    int min;
    int max;
};

constexpr Range kDifficulty{1, 8};
constexpr Range kRoundTime{10, 99};
constexpr Range kVolume{0, 100};
constexpr Range kSwitch{0, 1};
constexpr Range kPadButton{-1, 14};  // UNASSIGNED is stored as 255, which reads -1.
constexpr Range kWinLimit{0, 99};

TEST(Prop, AStepFromAWildByteLandsInsideTheRange) {
    struct Case {
        Range range;
        uint8_t stored;
        int direction;
        int stepped;
    };
    // These bytes read -91, -80, -128 and -56, far enough below the ranges for the wrap sum to stay negative.
    constexpr Case kCases[] = {
        {kRoundTime, 165, +1, 90}, {kRoundTime, 165, -1, 88}, {kRoundTime, 176, -1, 99}, {kRoundTime, 0x80, -1, 51},
        {kDifficulty, 165, +1, 6}, {kDifficulty, 200, -1, 7}, {kVolume, 0x80, +1, 75},   {kSwitch, 200, +1, 1},
    };
    // One added span is not enough for these bytes: 165 stepped up from 10 to 99 gives -91 + 1 -
    // 10 = -100, which needs 90 twice to reach 80, and so 90.
    for (const auto& [range, stored, direction, stepped] : kCases) {
        uint8_t byte = stored;
        const tmd::Prop value(0, "%d", &byte, range.min, range.max);
        EXPECT_EQ(value.Stepped(direction), stepped) << int{stored} << " by " << direction << " from " << range.min;
    }
}

TEST(Prop, EveryByteStepsIntoTheRangeOfEachSettingAndOneInsideStepsByOne) {
    for (const auto& [min, max] : {kDifficulty, kRoundTime, kVolume, kSwitch, kPadButton, kWinLimit}) {
        std::string outside;
        // The counter is an int because a uint8_t would wrap at 255 and never end the loop.
        for (int stored = 0; stored <= UINT8_MAX; ++stored) {
            uint8_t byte = stored;
            const tmd::Prop value(0, "%d", &byte, min, max);
            for (const int direction : {-1, +1}) {
                const int stepped = value.Stepped(direction);
                if (stepped < min || stepped > max)
                    outside += ' ' + std::to_string(stored) + (direction > 0 ? "+1=" : "-1=") + std::to_string(stepped);
                // From a byte outside the range, landing inside is enough; the exact neighbour, or
                // the opposite end, is expected only from inside.
                if (value.Get() < min || value.Get() > max) continue;
                const int next = value.Get() + direction;
                EXPECT_EQ(stepped, next > max ? min : next < min ? max : next) << stored << " by " << direction;
            }
        }
        EXPECT_EQ(outside, "") << min << " to " << max;
    }
}

TEST(Prop, ANameTheTableLacksIsAQuestionMark) {
    constexpr const char* kNames[] = {"OFF", "ON"};
    ExpectShownAndStepped(tmd::ValueNames{kNames}, 0, 1, {{1, +1, "ON", 0}, {0, -1, "OFF", 1}, {255, +1, "?", 0}});
}

}  // namespace
