// The first frames of the basic states that are more than one act, and what other states borrow from them.
#pragma once

#include "fighter/states/state_procs.h"

// Jumps
void StartJumpPrepare(const SpawnContext& ctx);
void StartTakeOff(const SpawnContext& ctx);
void StartAirborne(const SpawnContext& ctx);
void StartWallKick(const SpawnContext& ctx);
void StartAirRecovery(const SpawnContext& ctx);
void StartFreeMove(const SpawnContext& ctx);
void LandFromActProc(const SpawnContext& ctx);
bool TryWallJump(const SpawnContext& ctx);
// Lets the stick nudge a fighter in free flight.
void AirDrift(const SpawnContext& ctx, float factor);

// Dashes
void StartAirDash(const SpawnContext& ctx);
void StartDashPrepare(const SpawnContext& ctx);
void StartTalisDash(const SpawnContext& ctx);
void StartDashEnd(const SpawnContext& ctx);
void StartDashSlide(const SpawnContext& ctx);
DashDirection GetDashDirection(const SpawnContext& ctx);
bool CheckDashRetrigger(const SpawnContext& ctx);

// Hovering and clinging to walls, for the characters whose hooks allow it
void StartHover(const SpawnContext& ctx);
void StartWallRecovery(const SpawnContext& ctx);
void WallStickProc(const SpawnContext& ctx);
// High enough, and able, to hover instead of falling.
bool CanHover(const CFighter& fighter);
int AskHoverHook(CFighter& fighter, int query);
bool CanCling(const CFighter& fighter);
int AskClingHook(const SpawnContext& ctx, int query);
void FaceStageCentre(CTcb& body);
void PinToScreenEdge(CTcb& body);
void BeginWallStick(CFighter& fighter);

// Before and after a round
void StartIntro(const SpawnContext& ctx);
void StartStandBy(const SpawnContext& ctx);
void StartWinPose(const SpawnContext& ctx);
void StartDrawPose(const SpawnContext& ctx);
void StartLosePose(const SpawnContext& ctx);
void StartRiseAfterLoss(const SpawnContext& ctx);
