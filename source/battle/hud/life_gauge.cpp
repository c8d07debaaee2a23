// One side's part of the upper HUD: the life bar with its plates, the score, the round marks and the status icons.
#include "base/math.h"
#include "battle/battle.h"
#include "battle/hud/hud.h"
#include "battle/hud/hud_state.h"
#include "battle/interface/interface.h"
#include "control/chara_param.h"
#include "fighter/fighter.h"
#include "status/credit_prompt.h"
#include "status/game_status.h"

using namespace hud;

namespace {

// Compared with a whole-number percentage, so the cut falls between 50 and 51 pixels of bar.
constexpr int kLowLifePercent = 25;
constexpr int kEntryBannerTime = 200;  // the bar fills while the round call has more than this left
constexpr int kFillFrames = 13;

// With these a trimmed bar keeps to the clock's side, and its slanted end moves along.
constexpr std::array kBarFlags = {ElementFlags(ElementFlag::OffsetX, ElementFlag::TrimRight),
                                  ElementFlags(ElementFlag::MirroredOffsetX, ElementFlag::TrimLeft)};

// Timed to the life bar, which fills in kFillFrames once the fade-in is over.
constexpr Motion kLifeSparkFade = {.alpha = {{27, 0}, {29, 100}, {41, 100}, {48, 0}}};
constexpr Motion kLifeGleamFade = {.alpha = {{40, 0}, {43, 100}, {64, 0}}};
constexpr Motion kLifeHaloFade = {.alpha = {{38, 0}, {44, 80}, {76, 0}}};

void ShortenBar(LayoutElement& bar, int side, int by) {
    // The amount goes into both fields, one read as the shift and the other as the trim, so the
    // bar is cut and moved by the same distance.
    bar.flags = kBarFlags[side];
    bar.a = bar.b = static_cast<int16_t>(by);
}

life::BarColor ColorOfBar(int length) {
    // Division rounds down, so only a completely full bar reaches 100: 201 of 202 pixels gives 99.
    const int percent = length * 100 / kLifeBarLength;
    if (percent >= 100) return life::kFullLife;
    return percent >= kLowLifePercent ? life::kSomeLife : life::kLowLife;
}

void ShowTrail(LayoutRun run, int side, const UpperHudInput& input) {
    const int lost = input.trailBar - input.lifeBar;
    if (lost <= 0) return;
    const auto offset = static_cast<int16_t>(kLifeBarLength - input.trailBar);
    // The part left over is the lost life plus the overlap. With a trail of 150 and life of 100
    // the shift is 52 and the trim 202 - 6 - 50 = 146, which leaves 56 pixels. The limit of 0
    // matters once more than 196 are lost.
    const auto trim = static_cast<int16_t>(std::max(kLifeBarLength - life::kBarOverlap - lost, 0));
    LayoutElement& trail = run[life::kTrail].Show();
    trail.flags = kBarFlags[side];
    // The two sides read the fields the other way round: a is the shift for side 0 but the trim
    // for side 1.
    trail.a = side == 0 ? offset : trim;
    trail.b = side == 0 ? trim : offset;
    run[life::kTrailLight].flags = kBarFlags[side] | ElementFlag::Additive;
}

void ShowLifeBar(LayoutRun run, int side, const UpperHudInput& input) {
    run[life::kFrame].Show();
    // Rims lie in falling order, so group 0 is element 6 and group 2 is element 4. A higher group
    // would run into the frame's element; a negative one shows no rim.
    if (const int group = GetCharaGroup(input.chara); group >= 0) run[life::kFirstGroupRim - group].Show();
    ShortenBar(run[life::kBar].Show(ColorOfBar(input.lifeBar)), side, kLifeBarLength - input.lifeBar);
    LayoutElement& backing = run[life::kBacking].Show();
    backing.flags = ElementFlag::TrimRight;
    // The backing fills only what the bar leaves free, plus the overlap: with life of 100 it is
    // trimmed by 94.
    backing.b = static_cast<int16_t>(std::max(input.lifeBar - life::kBarOverlap, 0));
    ShowTrail(run, side, input);
}

// A spark runs outwards from the clock and draws the bar behind it.
void ShowEntry(LayoutRun run, int side, int entryFrame) {
    // The spark starts at the clock's end of each bar. Side 0 goes left from 252 to 50, side 1
    // right from 338 to 540.
    constexpr std::array<float, 2> kSparkStart = {252, 540 - kLifeBarLength};
    const int frame = std::max(entryFrame - kFadeInFrames, 0);
    // Not limited to the bar's length, so the spark runs on past the end while it fades out.
    const float filled = static_cast<float>(frame) / kFillFrames * kLifeBarLength;
    run[life::kEntrySpark].x = ToInt<int16_t>(kSparkStart[side] + (side == 0 ? -filled : filled));
    Animate(run[life::kEntrySpark].Show(), kLifeSparkFade, entryFrame);
    Animate(run[life::kEntryGleam].Show(), kLifeGleamFade, entryFrame);
    Animate(run[life::kEntryHalo].Show(), kLifeHaloFade, entryFrame);

    const bool isFilling = frame <= kFillFrames;
    // At entry frame 34 the fill is at frame 6 of 13, about 93 pixels, so the bar is shortened by
    // about 109. Up to frame 28 it is cut away entirely.
    ShortenBar(run[life::kBar], side, isFilling ? ToInt(kLifeBarLength - filled) : 0);
    // Clearing the flags shows the whole bar. This overrides the length that ShowLifeBar set, so
    // it has to run after it.
    if (!isFilling) run[life::kBar].flags = {};
    run[life::kBacking].b = 0;
}

void DrawScore(int side, const UpperHudInput& input) {
    const LayoutRun run = kScoreRuns[side];
    run.HideAll();
    // Leaves after hiding, so that the run holds no digits from an earlier frame.
    if (IsCreditPromptDrawn(side)) return;
    if (input.score != kHudValueNotShown) {
        SetDigitCells(input.score, run.first + score::kScoreDigits, score::kScoreDigitCount - 1);
        run[score::kScoreLabel].Show();
        run[score::kScoreRule].Show();
    }
    // Outside versus play, only the side that is being played shows its wins.
    if (CGameStatus::IsVersus() || CGameStatus::GetPlayMode() == (side == 0 ? PlayMode::Player1 : PlayMode::Player2)) {
        SetDigitCells(input.straightWins, run.first + score::kWinDigits, score::kWinDigitCount - 1);
        run[score::kWinLabel].Show();
    }
    run.Draw();
}

}  // namespace

void DrawLifeGauge(int side, const UpperHudInput& input) {
    if (IsHudHidden()) return;
    DrawCharaElement(kFaceRuns[side], input.chara);

    const LayoutRun run = kLifeRuns[side];
    run.HideAll();
    FadeIn(run);
    ShowLifeBar(run, side, input);
    UpdatePowerOrb(side, input.chara, input.power, input.powerUpTime);
    if (const int entryFrame = GetState().entryFrame; BannerTimer() > kEntryBannerTime) {
        // During the early round call the gauge stays hidden until the entry has begun.
        entryFrame > 0 ? ShowEntry(run, side, entryFrame) : run.HideAll();
    }
    // Has to follow UpdatePowerOrb, which deals with the orb's elements and could show these
    // lights again.
    if (IsFadingIn()) {
        for (const int light :
             {life::kNextLevelLight, life::kOrbHalo, life::kOrbLight, life::kRiseRing, life::kRiseSparkle}) {
            run[light].Hide();
        }
    }
    run.DrawFiltered();

    DrawScore(side, input);
    DrawCharaElement(kNameRuns[side], input.chara);
}

void DrawRoundMarks(int side, const UpperHudInput& input) {
    if (IsHudHidden()) return;
    const LayoutRun run = kRoundMarkRuns[side];
    for (int mark = 0; mark < marks::kMost; ++mark) {
        // Indices fall as marks go outwards. With 3 wins needed and 1 won, elements 4, 3 and 2
        // show as empty marks and element 9 as a won one.
        run[marks::kNearestEmpty - mark].ShowIf(mark < input.winsNeeded);
        run[marks::kNearestWon - mark].ShowIf(mark < input.wins);
    }
    // Before the entry starts FadeIn changes nothing, so the marks would otherwise appear at full
    // strength.
    if (BannerTimer() > 0 && GetState().entryFrame == 0) run.HideAll();
    FadeIn(run);
    DrawSliding(run);
}

void DrawStatusIcons(int side) {
    if (IsHudHidden() || !IsRoundFight()) return;
    const CFighter& fighter = GetFighter(side);
    // The order is the priority, since there are fewer slots than conditions. Every condition is
    // read from this fighter except kMarked, which depends on the opponent.
    const std::pair<bool, status::Icon> mostUrgentFirst[] = {
        {fighter.timers.IsRunning(FighterTimer::Poison), status::kPoisoned},
        {GetFighter(OtherSide(side)).mode.Test(ModeFlag::ResidentProjectile), status::kMarked},
        {fighter.hookMode == HookMode::Running, status::kEnergized},
        {fighter.mode.Test(ModeFlag::AuraActive), status::kAura},
        {fighter.TestFlag(StateFlag::ZoneHealing), status::kHealing},
        {fighter.TestFlag(StateFlag::ZoneCharging), status::kCharging},
        {fighter.timers.IsRunning(FighterTimer::Invincible), status::kInvincible},
        {fighter.timers.IsRunning(FighterTimer::Drained), status::kDrained},
    };
    const LayoutRun run = kStatusRuns[side];
    run.HideAll();
    int slot = 0;
    for (const auto& [holds, icon] : mostUrgentFirst) {
        // Each slot has its own set of 9 icons. A fighter both poisoned and invincible gets
        // element 8 in the first slot and 9 + 1 = 10 in the second; a third condition is dropped.
        if (holds && slot < status::kSlots) run[slot++ * status::kIcons + icon].Show();
    }
    run.Draw();
}
