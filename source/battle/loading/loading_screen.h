// The screen shown while a battle loads: each fighter in turn, then both, then the stage. It runs on wall time.
#pragma once

// Once at start-up: works out each character's motion tracks.
void BuildVersusLayouts();

// Loads the screen's banks, so it must come before the loader thread starts.
void StartLoadingScreen();
// False on the frame the screen ends, which is never before the loader's hand-off.
bool UpdateLoadingScreen();
void DrawLoadingScreen();
