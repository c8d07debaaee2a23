// The building blocks that the states of every category share.
#pragma once

#include "fighter/fighter.h"

inline constexpr int kPerMille = 1000;

inline void InstallProc(const SpawnContext& ctx, StateProc proc) {
    SetStateProc(ctx.fighter.stateSlot, proc, 0);
}
inline bool Holds(const SpawnContext& ctx, CheckCode code) {
    return ctx.fighter.commands.Holds(code);
}

// The procedure of every one-act state: waits for the act's end and leaves as the slot's exit mode says.
void RecoveryProc(const SpawnContext& ctx);
void InstallRecovery(const SpawnContext& ctx, ExitMode exit);
void PlayAndRecover(const SpawnContext& ctx, int act, ExitMode exit);
void PlayAndRun(const SpawnContext& ctx, int act, StateProc proc);

void SettleOnGround(const SpawnContext& ctx);
void ReturnToNeutral(const SpawnContext& ctx);
// Neutral is begun again even when it is the current action.
void RestartNeutral(const SpawnContext& ctx);
// Returns to neutral, crouching or standing as the stick says.
void NeutralRefresh(const SpawnContext& ctx);
void EnterGuardStance(const SpawnContext& ctx);
void EndGuard(const SpawnContext& ctx);
// Gets up the way the fighter went down.
void RequestGetUp(CFighter& fighter);

// Lets a held key go on; answers whether the body was waiting at one.
bool ReleaseHeldKey(CTcb& body);
// True at the act's end, or after releasing a held key.
bool CheckActEnd(const SpawnContext& ctx);

bool IsLanded(const CTcb& body);
bool IsFallingBelow(const CTcb& body, float height);
enum class Landing : bool { KeepMotion, Stop };
// On landing, requests the landing state and answers true.
bool LandingCheck(const SpawnContext& ctx, Landing landing = Landing::Stop);
void StartLandingSkid(CTcb& body);
void Halt(CTcb& body);

// By position alone; false at equal x.
bool IsFacingAway(const SpawnContext& ctx);
// 1 while the stick is held the way the body faces, -1 the other way, else 0.
int GetStickAlongFacing(const CFighter& fighter);
bool IsNearScreenEdge(const CFighter& fighter, ScreenEdge edge);
// The distance from an edge at which a fighter counts as touching it.
float GetWallReach(const CFighter& fighter);

// Counts the timer down; true when it had run out already.
bool HasTimerExpired(CFighter& fighter, FighterTimer timer);
