/*
 * Keeps the HUD's one state and provides the steps its gauges share. The drawing code reaches the
 * state through GetState, while the fades, the slide and the hiding here read the same entry frame
 * and offset. The resets prepare that state for a round.
 */
#include "battle/hud/hud.h"

#include "battle/hud/hud_state.h"
#include "battle/interface/round_calls.h"
#include "fighter/fighter.h"

namespace hud {
namespace {

State state;

}  // namespace

State& GetState() {
    return state;
}

int BannerTimer() {
    return GetRoundCallBanner().timer;
}

bool IsFadingIn() {
    return state.entryFrame <= kFadeInFrames;
}

bool IsStartingPowerUp(int side) {
    return GetFighter(side).IsDoing(AttackAction::PowerUp);
}

void FadeIn(LayoutRun run) {
    static constexpr ValueKey kEntryFade[] = {{0, 0}, {kFadeInFrames, 100}};
    // Before the entry begins the elements keep the alpha they have.
    if (state.entryFrame == 0) return;
    for (LayoutElement& element : run.Elements()) {
        AnimAlpha(kEntryFade, element, state.entryFrame);
    }
}

void DrawSliding(LayoutRun run) {
    run.DrawFiltered(0, GetRoundState().next >= RoundPhase::Result ? state.slideOffset : 0);
}

void DrawCharaElement(LayoutRun run, int chara) {
    run.HideAll();
    if (state.entryFrame != 0 && IsFighterChara(chara)) run[CharaElement(chara)].Show();
    FadeIn(run);
    DrawSliding(run);
}

}  // namespace hud

using namespace hud;

bool IsHudHidden() {
    const RoundPhase next = GetRoundState().next;
    // The banner's last frame counts as rest as well as 0, so the HUD does not flicker in as a
    // call starts.
    const bool bannerAtRest = BannerTimer() == 0 || BannerTimer() == RoundCallBanner::kFrames - 1;
    return (next == RoundPhase::Call || next == RoundPhase::RoundOver) && bannerAtRest &&
           state.entryFrame >= kEntryFrames;
}

void ResetHud(int round) {
    state.lastDigit = kNoDigit;
    state.entryFrame = 0;
    for (int side = 0; side < kSideCount; ++side) {
        SideState& shown = state.sides[side];
        shown.levelFrame = kLevelAnimationFrames;
        shown.levelLoopFrame = shown.nextLevelFrame = shown.stockFrame = shown.fullFrame = 0;
        shown.poweredUp = false;
        // What follows outlasts a round, so later rounds leave it alone.
        if (round != 1) continue;
        shown.stocksHeard = shown.stocksAnimated = shown.overheatFrame = 0;
        shown.overheated = false;
        shown.levelChange = LevelChange::None;
        // Taken from the gauge as it stands, so the fighters must be set up before round 1's
        // reset.
        shown.level = GetFighter(side).GetPowerGauge() / kPowerPerLevel;
    }
}

void ResetTimerDisplay() {
    for (SideState& shown : state.sides) {
        shown.stockBar = shown.bgBar = shown.power = 0;
        shown.drainingAll = false;
    }
}

void ResetTimerDisplayIdle() {
    ResetTimerDisplay();
    // Jumps to the end of the entry. ResetHud sets this to 0, so it has to come first.
    state.entryFrame = kEntryFrames;
}

void ResetGaugeShake() {
    for (SideState& shown : state.sides) {
        shown.bgBar = 0;
    }
}

void SetHudSlideOffset(float offset) {
    state.slideOffset = offset;
}
