// One side's lower HUD: the BG gauge, the three segments of the stock gauge, the crest, and the lights over them.
#include "base/math.h"
#include "battle/hud/hud.h"
#include "battle/hud/hud_state.h"
#include "fighter/fighter.h"
#include "fighter/game_param.h"
#include "snd/sound.h"

using namespace hud;
namespace effect = hud::stock_effect;

namespace {

// Pixels a frame.
constexpr int kBgStep = 8;
constexpr int kBgEntryStep = 12;
constexpr int kStockFillStep = 1;
constexpr int kStockDrainStep = 4;
constexpr int kStockDrainAllStep = 8;

// Added to kStockTrackStart this gives 394, the last key of the segment flash.
constexpr int kLastStockFrame = 41;
constexpr int kLastFullFrame = 91;
constexpr int kStockTrackStart = 353;
constexpr int kCrestRingStart = 25;

constexpr Motion kSegmentFlash = {.alpha = {{353, 0}, {360, 55}, {394, 0}}};
constexpr Motion kSegmentSparkle = {.position = {{353, -24, 0}, {380, 26, 0}},
                                    .scale = {EvenScale(353, 40), EvenScale(366, 100), EvenScale(380, 40)},
                                    .alpha = {{353, 0}, {362, 80}, {380, 0}}};

constexpr Motion kFullPulse = {.alpha = {{0, 20}, {45, 90}, {91, 20}}};
// The spark has faded by 42 and stays dark for the rest of the 0 to 91 loop, so it crosses the
// gauge once for each pulse.
constexpr Motion kFullSpark = {.position = {{0, -88, 0}, {40, 88, 0}},
                               .scale = {EvenScale(0, 100)},
                               .alpha = {{0, 0}, {6, 100}, {34, 100}, {42, 0}}};

// An overheat lasts longer than a track can hold beats, so its tracks repeat.
constexpr int kOverheatBeat = 30;
constexpr int kSteamPeriod = 48;
// The first and last keys are equal, so the wrap at kOverheatBeat does not show.
constexpr Motion kOverheatPulse = {.alpha = {{0, 90}, {kOverheatBeat / 2, 10}, {kOverheatBeat, 90}}};
constexpr Motion kOverheatAlarm = {.scale = {{0, 60, 100}, {24, 150, 260}}, .alpha = {{0, 100}, {24, 0}}};
constexpr Motion kSteam = {.position = {{0, 0, 0}, {kSteamPeriod, -8, -34}},
                           .scale = {EvenScale(0, 40), EvenScale(kSteamPeriod, 130)},
                           .alpha = {{0, 0}, {8, 70}, {kSteamPeriod, 0}}};

constexpr Motion kCrestFlare = {.scale = {EvenScale(0, 30), EvenScale(14, 130)},
                                .alpha = {{0, 100}, {16, 100}, {50, 0}}};
constexpr Motion kCrestSeal = {.scale = {EvenScale(0, 50), EvenScale(50, 130)},
                               .angle = {{0, 0}, {50, 120}},
                               .alpha = {{0, 100}, {30, 100}, {50, 0}}};
constexpr Motion kCrestBurst = {.alpha = {{0, 100}, {30, 100}, {50, 30}}};
constexpr Motion kCrestRing = {.scale = {EvenScale(25, 40), EvenScale(55, 170)}, .alpha = {{25, 100}, {55, 0}}};

// Timed to the BG bar, which fills at kBgEntryStep once the fade-in is over.
constexpr Motion kBgSparkFade = {.alpha = {{28, 0}, {30, 100}, {43, 100}, {52, 0}}};
constexpr Motion kBgGleamFade = {.alpha = {{42, 0}, {45, 100}, {70, 0}}};

// Under a banner the bar waits for the fade-in and then fills at the entry step. In play it moves
// towards the target, except in an overheat, when it is set straight from the time left: a share
// of 0.25 gives a bar three quarters long. Once the overheat ends, the bar moves on from where the
// cooling left it.
void UpdateBgBar(SideState& shown, const CFighter& fighter, int target) {
    if (BannerTimer() >= 1) {
        if (!IsFadingIn()) shown.bgBar = Approach(shown.bgBar, target, kBgEntryStep);
    } else if (fighter.IsOverheated()) {
        // The bar shows the cooling instead.
        const float left = fighter.gauge.overheatTime / kTicksPerFrame / GetGameParam(GameParamId::BgOverheatTime);
        // The cap keeps the bar at 0 or above when more time is left than the parameter allows
        // for.
        shown.bgBar = kBgBarLength - ToInt(std::min(left, 1.0f) * kBgBarLength);
    } else {
        shown.bgBar = Approach(shown.bgBar, target, kBgStep);
    }
}

// Fills by 1 pixel, drains by 4, and drains by 8 when a full bar is emptied at once. The fast
// drain has to be remembered in drainingAll, because after its first step the bar is no longer
// full and the test would fail.
void UpdateStockBar(SideState& shown, int target) {
    const bool isFilling = shown.stockBar < target;
    if (shown.stockBar == kStockBarLength && target == 0) shown.drainingAll = true;
    // The fast drain ends when the bar is empty or begins to fill again.
    if (isFilling || (shown.stockBar == 0 && target == 0)) shown.drainingAll = false;
    const int step = shown.drainingAll ? kStockDrainAllStep : isFilling ? kStockFillStep : kStockDrainStep;
    shown.stockBar = Approach(shown.stockBar, target, step);
}

// Counts whole segments of the shown bar, so sound and lights come when the bar reaches the end of
// a segment: one and a half segments count as one.
int ShownStocks(const SideState& shown) {
    return shown.stockBar / stock::kSegmentLength;
}

// Needs the bar that UpdateStockBar has just moved, and stores overheated for the drawing that
// follows. A new stock restarts the lights of all the segments, which keeps them flashing
// together.
void AdvanceFrames(SideState& shown, int side, bool overheated) {
    const int stocks = ShownStocks(shown);
    if (stocks > shown.stocksHeard) PlaySE(se::kStockGained, side);
    const bool gained = stocks > shown.stocksAnimated;
    // Follows losses too, so a stock that is spent and earned again is heard again.
    shown.stocksHeard = shown.stocksAnimated = stocks;
    shown.stockFrame = gained ? 0 : NextLoopFrame(shown.stockFrame, kLastStockFrame);
    shown.fullFrame = gained ? 0 : NextLoopFrame(shown.fullFrame, kLastFullFrame);
    shown.overheated = overheated;
    shown.overheatFrame = overheated ? shown.overheatFrame + 1 : 0;
    // levelLoopFrame belongs to the power orb. Holding both at 0 lets the pulses of orb and gauge
    // begin together after the fade-in.
    if (IsFadingIn()) shown.fullFrame = shown.levelLoopFrame = 0;
}

void DrawBars(LayoutRun run, const SideState& shown, bool isBgFull) {
    using namespace stock;
    run.HideAll();
    run[kLabel].Show();
    run[kFrame].Show();
    run[kBgBar]
        .Show(shown.overheated ? kBgOverheated
              : isBgFull       ? kBgFull
                               : kBgSpent)
        .b = static_cast<int16_t>(kBgBarLength - shown.bgBar);
    // The bar is cut by what is missing and its backing by what is filled, so the two meet at the
    // same point.
    run[kBgBacking].Show().a = static_cast<int16_t>(shown.bgBar);
    run[kStockBacking].Show().a = static_cast<int16_t>(shown.stockBar);
    // Draws the whole segments and the one being filled. The limit matters for a full bar, whose
    // count would lead to a segment past the last. At one and a half segments, segment 0 misses
    // nothing and segment 1 misses half its length.
    for (int segment = 0; segment <= std::min(ShownStocks(shown), kSegments - 1); ++segment) {
        const int missing = std::max((segment + 1) * kSegmentLength - shown.stockBar, 0);
        run[kFirstSegment + segment].Show(missing == 0 ? kSegmentFull : kSegmentFilling).b =
            static_cast<int16_t>(missing);
    }
    if (BannerTimer() > 0 && GetState().entryFrame == 0) {
        for (const int hidden : {kLabel, kStockBacking, kFrame, kBgBacking}) {
            run[hidden].Hide();
        }
    }
    FadeIn(run);
    DrawSliding(run);
}

void ShowStockLights(const Player& play, const SideState& shown) {
    // Frame 0 is the restart made by a new stock and draws nothing, as both tracks are dark there.
    if (shown.stockFrame == 0) return;
    for (int segment = 0; segment < ShownStocks(shown); ++segment) {
        play(effect::kFirstSegmentFlash + segment, kSegmentFlash, kStockTrackStart + shown.stockFrame);
        play(effect::kFirstSegmentSparkle + segment, kSegmentSparkle, kStockTrackStart + shown.stockFrame);
    }
}

// The alarm gets the plain frame and so plays once, fading out by 24, while the pulse and the
// steam wrap round for as long as the overheat lasts.
void ShowOverheat(const Player& play, int frame) {
    constexpr int kSteamStagger = 19;
    play.run[effect::kOverheatCaption].Show();
    play(effect::kOverheatAlarm, kOverheatAlarm, frame);
    play(effect::kOverheatBarLight, kOverheatPulse, frame % kOverheatBeat);
    play(effect::kOverheatHalo, kOverheatPulse, frame % kOverheatBeat);
    for (int puff = 0; puff < effect::kSteamPuffs; ++puff) {
        // The stagger spreads the puffs over the period: at frame 30, puff 0 is at 30 and puff 1
        // at 49 % 48 = 1, just starting.
        play(effect::kFirstSteam + puff, kSteam, (frame + puff * kSteamStagger) % kSteamPeriod);
    }
}

// Runs on the orb's levelFrame. The ring's track starts at 25, so the offset lines its first key
// up with the burst.
void ShowPowerUpStart(const Player& play, int crestLight, int frame) {
    play(effect::kCrestFlare, kCrestFlare, frame);
    play(effect::kCrestSeal, kCrestSeal, frame);
    play(crestLight, kCrestBurst, frame);
    if (frame < kLevelAnimationFrames) play(effect::kCrestRing, kCrestRing, kCrestRingStart + frame);
}

// A spark rides on the end of the BG bar as it first fills.
void ShowEntry(const Player& play, int bgBar, int entryFrame) {
    constexpr float kSparkScale = 0.76f;
    constexpr std::array kSparkEnd = {229.76f, 369.76f};
    constexpr int kSparkY = 431;
    const int missing = kBgBarLength - bgBar;
    LayoutElement& spark = play.run[effect::kSpark].Show();
    spark.SetScale(kSparkScale);
    // The bars fill towards the middle of the screen, so the missing length is taken off on side 0
    // and added on side 1: with 60 missing the spark is near 170 and 430.
    spark.MoveTo(ToInt(kSparkEnd[play.side] + (play.side == 0 ? -missing : missing)), kSparkY);
    Animate(spark, kBgSparkFade, entryFrame);
    // Glow and gleam wait for the whole length; a bar that enters with less never lights them.
    if (missing != 0) return;
    play(effect::kBgGlow, kBgGleamFade, entryFrame);
    play(effect::kBgGleam, kBgGleamFade, entryFrame);
}

// The order decides who wins a shared element: the power-up burst replaces the full pulse on the
// crest light, and the entry spark replaces the one that crosses a full gauge.
void DrawLights(int side, const SideState& shown, const LowerHudInput& input) {
    const Player play = {kStockEffectRuns[side], side};
    const int crestLight = effect::kCrestLights + CharaElement(input.chara);
    play.run.HideAll();
    FadeIn(play.run);
    if (!IsFadingIn()) ShowStockLights(play, shown);
    if (ShownStocks(shown) == stock::kSegments || input.powerUpTime > 0) {
        play(effect::kFullGlow, kFullPulse, shown.fullFrame);
        play(effect::kSpark, kFullSpark, shown.fullFrame);
        play(crestLight, kFullPulse, shown.fullFrame);
    }
    if (shown.overheated) ShowOverheat(play, shown.overheatFrame);
    if (IsStartingPowerUp(side)) ShowPowerUpStart(play, crestLight, shown.levelFrame);
    if (BannerTimer() > 0 && GetState().entryFrame > 0) ShowEntry(play, shown.bgBar, GetState().entryFrame);
    // A gauge that is already full would show its lights ahead of the bars, so they are hidden
    // until the fade-in is over.
    if (IsFadingIn()) {
        for (const int light : {crestLight, int{effect::kFullGlow}, int{effect::kSpark}}) {
            play.run[light].Hide();
        }
        FadeIn(play.run);
    }
    DrawSliding(play.run);
}

}  // namespace

// The shown values must move before anything is drawn, with the stock bar ahead of the frames that
// are derived from it. A hidden HUD returns first, so bars and animations stand still meanwhile.
void DrawPowerGauge(int side, const LowerHudInput& input) {
    if (IsHudHidden()) return;
    const CFighter& fighter = GetFighter(side);
    SideState& shown = GetState().sides[side];
    UpdateBgBar(shown, fighter, input.bgBar);
    UpdateStockBar(shown, input.stockBar);
    AdvanceFrames(shown, side, fighter.IsOverheated());

    DrawBars(kStockRuns[side], shown, input.bgBar == kBgBarLength);
    DrawCharaElement(kCrestRuns[side], input.chara);
    DrawLights(side, shown, input);
}
