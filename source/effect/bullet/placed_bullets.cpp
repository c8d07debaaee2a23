// Projectiles that their act alone moves. They differ in where they appear, how long they stay and which record they
// turn out to be.
#include "effect/bullet/bullet_tools.h"
#include "effect/bullet/creation_table.h"
#include "fighter/chara_tables.h"
#include "fighter/hooks/chara_hooks.h"

namespace {

struct RepeatWork {
    int repeatsLeft;
};

// The act starts over each time it ends while repeats are left, so 2 repeats make three plays.
// With none left, the end of the act passes Cancelled.
void UpdateRepeating(CBullet& slot) {
    int& repeatsLeft = slot.work.As<RepeatWork>().repeatsLeft;
    if (slot.tcb->actEnded && repeatsLeft > 0) {
        --repeatsLeft;
        slot.tcb->RestartAct();
    } else if (slot.tcb->actEnded) {
        PassOutcome(slot, Outcome::Cancelled);
    }
    slot.UpdateCommon();
}

// Replaces the behaviour that the slot was spawned with, so it belongs after CreatePlain. The work
// is started along with it because UpdateRepeating reads it on its first run.
void RepeatAct(CBullet& slot, int times) {
    slot.work.Start(RepeatWork{times});
    slot.behaviour = UpdateRepeating;
}

// Kept in the object, whose callback waits while the slot sleeps.
struct OpponentWatch {
    // The act the opponent was in when the wait began; under WaitsForActChange a different one
    // ends the wait.
    int opponentAct;
    // The act to go back to, since the object plays the watcher act while it waits.
    int ownAct;
};

void WaitOnOpponent(CTcb& object) {
    CBullet* slot = GetOwningSlot(object);
    // Without a live slot there is nothing to wake, so the object ends itself.
    if (slot == nullptr || !slot->IsLive()) return Finish(object);

    const BulletData& data = DataOf(*slot);
    const OpponentWatch& watch = object.effect.work.As<OpponentWatch>();
    const CTcb& opponent = OpponentBodyOf(*slot);
    // Landing means at or below height 0 and not rising. An opponent who has just jumped may still
    // be at 0, but the upward speed keeps the wait going. One who already stands on the ground is
    // due at the first check.
    const bool due = data.variant == BulletVariant::WaitsForActChange ? opponent.act != watch.opponentAct
                                                                      : opponent.y <= 0.0f && opponent.vy <= 0.0f;
    if (!due) return;

    // Cleared so that the switch happens once; from here on the slot's own behaviour is back in
    // charge.
    object.callback = nullptr;
    PlayNow(object, watch.ownAct);
    // The facing comes before the placement, because Mirrored uses it to choose the side on which
    // param1 counts.
    object.FaceSameAs(opponent);
    Place(object, PositionOf(opponent) + Mirrored(object, {ToFloat(data.param1), ToFloat(data.param2)}));
    // The wait began by resetting scale and rotation, so both are started again from the record.
    StartSizeX(object, data.scaleX);
    StartSizeY(object, data.scaleY);
    StartRecordRotation(object, data.rotation, data.pivotX, data.pivotY);
    slot->behaviour = UpdatePlain;
}

// Puts the slot to sleep by taking its behaviour away and leaves the waiting to the object's
// callback. WaitOnOpponent undoes both.
void StartWaitingOnOpponent(CBullet& slot) {
    CTcb& object = *slot.tcb;
    // Both acts are noted before PlayNow replaces the object's own.
    object.effect.work.Start(OpponentWatch{OpponentBodyOf(slot).act, object.act});
    object.StopMove();
    object.ResetColorFade();
    object.ResetScale();
    object.ResetRotation();
    PlayNow(object, BodyAct::kHitWatcher);
    object.callback = WaitOnOpponent;
    slot.behaviour = nullptr;
}

// A red silhouette that builds up over a charging fighter and fades once the attack is released.
struct StanceAura {
    // Start lasts one call, WaitingForCharge until the owner is no longer starting the charge,
    // Charging until the release, and Fading until the alpha is used up. In the two middle phases
    // a change of act ends the aura, except that Charging goes over to Fading when the act is
    // chargeAct + 1.
    enum class Phase { Start, WaitingForCharge, Charging, Fading };
    static constexpr std::uint32_t kColour = 0x00B00000;
    // Added per change of the charge timer: from 0, seven changes reach the full 255.
    static constexpr int kAlphaRise = 40;
    // Taken off per call while fading: a full 255 is gone after 37 calls.
    static constexpr int kAlphaFall = 7;

    Phase phase = Phase::Start;
    int chargeAct = 0;
    int lastChargeTicks = 0;

    // False when the aura is over.
    bool Advance(CTcb& object, const CFighter& owner) {
        const int bodyAct = owner.body->act;
        const int chargeTicks = owner.timers[FighterTimer::Charge];
        // Runs in every phase, so that lastChargeTicks is up to date when Charging begins. A timer
        // that stands still then adds no alpha.
        const bool timerMoved = std::exchange(lastChargeTicks, chargeTicks) != chargeTicks;
        const auto addAlpha = [&](int step) {
            object.SetColor(WithAlpha(kColour, std::clamp(AlphaOf(object.color) + step, 0, 255)));
        };

        switch (phase) {
            case Phase::Start:
                object.SetColor(kColour);
                // The later act tests compare with this value: with 200 noted here, 201 during
                // Charging is the release and 205 ends the aura.
                chargeAct = bodyAct;
                phase = Phase::WaitingForCharge;
                return true;
            case Phase::WaitingForCharge:
                if (!IsStartingCharge(owner)) phase = Phase::Charging;
                return bodyAct == chargeAct;
            case Phase::Charging:
                if (timerMoved) addAlpha(kAlphaRise);
                // Set before the answer is worked out, so the step to the release act keeps the
                // aura alive instead of ending it.
                if (bodyAct == chargeAct + 1) phase = Phase::Fading;
                return bodyAct == chargeAct || phase == Phase::Fading;
            // Goes on to the alpha test below and no longer looks at the owner's act.
            case Phase::Fading: addAlpha(-kAlphaFall); break;
        }
        return AlphaOf(object.color) > 0;
    }
};

// The aura lasts as long as Advance answers true. With a different variant the effect goes
// straight to its end on the first run, which CreateStanceEffect sets off itself.
void UpdateStanceEffect(CBullet& slot) {
    CTcb& object = *slot.tcb;
    SetMotion(object, {});
    object.StopPush();
    object.flags.Set(TcbFlag::NotJudged, TcbFlag::FollowOwner, TcbFlag::Silhouette, TcbFlag::Silent);
    // The length of the act must not decide the end here, since Advance does.
    object.flags.Clear(TcbFlag::FinishWithAct);

    const bool isAura = DataOf(slot).variant == BulletVariant::StanceAura;
    if (isAura && slot.work.As<StanceAura>().Advance(object, OwnerOf(slot))) return;
    // UpdateCommon is not called in this function, so object and slot are both closed by hand.
    Finish(object);
    object.flags.Set(TcbFlag::Inactive);
    slot.behaviour = nullptr;
    slot.state = BulletState::Dead;
}

struct HeldButtonWork {
    int loops = 0;
    // Counts from the last counted loop, not from the last start of the act.
    int ticksSinceLoop = 0;
};

// A loop counts when the act is in its last frame. With time steps of half a frame that frame is
// seen twice: the first sight counts and clears the ticks, the second finds half a frame on the
// clock and is skipped.
void CountLoops(CBullet& slot, int limit) {
    HeldButtonWork& work = slot.work.As<HeldButtonWork>();
    const CTcb& object = *slot.tcb;
    work.ticksSinceLoop += object.GetTimeStep();
    const bool inLastFrame = object.GetActTime() >= object.GetActLength() - 1;
    if (!inLastFrame || work.ticksSinceLoop < kTicksPerFrame) return;
    work.ticksSinceLoop = 0;
    // A limit of zero or less sets no bound, so the loops are counted but do not end the
    // projectile.
    if (++work.loops >= limit && limit > 0) PassOutcome(slot, Outcome::Cancelled);
}

bool IsOutcomeRequested(const CBullet& slot) {
    using enum SlotFlag;
    return slot.slotFlags.TestAny(RequestHit, RequestBlocked, RequestCancelled, RequestSpent, RequestLanded,
                                  RequestInterrupted);
}

void UpdateHeldButton(CBullet& slot) {
    const BulletData& data = DataOf(slot);
    CTcb& object = *slot.tcb;
    CountLoops(slot, data.param1);
    // A param2 other than zero takes over a requested outcome: whichever it is, param2 follows.
    // The early return leaves out the button check and UpdateCommon.
    if (data.param2 != 0 && IsOutcomeRequested(slot)) {
        object.StopMove();
        object.flags.Set(TcbFlag::Finished);
        SpawnFollowUp(slot, data.param2, true);
        slot.state = BulletState::Dead;
        return;
    }

    // The same offset is used in two enums, so the codes from AHeld on must run in the same order
    // as the types from HeldButtonA on.
    const CheckCode button = CheckCode::AHeld + (ToIndex(data.createType) - ToIndex(BulletType::HeldButtonA));
    if (!OwnerOf(slot).commands.Holds(button)) PassOutcome(slot, Outcome::Cancelled);
    // The act loops while the projectile lasts, so its length sets no limit; the button and the
    // loop count do.
    if (object.actEnded) object.RestartAct();
    slot.UpdateCommon();
}

// Rows without weight are left out of both the total and the draw. The two have to agree for
// DrawWeighted to find a row.
bool IsCandidate(const WeightedProjectile& row, int key) {
    return row.group == key && row.weight > 0;
}

// The caller has made sure that the key has a candidate.
const WeightedProjectile& DrawWeighted(std::span<const WeightedProjectile> rows, int key, int totalWeight) {
    // Runs from 1 to totalWeight, and each candidate takes its weight off until nothing is left.
    // With weights 3 and 1, the values 1 to 3 pick the first row and 4 the second. totalWeight
    // must be the sum over the same candidates, or the search could end without a row to return.
    int threshold = RandBelow(totalWeight) + 1;
    return *std::ranges::find_if(
        rows, [&](const WeightedProjectile& row) { return IsCandidate(row, key) && (threshold -= row.weight) <= 0; });
}

// Counting goes by group, so rows whose records share a group also share the count. A row without
// a record does not count as full.
bool IsAtLimit(const WeightedProjectile& row, int side) {
    const BulletData* data = GetBulletData(row.projectile);
    return data != nullptr && CountInGroup(side, data->group) >= row.liveLimit;
}

// The mode flags come first, then the state flags.
bool TestNumberedFlag(const CFighter& fighter, int number) {
    constexpr int kModeFlagCount = 32;
    constexpr int kStateFlagCount = 96;
    // Numbers 0 to 31 are mode flags and 32 to 127 state flags, so 40 is state flag 8. A number
    // outside that reads as not set, which sends CreateSelector to the cancelled id.
    if (number < 0 || number >= kModeFlagCount + kStateFlagCount) return false;
    if (number < kModeFlagCount) return fighter.mode.Test(static_cast<ModeFlag>(number));
    return fighter.TestFlag(static_cast<StateFlag>(number - kModeFlagCount));
}

}  // namespace

// Several creators below start from this and then move the object or swap the behaviour, so each
// of them has to allow for a null slot.
CBullet* CreatePlain(CBulletMgr& manager, int id, CTcb& source) {
    return SpawnWith(UpdatePlain, manager, id, source);
}

CBullet* CreateRepeating(CBulletMgr& manager, int id, CTcb& source) {
    CBullet* slot = CreatePlain(manager, id, source);
    if (slot != nullptr) RepeatAct(*slot, DataOf(*slot).param1);
    return slot;
}

CBullet* CreateUnderOpponent(CBulletMgr& manager, int id, CTcb& source) {
    CBullet* slot = CreatePlain(manager, id, source);
    if (slot != nullptr) slot->tcb->SetPos(OpponentBodyOf(*slot).x, 0.0f);
    return slot;
}

CBullet* CreateAtOpponent(CBulletMgr& manager, int id, CTcb& source) {
    CBullet* slot = CreatePlain(manager, id, source);
    if (slot == nullptr) return nullptr;

    const BulletData& data = DataOf(*slot);
    const CFighter& opponent = manager.owner->Opponent();
    CTcb& object = *slot->tcb;
    const bool pointFacing = data.variant == BulletVariant::AtOpponentPointFacing;
    // Variants without a point of their own use point 0. A param1 out of range leaves the object
    // at the body's position.
    const int point = pointFacing || data.variant == BulletVariant::AtOpponentPoint ? data.param1 : 0;

    Place(object, PositionOf(*opponent.body));
    if (point >= 0 && point < kCharaPointCount) {
        const CharaOffset offset = GetCharaOffset(opponent.character, static_cast<CharaPoint>(point));
        // Mirrored by the facing that the object was spawned with. Setting the new facing first
        // would put the offset on the other side whenever the two differ.
        MoveBy(object, Mirrored(object, {ToFloat(offset.x), ToFloat(offset.y)}));
    }
    if (pointFacing || data.variant == BulletVariant::AtOpponentFacing) {
        // Makes the object face from the owner towards the opponent; an equal x counts as left.
        object.SetFacingLeft(manager.owner->body->x >= opponent.body->x);
    }
    return slot;
}

CBullet* CreateOpponentBound(CBulletMgr& manager, int id, CTcb& source) {
    CBullet* slot = CreatePlain(manager, id, source);
    if (slot == nullptr) return nullptr;

    const BulletData& data = DataOf(*slot);
    if (data.variant == BulletVariant::WaitsForActChange || data.variant == BulletVariant::WaitsForLanding) {
        StartWaitingOnOpponent(*slot);
    } else {
        // Unlike the placement after a wait, this offset is not mirrored: a positive param1 adds
        // to x whichever way the object faces.
        Place(*slot->tcb, PositionOf(OpponentBodyOf(*slot)) + Vec2{ToFloat(data.param1), ToFloat(data.param2)});
    }
    return slot;
}

CBullet* CreateStanceEffect(CBulletMgr& manager, int id, CTcb& source) {
    CBullet* slot = SpawnWith(UpdateStanceEffect, manager, id, source);
    if (slot == nullptr) return nullptr;
    slot->work.Start(StanceAura{});
    slot->Exec();
    return slot;
}

CBullet* CreateReplacement(CBulletMgr& manager, int id, CTcb& source) {
    const BulletData& data = GetBulletTable()[id];
    const CTcb* oldest = nullptr;
    // Each visit overwrites the one before, so the last object visited remains. An empty group
    // leaves null, and nothing is spawned.
    ForEachInGroup(source.ownerSide, data.param1, [&](const CTcb& object) { oldest = &object; });
    CBullet* replaced = oldest != nullptr ? GetOwningSlot(*oldest) : nullptr;
    if (replaced == nullptr) return nullptr;
    // The old projectile is flagged here and its object is still read below for place and facing.
    // The request stands even if the spawn that follows fails.
    replaced->slotFlags.Set(SlotFlag::RequestCancelled, SlotFlag::EndsSilently);

    CBullet* slot = CreatePlain(manager, id, source);
    if (slot == nullptr) return nullptr;
    Place(*slot->tcb, PositionOf(*oldest));
    slot->tcb->FaceSameAs(*oldest);
    // param1 already names the group to replace, so the number of repeats comes from param2.
    if (data.createType == BulletType::ReplaceAndRepeat) RepeatAct(*slot, data.param2);
    return slot;
}

CBullet* CreateHeldButton(CBulletMgr& manager, int id, CTcb& source) {
    CBullet* slot = SpawnWith(UpdateHeldButton, manager, id, source);
    if (slot != nullptr) slot->work.Start(HeldButtonWork{});
    return slot;
}

CBullet* CreateWeightedChoice(CBulletMgr& manager, int id, CTcb& source) {
    const auto getRows = GetCharaHooks(manager.owner->character).weightedProjectiles;
    if (getRows == nullptr) return nullptr;
    const std::span<const WeightedProjectile> rows = getRows();
    const int key = GetBulletTable()[id].param1;
    const int side = manager.owner->side;

    int totalWeight = 0;
    bool anyOpen = false;
    for (const WeightedProjectile& row : rows) {
        if (!IsCandidate(row, key)) continue;
        // Full rows count towards the total as well, because DrawWeighted can pick them and the
        // loop below then turns them down.
        totalWeight += row.weight;
        anyOpen = anyOpen || !IsAtLimit(row, side);
    }
    // Draws again until an open row comes up; anyOpen makes sure that there is one, as the loop
    // could not end otherwise. With a full row of weight 3 and open rows of 1 and 2, the open ones
    // still come out at one to two.
    while (anyOpen) {
        const WeightedProjectile& row = DrawWeighted(rows, key, totalWeight);
        if (!IsAtLimit(row, side)) return manager.Create(row.projectile, source);
    }
    return nullptr;
}

// The projectile comes from another record: param2 if the flag is set, otherwise the cancelled id,
// which is taken as local to the character.
CBullet* CreateSelector(CBulletMgr& manager, int id, CTcb& source) {
    const BulletData& data = GetBulletTable()[id];
    if (!TestNumberedFlag(*manager.owner, data.param1)) return manager.CreateLocal(data.nextIds.cancelled, source);
    // param2 may be either kind of id, told apart by the character's base. With a base of 100, 105
    // goes to Create and 7 to CreateLocal.
    const bool isGlobalId = data.param2 >= GetCharaBulletBase(manager.owner->character);
    return isGlobalId ? manager.Create(data.param2, source) : manager.CreateLocal(data.param2, source);
}
