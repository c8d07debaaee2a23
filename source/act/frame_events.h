// Carries out what an entered key asked for: its frame event (an effect, a particle or a projectile) and its child
// object. The action states spawn their own children the same way. Every function answers the child, or null.
#pragma once

#include <cstdint>

#include "act/tcb_pool.h"

struct SpawnContext;

// Whose body a child starts from.
enum class SpawnParent : bool { Fighter, Opponent };

enum class ChildBinding : std::uint8_t {
    Free = 0,
    Bound = 1,             // follows the body and ends when the fighter is hit
    BoundThroughStop = 2,  // and keeps running while the fighter stops the world
};

CTcb* ProcessFrameEvents(CFighter& fighter);
// For any object but a body.
CTcb* ProcessFrameSpawns(CTcb& object);

CTcb* SpawnKeyChild(CFighter& fighter, ChildBinding binding, int act, ChildBank bank);
CTcb* SpawnActObject(const SpawnContext& context, int act, ChildBank bank, SpawnParent parent = SpawnParent::Fighter,
                     TcbPool pool = TcbPool::Battle);
CTcb* SpawnBoundActObject(const SpawnContext& context, int act, ChildBank bank,
                          SpawnParent parent = SpawnParent::Fighter);

// Keeps a ring of the TALIS dash on its fighter for as long as the dash lasts.
void FollowPartCallback(CTcb& ring);
