/*
 * Hands out battle objects from one heap block of records and takes them back without further
 * allocation. Each of the two pools keeps a doubly linked list of live records and a stack of free
 * ones, and a record is always in one of them. AllocTcbBlock has to come first, then InitTcbPools,
 * before an object can be taken. Particles differ in that a full pool recycles a live record.
 */
#include "act/tcb_pool.h"

#include <array>
#include <memory>

#include "base/random.h"
#include "battle/objects/battle_objects.h"

namespace {

// Live records are linked both ways from newest; free ones are chained through previous alone.
struct Pool {
    CTcb* newest = nullptr;
    CTcb* firstFree = nullptr;
};

struct TcbBlock {
    std::unique_ptr<std::array<CTcb, kTcbCount>> records;
    Pool battle;
    Pool particles;
};

TcbBlock block;

// The record's next is left alone, so a walk standing on it can still move on.
void PushFreeTcb(Pool& pool, CTcb& object) {
    object.group = TcbGroup::kFree;
    object.flags.Set(TcbFlag::Inactive);
    object.previous = pool.firstFree;
    pool.firstFree = &object;
}

// The first record is the first to be taken.
void BuildTcbFreeList(Pool& pool, std::span<CTcb> records) {
    pool = {};
    // Pushing puts a record on top, so going backwards leaves the first one there.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        record->Clear();
        PushFreeTcb(pool, *record);
    }
}

CTcb* Take(Pool& pool, int group) {
    CTcb* object = pool.firstFree;
    if (object == nullptr) return nullptr;
    // The free link sits in the record itself and must be read before Clear.
    pool.firstFree = object->previous;

    object->Clear();
    object->group = group;
    object->next = pool.newest;
    if (pool.newest != nullptr) pool.newest->previous = object;
    pool.newest = object;
    return object;
}

void GiveBack(Pool& pool, CTcb* object) {
    // Freeing a record twice would chain it twice, and two objects could then share it.
    if (object == nullptr || object->IsFree()) return;
    (object->previous != nullptr ? object->previous->next : pool.newest) = object->next;
    if (object->next != nullptr) object->next->previous = object->previous;
    PushFreeTcb(pool, *object);
}

// The victim goes as a finished object does, so that nothing is left pointing at its record.
void RecycleParticle(const CTcb* spared) {
    int pick = RandBelow(kParticleTcbCount);
    // If 299 is drawn and spared, the pick wraps round to 0.
    if (&GetTcbBlock()[kBattleTcbCount + pick] == spared) pick = (pick + 1) % kParticleTcbCount;
    CTcb& victim = GetTcbBlock()[kBattleTcbCount + pick];
    victim.kind = TcbKind::ActObject;
    victim.flags = TcbFlag::Finished;
    ReleaseFinishedTcb(victim, false);
}

}  // namespace

void AllocTcbBlock() {
    if (!block.records) block.records = std::make_unique<std::array<CTcb, kTcbCount>>();
}

void FreeTcbBlock() {
    block = {};
}

void InitTcbPools() {
    // Needs the block to exist: taking 200 records from an empty span is undefined.
    BuildTcbFreeList(block.battle, GetTcbBlock().first(kBattleTcbCount));
    BuildTcbFreeList(block.particles, GetTcbBlock().last(kParticleTcbCount));
}

void ResetTcbPools() {
    InitTcbPools();
}

CTcb* NewBattleTcb(int group) {
    return Take(block.battle, group);
}

CTcb* NewParticleTcb(int group, const CTcb* spared) {
    // Recycling must put a record back on the free stack, as the result of Take is used without a
    // null test.
    if (block.particles.firstFree == nullptr) RecycleParticle(spared);
    CTcb* object = Take(block.particles, group);
    object->flags.Set(TcbFlag::FixedStep);
    return object;
}

void DeleteBattleTcb(CTcb* object) {
    GiveBack(block.battle, object);
}

void DeleteParticleTcb(CTcb* object) {
    GiveBack(block.particles, object);
}

std::span<CTcb> GetTcbBlock() {
    return block.records ? std::span<CTcb>(*block.records) : std::span<CTcb>();
}

TcbList BattleTcbs() {
    return TcbList(block.battle.newest);
}

TcbList ParticleTcbs() {
    return TcbList(block.particles.newest);
}
