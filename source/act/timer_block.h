// Blocks of counters kept in ticks. Each block has a step, so a slowed fighter's timers slow down with it. A counter
// is named by an enumerator of its owner's choosing.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "act/game_speed.h"
#include "act/units.h"

inline constexpr int kTimerLimit = FramesToTicks(99 * 60);

template <std::size_t Count>
struct Timers {
    int step = kTicksPerFrame;
    std::array<int, Count> counters{};

    int& operator[](auto timer) { return counters[static_cast<std::size_t>(timer)]; }
    int operator[](auto timer) const { return counters[static_cast<std::size_t>(timer)]; }
    bool IsRunning(auto timer) const { return (*this)[timer] > 0; }
};

using TimerBlock = Timers<9>;
using TimerBlock32 = Timers<32>;

// Whether a counter goes by its block's step or by a whole frame; the game speed applies to both.
enum class TimerPace : bool { Own, Full };

inline void TimerBlockInit(TimerBlock& block) {
    block = {};
}

inline void TimerBlockInit32(TimerBlock32& block) {
    block = {};
}

inline void TimerBlockReset32(TimerBlock32& block) {
    TimerBlockInit32(block);
}

template <std::size_t Count>
void TimerBlockSet(Timers<Count>& block, auto timer, int frames) {
    block[timer] = FramesToTicks(frames);
}

template <std::size_t Count>
void TimerBlockClear(Timers<Count>& block, auto timer) {
    block[timer] = 0;
}

// The three counting operations answer the counter's value before they changed it.
template <std::size_t Count>
int TimerBlockTick(Timers<Count>& block, auto timer) {
    return std::exchange(block[timer], std::max(block[timer] - block.step, 0));
}

template <std::size_t Count>
int TimerBlockCountDown(Timers<Count>& block, auto timer, TimerPace pace) {
    const int ticks = ApplyGameSpeed(pace == TimerPace::Full ? kTicksPerFrame : block.step);
    return std::exchange(block[timer], std::max(block[timer] - ticks, 0));
}

template <std::size_t Count>
int TimerBlockCountUp(Timers<Count>& block, auto timer, TimerPace pace) {
    const int ticks = ApplyGameSpeed(pace == TimerPace::Full ? kTicksPerFrame : block.step);
    return std::exchange(block[timer], std::min(block[timer] + ticks, kTimerLimit));
}
