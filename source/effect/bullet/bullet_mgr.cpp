/*
 * Hands out projectile slots from a fixed pool, runs the active ones and takes back the dead. Free
 * slots are chained through `newer`; active ones are linked both ways, with the newest at
 * activeHead. Init must come before any allocation, as it builds the free chain and sets the
 * owner.
 */
#include "effect/bullet_mgr.h"

#include "battle/objects/battle_objects.h"
#include "effect/bullet/bullet_tools.h"
#include "effect/bullet/creation_table.h"

namespace {

// Must run before the slot is freed, or relatives would keep pointers to a slot that can be handed
// out again. Children are not ended; they only lose their parent.
void LeaveFamily(CBullet& slot) {
    for (CBullet* child = slot.firstChild; child != nullptr; child = child->nextSibling) {
        child->parent = nullptr;
    }
    if (slot.parent != nullptr && slot.parent->firstChild == &slot) slot.parent->firstChild = slot.nextSibling;
    if (slot.prevSibling != nullptr) slot.prevSibling->nextSibling = slot.nextSibling;
    if (slot.nextSibling != nullptr) slot.nextSibling->prevSibling = slot.prevSibling;
}

}  // namespace

void CBulletMgr::Init(CFighter& fighter) {
    if (pool == nullptr) pool = std::make_unique<CBullet[]>(kSlotCount);
    freeHead = nullptr;
    // Counting down leaves pool[0] at the head, so a fresh manager hands out slots in ascending
    // order.
    for (int i = kSlotCount - 1; i >= 0; --i) {
        pool[i].Clear();
        pool[i].newer = freeHead;
        freeHead = &pool[i];
    }
    activeHead = nullptr;
    owner = &fighter;
    spreadSign = 1;
}

void CBulletMgr::Release() {
    pool.reset();
    owner = nullptr;
    activeHead = freeHead = nullptr;
}

CBullet* CBulletMgr::Alloc(bool effectBank, bool fromParticlePool, bool withDisplay) {
    if (freeHead == nullptr) return nullptr;

    CTcb* object = nullptr;
    if (withDisplay) {
        const int group = effectBank ? TcbGroup::kEffects : owner->side;
        object = CreateTcb(owner->body, group, TcbKind::Projectile, nullptr, fromParticlePool);
        // The object is created before a slot is taken, so a failure here leaves both lists
        // unchanged.
        if (object == nullptr) return nullptr;
        SetDrawOffset(*object, {});
        object->SetChildOffsetX(0.0f);
    }

    CBullet& slot = *freeHead;
    // Read the link before Clear wipes it, or the rest of the free chain would be lost.
    freeHead = slot.newer;
    slot.Clear();
    slot.tcb = object;
    slot.state = BulletState::Live;
    slot.older = activeHead;
    if (activeHead != nullptr) activeHead->newer = &slot;
    activeHead = &slot;
    return &slot;
}

void CBulletMgr::Free(CBullet& slot) {
    if (slot.older != nullptr) slot.older->newer = slot.newer;
    (slot.newer != nullptr ? slot.newer->older : activeHead) = slot.older;

    slot.state = BulletState::Free;
    slot.behaviour = slot.postHook = nullptr;
    // Here `newer` changes from active link to free link, so the neighbours must already have been
    // joined around the slot.
    slot.newer = freeHead;
    freeHead = &slot;
}

void CBulletMgr::Exec() {
    // Slots made on the way join at the head, and so wait for the next frame.
    for (CBullet* slot = activeHead; slot != nullptr; slot = slot->older) {
        slot->Exec();
    }
    // Slots that die during the loop stay linked until every slot has had its turn.
    Sweep();
}

void CBulletMgr::KillAll() {
    for (CBullet* slot = activeHead; slot != nullptr; slot = slot->older) {
        slot->state = BulletState::Dead;
    }
    Sweep();
}

void CBulletMgr::Sweep() {
    // Free leaves the slot's `older` link alone.
    for (CBullet* slot = activeHead; slot != nullptr; slot = slot->older) {
        if (slot->state != BulletState::Dead) continue;
        LeaveFamily(*slot);
        Free(*slot);
    }
}

int CBulletMgr::CountActive() const {
    int count = 0;
    for (const CBullet* slot = activeHead; slot != nullptr; slot = slot->older) {
        ++count;
    }
    return count;
}

CBullet* CBulletMgr::CreateLocal(int localId, CTcb& source) {
    const int base = GetCharaBulletBase(owner->character);
    if (localId < 0 || base == kNoBullet) return nullptr;

    const BulletData* data = GetBulletData(base + localId);
    // This test applies to local ids only; a call to Create with the full id does not pass through
    // it.
    if (data != nullptr && data->flagsA.Test(BulletFlagA::NotWhileCharging) && IsStartingCharge(*owner)) return nullptr;
    return Create(base + localId, source);
}

CBullet* CBulletMgr::Create(int id, CTcb& source) {
    const BulletData* data = GetBulletData(id);
    const BulletCreateEntry* entry = data != nullptr ? GetBulletCreateEntry(data->createType) : nullptr;
    return entry != nullptr ? entry->create(*this, id, source) : nullptr;
}

CBullet* CBulletMgr::CreateAt(int id, CTcb& source, float x, float y) {
    // The offset goes on the owner's body, even when the source is another object. It needs a
    // named variable, since an unnamed temporary would be gone before Create runs.
    const ScopedEventOffset at(*owner->body, {x, y});
    return Create(id, source);
}
