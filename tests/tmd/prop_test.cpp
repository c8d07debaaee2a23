// The values that the test menu shows and steps, read from bytes that the menu may never have written.
#include <gtest/gtest.h>

#include <string>

#include "TMD/prop.h"

namespace {

struct Case {
    uint8_t stored;
    int direction;
    std::string shown;
    int stepped;
};

void ExpectShownAndStepped(const tmd::Prop::Wording& wording, int min, int max, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        uint8_t byte = c.stored;
        const tmd::Prop value(0, wording, &byte, min, max);
        tmd::Prop::TextBuffer text;
        EXPECT_EQ(value.Format(text), c.shown) << int{c.stored};
        EXPECT_EQ(value.Stepped(c.direction), c.stepped) << int{c.stored} << " by " << c.direction;
    }
}

TEST(Prop, ACountShowsAsStoredEvenOutOfRangeAndStepsRoundTheRange) {
    ExpectShownAndStepped("%d COUNTS", 10, 99,
                          {{60, +1, "60 COUNTS", 61},
                           {99, +1, "99 COUNTS", 10},
                           {10, -1, "10 COUNTS", 99},
                           // A byte is signed: the 255 that elsewhere means no time limit is -1 here.
                           {255, +1, "-1 COUNTS", 90},
                           {255, -1, "-1 COUNTS", 88},
                           {0x80, +1, "-128 COUNTS", -37}});
}

TEST(Prop, ANameTheTableLacksIsAQuestionMark) {
    constexpr const char* kNames[] = {"OFF", "ON"};
    ExpectShownAndStepped(tmd::ValueNames{kNames}, 0, 1, {{1, +1, "ON", 0}, {0, -1, "OFF", 1}, {255, +1, "?", 0}});
}

}  // namespace
