// Making, finding and releasing battle objects.
#include "battle/objects/battle_objects.h"

#include "act/tcb_pool.h"
#include "battle/objects/object_walk.h"
#include "battle/presentation/freeze.h"
#include "fighter/fighter.h"

namespace {

// Objects of these kinds are passed over by both ReleaseFinishedTcb and ReleaseEffectTcbs, even
// when marked as finished.
bool LastsTheBattle(const CTcb& object) {
    return object.kind == TcbKind::Body || object.kind == TcbKind::Attachment || object.kind == TcbKind::Fixture;
}

void SetUpFighterObject(CTcb& object, const CTcb& parent, CFighter& owner, TcbKind kind) {
    object.CopyActFrom(parent, kind);
    object.commandStamp = owner.commands.stamp;
    object.ownerFighter = &owner;
}

void SetUpEffectObject(CTcb& object, const CTcb* parent, int group, TcbKind kind) {
    object.Setup(group, Chara::kEffectBank, kind);
    object.commandStamp = -1;
    // Only a body passes its fighter on. An effect made at any other object has no owner, and so
    // neither follows a fighter nor takes over its time step.
    object.ownerFighter = parent != nullptr && parent->IsBody() ? &GetFighter(parent->ownerSide) : nullptr;
    if (parent == nullptr) return;
    object.SetPos(parent->x, parent->y);
    object.FaceSameAs(*parent);
}

template <typename Visitor>
void ForEachTcbOfSide(int side, Visitor visit) {
    // Walks the battle list alone; particles are not visited.
    for (CTcb& object : BattleTcbs()) {
        if (object.IsInGroup(TcbGroup::OwnedBy(side))) visit(object);
    }
}

}  // namespace

CTcb* CreateTcb(CTcb* parent, int owner, TcbKind kind, TcbCallback callback, bool particle) {
    // Settled before the allocation, because the particle pool must know which object to spare and
    // SetUpFighterObject needs a parent to copy.
    if (IsFighterSide(owner) && parent == nullptr) parent = GetFighter(owner).body;
    // A full particle pool must not give up the parent, which is often the very object that a walk stands on.
    CTcb* object = particle ? NewParticleTcb(owner, parent) : NewBattleTcb(owner);
    if (object == nullptr) return nullptr;

    if (IsFighterSide(owner)) {
        SetUpFighterObject(*object, *parent, GetFighter(owner), kind);
    } else {
        SetUpEffectObject(*object, parent, owner, kind);
    }
    // An object born while its owner is stopped is marked to keep the owner's pace;
    // KeepUpWithOwner reads the flag.
    if (object->ownerFighter != nullptr && IsPlayerStopped(object->ownerFighter->side)) {
        object->flags.Set(TcbFlag::RunsInOwnerStop);
    }
    object->flags.Set(TcbFlag::FreshlyCreated);
    object->attackIndex = -1;
    object->callback = callback;
    return object;
}

CTcb* FindTcbInList(TcbList list, int group, std::optional<TcbKind> kind, int n) {
    for (CTcb& object : list) {
        // The countdown stands last, so only matching objects use it up: n = 0 gives the first
        // match and n = 1 the second. Without a kind, the object's kind is compared with itself
        // and passes.
        if (object.IsInGroup(group) && object.kind == kind.value_or(object.kind) && n-- == 0) return &object;
    }
    return nullptr;
}

CTcb* FindTcb(int group, std::optional<TcbKind> kind, int n) {
    return FindTcbInList(BattleTcbs(), group, kind, n);
}

void ClearOwnerTcbMarks(int side) {
    ForEachTcbOfSide(side, [](CTcb& object) { object.flags.Clear(TcbFlag::FreshlyCreated); });
}

void SetOwnerTcbsFrozen(int side, bool frozen) {
    ForEachTcbOfSide(side, [frozen](CTcb& object) {
        // The body is left out, so this touches only what the fighter has put into play. Thawing
        // also drops FrozenInvulnerable, which freezing does not set.
        if (object.IsBody()) return;
        object.flags.Assign(TcbFlag::AttacksOff, frozen);
        if (!frozen) object.flags.Clear(TcbFlag::FrozenInvulnerable);
    });
}

void ClearOwnerFollowFlags(int side) {
    ForEachTcbOfSide(side, [](CTcb& object) { object.flags.Clear(TcbFlag::RunsInOwnerStop); });
}

void ResetTcbLists() {
    ResetTcbPools();
}

CTcb* NewBattleListTcb(int group) {
    return NewBattleTcb(group);
}

CTcb* NewParticleListTcb(int group) {
    return NewParticleTcb(group);
}

// The two axes can hang on different parents, so each link is checked by itself. Objects in both
// lists are searched.
void DetachTcbChildren(const CTcb& object) {
    ForEachTcb([&object](CTcb& child) {
        if (child.attachParentX == &object) child.attachParentX = nullptr;
        if (child.attachParentY == &object) child.attachParentY = nullptr;
    });
}

// Takes the link by reference so that the stale pointer is cleared in the object itself, not just
// in the answer.
CTcb* LiveAttachParent(CTcb*& link) {
    if (link != nullptr && link->IsFree()) link = nullptr;
    return link;
}

bool ReleaseFinishedTcb(CTcb& object, bool inBattleList) {
    // SparedOnce buys a finished object one more pass: this call clears the flag and keeps the
    // object, and the next one deletes it.
    if (!object.flags.Test(TcbFlag::Finished) || object.flags.Test(TcbFlag::SparedOnce) || LastsTheBattle(object)) {
        object.flags.Clear(TcbFlag::SparedOnce);
        return false;
    }
    CBullet* slot = object.ownerProjectile;
    // The slot is marked only if it still points back at this object, so one that has gone to
    // another object is left alone.
    if (slot != nullptr && slot->tcb == &object && slot->state != BulletState::Free) slot->state = BulletState::Dead;
    // Must precede the deletion: once the slot is reused, a child's old link would lead to an
    // unrelated object.
    DetachTcbChildren(object);
    inBattleList ? DeleteBattleTcb(&object) : DeleteParticleTcb(&object);
    return true;
}

void ReleaseEffectTcbs() {
    for (CTcb& object : BattleTcbs()) {
        // Deleting the object the loop stands on is allowed, because its next link stays valid.
        if (!LastsTheBattle(object)) DeleteBattleTcb(&object);
    }
    for (CTcb& particle : ParticleTcbs()) {
        DeleteParticleTcb(&particle);
    }
}

void SweepRoundTcbs() {
    ReleaseEffectTcbs();
}
