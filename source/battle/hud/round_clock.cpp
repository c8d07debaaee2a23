// The round's clock, which also paces the entry of the whole HUD.
#include "base/math.h"
#include "battle/hud/hud.h"
#include "battle/hud/hud_state.h"
#include "snd/sound.h"

using namespace hud;
using namespace hud::timer;

namespace {

// Frame 0 of each count lies here on the pop tracks: the digit lands at its normal size at 405, 30
// frames after the count changes.
constexpr int kPopStart = 375;

constexpr Motion kDigitPop = {.position = {{0, 320, 56}},
                              .scale = {EvenScale(375, 343), EvenScale(405, 100)},
                              .alpha = {{375, 0}, {387, 100}, {422, 0}}};
constexpr Motion kFlashPop = {.position = {{0, 323, 59}},
                              .scale = {EvenScale(379, 100), EvenScale(392, 33)},
                              .alpha = {{379, 0}, {384, 100}, {393, 0}}};
constexpr Motion kRingPop = {.position = {{0, 321, 57}},
                             .scale = {EvenScale(0, 100), EvenScale(384, 12), EvenScale(392, 80), EvenScale(399, 90)},
                             .alpha = {{384, 0}, {386, 100}, {400, 0}}};

constexpr Motion kFrameEntry = {.alpha = {{0, 0}, {kFadeInFrames, 100}}};
// The alpha steps from 0 to 100 between 44 and 45, so the digits stay unseen until they drop in at
// five times their size.
constexpr Motion kDigitEntry = {.scale = {EvenScale(45, 500), EvenScale(50, 100)}, .alpha = {{44, 0}, {45, 100}}};
constexpr Motion kStreakEntry = {.scale = {{41, 20, 100}, {65, 260, 60}}, .alpha = {{41, 0}, {50, 100}, {65, 0}}};
constexpr Motion kRingEntry = {.scale = {EvenScale(49, 40), EvenScale(65, 130)},
                               .alpha = {{49, 0}, {51, 100}, {65, 0}}};

// Expects 0 to 99, so that both parts are single digits: 87 gives 8 and 7, and 5 gives a leading
// zero.
void ShowTwoDigits(int count) {
    kClockRun[kTens].Show(count / kDecimal);
    kClockRun[kUnits].Show(count % kDecimal);
}

// Each of the last ten counts strikes with a sound and a flash.
void ShowLastCount(int count) {
    State& state = GetState();
    // Counted before the comparison, so that a new count still begins at frame 0.
    ++state.popFrame;
    if (count != state.lastDigit) {
        state.lastDigit = count;
        state.popFrame = 0;
        PlaySE(count == 0 ? se::kClockZero : se::kClockTick, 0);
    }
    const int frame = kPopStart + state.popFrame;
    kClockRun[kSingleDigit].Show(count);
    AnimateCentered(kClockRun[kPopDigit].Show(count), kDigitPop, frame);
    AnimateCentered(kClockRun[kFlash].Show(), kFlashPop, frame);
    AnimateCentered(kClockRun[kRing].Show(), kRingPop, frame);
}

// A negative count means a round without a limit.
void ShowRunning(int count) {
    kClockRun[kFrame].Show();
    if (count < 0) {
        kClockRun[kSingleDigit].Show(kNoLimitSign);
    } else if (count < kDecimal) {
        ShowLastCount(count);
    } else {
        ShowTwoDigits(count);
    }
}

void ShowEntry(int count, int frame) {
    const Player play = {kClockRun, 0};
    play(kFrame, kFrameEntry, frame);
    play(kEntryStreak, kStreakEntry, frame);
    play(kRing, kRingEntry, frame);
    if (count < 0) {
        kClockRun[kSingleDigit].Show(kNoLimitSign);
        play(kSingleDigit, kDigitEntry, frame);
    } else {
        ShowTwoDigits(count);
        play(kTens, kDigitEntry, frame);
        play(kUnits, kDigitEntry, frame);
    }
}

}  // namespace

// BannerTimer picks the phase: above kEntryFrames the clock is blank, from there down to 1 it
// enters, and below 1 it runs. The stock gauge reads the same entryFrame to time its own entry, so
// a change here moves both. A hidden HUD returns first and leaves the entry where it was.
void DrawTimer(int count) {
    if (IsHudHidden()) return;
    int& entryFrame = GetState().entryFrame;
    kClockRun.HideAll();
    if (BannerTimer() < 1) {
        ShowRunning(count);
    } else if (BannerTimer() <= kEntryFrames) {
        ShowEntry(count, entryFrame);
        // Advanced after drawing, so the entry starts at frame 0, and held at kEntryFrames once it
        // gets there.
        entryFrame = std::min(entryFrame + 1, kEntryFrames);
    } else {
        // Rewinds the entry for the next round. While this is 0 under a banner, the stock gauge
        // hides its frame, label and backings.
        entryFrame = 0;
    }
    kClockRun.DrawFiltered();
}
