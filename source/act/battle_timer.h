// The battle manager's timers. Their step is the frame's shared time scale.
#pragma once

#include <cstdint>

#include "act/timer_block.h"

enum class BattleTimer : std::uint8_t {
    RoundClock = 0,
    StateTime = 1,  // time spent in the current round state
    StateWait = 2,
    SlowMotion = 5,  // after a knock-out that ends a round
};

struct BattleTimerBlock : TimerBlock {
    int waitFrames = 0;
};

void BattleTimerInit(BattleTimerBlock& block);
void BattleTimerSetStep(BattleTimerBlock& block, int step);
void BattleTimerCountWait(BattleTimerBlock& block);
bool BattleTimerIsWaiting(const BattleTimerBlock& block);
void BattleTimerSet(BattleTimerBlock& block, BattleTimer timer, int frames);
// Both answer the counter's value before the step.
int BattleTimerTick(BattleTimerBlock& block, BattleTimer timer);
int BattleTimerCountUp(BattleTimerBlock& block, BattleTimer timer);
