// Where a character departs from the common rules. The common code asks at fixed points; an empty slot means the
// common behaviour.
#pragma once

#include <span>

#include "fighter/hooks/hook_content.h"
#include "fighter/states/state_slot.h"

class CTcb;
struct HitRecord;
struct JudgeBox;
struct JudgeView;
struct SeqStep;

enum class HookVerdict {
    Default,
    Accept,  // take the pair or record, without the usual checks or resolution
    Refuse,
};

// The fighter's hook selector while the wall-cling hook is asked. The last four answer with a program, the rest with
// an act.
struct ClingQuery {
    enum : int {
        Hold,
        ClimbUp,
        ClimbDown,
        LetGoInAir,
        LetGoOnGround,
        Rebound,
        ReboundDown,
        ReboundProgram,
        WallProgram,
        WallProgramUp,
        WallProgramDown,
    };
};

// The fighter's hook selector while the hover hook is asked. Speeds and the drift are in thousandths.
struct HoverQuery {
    enum : int {
        Command = 0,
        Act = 2,
        Drift = 4,
        MaxVx = 5,
        CostPerFrame = 6,
        MaxVy = 7,
        MaxAy = 8,
        Lift = 9,
        BrakeFrames = 10,
        Ceiling = 11,
        StartCost = 12,
    };
};

struct CharaHookRecord {
    using HitHook = HookVerdict (*)(HitRecord&);

    void (*init)(CharaHookRecord&) = nullptr;

    StateProc startMove = nullptr;                                           // 1
    StateProc startPairSeq = nullptr;                                        // 2
    bool (*sequenceStep)(const SpawnContext&, const SeqStep&) = nullptr;     // 3: true replaces the step's action
    HitHook onCatch = nullptr;                                               // 4
    void (*upkeep)(CFighter&) = nullptr;                                     // 5
    int (*wallCling)(const SpawnContext&) = nullptr;                         // 6: see ClingQuery
    int (*hover)(CFighter&) = nullptr;                                       // 7: see HoverQuery
    int (*airDriftPercent)() = nullptr;                                      // 8
    void (*aura)(CFighter&) = nullptr;                                       // 9: driven by the hook mode
    HookVerdict (*judgePair)(CTcb&, CTcb&) = nullptr;                        // 10
    HitHook classify = nullptr;                                              // 11
    HitHook clash = nullptr;                                                 // 12
    bool (*vetoStrike)(const JudgeView&, const JudgeView&) = nullptr;        // 13
    void (*changeStance)(const SpawnContext&) = nullptr;                     // 14
    std::span<const WeightedProjectile> (*weightedProjectiles)() = nullptr;  // 15
    bool (*allowsCancel)(CFighter&) = nullptr;                               // 16
    const ReachTable& (*reachTable)() = nullptr;                             // 17
    bool (*launchesFromGround)(const JudgeBox&) = nullptr;                   // 18: react as if airborne
};

// All slots are empty for a character outside 0-28.
const CharaHookRecord& GetCharaHooks(int chara);

// 0 when done, -1 for no record, -2 for a record without an init function.
int InitCharaHookRecord(CharaHookRecord* record);
void InitCharaHookRecords();

// The two hooks that every character has. They answer -1 when they took over, else the context's argument.
int HookResolveMoveSeq(const SpawnContext& ctx, int chara);
int HookStartPairSeq(const SpawnContext& ctx, int chara);

// Moves the fighter to its own projectile of that group, if that is in view, and ends the projectile.
void WarpToOwnProjectile(const SpawnContext& ctx, int group);
