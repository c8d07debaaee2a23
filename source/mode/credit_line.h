// Each player's credit line: the credits in hand, or an invitation to insert a coin or to start.
#pragma once

#include "status/player_status.h"

void DrawCreditPrompt(int player, PlayMode entry);
