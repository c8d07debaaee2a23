// The 2D interface layer over a battle: combo counters, bonus captions, markers and the calls of a round.
#pragma once

// At every round start, and whenever a front-end screen starts. The running particle emitters go with it.
void ResetInterface();

// The last step of a battle frame.
void UpdateBattleInterface();
void DrawBattleInterface();
// The hook at the very end of the battle's draw. Nothing lies in front of the interface.
inline void DrawBattleInterfaceFront() {}

// The layer has no fade and no wait of its own, so whoever asks may go on at once.
constexpr float GetFadeRatio() {
    return 1;
}
inline void ClearInterfaceWait() {}
constexpr bool IsInterfaceWaitOver() {
    return true;
}

// Spreads a number over the elements firstElement (the units) to firstElement + topDigit, without leading zeros.
// A number too long for them shows as 0.
void SetDigitCells(unsigned value, int firstElement, int topDigit);
