// Who may start, and what each player's credit line has to say. The credits themselves are the board layer's.
#pragma once

#include "status/player_status.h"

// The player's slot is slot 0 when the chute is shared; only GetCoinCount always reads the player's own.
int GetCreditCount(int player);
int GetCoinCount(int player);
int GetPendingCoins(int player);  // Towards the next credit.
int GetCoinsPerCredit(int player);
bool HasCredits(int player, int count);  // Always in free play.
bool HasInsertedCoins(int player);

// Takes a credit and books the play. False when there was none.
bool StartWithCredit(int player);

// Once a frame.
void UpdateCreditPrompt();

// Restarts both players' prompts and raises the credit-changed flag. The I/O thread may call it.
void ResetCreditPrompt();
bool IsCreditChanged();
void ClearCreditChanged();

bool IsCreditBlinkOn(int player);
bool GetCreditPromptPhase(int player);

enum class CreditLine { Hidden, InsertCoin, MoreCoins, Credits, PressStart, FreePlay, JoinBlocked };

// Decides what the player's line says this frame.
CreditLine ChooseCreditLine(int player, PlayMode entry);

// Whether the last choice was to show it; the score gives way to it then.
bool IsCreditPromptDrawn(int player);
