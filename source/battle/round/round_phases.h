// The phases of a round that follow its judgement, and the questions that they and the judgement share.
#pragma once

#include "battle/round/round_state.h"
#include "fighter/actions.h"

inline constexpr float kFinishGameSpeed = 0.1f;

void UpdateFinish(RoundState& state);
void EnterRoundEndPose(RoundState& state);
void UpdateRoundEndPose(RoundState& state);
void EnterRoundOver(const RoundState& state);
void UpdateRoundOver(RoundState& state);
void UpdateResult(RoundState& state);
void UpdateSpecialEnd(RoundState& state);

// Brings the fighter into the action as soon as it is free; true once the action's act has finished.
bool WaitForAction(CFighter& fighter, BasicAction action);

// Knocked out.
bool IsDown(int side);
bool IsAnyoneDown();
bool IsDecidedBossBattle();
bool HaveBothFinishedPosing();
// Whose record takes the points: the single player's, else side 1's.
int GetScoringSide();
