// The state procedure that a fighter runs every frame, and the context that every procedure receives.
#pragma once

class CFighter;

// Who is acting, against whom, and the argument the procedure was installed with.
struct SpawnContext {
    CFighter& fighter;
    CFighter& opponent;
    int argument = 0;
};

SpawnContext InitSpawnContext(CFighter& fighter);

// A state never returns a status: it ends by requesting the next action.
using StateProc = void (*)(const SpawnContext&);

// What RecoveryProc does once the act has finished.
enum class ExitMode {
    Neutral = 0,
    NeutralByStick = 1,  // crouching or standing, as the stick says now
    GuardStance = 2,
    EndGuard = 3,
    FallOrNeutral = 4,
    FallOrSkid = 5,
    HoldUntilKnockedOut = 6,
    KnockDown = 7,
    Stay = 8,
};

struct StateSlot {
    StateProc proc = nullptr;
    int argument = 0;
    int variant = 0;  // a sequence program's base act, or the strength of a hit stun
    ExitMode exitMode = ExitMode::Neutral;
    int stunRow = 0;
};

inline void ClearStateSlot(StateSlot& slot) {
    slot = {};
}

// Leaves the exit mode alone: whoever installs RecoveryProc sets it.
inline void SetStateProc(StateSlot& slot, StateProc proc, int argument) {
    slot.proc = proc;
    slot.argument = argument;
}
