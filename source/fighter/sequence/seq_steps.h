// The two halves of a one-fighter step: what it does when it starts, and when it is done.
#pragma once

#include "fighter/sequence/sequence.h"
#include "fighter/states/state_procs.h"

void SeqStepAction(const SpawnContext& ctx, const SeqStep& step);

// Some conditions leave the program instead, by a request or by installing another procedure.
bool SeqStepDone(const SpawnContext& ctx, const SeqStep& step);

// Shared with the two-fighter programs.
void HoldCameraFor(int frames);
float FromHundredths(int value);
