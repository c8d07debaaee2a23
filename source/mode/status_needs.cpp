/*
 * Answers the questions of the status code from the battle, the fighters and the name entry,
 * mostly by passing the call on.
 */
#include "status/status_needs.h"

#include <array>

#include "battle/battle.h"
#include "battle/interface/screen_overlays.h"
#include "battle/stage/stage_layout.h"
#include "fighter/fighter.h"
#include "mode/name_entry/name_entry.h"

namespace status_needs {

int RandomStage() {
    // The leading colons reach the global function; without them this would call itself.
    return ::RandomStage();
}

bool IsRandomStage(int stage) {
    std::array<bool, kStageLayoutCount> drawable;
    FillStageMask(drawable, true);
    return drawable[stage];
}

int FoughtChara(int side) {
    return GetMatchSetup().sides[side].chara;
}

int PowerGauge(int side) {
    return GetFighter(side).GetPowerGauge();
}

int RoundsPlayed() {
    return GetRoundState().roundsPlayed;
}

int WinsNeededByWinner() {
    const int winner = GetRoundState().winner;
    // Without a winner there is no round record to look up, so the answer is 0.
    return winner == kNoWinner ? 0 : GetRoundRecord(winner).winsNeeded;
}

void ShowChallengerOverlay() {
    StartChallengerIntrusion();
}

void OpenNameEntry(int side) {
    GetNameEntry().Start(side);
}

}  // namespace status_needs
