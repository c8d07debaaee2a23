/*
 * Runs one projectile slot for a frame, keeps the list of slots it has struck and turns outcomes
 * into request flags. The list fills from the front, and the slot's own address in the first place
 * marks it closed. Passing an outcome only sets a flag; nothing ends at that moment.
 */
#include "effect/bullet.h"

#include <algorithm>

#include "effect/bullet/bullet_tools.h"

bool CBullet::CheckObject() {
    // An object of the particle pool can be recycled behind the slot's back.
    const bool intact =
        tcb != nullptr && !tcb->IsFree() && tcb->ownerProjectile == this && tcb->ownerFighter != nullptr;
    if (!intact) state = BulletState::Dead;
    return intact;
}

void CBullet::Exec() {
    if (!IsLive()) return;
    // The object is checked only when there is a behaviour to run, so a slot with neither is not
    // marked dead here. The post hook runs even if this check has just failed, so a hook cannot
    // count on an intact object.
    if (behaviour != nullptr && CheckObject()) behaviour(*this);
    if (postHook != nullptr) postHook(*this);
}

bool CBullet::AddHitTarget(CBullet* target) {
    if (!CanHitTarget(target)) return false;
    *std::ranges::find(hitTargets, nullptr) = target;
    return true;
}

bool CBullet::CanHitTarget(const CBullet* target) const {
    if (hitTargets.front() == this) return false;
    // The first null ends the list, so reaching it means the target is new and there is room.
    // AddHitTarget relies on this to find a free place. With three entries there is no null, and
    // any target is refused.
    for (const CBullet* listed : hitTargets) {
        if (listed == nullptr) return true;
        if (listed == target) return false;
    }
    return false;
}

CBullet* CBullet::LastHitTarget() const {
    if (hitTargets.front() == this) return nullptr;
    const auto last =
        std::find_if(hitTargets.rbegin(), hitTargets.rend(), [](CBullet* slot) { return slot != nullptr; });
    return last != hitTargets.rend() ? *last : nullptr;
}

void CBullet::CloseHitTargets() {
    // Overwrites the first entry, so LastHitTarget answers null until ResetHitTargets empties the
    // list.
    hitTargets.front() = this;
}

void CBullet::ResetHitTargets() {
    hitTargets = {};
    missileState = MissileState::Flying;
}

CBullet* GetOwningSlot(const CTcb& object) {
    CBullet* slot = object.ownerProjectile;
    return slot != nullptr && slot->tcb == &object ? slot : nullptr;
}

const BulletData* GetBulletDataOf(const CTcb& object) {
    return GetBulletData(object.attackSource);
}

void PassOutcome(CBullet& slot, Outcome outcome) {
    switch (outcome) {
        case Outcome::Hit: slot.slotFlags.Set(SlotFlag::RequestHit); break;
        case Outcome::Blocked: slot.slotFlags.Set(SlotFlag::RequestBlocked); break;
        case Outcome::Cancelled: slot.slotFlags.Set(SlotFlag::RequestCancelled); break;
        case Outcome::Landed: slot.slotFlags.Set(SlotFlag::RequestLanded); break;
        case Outcome::Spent: slot.slotFlags.Set(SlotFlag::RequestSpent); break;
        case Outcome::Interrupted: slot.slotFlags.Set(SlotFlag::RequestInterrupted); break;
        case Outcome::None: break;
    }
}

void PassOutcomeToGroup(int side, int group, Outcome outcome) {
    ForEachInGroup(side, group, [&](const CTcb& object) {
        if (CBullet* slot = GetOwningSlot(object)) PassOutcome(*slot, outcome);
    });
}

void PassOutcomeToChildren(CBullet& slot, Outcome outcome) {
    for (CBullet* child = slot.firstChild; child != nullptr; child = child->nextSibling) {
        PassOutcome(*child, outcome);
    }
}
