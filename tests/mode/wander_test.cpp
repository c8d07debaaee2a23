// Random hands on the switches never leave the cabinet stuck on a screen, and left alone it finds its way back to the
// title.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "tools/rig/rig.h"

namespace {

constexpr int kRandomFrames = 72'000;
constexpr int kStep = 30;
// The longest screen is a fight of five full rounds.
constexpr int kLongestStay = 5 * 100 * 60 + 3'000;

TEST(Wander, NoScreenHoldsOnUnderRandomPlayOrWhenLeftAlone) {
    rig::Rig rig({.seed = 7});
    rig.Boot();
    std::set<std::string> seen;
    std::string mode = rig.Get("mode");
    int since = rig.Frame();
    int longest = 0;
    for (int frame = 0; frame < kRandomFrames; frame += kStep) {
        rig.PlayAtRandom(kStep);
        const std::string now = rig.Get("mode");
        if (now != mode) std::tie(mode, since) = std::pair{now, rig.Frame()};
        longest = std::max(longest, rig.Frame() - since);
        seen.insert(now);
    }
    EXPECT_LT(longest, kLongestStay) << mode;
    for (const char* screen : {"title", "select", "battle", "winner"})
        EXPECT_TRUE(seen.contains(screen)) << screen;

    EXPECT_TRUE(rig.Until("mode", "title", 100'000));
    EXPECT_TRUE(rig.Until("attract", "ranking1", 20'000));
    EXPECT_EQ(rig.Get("asserts"), "0");
    EXPECT_EQ(rig.Get("refused"), "0");
}

}  // namespace
