/*
 * Turns a player's round records into rows of points and draws them as an animated table. The
 * constructor copies and weighs the figures, Total adds them up, and Draw places every element
 * from the frame number alone. A tally therefore keeps no animation state, and the winner's screen
 * can build a new one for each frame it draws.
 */
#include "mode/winner/score_tally.h"

#include <algorithm>
#include <numeric>

#include "battle/interface/interface.h"
#include "gfx/draw2d.h"
#include "gfx/motion.h"
#include "gfx/renderer.h"
#include "status/game_status.h"

using namespace winner_layout;

namespace {

// By RoundBonus.
constexpr std::array<BonusRow, kRoundBonusKinds> kRowOfBonus = {kPerfectRow, kFinishRow, kFinishRow, kFullPowerRow};

constexpr int kHeadingsFrame = 56;
constexpr int kFirstRowFrame = 66;
constexpr int kFramesPerRow = 10;
// With two rounds, their rows are due at frames 66 and 76, the four bonus rows at 86 to 116, the
// total's label at 126 and its digits at 140.
constexpr int kPauseBeforeTotal = 14;
constexpr int kFramesPerDigit = 2;

// Frames count from the moment at which the element is due.
constexpr Motion kLabelEntrance = {.position = {{0, -24, 0}, {8, 0, 0}}, .alpha = {{0, 0}, {8, 100}}};
constexpr Motion kDigitEntrance = {.scale = {EvenScale(0, 220), EvenScale(6, 100)}, .alpha = {{0, 0}, {4, 100}}};

void DrawBand(int frame) {
    constexpr int kTop = 282;
    constexpr int kHeight = 179;
    constexpr int kAppears = 50;
    constexpr int kSettles = 100;
    constexpr int kSettledAlpha = 0xA0;
    const int alpha = frame > kSettles ? kSettledAlpha : 2 * std::max(frame - kAppears, 0);
    const uint32_t color = WithAlpha(kArgbBlack, alpha);
    FillRectGradH(0, kTop, kScreenWidth, kHeight, color, color);
}

void ShowLabel(LayoutRun run, int element, int frame) {
    AnimateInPlace(run.first + element, kLabelEntrance, frame);
}

// The digits drop in from the units up.
void ShowNumber(LayoutRun run, DigitField field, uint32_t value, int frame) {
    const int first = run.first + field.first;
    SetDigitCells(value, first, field.digits - 1);
    // Stops at the first hidden digit, so the unused leading places aren't animated.
    for (int digit = 0; digit < field.digits && GetLayoutElement(first + digit).IsShown(); ++digit) {
        // Each digit starts 2 frames after the one to its right: the hundreds come 4 frames after
        // the units.
        AnimateInPlace(first + digit, kDigitEntrance, frame - digit * kFramesPerDigit);
    }
}

}  // namespace

// The cap keeps the loop within the rounds array, which has kMaxRoundWins entries.
ScoreTally::ScoreTally(const PlayerStatus& player) : roundCount(std::min(player.roundsWon, kMaxRoundWins)) {
    for (int round = 0; round < roundCount; ++round) {
        rounds[round].life = player.roundValue[round];
        rounds[round].timeMultiplier = player.roundMultiplier[round];
        for (int bonus = 0; bonus < kRoundBonusKinds; ++bonus) {
            // Added up rather than assigned, because two kinds of bonus share kFinishRow.
            bonuses[kRowOfBonus[bonus]] += kRoundBonusPoints[bonus] * player.roundBonus[round][bonus];
        }
    }
    // No round bonus maps to this row. It depends on bonusCount, which must be up to date before
    // the tally is built.
    bonuses[kMarginRow] = kMarginBonusPoints * player.bonusCount;
}

uint32_t ScoreTally::Total() const {
    uint32_t total = std::reduce(bonuses.begin(), bonuses.end());
    // Rounds beyond roundCount are still zero and add nothing.
    for (const Round& round : rounds) {
        total += round.Points();
    }
    return total;
}

void ScoreTally::Draw(int frame) const {
    constexpr std::array kRuns = {kSceneRun, kRoundDigitsRun, kBonusRun};
    // The title and the panels use kSceneRun too, so whatever they left shown has to be hidden
    // first.
    std::ranges::for_each(kRuns, &LayoutRun::HideAll);
    ShowLabel(kSceneRun, kTallyHeadings, frame - kHeadingsFrame);

    int rowFrame = frame - kFirstRowFrame;
    // rowFrame drops by 10 for each row and carries on through the bonuses, so fewer rounds bring
    // the total sooner.
    for (int round = 0; round < roundCount; ++round, rowFrame -= kFramesPerRow) {
        ShowLabel(kSceneRun, kFirstRoundLabel + round, rowFrame);
        ShowNumber(kRoundDigitsRun, LifeField(round), rounds[round].life, rowFrame);
        ShowNumber(kRoundDigitsRun, TimeField(round), rounds[round].timeMultiplier, rowFrame);
        ShowNumber(kRoundDigitsRun, ProductField(round), rounds[round].Points(), rowFrame);
    }
    for (int row = 0; row < kBonusRows; ++row, rowFrame -= kFramesPerRow) {
        ShowLabel(kBonusRun, kFirstBonusLabel + row, rowFrame);
        ShowNumber(kBonusRun, BonusField(row), bonuses[row], rowFrame);
    }
    ShowLabel(kSceneRun, kTotalLabel, rowFrame);
    ShowNumber(kBonusRun, kTotalField, Total(), rowFrame - kPauseBeforeTotal);

    // Drawn before the runs, so that the band lies behind the figures.
    DrawBand(frame);
    for (const LayoutRun run : kRuns) {
        run.DrawFiltered();
    }
}
