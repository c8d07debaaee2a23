// The two speed controls of a battle: the game speed, which scales everything, and the time scales, which give each
// side and the shared effects their ticks for the frame.
#pragma once

// Any index that is no side reads this one.
inline constexpr int kSharedTimeScale = 2;

// 1 is normal speed, 0 stands still.
void SetGameSpeed(float speed);
float GetGameSpeed();
int ApplyGameSpeed(int ticks);

// Ticks per frame at 1 / level of the game speed; never 0 unless the speed or the level is.
int TimeScaleForLevel(int level);

void SetTimeScale(int ticks, int index);
int GetTimeScale(int index);
int ApplyTimeScale(int ticks, int index);
// Gives all three scales one value and lifts the stops.
void ResetTimeScales(int ticks);

// The mark darkens a side's objects; the value says whether the side really stands still.
void SetTimeStop(int side, bool stopped);
bool IsTimeStopSet(int side);
bool GetTimeStop(int side);
