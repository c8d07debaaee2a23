/*
 * Moves a window by weighing its start against its target at each count, in integers. One more
 * Step past the last lands it exactly on the target and, after SlideOut, hides it; until then
 * HasArrived is false, even for a window just placed by SetPos.
 */
#include "mode/message/tween.h"

#include <algorithm>

namespace {

constexpr int kSlideSteps = 16;

}  // namespace

CEngine::CEngine(ScreenPoint openAt, ScreenPoint homeAt) : openPos(openAt), homePos(homeAt) {
    HideAtHome();
}

void CEngine::SetPos(int x, int y) {
    current = start = target = {x, y};
    stepTotal = stepCount = 0;
}

void CEngine::MoveTo(int x, int y, int steps) {
    if (target == ScreenPoint{x, y}) return;
    start = current;
    target = {x, y};
    stepTotal = std::max(steps, 1);
    stepCount = start == target ? stepTotal : 0;
}

bool CEngine::Step() {
    if (stepCount < stepTotal) {
        // From 515 to 323 in 16 steps, count 8 gives (8 * 323 + 8 * 515) / 16 = 419.
        const auto between = [&](int from, int to) {
            return (stepCount * to + (stepTotal - stepCount) * from) / stepTotal;
        };
        current = {between(start.x, target.x), between(start.y, target.y)};
        ++stepCount;
        return true;
    }
    if (stepCount == stepTotal) {
        current = target;
        ++stepCount;
        if (closeOnArrival) visible = closeOnArrival = false;
    }
    return false;
}

void CEngine::SlideIn() {
    MoveTo(openPos.x, openPos.y, kSlideSteps);
    // Drops the hiding left over from a SlideOut that was turned round midway.
    closeOnArrival = false;
    visible = true;
}

void CEngine::SlideOut() {
    MoveTo(homePos.x, homePos.y, kSlideSteps);
    closeOnArrival = true;
}

void CEngine::HideAtHome() {
    SetPos(homePos.x, homePos.y);
    visible = closeOnArrival = false;
}
