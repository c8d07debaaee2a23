/*
 * Checks the arithmetic of timers, time scales and direction sectors with plain numbers. One frame
 * at full speed is 120 ticks, and the game speed and the scales of the sides reduce that amount.
 * Both are set through free functions and stay set until they are changed.
 */
#include <gtest/gtest.h>

#include "act/battle_timer.h"
#include "act/direction.h"

namespace {

TEST(Time, CountersStopAtTheirEndsAndFollowTheGameSpeed) {
    TimerBlock timers;
    timers[0] = 100;
    EXPECT_EQ(TimerBlockTick(timers, 0), 100);
    EXPECT_EQ(timers[0], 0);

    timers[1] = kTimerLimit - 100;
    TimerBlockCountUp(timers, 1, TimerPace::Own);
    EXPECT_EQ(timers[1], 712'800);

    SetGameSpeed(0.1f);
    timers.step = 60;
    TimerBlockSet(timers, 2, 1);
    // Full counts by 120 and Own by the block's step of 60, each times the speed of 0.1: 120 - 12
    // - 6 leaves 102.
    TimerBlockCountDown(timers, 2, TimerPace::Full);
    EXPECT_EQ(timers[2], 108);
    TimerBlockCountDown(timers, 2, TimerPace::Own);
    EXPECT_EQ(timers[2], 102);

    BattleTimerBlock battle;
    BattleTimerCountUp(battle, BattleTimer::StateTime);
    EXPECT_EQ(battle[BattleTimer::StateTime], 120) << "its step holds the speed already";
}

TEST(Time, SlowMotionNeverStandsStillWhileTheGameRuns) {
    struct Case {
        float speed;
        int level;
        int ticks;
    };
    // The result is 120 times the speed, divided by the level and rounded up: 120 / 7 gives 18,
    // and 0.12 / 6 still gives 1. A zero speed or level gives 0.
    for (const Case& c :
         {Case{1, 1, 120}, {1, 3, 40}, {1, 7, 18}, {1, 0, 0}, {0.1f, 5, 3}, {0.001f, 6, 1}, {0, 1, 0}}) {
        SetGameSpeed(c.speed);
        EXPECT_EQ(TimeScaleForLevel(c.level), c.ticks) << c.speed << ' ' << c.level;
    }
}

TEST(Time, WhatHasNoSideRunsByTheSharedScale) {
    ResetTimeScales(60);
    SetTimeScale(0, 1);
    SetTimeStop(1, true);
    EXPECT_EQ(ApplyTimeScale(120, 1), 0);
    EXPECT_EQ(ApplyTimeScale(120, kNoSide), 60);
    // A number that is no side is treated like kNoSide.
    EXPECT_EQ(ApplyTimeScale(120, 5), 60);
    EXPECT_TRUE(GetTimeStop(1));
    ResetTimeScales(120);
    EXPECT_FALSE(IsTimeStopSet(1));
}

TEST(Direction, SectorsRunClockwiseFromStraightUp) {
    using enum SectorScheme;
    struct Case {
        SectorScheme scheme;
        float x;
        float y;
        bool mirrored;
        int sector;
    };
    // Eight has its edges at multiples of 45 degrees and EightEven its centres: (-1, 4), at 346
    // degrees, is still sector 7 of Eight, while (-1, 9), at 354, rounds to sector 0 of EightEven.
    const Case cases[] = {
        {Two, 1, 0, true, 1},          {Three, 0, 0, false, 1},
        {Three, 5, 3, false, 0},       {Three, 6, 3, false, 1},
        {Six, 6, 3, true, 4},          {Six, 0, 1, false, 5},
        {Six, -1, -4, false, 3},       {Eight, 1, -4, false, 3},
        {Eight, -1, 0, false, 5},      {Eight, -1, 4, false, 7},
        {EightEven, 1, -1, true, 3},   {EightEven, -1, 0, false, 6},
        {EightEven, -1, -9, false, 4}, {EightEven, -1, 9, false, 0},
        {Sixteen, 1, 0, false, 4},     {Sixteen, 0, -1, false, 8},
        {Sixteen, -2, -1, false, 11},  {Sixteen, -1, 3, false, 15},
        {Sixteen, 0, 0, false, 0},     {SectorScheme{6}, 1, 1, false, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetDirection(c.x, c.y, c.mirrored, c.scheme), c.sector) << "case " << &c - cases;
}

}  // namespace
