// What comments on the fight as it goes: combo counters, bonus captions, and the markers of fighters out of view.
#pragma once

#include "battle/round/round_record.h"

// Part of ResetInterface.
void ResetBattleMessages();

// Once per frame and side. When a combo ends, a story player scores its damage.
void UpdateComboCounter(int side, int hits);
// Lets a finished combo's count linger, then clears it.
void TickComboDisplay(int side);
void DrawComboCounter();

// Shows the event's caption and scores it.
void PushBonusMessage(int side, RoundEvent event);
void DrawBonusMessages();

void DrawPlayerMarkers();
