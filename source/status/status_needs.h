// The little that the game status needs from the layers above it. The mode layer supplies it.
#pragma once

namespace status_needs {

int RandomStage();
bool IsRandomStage(int stage);

// Of the battle just fought.
int FoughtChara(int side);
int PowerGauge(int side);
int RoundsPlayed();
int WinsNeededByWinner();  // 0 when nobody won.

void ShowChallengerOverlay();
void OpenNameEntry(int side);

}  // namespace status_needs
