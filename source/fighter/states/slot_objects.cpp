// The objects that a fighter keeps for a whole battle, asleep until a state or an effect needs one.
#include "battle/objects/battle_objects.h"
#include "fighter/fighter.h"

namespace {

// The pools have just been rebuilt, so there is always a record.
CTcb& CreateSleepingObject(CTcb& body, int group) {
    CTcb& object = *CreateTcb(&body, group, TcbKind::Fixture, nullptr, false);
    object.flags.Clear(TcbFlag::FinishWithAct);
    object.flags.Set(TcbFlag::Inactive);
    return object;
}

CTcb& CreateCompanion(const CFighter& fighter) {
    CTcb& companion = CreateSleepingObject(*fighter.body, fighter.side);
    companion.callback = CompanionFollowCallback;
    companion.ownerSide = fighter.side;
    companion.SetBank(fighter.side);  // it is brought in before any order has fetched it
    companion.RequestAct(BodyAct::kEmpty, ActStart::Now);
    return companion;
}

}  // namespace

void CFighter::CreateSlotObjects() {
    slotObjects[SlotObject::kCompanion] = character == Chara::kVortan ? &CreateCompanion(*this) : nullptr;
    for (int slot = SlotObject::kGuardFlash; slot <= SlotObject::kStatusEffect; ++slot) {
        slotObjects[slot] = &CreateSleepingObject(*body, TcbGroup::kEffects);
        slotObjects[slot]->flags.Set(TcbFlag::FollowOwner);
    }
    for (int slot = SlotObject::kFirstImage; slot < SlotObject::kCount; ++slot) {
        slotObjects[slot] = &CreateSleepingObject(*body, side);
    }
}
