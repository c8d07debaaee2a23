/*
 * Works a battle's timer block: a wait that drops by one per call and stops at 0, and timers, of
 * which the count-up advances by the block's step.
 */
#include "act/battle_timer.h"

void BattleTimerInit(BattleTimerBlock& block) {
    block = {};
}

void BattleTimerSetStep(BattleTimerBlock& block, int step) {
    block.step = step;
}

void BattleTimerCountWait(BattleTimerBlock& block) {
    block.waitFrames = std::max(block.waitFrames - 1, 0);
}

bool BattleTimerIsWaiting(const BattleTimerBlock& block) {
    return block.waitFrames > 0;
}

void BattleTimerSet(BattleTimerBlock& block, BattleTimer timer, int frames) {
    TimerBlockSet(block, timer, frames);
}

int BattleTimerTick(BattleTimerBlock& block, BattleTimer timer) {
    return TimerBlockTick(block, timer);
}

// The step already holds the game speed, so it is not applied again.
int BattleTimerCountUp(BattleTimerBlock& block, BattleTimer timer) {
    // Answers the value from before the increase: at 10 with step 2 it returns 10 and stores 12,
    // or kTimerLimit if that is less.
    return std::exchange(block[timer], std::min(block[timer] + block.step, kTimerLimit));
}
