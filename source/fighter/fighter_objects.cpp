// What belongs to a fighter beside its body: the slot objects, the children of its action and the sounds it started.
#include <algorithm>

#include "act/act_bank.h"
#include "act/tcb_pool.h"
#include "fighter/fighter.h"
#include "snd/sound.h"

namespace {

// Hands out the fighter's slot objects ready for use, cuts children loose from an action, and
// remembers started sounds so that they can be stopped together. GetSlotObject resets an effect
// object on every request, so callers must set position, colour and scale after fetching it, not
// before. The sound list is bounded and forgets its oldest handle when full.
void PrepareForEffect(CTcb& object) {
    object.SetBank(kEffectActBank);
    object.flags.Clear(TcbFlag::FollowOwnerRaw);
    object.SetSortKey(0);
    object.vx = object.vy = object.ax = object.ay = 0;
    object.ResetRotation();
    object.ResetScale();
    object.ResetColorFade();
    object.SetColor(kOpaqueWhite);
}

void LetGo(CTcb& child) {
    // FollowOwner has to be read before the next statement clears it.
    if (child.flags.Test(TcbFlag::FollowOwner)) child.flags.Set(TcbFlag::RunsWithOwner);
    child.flags.Clear(TcbFlag::RunsInOwnerStop, TcbFlag::FollowOwner, TcbFlag::FollowOwnerRaw, TcbFlag::FollowOpponent,
                      TcbFlag::FollowOpponentRaw, TcbFlag::FollowOpponentOnly, TcbFlag::BoundToAction,
                      TcbFlag::StayAttached, TcbFlag::StayAttachedRaw);
    child.frameStep = kTicksPerFrame;
}

}  // namespace

CTcb* CFighter::GetSlotObject(int slot) {
    CTcb* object = slot >= 0 && slot < SlotObject::kCount ? slotObjects[slot] : nullptr;
    if (object == nullptr) return nullptr;

    // The companion only gets its side's bank, and the body images come back untouched, still
    // carrying their last state.
    if (slot == SlotObject::kCompanion) {
        object->SetBank(side);
    } else if (slot < SlotObject::kFirstImage) {
        PrepareForEffect(*object);
    }
    return object;
}

void CFighter::SetSlotDrawOffset(int slot, float x, float y) {
    if (CTcb* object = slotObjects[slot]) {
        object->SetDrawOffsetX(x);
        object->SetDrawOffsetY(y);
    }
}

void CFighter::ReleaseActionBoundObjects() const {
    for (CTcb& object : BattleTcbs()) {
        if (object.IsInGroup(TcbGroup::OwnedBy(side)) && object.flags.Test(TcbFlag::BoundToAction)) LetGo(object);
    }
}

void CFighter::ClearSoundHandles() {
    sounds.count = 0;
}

void CFighter::PushSoundHandle(int handle) {
    // With 32 handles stored, the 33rd pushes out the first, which StopSounds can then no longer
    // reach.
    if (sounds.count == sounds.ids.size()) {
        std::shift_left(sounds.ids.begin(), sounds.ids.end(), 1);
        --sounds.count;
    }
    sounds.ids[sounds.count++] = handle;
}

void CFighter::StopSounds() {
    if (IsFighterSide(side)) {
        for (const int id : sounds.Used())
            StopSE(id, side);
    }
    // The list is emptied even for a side that is no fighter's, where no sound is stopped.
    ClearSoundHandles();
}
