/*
 * Draws the title one frame per call, with `state.frame` as the clock for the keyframe tables. The
 * opening runs from frame 0 and the loop from 120, when the logo has settled. Each call lays down
 * the backdrop, then the letters, emblem, logo, glints and caption, and advances the frame at the
 * end. Opening and loop share this state, so a call with `continuing` carries on from whatever
 * frame the other left.
 */
#include "battle/interface/title_logo.h"

#include <algorithm>
#include <functional>

#include "base/math.h"
#include "battle/interface/title_layout.h"
#include "gfx/draw2d.h"
#include "gfx/motion.h"
#include "gfx/sprite.h"
#include "status/credit_prompt.h"

using namespace title;

namespace {

// One past frame 119, the last key of the caption fade and of the last glint, so the loop opens on
// a finished logo.
constexpr int kLoopStart = 120;
// The shine starts to show at 97 within each period. Its keys past 119 are not reached and only
// set the pace of the last stretch.
constexpr int kShinePeriod = 120;
constexpr int kBackdropRevealed = 86;
constexpr int kFullVeil = 256;
constexpr int kVeilStep = 18;

constexpr Motion kEmblemMotion = {.position = {{0, 325, 189}},
                                  .scale = {EvenScale(0, 430), EvenScale(52, 430), EvenScale(65, 100)},
                                  .angle = {{0, -90}, {52, -90}, {59, -90}, {65, 0}},
                                  .alpha = {{0, 0}, {52, 0}, {65, 100}, {82, 100}, {86, 0}}};
constexpr ValueKey kWingFade[] = {{0, 0}, {67, 0}, {73, 100}, {82, 100}, {86, 0}};
constexpr Motion kFirstGlint = {.position = {{0, 94, 207}},
                                .scale = {EvenScale(0, 547), EvenScale(88, 547), EvenScale(98, 754)},
                                .alpha = {{0, 0}, {86, 0}, {90, 100}, {98, 0}}};
constexpr Motion kLastGlint = {.position = {{0, 567, 284}},
                               .scale = {EvenScale(0, 285), EvenScale(108, 285), EvenScale(119, 478)},
                               .alpha = {{0, 0}, {107, 0}, {111, 100}, {119, 0}}};
constexpr Motion kSweepMotion = {.position = {{0, 61, 196}, {91, 61, 196}, {104, 575, 196}},
                                 .alpha = {{0, 0}, {91, 0}, {98, 100}, {102, 0}}};
constexpr Motion kAfterglowMotion = {
    .position = {{0, 313, 248}},
    .scale = {EvenScale(0, 100), EvenScale(51, 100), EvenScale(73, 141), EvenScale(86, 100)},
    .alpha = {{0, 0}, {68, 0}, {75, 10}, {82, 10}, {86, 0}}};
constexpr ValueKey kLogoGlowFade[] = {{0, 0}, {78, 0}, {82, 70}};
// The logo is at full strength at 82, just as the emblem and wings begin to fade, so the change
// from pieces to logo leaves no gap.
constexpr ValueKey kLogoFade[] = {{0, 0}, {78, 0}, {82, 100}};
constexpr ValueKey kCaptionFade[] = {{0, 0}, {100, 0}, {119, 100}};
constexpr Motion kShineSparkleMotion = {.position = {{0, 209, 346}, {97, 209, 346}, {123, 486, 346}},
                                        .angle = {{0, 0}, {97, 0}, {122, 360}},
                                        .alpha = {{0, 0}, {97, 0}, {111, 100}, {122, 0}}};
constexpr Motion kShineStreakMotion = {.position = {{0, 187, 346}, {102, 187, 346}, {125, 441, 346}},
                                       .alpha = {{0, 0}, {101, 0}, {113, 70}, {125, 0}}};

using TitleFrame = int;      // of the animation
using TitleFadeLevel = int;  // of the white veil over the loop's backdrop; 0 is none
using TitleScroll = int;     // of the backdrop's tiles, in pixels

struct TitleState {
    TitleFrame frame = 0;
    TitleFadeLevel fadeLevel = 0;
    TitleScroll scroll = 0;
} state;

// What lies over both backdrops: drifting tiles, a shade that closes in as the logo lands, and that moment's flash.
void DrawBackdropLayers() {
    constexpr int kShadeSettled = 96;
    constexpr int kFlashEnd = 126;
    constexpr float kShadeGrowth = 0.05f;
    for (const int x : {0, kScreenWidth}) {
        for (const int y : {0, kScreenHeight}) {
            // `scroll` counts down below 0 and the C++ remainder keeps its sign: at -5 the copies
            // start at -5 and at the screen width less 5. A positive scroll would open a gap at
            // the left and top.
            DrawPattern(kTilePattern, state.scroll % kScreenWidth + x, state.scroll % kScreenHeight + y, 1, kArgbWhite,
                        BlendKind::Multiply);
        }
    }
    const bool isRevealed = state.frame > kBackdropRevealed;
    // At frame 87 the shade is drawn at 1 + 9 x 0.05 = 1.45 times its size, and from 96 at its own
    // size. The offset of half the growth keeps it centred.
    const float growth = isRevealed ? std::max(kShadeSettled - state.frame, 0) * kShadeGrowth : 0;
    DrawPattern(kShadePattern, -growth / 2 * kScreenWidth, -growth / 2 * kScreenHeight, 1 + growth, kArgbWhite,
                BlendKind::Multiply);
    // The flash falls from alpha 78 at frame 87 to 2 at frame 125.
    if (isRevealed && state.frame < kFlashEnd) FillScreen(WithAlpha(kArgbWhite, (kFlashEnd - state.frame) * 2));
    --state.scroll;
}

void DrawTitleBackdrop() {
    FillScreen(kArgbWhite);
    DrawPattern(kOpeningBackdropPattern, 0, 0);
    DrawBackdropLayers();
}

void DrawTitleBackdropFade() {
    FillScreen(kArgbBlack);
    DrawPattern(kLoopBackdropPattern, 0, 0);
    if (state.fadeLevel > 0) {
        // Level 256 gives alpha 255. Steps of 18 bring the fifteenth draw to level 4, and after it
        // the level is -14, which ends the veil.
        FillScreen(WithAlpha(kArgbWhite, state.fadeLevel - 1));
        state.fadeLevel -= kVeilStep;
    }
    DrawBackdropLayers();
}

Motion FlightOf(const FlyingLetter& letter) {
    constexpr int16_t kFadeOutStart = 59;
    const int16_t start = letter.start;
    const auto landed = static_cast<int16_t>(start + 5);
    const auto solid = static_cast<int16_t>(start + 10);
    // The last letter starts at 50 and is solid only at 60, after the fade-out mark of 59; taking
    // the smaller and then the larger of the two keeps the keys in frame order. A letter that
    // starts at 0 stays solid from 10 to 59.
    return {
        .position = {{start, 320, 240}, {landed, letter.x, letter.y}},
        .scale = {EvenScale(start, 494), EvenScale(landed, 50)},
        .alpha = {{start, 0}, {std::min(solid, kFadeOutStart), 100}, {std::max(solid, kFadeOutStart), 100}, {62, 0}}};
}

void ShowOpeningPiece(int element, const Motion& motion) {
    AnimateCentered(kOpeningRun[element].Show(), motion, state.frame);
}

void DrawFlyingLetters() {
    constexpr int kFirstAfterglowFrame = 56;
    constexpr int kLastAfterglowFrame = 84;
    auto backToFront = kFlyingLetters;
    // The table goes by start time, but the overlap goes by element number: 18 is drawn first and
    // 8 last.
    std::ranges::sort(backToFront, std::greater{}, &FlyingLetter::element);
    for (const FlyingLetter& letter : backToFront) {
        kOpeningRun.HideAll();
        ShowOpeningPiece(letter.element, FlightOf(letter));
        kOpeningRun.DrawFiltered();
    }
    kOpeningRun[kAfterglow].ShowIf(IsBetween<int>(state.frame, kFirstAfterglowFrame, kLastAfterglowFrame));
    kOpeningRun.DrawFiltered();
}

// The emblem turns into place, and its wings spread.
void DrawEmblem() {
    constexpr int kSpreadStart = 73;
    constexpr int kSpreadEnd = 83;
    constexpr int kSpreadSpeed = 23;
    kOpeningRun.HideAll();
    ShowOpeningPiece(kEmblem, kEmblemMotion);
    AnimAlpha(kWingFade, kOpeningRun[kRightWing].Show(), state.frame);
    AnimAlpha(kWingFade, kOpeningRun[kLeftWing].Show(), state.frame);
    if (state.frame < kSpreadEnd) {
        // From 230 at frame 73 this drops by 23 a frame, to 23 at frame 82. It is above 230 before
        // that, unseen up to frame 67 because the wings' alpha is still 0.
        const auto covered = static_cast<int16_t>(kWingWidth - kSpreadSpeed * (state.frame - kSpreadStart));
        kOpeningRun[kRightWing].b = kOpeningRun[kLeftWing].a = covered;
    }
    ShowOpeningPiece(kGlint, kFirstGlint);
    kOpeningRun.DrawFiltered();
}

void DrawGlints() {
    kOpeningRun.HideAll();
    ShowOpeningPiece(kGlint, kFirstGlint);
    ShowOpeningPiece(kSweep, kSweepMotion);
    ShowOpeningPiece(kAfterglow, kAfterglowMotion);
    kOpeningRun.DrawFiltered();
    // Both glints use the one kGlint element, so the first is drawn and hidden before the last
    // takes it over.
    kOpeningRun.HideAll();
    ShowOpeningPiece(kGlint, kLastGlint);
    kOpeningRun.DrawFiltered();
}

void DrawCaption(CaptionElement caption) {
    kCaptionRun.HideAll();
    AnimAlpha(kCaptionFade, kCaptionRun[kCaptionRule].Show(), state.frame);
    AnimAlpha(kCaptionFade, kCaptionRun[caption].Show(), state.frame);
    kCaptionRun.Draw();
    AnimateCentered(kShineRun[kShineSparkle].Show(), kShineSparkleMotion, state.frame % kShinePeriod);
    AnimateCentered(kShineRun[kShineStreak].Show(), kShineStreakMotion, state.frame % kShinePeriod);
    kShineRun.DrawFiltered();
}

void DrawTitleLogo(CaptionElement caption = kInsertCoin) {
    // The backdrop is already drawn by now, so the black hides it while its tiles go on scrolling.
    if (state.frame < kBackdropRevealed) FillScreen(kArgbBlack);
    DrawFlyingLetters();
    DrawEmblem();
    AnimAlpha(kLogoGlowFade, kLogoRun[kLogoGlow].Show(), state.frame);
    AnimAlpha(kLogoFade, kLogoRun[kLogo].Show(), state.frame);
    kLogoRun.Draw();
    DrawGlints();
    DrawCaption(caption);
    kFooterRun.Draw();
}

void DrawTitleLogoCredit() {
    DrawTitleLogo(HasCredits(0, 1) || HasCredits(1, 1) ? kPressStart : kInsertCoin);
}

}  // namespace

int PlayTitleOpening(bool continuing) {
    if (!continuing) state.frame = 0;
    DrawTitleBackdrop();
    DrawTitleLogo();
    return ++state.frame;
}

int PlayTitleLoop(bool continuing) {
    if (!continuing) state.frame = kLoopStart;
    DrawTitleBackdropFade();
    DrawTitleLogoCredit();
    return ++state.frame;
}

bool SetTitleAnimState(TitleAnimState animState) {
    const bool flashes = animState == TitleAnimState::FlashIntoLoop;
    state.fadeLevel = flashes ? kFullVeil : 0;
    // EndFlash only drops the veil and keeps the frame. FlashIntoLoop goes to 120, and the other
    // states go back to 0.
    if (animState != TitleAnimState::EndFlash) state.frame = flashes ? kLoopStart : 0;
    return true;
}

void ResetTitleScroll() {
    state.scroll = 0;
}
