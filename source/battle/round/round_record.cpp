/*
 * Keeps one side's match record: results are appended as rounds end, and the life bar shown trails
 * its target, first waiting out a delay and then draining in fixed steps.
 */
#include "battle/round/round_record.h"

#include <algorithm>

namespace {

constexpr int kLifeBarDelayFrames = 12;
constexpr int kLifeBarDrainPerFrame = 200;

}  // namespace

void InitRoundRecord(RoundRecord& record) {
    record = {.winsNeeded = 1};
    ResetRoundResult(record);
}

void ResetRoundResult(RoundRecord& record) {
    record.finishingBlow = kNoFinishingBlow;
    record.dealtDamage = false;
}

void SetWinsNeeded(RoundRecord& record, int wins) {
    record.winsNeeded = wins;
}

void PushRoundResult(RoundRecord& record, RoundResultKind kind, bool perfect, bool chipped) {
    // The win count doubles as the next free slot, so a record takes at most eight results.
    record.results[record.wins++] = {kind, perfect, chipped};
}

void UpdateLifeBarCatchUp(RoundRecord& record, bool frozen) {
    if (!frozen && record.lifeBarTarget < record.lifeBarShown) {
        if (record.lifeBarDelay > 0) {
            --record.lifeBarDelay;
        } else {
            record.lifeBarShown -= kLifeBarDrainPerFrame;
        }
    }
    // The last step may overshoot: a loss of 500 drains as 200, 200 and 100. The clamp also lifts
    // the bar at once when the target rises.
    record.lifeBarShown = std::max(record.lifeBarShown, record.lifeBarTarget);
}

void SetLifeBarValue(RoundRecord& record, int value, bool snap, bool restartDelay) {
    if (value != record.lifeBarTarget && restartDelay) record.lifeBarDelay = kLifeBarDelayFrames;
    record.lifeBarTarget = value;
    if (snap) record.lifeBarShown = value;
}
