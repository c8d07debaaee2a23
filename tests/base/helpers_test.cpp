/*
 * Checks the number, random and trace helpers at the edges of their ranges. The random and trace
 * tests work on shared state, the generator's seed and the simulated host's clock and log, so they
 * set that state first and then compare exact results.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "base/math.h"
#include "base/random.h"
#include "base/trace.h"
#include "host/sim/sim_host.h"

namespace {

TEST(Angles, RightAnglesAreExactAndEveryAngleWraps) {
    EXPECT_EQ(SinDeg(180), 0.0f);
    EXPECT_EQ(SinDeg(-90), -1.0f);
    EXPECT_EQ(CosDeg(720), 1.0f);
    for (const int angle : {INT_MIN, -1, 37, 123, 200, 305, INT_MAX}) {
        // The product with M_PI is taken in double, so INT_MIN and INT_MAX do not overflow here.
        EXPECT_NEAR(CosDeg(angle), std::cos(angle * M_PI / 180), 1e-6) << angle;
    }
}

TEST(Numbers, StepsAndConversionsStopAtTheirLimits) {
    EXPECT_EQ(Approach(10, 3, 4), 6);
    EXPECT_EQ(Approach(6, 3, 4), 3);
    EXPECT_EQ(Approach(0, 3, 4), 3);
    EXPECT_EQ(ToInt(-0.99f), 0);
    EXPECT_EQ(ToInt(1e30f), INT_MAX);
    EXPECT_EQ(ToInt<int16_t>(-1e9f), INT16_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
}

TEST(Random, ARangeLeavesOutItsEndAndAnEmptyOneDrawsNothing) {
    SeedRand(5);
    const int first = Rand();
    SeedRand(5);
    EXPECT_EQ(RandRange(5, 3), 5);
    // The empty range returned its lower end without using up a draw, so this is still the first
    // number after the seed.
    EXPECT_EQ(Rand(), first);

    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(RandRange(-1, 2));
        EXPECT_GE(RandRange(0, INT_MAX), 0);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
}

TEST(Trace, ALineCarriesTheCabinetsDateAndAFailedAssertionGoesOn) {
    host::SimHost& host = host::SimHost::Current();
    ASSERT_TRUE(host.GetClock().SetDateTime({2010, 1, 2, 3, 4, 5, 6}));
    CmnTrace("x");
    // The upper limit is exclusive, so 10 fails against 10; the call returns false and the test
    // runs on to read the log.
    EXPECT_FALSE(CmnMinMaxLtAssert(0, 10, 10, "file", 7));
    EXPECT_EQ(host.log,
              (std::vector<std::string>{"2010-01-02 03:04:05.006 x\n",
                                        "2010-01-02 03:04:05.006 CMN_MINMAXLT_ASSERT : file(7) [ 0 < 10 < 10 ]\n"}));
}

}  // namespace
