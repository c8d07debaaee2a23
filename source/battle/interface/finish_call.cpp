/*
 * Announces a round's result with a voice, a caption and the effects behind it. Start sets the
 * kind, the frames to run and the pending voice, and UpdateBattleInterface counts the frames down.
 * DrawFinishCall looks up the form by kind and draws first the effects, then the caption, at the
 * elapsed frame. DrawFinishCallLate has to follow it, because it clears the shared effect run for
 * the falling charms, which go by a counter of their own.
 */
#include <utility>

#include "base/math.h"
#include "battle/battle.h"
#include "battle/interface/call_effects.h"
#include "battle/interface/message_layout.h"
#include "battle/interface/round_calls.h"
#include "snd/sound.h"

using namespace call_effect;
using namespace finish_call;

namespace {

constexpr int kCaptionX = 320;
constexpr int kCaptionY = 217;
constexpr int kGatherFrames = 50;
constexpr int kCharmsFallAfter = 150;

struct CallForm {
    Style style;
    int voice;
};
// By FinishCallKind.
constexpr CallForm kCallForms[] = {{kKnockOut, se::kCallKnockOut},    {kDraw, se::kCallDraw},
                                   {kMatchKnockOut, se::kCallFinish}, {kTimeOver, se::kCallTimeOver},
                                   {kPerfect, se::kCallPerfect},      {kNoPicture, se::kCallFinish}};

constexpr KeyList<ValueKey> kBriefCaption = {{0, 0}, {20, 100}, {40, 100}, {50, 0}};
constexpr Motion kStampedCaption = {.scale = {{0, 500, 30}, EvenScale(20, 100), EvenScale(50, 100)},
                                    .alpha = kBriefCaption};
// By Style.
constexpr Motion kCaptionMotions[] = {
    {.scale = {{0, 500, 30}, {30, 500, 30}, EvenScale(50, 100)},
     .alpha = {{0, 0}, {40, 0}, {50, 100}, {120, 100}, {130, 0}}},
    {.scale = {EvenScale(0, 200), EvenScale(50, 100)}, .alpha = {{0, 0}, {20, 100}, {100, 100}, {110, 0}}},
    {.alpha = kBriefCaption},
    kStampedCaption,
    kStampedCaption,
};

// Two equal keys hold an element on the caption's centre for the whole call.
constexpr KeyList<PairKey> kBehindCaption = {{0, kCaptionX, kCaptionY}, {FinishCall::kFrames, kCaptionX, kCaptionY}};
constexpr Motion kFlareMotion = {.position = kBehindCaption,
                                 .scale = {EvenScale(8, 30), EvenScale(20, 150), EvenScale(50, 190)},
                                 .alpha = {{8, 0}, {18, 90}, {30, 60}, {50, 0}}};
constexpr Motion kInnerRingMotion = {.position = kBehindCaption,
                                     .scale = {EvenScale(48, 20), EvenScale(62, 130), EvenScale(90, 170)},
                                     .alpha = {{48, 0}, {51, 100}, {90, 0}}};
constexpr Motion kOuterRingMotion = {.position = kBehindCaption,
                                     .scale = {{46, 40, 10}, {58, 260, 60}, {80, 330, 70}},
                                     .alpha = {{46, 0}, {49, 100}, {80, 0}}};
// Both passes move the same element, from left to right 45 pixels above the caption's centre and
// from right to left 45 below it.
constexpr Motion kStreakPasses[] = {
    {.position = {{46, -200, 172}, {90, 840, 172}}, .alpha = {{46, 0}, {54, 100}, {90, 0}}},
    {.position = {{46, 840, 262}, {90, -200, 262}}, .alpha = {{46, 0}, {54, 100}, {90, 0}}},
};

constexpr ElementKey kSlashKeys[] = {{0, 320, 258, 74, 74, 0, 0},      {16, 320, 258, 74, 74, 0, 0},
                                     {22, 320, 258, 74, 74, 0, 100},   {32, 320, 258, 110, 110, 0, 100},
                                     {40, 320, 258, 127, 127, 0, 100}, {62, 320, 258, 127, 127, 0, 0}};
constexpr KeyList<ValueKey> kSealFade = {{16, 0}, {26, 70}, {80, 50}, {110, 0}};
constexpr Motion kSealPasses[] = {
    {.position = kBehindCaption,
     .scale = {EvenScale(16, 40), EvenScale(34, 120), EvenScale(110, 135)},
     .angle = {{0, 0}, {110, 70}},
     .alpha = kSealFade},
    {.position = kBehindCaption,
     .scale = {EvenScale(16, 80), EvenScale(40, 220), EvenScale(110, 260)},
     .angle = {{0, 0}, {110, -50}},
     .alpha = kSealFade},
};

FinishCall finishCall;

CallForm CurrentForm() {
    const int kind = ToIndex(finishCall.kind);
    // A kind outside the table gets neither a picture nor a voice, so the draw functions need no
    // check of their own.
    return kind >= 0 && kind < std::ssize(kCallForms) ? kCallForms[kind] : CallForm{kNoPicture, kNoSe};
}

// The first pass is drawn at once, so nothing else may be shown yet. The second goes out with the rest of the run.
void ShowTwice(int element, const Motion (&passes)[2], int frame) {
    AnimateCentered(kRun[element].Show(), passes[0], frame);
    // Both passes use one element, so the first has to be drawn before the second overwrites its
    // values.
    kRun.DrawFiltered();
    AnimateCentered(kRun[element], passes[1], frame);
}

void ShowGatheringSparks(int frame) {
    // Runs the outward track backwards: call frame 0 reads track frame 50, and call frame 40 reads
    // 10, where the sparks are brightest. From call frame 50 on they are left hidden.
    if (frame < kGatherFrames) ShowFinishSparks(kGatherFrames - frame, SparkFade::Gathering);
}

void ShowBlast(int frame) {
    ShowFinishSparks(frame, SparkFade::Scattering);
    AnimateCentered(kRun[kFlare].Show(), kFlareMotion, frame);
}

void ShowEffects(Style style, int frame) {
    switch (style) {
        case kPerfect:
            ShowTwice(kStreak, kStreakPasses, frame);
            // The sparks are brightest at frame 40, just when this style's caption begins to
            // appear; the rings follow from frames 46 and 48.
            ShowGatheringSparks(frame);
            AnimateCentered(kRun[kInnerRing].Show(), kInnerRingMotion, frame);
            AnimateCentered(kRun[kOuterRing].Show(), kOuterRingMotion, frame);
            break;
        case kMatchKnockOut:
            ShowTwice(kSeal, kSealPasses, frame);
            AnimElement(kSlashKeys, kRun[kSlash].Show(), frame);
            // The keys only set the element's values; as with the captions, placing it is a
            // separate step that has to follow.
            PlaceLayoutElement(kRun[kSlash]);
            ShowBurstingCharms(frame);
            ShowBlast(frame);
            break;
        case kDraw:
            ShowGatheringSparks(frame);
            AnimateCentered(kRun[kFlare].Show(), kFlareMotion, frame);
            break;
        case kTimeOver:
        case kKnockOut: ShowBlast(frame); break;
        case kNoPicture: break;
    }
}

void DrawCaption(Style style, int frame) {
    // This style has no element in the caption run and no motion, so it must not reach the two
    // lookups below.
    if (style == kNoPicture) return;
    kCaptionRun.HideAll();
    LayoutElement& caption = kCaptionRun[style].Show();
    Animate(caption, kCaptionMotions[style], frame);
    PlaceLayoutElement(caption, kCaptionX, kCaptionY);
    kCaptionRun.DrawFiltered();
}

}  // namespace

FinishCall& GetFinishCall() {
    return finishCall;
}

void FinishCall::Start(FinishCallKind callKind) {
    kind = callKind;
    remaining = kFrames;
    voicePending = true;
}

void DrawFinishCall() {
    const CallForm form = CurrentForm();
    if (!finishCall.IsDone()) {
        kRun.HideAll();
        ShowEffects(form.style, finishCall.GetElapsed());
        kRun.DrawFiltered();
        // Drawn after the effects, so that the caption lies over them.
        DrawCaption(form.style, finishCall.GetElapsed());
    }
    // This stands outside the test above, so a voice still pending is played even when the picture
    // is done. Clearing the flag in the same step lets it sound once per Start.
    if (std::exchange(finishCall.voicePending, false)) PlaySE(form.voice, 0);
}

void DrawFinishCallLate() {
    if (CurrentForm().style != kMatchKnockOut) return;
    // The effects that DrawFinishCall has just drawn are still shown in this run; without this
    // they would be drawn a second time.
    kRun.HideAll();
    // Counts draws, not updates, and goes on after the call is done, since the kind stays set. The
    // fall begins at count 151, with track frame 1.
    const int frame = GetBattleState().finishCallFrames++;
    if (frame > kCharmsFallAfter) ShowFallingCharms(frame - kCharmsFallAfter);
    kRun.DrawFiltered();
}
