/*
 * Keeps one global game speed factor and one time scale per side plus a shared one. ApplyTimeScale
 * turns ticks into an index's own share, and the factor reaches the scales only through what
 * callers store, such as TimeScaleForLevel's answer.
 */
#include "act/game_speed.h"

#include <algorithm>
#include <array>

#include "act/units.h"
#include "base/math.h"

namespace {

struct TimeScale {
    int ticks = kTicksPerFrame;
    bool stopSet = false;
    bool stopped = false;
};

struct GameSpeed {
    float factor = 1;
    std::array<TimeScale, kSideCount + 1> scales{};
};

GameSpeed gameSpeed;

// An index that is no side lands on the shared scale, so no index runs out of the array.
TimeScale& ScaleAt(int index) {
    return gameSpeed.scales[IsFighterSide(index) ? index : kSharedTimeScale];
}

}  // namespace

void SetGameSpeed(float speed) {
    gameSpeed.factor = speed;
}

float GetGameSpeed() {
    return gameSpeed.factor;
}

int ApplyGameSpeed(int ticks) {
    return ToInt(gameSpeed.factor * static_cast<float>(ticks));
}

int TimeScaleForLevel(int level) {
    if (gameSpeed.factor <= 0 || level == 0) return 0;
    // Rounds up: 10 ticks at level 4 give (10 + 3) / 4 = 3.
    return std::max(1, (ApplyGameSpeed(kTicksPerFrame) + level - 1) / level);
}

void SetTimeScale(int ticks, int index) {
    ScaleAt(index).ticks = ticks;
}

int GetTimeScale(int index) {
    return ScaleAt(index).ticks;
}

int ApplyTimeScale(int ticks, int index) {
    return ticks * GetTimeScale(index) / kTicksPerFrame;
}

void ResetTimeScales(int ticks) {
    // The fresh TimeScale also clears both stop marks.
    gameSpeed.scales.fill({.ticks = ticks});
}

void SetTimeStop(int side, bool stopped) {
    ScaleAt(side).stopSet = true;
    ScaleAt(side).stopped = stopped;
}

bool IsTimeStopSet(int side) {
    return IsFighterSide(side) && ScaleAt(side).stopSet;
}

bool GetTimeStop(int side) {
    return IsFighterSide(side) && ScaleAt(side).stopped;
}
