/*
 * Draws the opening call of a round in three overlapping phases, chosen by a timer that
 * UpdateBattleInterface counts down: the band, the round number and the fight call. Each phase has
 * its own frame in the shared state, restarted when a draw meets the phase's first tick and
 * advanced by one per draw. A first tick that is not drawn therefore starts neither the frame nor
 * the voice. At timer 0 nothing is drawn.
 */
#include <utility>

#include "base/math.h"
#include "battle/interface/call_effects.h"
#include "battle/interface/message_layout.h"
#include "battle/interface/round_calls.h"
#include "snd/sound.h"

using namespace call_effect;
using namespace round_call;

namespace {

// A part of the banner, by the banner's timer, which counts down.
struct Phase {
    // The larger value, since the timer runs downwards. Both ends belong to the phase.
    int first;
    int last;

    constexpr bool Covers(int timer) const { return IsBetween(timer, last, first); }
};
// With one draw per tick, the last band piece arrives at track frame 60, which is band frame 80
// and timer 241, just where the round number starts.
constexpr Phase kBandPhase = {321, 171};
constexpr Phase kRoundPhase = {241, 141};
constexpr Phase kFightPhase = {151, 1};

constexpr int kBandShownAfter = 40;
constexpr int kBandTrackDelay = 20;
constexpr KeyList<ValueKey> kBandFade = {{0, 100}, {110, 100}, {120, 0}};
// From kUpperLine on.
constexpr Motion kBandMotions[] = {
    {.position = {{0, 640, 240}, {44, 0, 240}, {50, 0, 151}}, .alpha = kBandFade},
    {.position = {{0, 0, 240}, {44, 640, 240}, {50, 640, 341}}, .alpha = kBandFade},
    {.position = {{0, -400, 246}, {46, -400, 246}, {56, 320, 246}}, .alpha = kBandFade},
    {.position = {{0, 800, 246}, {48, 800, 246}, {60, 320, 246}}, .alpha = kBandFade},
};

// A word sweeps in, drifts on and fades.
constexpr std::array<ElementKey, 4> WordKeys(int16_t from, int16_t arrive, int16_t drift, int16_t end, int16_t y) {
    return {{{0, from, y}, {15, arrive, y}, {35, drift, y}, {.frame = 45, .x = end, .y = y, .alpha = 0}}};
}
// Digit and ordinal have the same timing and stay 79 pixels apart at every key (-375 and -296, 265
// and 344, 280 and 359), so they move as one. Change them together.
constexpr auto kDigitKeys = WordKeys(-375, 265, 275, 280, 210);
constexpr auto kFinalKeys = WordKeys(-320, 320, 330, 335, 206);
constexpr auto kOrdinalKeys = WordKeys(-296, 344, 354, 359, 220);
constexpr auto kRoundWordKeys = WordKeys(640, 320, 310, 305, 283);

// The seal's track is transparent up to frame 30, so entering it there makes the glow begin with
// the call.
constexpr int kSealTrackStart = 30;
constexpr int kSparksAfter = 12;
constexpr int kSparkTrackStart = 72;
constexpr Motion kSealMotion = {.position = {{0, 318, 272}},
                                .scale = {EvenScale(0, 50), EvenScale(30, 50), EvenScale(48, 200)},
                                .angle = {{0, 0}, {30, 0}, {60, 90}},
                                .alpha = {{0, 0}, {30, 0}, {40, 50}, {52, 0}}};
constexpr Motion kFightMotion = {.position = {{0, 320, 238}, {8, 320, 248}},
                                 .alpha = {{0, 0}, {8, 100}, {36, 100}, {46, 0}}};

struct BannerState {
    RoundCallBanner banner;
    int bandFrame = 0;
    int roundFrame = 0;
    int fightFrame = 0;
    int lastDrawnTimer = 0;
} state;

void DrawBand(int frame) {
    kRun.HideAll();
    // The first frame drawn is 41, at track frame 21, when the two lines are already on their way
    // in.
    if (frame <= kBandShownAfter) return;
    for (int i = 0; i < std::ssize(kBandMotions); ++i) {
        AnimateCentered(kRun[kUpperLine + i].Show(), kBandMotions[i], frame - kBandTrackDelay);
    }
    kRun.DrawFiltered();
}

void ShowWord(LayoutElement& element, std::span<const ElementKey> keys, int frame) {
    AnimElement(keys, element, frame);
    PlaceLayoutElement(element);
}

void DrawRoundNumber(int round, int frame) {
    kNumberRun.HideAll();
    if (round == kFinalRound) {
        ShowWord(kNumberRun[kFinalWord].Show(), kFinalKeys, frame);
    } else {
        ShowWord(kNumberRun[kDigit].Show(round), kDigitKeys, frame);
        // Rounds 1 to 3 have an ordinal each; from round 4 on they share the last one.
        ShowWord(kNumberRun[std::clamp<int>(round, kFirstOrdinal, kLastOrdinal)].Show(), kOrdinalKeys, frame);
    }
    ShowWord(kNumberRun[kRoundWord].Show(), kRoundWordKeys, frame);
    kNumberRun.DrawFiltered();
}

// The slash opens from its middle.
void ShowSlash(int frame) {
    constexpr int kOpeningSpeed = 20;
    constexpr float kScaledTrimShare = 0.15f;  // trims are not scaled with the picture, which would shift it
    // Frame 0 trims 263 from each side, frame 5 trims 163, and from frame 14 on nothing. The
    // position follows, from 359 through 344 to 320.
    const auto trim = static_cast<int16_t>(std::max(kSlashHalfWidth - kOpeningSpeed * frame, 0));
    const auto x = ToInt<int16_t>(trim * kScaledTrimShare + 320);
    const ElementKey keys[] = {{0, x, 232, 115, 115, 0, 0},
                               {12, x, 232, 115, 115, 0, 100},
                               {18, x, 232, 127, 127, 0, 100},
                               {20, x, 232, 127, 127, 0, 100},
                               {26, x, 232, 127, 127, 0, 0}};
    LayoutElement& slash = kRun[kSlash].Show();
    slash.flags.Set(ElementFlag::TrimLeft, ElementFlag::TrimRight);
    slash.a = slash.b = trim;
    ShowWord(slash, keys, frame);
}

void DrawFightCall(int frame) {
    kRun.HideAll();
    ShowSlash(frame);
    AnimateCentered(kRun[kSeal].Show(), kSealMotion, kSealTrackStart + frame);
    // Frame 13 reads track frame 85, the first position key of the sparks, so none is shown before
    // its path begins.
    if (frame > kSparksAfter) ShowFightSparks(kSparkTrackStart + frame);
    kRun.DrawFiltered();
    // The word has a run of its own, drawn second so that it lies over the slash, seal and sparks.
    AnimateCentered(kFightRun[0].Show(), kFightMotion, frame);
    kFightRun.DrawFiltered();
}

// Restarts the phase's frame at its first tick, and answers the frame to draw.
int NextFrame(int& frame, Phase phase, int timer) {
    // While the timer is held on the first tick, every draw gets frame 0; held on a later tick,
    // the frame still advances with each draw. At one draw per tick, the round phase gives 0 at
    // timer 241 and 1 at 240.
    if (timer == phase.first) frame = 0;
    return frame++;
}

}  // namespace

RoundCallBanner& GetRoundCallBanner() {
    return state.banner;
}

void RoundCallBanner::SetRound(int round) {
    kind = round;
    // Round 1 is only stored here; its banner waits for a separate Start.
    if (round > 1) Start();
}

void DrawRoundCallBanner() {
    const auto [round, timer] = state.banner;
    // While a challenger's entry holds the battle, one tick is drawn many times; its voice must start only once.
    if (std::exchange(state.lastDrawnTimer, timer) != timer) {
        // The round voices are numbered in sequence, so round 2 plays kCallRoundOne + 1.
        if (timer == kRoundPhase.first)
            PlaySE(round == kFinalRound ? se::kCallFinalRound : se::kCallRoundOne + round - 1, 0);
        if (timer == kFightPhase.first) PlaySE(se::kCallFight, 0);
    }
    if (kBandPhase.Covers(timer)) DrawBand(NextFrame(state.bandFrame, kBandPhase, timer));
    if (kRoundPhase.Covers(timer)) DrawRoundNumber(round, NextFrame(state.roundFrame, kRoundPhase, timer));
    if (kFightPhase.Covers(timer)) DrawFightCall(NextFrame(state.fightFrame, kFightPhase, timer));
}
