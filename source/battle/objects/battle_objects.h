// The battle's layer over the two lists of live objects: making and finding them, and the passes of a frame.
#pragma once

#include <optional>
#include <span>

#include "act/tcb.h"
#include "act/tcb_pool.h"

// Makes an object of side 0 or 1, copied from `parent` (or the side's body), or with any other owner an effect-bank
// object at `parent`. Null when the battle pool is empty; the particle pool never is.
CTcb* CreateTcb(CTcb* parent, int owner, TcbKind kind, TcbCallback callback, bool particle);
// The n-th object of the list in the group, newest first, and of the kind if one is given.
CTcb* FindTcbInList(TcbList list, int group, std::optional<TcbKind> kind, int n);
// The same search in the battle list.
CTcb* FindTcb(int group, std::optional<TcbKind> kind, int n);

void ClearOwnerTcbMarks(int side);
void SetOwnerTcbsFrozen(int side, bool frozen);
void ClearOwnerFollowFlags(int side);
// Rebuilds both pools: every pointer to an object is stale afterwards.
void ResetTcbLists();
CTcb* NewBattleListTcb(int group);
CTcb* NewParticleListTcb(int group);

// The passes, in the order of a frame.
void ClearTcbFrameFlags();
void RunTcbHooks();
void CommitTcbActs();
void AnimateTcbs();
void ProcessTcbFrameEvents();
void CommitTcbActsLate();
void MoveTcbs();
void UpdateBulletLinks();
// Also moves followers and steps the colour fades, so it must run once in every frame.
void DrawBattleTcbs();

// Deletes all particles and every battle object that does not last the whole battle.
void ReleaseEffectTcbs();
void SweepRoundTcbs();

// Deletes the object if it has finished; its next link stays valid.
bool ReleaseFinishedTcb(CTcb& object, bool inBattleList);
void DetachTcbChildren(const CTcb& object);
// Clears an attach link whose parent has been freed since; answers the parent that is left, or null.
CTcb* LiveAttachParent(CTcb*& link);
void InheritTcbTimeStep(CTcb& object);
void UpdateTcbLifetime(CTcb& object);
void ClampTcbToStage(CTcb& object);
void UpdateTcbOffscreen(CTcb& object);
void FollowOwnerPosition(CTcb& object);
void UpdateAfterImage(CTcb& object);
// Stable, by ascending sort key.
void SortTcbsByPriority(std::span<CTcb*> objects);
