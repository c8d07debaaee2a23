// Walking through a routine: its bytes, their operands and the jumps between routines.
#pragma once

#include "control/ai_controller.h"

void AiLoadRoutine(AiController& ai, int routine);
// Moves on to the next command, or ends the routine and starts the idle delay.
void AiAdvanceRoutine(AiController& ai);
// The byte so many places after the cursor, read on into the next routine; End past the last one.
AiCommand AiPeekByte(const AiController& ai, int ahead);
// Picks a routine for what the opponent is doing and how far away it is.
void AiStartSituation(AiController& ai);
