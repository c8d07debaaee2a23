// The time stop that a super move holds over its opponent. Only one side's freeze runs at a time.
#pragma once

#include "battle/camera/close_up.h"

void ResetFreezeTimers();
void SetFreezeTimer(int side, int frames);
// Counts a frame off. True when a timer was running.
bool TickFreezeTimers();

// `which` is a side or kEitherSide.
bool IsFreezeActive(int which);
// The side holds the time stop, by its freeze or its camera focus.
bool IsPlayerStopped(int which);
