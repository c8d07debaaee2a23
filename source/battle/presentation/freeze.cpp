/*
 * Holds the remaining ticks of each side's freeze and lets side 0 go first, so side 1's time waits
 * until side 0 has run out.
 */
#include "battle/presentation/freeze.h"

#include <algorithm>
#include <array>

#include "act/units.h"

namespace {

std::array<int, 2> freezeTicks{};

}  // namespace

void ResetFreezeTimers() {
    freezeTicks = {};
}

void SetFreezeTimer(int side, int frames) {
    freezeTicks[side] = frames * kTicksPerFrame;
}

bool TickFreezeTimers() {
    if (!IsFreezeActive(kEitherSide)) return false;
    const int side = IsFreezeActive(0) ? 0 : 1;
    freezeTicks[side] = std::max(freezeTicks[side] - kTicksPerFrame, 0);

    // The waiting freeze takes over within the same frame.
    int& waiting = freezeTicks[1 - side];
    // With one frame left on side 0 and three on side 1, this call leaves 0 and 2. A waiting
    // freeze of a single frame is kept whole.
    if (freezeTicks[side] == 0 && waiting > kTicksPerFrame) waiting -= kTicksPerFrame;
    return true;
}

bool IsFreezeActive(int which) {
    const bool first = freezeTicks[0] > 0;
    const bool second = freezeTicks[1] > 0;
    if (which == 0) return first;
    if (which == 1) return second && !first;
    return first || second;
}

bool IsPlayerStopped(int which) {
    // While the camera focuses on either side, the freeze timers have no say.
    if (IsCameraFocusOn(which)) return true;
    return !IsCameraFocusOn(kEitherSide) && IsFreezeActive(which);
}
