// Turning a BulletData record into a live projectile.
#include "effect/bullet/bullet_tools.h"

namespace {

constexpr float kScreenWidthUnits = 640.0f;

enum class FollowMode { None, Owner, Source };

// A projectile that waits for its owner's attack to land.
struct HitWatch {
    int bodyAct;
    int offsetX;  // from the body, in thousandths
    int offsetY;
};

// Cancels the oldest members, so that one more fits.
void LimitGroup(int side, int group, int limit) {
    // The list runs through sortLink by falling age, so its head is the oldest. Slots that are
    // missing or no longer live do not use up the limit. With a limit of 2 and ages 50, 30 and 10,
    // the members aged 50 and 30 are cancelled (at counts 3 and 2) and the one aged 10 stays,
    // which leaves room for the newcomer.
    CBullet* oldest = nullptr;
    int count = 0;
    ForEachInGroup(side, group, [&](const CTcb& object) {
        CBullet* slot = GetOwningSlot(object);
        if (slot == nullptr || !slot->IsLive()) return;
        CBullet** place = &oldest;
        while (*place != nullptr && (*place)->age >= slot->age) {
            place = &(*place)->sortLink;
        }
        slot->sortLink = std::exchange(*place, slot);
        ++count;
    });
    for (CBullet* slot = oldest; slot != nullptr && count >= limit; slot = slot->sortLink, --count) {
        PassOutcome(*slot, Outcome::Cancelled);
    }
}

// False when the projectile must not be made.
bool ApplyGroupRules(int side, const BulletData& data, const CTcb& source) {
    // Spawn calls this before it allocates a slot, so the newcomer is neither counted nor
    // cancelled by its own rule.
    switch (data.variant) {
        case BulletVariant::CancelsGroup:
        case BulletVariant::CancelsGroupAndSharesCancel:
            PassOutcomeToGroup(side, data.group, Outcome::Cancelled);
            break;
        case BulletVariant::GroupLimitParam1: LimitGroup(side, data.group, data.param1); break;
        case BulletVariant::GroupLimitParam2: LimitGroup(side, data.group, data.param2); break;
        // CountInGroup, unlike LimitGroup, also counts objects that are still playing their end
        // act, so the group stays closed until the last of them is gone.
        case BulletVariant::OnePerGroup: return CountInGroup(side, data.group) == 0;
        case BulletVariant::OnlyChild: {
            const CBullet* parent = source.kind == TcbKind::Projectile ? GetOwningSlot(source) : nullptr;
            return parent == nullptr || parent->firstChild == nullptr;
        }
        default: break;
    }
    return true;
}

bool SourceSlotHas(const CTcb& source, SlotFlag flag) {
    const CBullet* slot = GetOwningSlot(source);
    return slot != nullptr && slot->slotFlags.Test(flag);
}

void JoinFamily(CBullet& slot, const CTcb& source) {
    const CFighter& owner = OwnerOf(slot);
    // A shot from the owner's body is indexed by the action in progress; one from another object
    // keeps that object's index, even if the owner has since moved on to something else.
    slot.tcb->attackIndex = &source == owner.body ? owner.GetActionId() - kFirstSpecialId : source.attackIndex;

    CBullet* parent = GetOwningSlot(source);
    if (parent == nullptr || !parent->IsLive()) return;
    slot.parent = parent;
    // Appends at the tail. With children A and B, prevSibling becomes A and then B, and the loop
    // stops at B's empty nextSibling, which takes the new slot.
    CBullet** link = &parent->firstChild;
    for (; *link != nullptr; link = &(*link)->nextSibling) {
        slot.prevSibling = *link;
    }
    *link = &slot;
}

void StartLooks(CTcb& object, const BulletData& data, const CTcb& source) {
    object.FaceSameAs(source);
    StartSizeX(object, data.scaleX);
    StartSizeY(object, data.scaleY);
    // Only the present size is copied, after the record's scales have started, so the record's own
    // speeds and accelerations still apply.
    if (data.flagsB.Test(BulletFlagB::InheritsScale)) {
        object.scaleX.value = source.scaleX.value;
        object.scaleY.value = source.scaleY.value;
    }
    StartRecordRotation(object, data.rotation, data.pivotX, data.pivotY);
}

void ApplyRecordFlags(CTcb& object, const BulletData& data) {
    if (!data.flagsA.Test(BulletFlagA::CastsShadow)) object.flags.Set(TcbFlag::NoShadow);
    if (data.flagsA.Test(BulletFlagA::NotMirrored)) object.drawFlags.Set(DrawFlag::NotMirrored);
    if (data.flagsA.Test(BulletFlagA::NoHitStop)) object.flags.Set(TcbFlag::NoHitStop);
    if (data.flagsA.Test(BulletFlagA::Falls)) object.SetGravity(kFallGravity);
    if (data.flagsA.Test(BulletFlagA::ScalesBoxes)) object.flags.Set(TcbFlag::ScaledBoxes);
    if (data.flagsB.Test(BulletFlagB::LocksVictim)) object.flags.Set(TcbFlag::LocksVictim);
    if (data.flagsB.Test(BulletFlagB::PushesOwnerBack)) object.flags.Set(TcbFlag::PushesOwnerBack);

    if (data.flagsB.Test(BulletFlagB::ScreenFixed)) {
        FixToScreen(object);
    } else if (data.flagsA.Test(BulletFlagA::PassesGround)) {
        object.flags.Set(TcbFlag::PassesGround);
    } else if (data.flagsB.Test(BulletFlagB::StaysOnStage)) {
        object.flags.Set(TcbFlag::ClampToStage);
    }
}

// Waves take turns above and below their line.
Vec2 DrawSpread(const BulletData& data, int& waveSign) {
    const int dx = RandSpread(data.spreadX);
    const bool wave = data.createType == BulletType::ShortWave || data.createType == BulletType::LongWave;
    if (!wave || data.spreadY == 0) return {ToFloat(dx), ToFloat(RandSpread(data.spreadY))};
    // exchange returns the old sign and stores the opposite one: starting from sign 1, draws of 7
    // and then 4 give 7 and then -4. The sign belongs to the caller and outlasts this projectile,
    // so successive waves alternate.
    return {ToFloat(dx), ToFloat(RandBelow(data.spreadY + 1) * std::exchange(waveSign, -waveSign))};
}

FollowMode GetFollowMode(const BulletData& data, const CTcb& source) {
    const bool followsOwner = data.flagsA.Test(BulletFlagA::FollowsOwner);
    const bool followsSource = data.flagsA.Test(BulletFlagA::FollowsSource);
    // A record with both flags follows the owner when the body fires it, and the source when
    // another object does.
    if (followsOwner && (!followsSource || source.IsBody())) return FollowMode::Owner;
    return followsSource ? FollowMode::Source : FollowMode::None;
}

// A follower of a follower is drawn relative to where that one is drawn.
Vec2 GetFollowerDrawOffset(const CTcb& source, FollowMode mode) {
    if (SourceSlotHas(source, SlotFlag::NoDrawOffset)) return {};
    const BulletData* data = GetBulletDataOf(source);
    const bool inherits =
        data != nullptr && (data->flagsA.Test(BulletFlagA::FollowsOwner) ||
                            (mode == FollowMode::Source && data->flagsA.Test(BulletFlagA::FollowsSource)));
    return inherits ? DrawOffsetOf(source) + EventOffsetOf(source) : EventOffsetOf(source);
}

void PlaceAtSource(CTcb& object, const BulletData& data, CTcb& source, Vec2 spread) {
    const bool sharesHitStop = data.flagsA.Test(BulletFlagA::SharesHitStop);
    const bool fixedStep = data.flagsA.Test(BulletFlagA::FixedStep);
    const FollowMode mode = GetFollowMode(data, source);

    if (data.flagsB.Test(BulletFlagB::ScreenFixed)) {
        // The facing is applied by hand here: an offset of 100 gives x 100 for a source facing
        // right and 540 for one facing left.
        const float x = source.IsFacingRight() ? source.eventOffsetX : kScreenWidthUnits - source.eventOffsetX;
        Place(object, Vec2{x, source.eventOffsetY} + spread);
        if (fixedStep) object.flags.Set(TcbFlag::FixedStep);
    } else if (mode == FollowMode::Owner) {
        // An owner follower takes no spread, and its event offset goes into the draw offset, not
        // the position. FixedStep is not set here for either kind of follower; Detach sets it when
        // the object comes loose.
        Place(object, PositionOf(source));
        SetDrawOffset(object, GetFollowerDrawOffset(source, mode));
        object.flags.Set(sharesHitStop ? TcbFlag::FollowOwner : TcbFlag::FollowOwnerRaw);
    } else if (mode == FollowMode::Source) {
        Place(object, PositionOf(source) + spread);
        SetDrawOffset(object, GetFollowerDrawOffset(source, mode));
        AttachTo(object, source, sharesHitStop);
    } else {
        Place(object, EventPointOf(source) + spread);
        if (sharesHitStop || fixedStep) object.flags.Set(sharesHitStop ? TcbFlag::OwnerStep : TcbFlag::FixedStep);
    }
}

void RememberOrigin(CBullet& slot, const CTcb& source) {
    const Action action = OwnerOf(slot).CurrentAction();
    slot.firedCategory = action.category;
    slot.firedId = action.id;
    slot.spawnOffsetX = source.Forward(source.eventOffsetX);
    slot.spawnOffsetY = source.eventOffsetY;
}

void RealiseWatchedProjectile(CBullet& watcher) {
    const HitWatch& watch = watcher.work.As<HitWatch>();
    CFighter& owner = OwnerOf(watcher);
    CBullet* real = owner.bullets.CreateAt(watcher.tcb->attackSource, *owner.body, 0.0f, 0.0f);
    if (real == nullptr) return;

    // The saved offset is added to the place that CreateAt gives from the body as it stands now:
    // 12500 moves the projectile 12.5 units. Zero on both axes means that the watcher sat at the
    // body's own position, as a follower does, so its place and draw offset are copied instead.
    if (watch.offsetX != 0 || watch.offsetY != 0) {
        MoveBy(*real->tcb, Vec2{ToFloat(watch.offsetX), ToFloat(watch.offsetY)} / kMilli);
    } else {
        Place(*real->tcb, PositionOf(*watcher.tcb));
        SetDrawOffset(*real->tcb, DrawOffsetOf(*watcher.tcb));
    }
}

bool HasLanded(const CTcb* object) {
    return object != nullptr && object->flags.Test(TcbFlag::AttackLanded);
}

void UpdateHitWatcher(CBullet& slot) {
    CTcb& object = *slot.tcb;
    const CTcb* body = OwnerOf(slot).body;
    FollowCarryAnchor(object);
    // While the body keeps its act, the watcher waits for a landing by the body or by the anchor
    // object; a change of act ends it with no projectile. Realising comes first, because it reads
    // the watcher's object and HitWatch, which are given up below.
    if (body->act == slot.work.As<HitWatch>().bodyAct) {
        if (!HasLanded(object.effect.anchor.object) && !HasLanded(body)) return;
        RealiseWatchedProjectile(slot);
    }
    Finish(object);
    slot.state = BulletState::Dead;
    slot.behaviour = nullptr;
}

void BecomeHitWatcher(CBullet& slot) {
    CTcb& object = *slot.tcb;
    const CTcb& body = *OwnerOf(slot).body;
    PlayNow(object, BodyAct::kHitWatcher);
    object.flags.Clear(TcbFlag::FinishWithAct);
    const Vec2 offset = (PositionOf(object) - PositionOf(body)) * kMilli;
    slot.work.Start(HitWatch{body.act, ToInt(offset.x), ToInt(offset.y)});
    slot.behaviour = UpdateHitWatcher;
}

void FaceOpponent(CTcb& object, const CTcb& opponent) {
    // An opponent at the same x counts as in front. Flight is the heading times the facing, so the
    // turn also negates the rotation: 30 degrees becomes -30, which reverses the horizontal part
    // and keeps the climb.
    if (object.Forward(opponent.x - object.x) >= 0.0f) return;
    object.TurnAround();
    object.StartRotation(-object.rotation.value, -object.rotation.speed, -object.rotation.acceleration);
}

void ChargeOwner(CBullet& slot, const BulletData& data) {
    CFighter& owner = OwnerOf(slot);
    if (data.variant == BulletVariant::Resident) {
        owner.mode.Set(ModeFlag::ResidentProjectile);
        owner.residentProjectile = &slot;
    } else if (data.flagsA.Test(BulletFlagA::BlocksOwnerActions) && owner.mode.Test(ModeFlag::ResidentProjectile)) {
        owner.mode.Clear(ModeFlag::ResidentProjectile);
        owner.residentProjectile = nullptr;
    }
    if (data.bgCost > 0) owner.DamageBgGauge(data.bgCost, BgCost::Move);
}

void Launch(CBullet& slot, const BulletData& data, const CTcb& source) {
    CTcb& object = *slot.tcb;
    slot.firstRun = true;
    RememberPosition(slot);
    if (data.variant == BulletVariant::OutsideCombo) object.flags.Set(TcbFlag::NextHitNotCounted);
    if (data.flagsB.Test(BulletFlagB::InheritsMotion))
        SetMotion(object, {source.vx, source.vy}, {source.ax, source.ay});
    if (data.flagsB.Test(BulletFlagB::FacesOpponent)) FaceOpponent(object, OpponentBodyOf(slot));
    if (SourceSlotHas(source, SlotFlag::OffspringHarmless)) object.flags.Set(TcbFlag::NotJudged);
    ChargeOwner(slot, data);
}

}  // namespace

// Builds the projectile in stages that rely on one another: group rules, slot, act and record
// number, family, looks, place, angle and origin, then waiting or launch. `id` must be an index
// into the bullet table; as attackSource it lets DataOf find the record from then on. Null also
// comes back when a hit watcher was made, so null does not prove that no slot was taken.
CBullet* CBulletMgr::Spawn(ObjectCallback callback, int id, CTcb& source) {
    const BulletData& data = GetBulletTable()[id];
    if (!ApplyGroupRules(owner->side, data, source)) return nullptr;
    CBullet* slot = Alloc(false, false, true);
    if (slot == nullptr) return nullptr;

    // Levels count from 1 and the index from 0, so level 1 adds nothing to an act number in
    // GetOutcomeAct.
    slot->levelIndex = owner->GetPowerLevel() - 1;
    slot->life = data.life;

    CTcb& object = *slot->tcb;
    object.callback = callback;
    PlayNow(object, GetOutcomeAct(data, Outcome::None, slot->levelIndex));
    object.attackSource = id;
    object.hitCount = 1;
    object.ownerProjectile = slot;

    JoinFamily(*slot, source);
    StartLooks(object, data, source);
    ApplyRecordFlags(object, data);
    PlaceAtSource(object, data, source, DrawSpread(data, spreadSign));
    ChooseStartAngle(object, source, data.flagsA.Test(BulletFlagA::RandomAngle),
                     data.flagsA.Test(BulletFlagA::AddsSourceAngle));
    RememberOrigin(*slot, source);
    SetCarryAnchor(object, source);

    // A watcher skips Launch, so this slot does not charge the owner while it waits.
    if (data.flagsA.Test(BulletFlagA::WaitsForHit) && !HasLanded(&source) && !HasLanded(owner->body)) {
        BecomeHitWatcher(*slot);
        return nullptr;
    }
    // Launch comes last, because FaceOpponent mirrors the angle that StartLooks and
    // ChooseStartAngle have settled.
    Launch(*slot, data, source);
    return slot;
}
