/*
 * Works out where the parts of a ranking page stand and how opaque they are at frame t, from key
 * tables. AnimateRankingRow only sets position and alpha on a row's run and leaves showing and
 * drawing to its caller, while the title, flash and caption functions draw at once. Runs are
 * shared: two rows use one, and the title uses the frame run twice in a call, so each user has to
 * set up and draw before the next one starts.
 */
#include "mode/ranking/ranking_motion.h"

#include "NVM/records.h"
#include "gfx/motion.h"
#include "gfx/sprite.h"

using namespace ranking_layout;

namespace {

// ---- The rows. Places 10 to 6 come and go, then places 5 to 1, of which the first stays.

struct RowTiming {
    int slideIn;
    int barFadeIn;
    int leave;
};

// By row, the first place on top. Rows 5 to 9 leave at 207, and rows 4 to 0 then fade in one by
// one from 217 to 259 in the same runs. Row 0 alone stays until 650, when the title fades too.
constexpr std::array<RowTiming, kRankingRows> kRowTimings = {{
    {197, 259, 650},
    {187, 248, 377},
    {177, 237, 377},
    {167, 227, 377},
    {157, 217, 377},
    {87, 89, 207},
    {77, 78, 207},
    {67, 67, 207},
    {57, 57, 207},
    {47, 47, 207},
}};

constexpr int kBarEntryFrames = 11;
constexpr int kItemDelay = 6;  // after the bar begins to fade in
constexpr int kItemFadeInFrames = 10;
constexpr int kLeaveFrames = 23;
constexpr int kFadeOutFrames = 19;
constexpr int kTopFadeOutFrames = 10;

constexpr int kBarEntryX = -640;
constexpr int kBarExitX = 800;
constexpr int kItemExitX = 808;
constexpr ValueKey kTopRowDrop[] = {{398, 0}, {447, 236}};

constexpr ValueKey Key(int frame, int value) {
    return {static_cast<int16_t>(frame), static_cast<int16_t>(value)};
}

void MoveItem(int row, int item, int t) {
    const RowTiming& timing = kRowTimings[row];
    const LayoutRun run = kRowRuns[row % kSlots];
    // The authored place, not the live element's, which MoveTo overwrites and which the slot's
    // other row shares. Adding the drop to a live y would pile it up frame by frame.
    const LayoutElement& home = GetPrimitiveBackup(run.first + item);
    const int exitX = item == kBar || item == kBarGlow ? kBarExitX : kItemExitX;
    // Only the bar slides in; the other items start from home. For row 5 the bar runs from -640 at
    // t 87 to home at 98, and from 207 to 230 the whole row moves off to the right. Row 0 has home
    // as its exit too, since it drops instead.
    const ValueKey x[] = {Key(timing.slideIn, item == kBar ? kBarEntryX : home.x),
                          Key(timing.slideIn + kBarEntryFrames, home.x), Key(timing.leave, home.x),
                          Key(timing.leave + kLeaveFrames, row == 0 ? home.x : exitX)};
    run[item].MoveTo(InterpKeys(x, t), home.y + (row == 0 ? InterpKeys(kTopRowDrop, t) : 0));
}

void FadeItem(int row, int item, int t) {
    const RowTiming& timing = kRowTimings[row];
    const int start = timing.barFadeIn + (item == kBar ? 0 : kItemDelay);
    const ValueKey alpha[] = {Key(start, 0), Key(start + (item == kBar ? kBarEntryFrames : kItemFadeInFrames), 100),
                              Key(timing.leave, 100),
                              Key(timing.leave + (row == 0 ? kTopFadeOutFrames : kFadeOutFrames), 0)};
    AnimAlpha(alpha, kRowRuns[row % kSlots][item], t);
}

// ---- The title. It fades out at the top and in again at the bottom, under the first place.

constexpr PairKey kBarPath[] = {{363, 320, 70}, {365, 320, 425}};
// Like the bar's path, these jump down between t 363 and 365, inside the gap from 362 to 366 where
// the alphas of bar, ornaments and title are 0. Shift one without the other and the jump shows.
constexpr PairKey kLeftOrnamentPath[] = {{363, 176, 70}, {365, 176, 425}};
constexpr PairKey kRightOrnamentPath[] = {{363, 469, 70}, {365, 469, 425}};
constexpr PairKey kTitlePath[] = {{363, 318, 69}, {365, 318, 424}};

constexpr ValueKey kBarAlpha[] = {{0, 0},   {10, 0},    {40, 100},  {298, 100}, {362, 0},
                                  {366, 0}, {430, 255}, {650, 255}, {660, 0}};
constexpr ValueKey kOrnamentAlpha[] = {{0, 0},   {20, 0},    {30, 100}, {298, 100}, {362, 0},
                                       {366, 0}, {430, 255}, {650, 25}, {660, 0}};
constexpr ValueKey kTitleAlpha[] = {{0, 0},   {1, 100},   {24, 100},  {298, 100}, {362, 0},
                                    {366, 0}, {430, 255}, {650, 255}, {660, 0}};
constexpr PairKey kTitleTrims[] = {{0, 120, 120}, {24, 0, 0}};

void ShowFrameItem(FrameItem item, PairKeys path, ValueKeys alpha, int t) {
    LayoutElement& element = kFrameRun[item].Show();
    AnimPosition(path, element, t);
    AnimAlpha(alpha, element, t);
    PlaceLayoutElement(element);
}

// ---- The first place's lights

constexpr Motion kFlashMotion = {.position = {{0, 100, 361}},
                                 .scale = {EvenScale(0, 250)},
                                 .angle = {{365, 0}, {401, -120}},
                                 .alpha = {{495, 0}, {496, 100}, {518, 0}}};

constexpr float kCaptionX = 55;
constexpr float kCaptionY = 346;
constexpr ValueKey kCaptionAlpha[] = {{470, 0}, {500, kOpaqueAlpha}, {530, 0}};

}  // namespace

void AnimateRankingRow(int row, int t) {
    // For row 0 these are items 0 to 21: its letters begin at 11 and its digits at 14. Hidden
    // items are set as well.
    for (int item = 0; item < FirstDigitItem(row) + kDigitPlaces; ++item) {
        MoveItem(row, item, t);
        FadeItem(row, item, t);
    }
}

void DrawRankingFrame() {
    for (const FrameItem item : {kLeftOrnament, kRightOrnament, kUsageTitle, kScoreTitle, kTimeTitle})
        kFrameRun[item].Hide();
    kFrameRun.Draw();
    kFrameRun.HideAll();
    kFrameRun.Draw();
}

void DrawRankingTitle(FrameItem title, int t) {
    kFrameRun.HideAll();
    ShowFrameItem(kTitleBar, kBarPath, kBarAlpha, t);
    kFrameRun.Draw();

    kFrameRun.HideAll();
    ShowFrameItem(kLeftOrnament, kLeftOrnamentPath, kOrnamentAlpha, t);
    ShowFrameItem(kRightOrnament, kRightOrnamentPath, kOrnamentAlpha, t);
    ShowFrameItem(title, kTitlePath, kTitleAlpha, t);
    AnimSize(kTitleTrims, kFrameRun[title], t);
    kFrameRun.Draw();
}

void DrawRowFlash(int t) {
    kFlashRun.HideAll();
    AnimateCentered(kFlashRun[0].Show(), kFlashMotion, t);
    kFlashRun.DrawFiltered();
}

void DrawRowCaption(int t) {
    // DrawRow leaves this label hidden in the run; only its pattern is borrowed here, at a fixed
    // place.
    DrawPattern(kRowRuns[0][kLitFirstPlace].pattern, kCaptionX, kCaptionY, 1,
                WithAlpha(kArgbWhite, InterpKeys(kCaptionAlpha, t)), BlendKind::Additive);
}
