// The common update: how a projectile comes to end, and what it leaves behind.
#include <array>

#include "battle/battle.h"
#include "battle/presentation/freeze.h"
#include "effect/bullet/bullet_tools.h"
#include "effect/bullet/creation_table.h"

namespace {

constexpr float kWorldLimit = 20000.0f;
constexpr int kDrainedFrames = 60;
constexpr int kScatterLandingCycle = 3;

// Of each three landings of a side's scattered projectiles, the first leaves no follow-up.
std::array<int, kSideCount> scatterLandings{};

void NoteHeldButton(CBullet& slot) {
    // The first button seen is kept, and GetOutcomeFollowUp uses it later. When several are held
    // at once, A goes before B and B before C.
    for (const HeldButton button : {HeldButton::A, HeldButton::B, HeldButton::C}) {
        if (slot.heldButton == HeldButton::None && OwnerOf(slot).commands.Holds(static_cast<CheckCode>(button))) {
            slot.heldButton = button;
        }
    }
}

void FollowOwnerAction(CBullet& slot, const BulletData& data) {
    CFighter& owner = OwnerOf(slot);
    if (ReportsContacts(slot) && !slot.slotFlags.Test(SlotFlag::TouchedObject) && slot.tcb->HasHitContact()) {
        const bool landed = slot.tcb->flags.Test(TcbFlag::AttackLanded);
        owner.body->flags.Set(landed ? TcbFlag::AttackLanded : TcbFlag::AttackGuarded);
    }
    if ((data.flagsB.Test(BulletFlagB::EndsWithAction) && !IsFiringActionCurrent(slot)) ||
        (data.flagsA.Test(BulletFlagA::NotWhileCharging) && IsStartingCharge(owner))) {
        PassOutcome(slot, Outcome::Cancelled);
    }
}

Outcome GetRequestedOutcome(const CBullet& slot) {
    // The first flag that is set decides: with RequestHit and RequestCancelled both set, the
    // projectile is cancelled. The world limit is checked only when nothing was requested.
    constexpr std::array<std::pair<SlotFlag, Outcome>, 6> kByPrecedence{{
        {SlotFlag::RequestCancelled, Outcome::Cancelled},
        {SlotFlag::RequestSpent, Outcome::Spent},
        {SlotFlag::RequestHit, Outcome::Hit},
        {SlotFlag::RequestBlocked, Outcome::Blocked},
        {SlotFlag::RequestInterrupted, Outcome::Interrupted},
        {SlotFlag::RequestLanded, Outcome::Landed},
    }};
    for (const auto& [flag, outcome] : kByPrecedence) {
        if (slot.slotFlags.Test(flag)) return outcome;
    }
    const bool lost = std::abs(slot.tcb->x) > kWorldLimit || std::abs(slot.tcb->y) > kWorldLimit;
    return lost ? Outcome::Cancelled : Outcome::None;
}

void DrainGauge(CBullet& slot, const BulletData& data) {
    CFighter& owner = OwnerOf(slot);
    CFighter& opponent = owner.Opponent();
    // The timer is set on each update until the drain happens, whether or not the opponent is in
    // reach. Reach is horizontal and param1 is its full width: 300 allows 150 to either side.
    // GaugeDrained then keeps the caller from coming here again, so a projectile drains once and
    // can fly on.
    TimerBlockSet(opponent.timers, FighterTimer::Drained, kDrainedFrames);
    if (std::abs(opponent.body->x - slot.tcb->x) > ToFloat(data.param1 / 2)) return;

    opponent.UseGauge(data.param2);
    if (data.variant == BulletVariant::StealsGauge) owner.AddGauge(data.param2);
    SpawnFollowUp(slot, GetOutcomeFollowUp(slot, Outcome::Hit), false);
    slot.slotFlags.Set(SlotFlag::GaugeDrained);
}

bool HasRunItsCourse(const CTcb& object, const BulletData& data) {
    const bool offScreen = object.flags.Test(TcbFlag::OffScreen);
    if (object.actEnded && data.flagsA.Test(BulletFlagA::EndsWithAct)) return true;
    if (object.actEnded && offScreen && data.flagsA.Test(BulletFlagA::EndsOffScreenWithAct)) return true;
    return offScreen && data.variant == BulletVariant::EndsOffScreen;
}

Outcome ApplyVariantRules(CBullet& slot, const BulletData& data, Outcome outcome) {
    // Running out beats a request, so even a requested hit ends as a cancellation here. The
    // proximity and gauge rules below need IsRoundFight.
    if (HasRunItsCourse(*slot.tcb, data)) return Outcome::Cancelled;
    if (!IsRoundFight()) return outcome;

    if (data.variant == BulletVariant::Proximity) {
        const float reach = ToFloat(data.param1);
        const Vec2 gap = PositionOf(OpponentBodyOf(slot)) - PositionOf(*slot.tcb);
        // Squares are compared, so no root is needed: with a reach of 100, a gap of 60 by 79 gives
        // 9841 and hits, while 60 by 80 gives 10000 and does not.
        if (gap.LengthSquared() < reach * reach) return Outcome::Hit;
    }
    const bool drains = data.variant == BulletVariant::StealsGauge || data.variant == BulletVariant::DrainsGauge;
    if (drains && !slot.slotFlags.Test(SlotFlag::GaugeDrained)) DrainGauge(slot, data);
    return outcome;
}

void Detach(CBullet& slot, const BulletData& data) {
    CTcb& object = *slot.tcb;
    object.flags.Clear(TcbFlag::FollowOwner, TcbFlag::FollowOwnerRaw, TcbFlag::StayAttached, TcbFlag::StayAttachedRaw);
    if (data.flagsA.Test(BulletFlagA::FixedStep)) object.flags.Set(TcbFlag::FixedStep);
    // The draw offset becomes real position, so that the object does not jump when it stops
    // following: facing left at 300 with an offset of 40, it ends at 260 with none. The offset
    // must be cleared after the move that reads it. DecideOutcome calls this on every update while
    // the owner's action differs; with the offset at zero, a repeat moves nothing.
    MoveBy(object, Mirrored(object, DrawOffsetOf(object)));
    SetDrawOffset(object, {});
    slot.slotFlags.Set(SlotFlag::Detached);
}

bool HasEnding(const CBullet& slot, Outcome outcome) {
    return GetOutcomeAct(DataOf(slot), outcome, slot.levelIndex) != kNoBulletAct ||
           GetOutcomeFollowUp(slot, outcome) != kNoBullet;
}

bool IsInterrupted(const CBullet& slot, const BulletData& data) {
    const CFighter& owner = OwnerOf(slot);
    if (!owner.CurrentAction().IsReaction()) return false;
    if (data.flagsB.Test(BulletFlagB::SurvivesTrade) && owner.Opponent().CurrentAction().IsReaction()) return false;
    if (data.flagsA.Test(BulletFlagA::SurvivesOwnerGuard) && owner.CurrentAction().IsGuardReaction()) return false;
    // A record with neither the flag nor an act or follow-up for Interrupted flies on while its
    // owner is hit.
    return data.flagsA.Test(BulletFlagA::EndsWhenOwnerIsHit) || HasEnding(slot, Outcome::Interrupted);
}

Outcome GetContactOutcome(const CBullet& slot, const BulletData& data) {
    const CTcb& object = *slot.tcb;
    if (data.createType != BulletType::Piercing) {
        // A projectile that was itself struck ends only by running out of life.
        if (object.judge.Test(JudgeFlag::WasStruck)) return Outcome::None;
        // A shield only rules out Hit; the contact can still count as Blocked.
        const bool shielded =
            data.variant == BulletVariant::BlockedByShield && slot.slotFlags.Test(SlotFlag::TouchedShield);
        if (object.flags.Test(TcbFlag::AttackLanded) && !shielded) return Outcome::Hit;
        if (object.HasHitResult()) return Outcome::Blocked;
    }
    return object.y <= 0.0f && HasEnding(slot, Outcome::Landed) ? Outcome::Landed : Outcome::None;
}

// Each later rule overrides the earlier ones; contacts count only when nothing else applies.
Outcome DecideOutcome(CBullet& slot, const BulletData& data) {
    CTcb& object = *slot.tcb;
    Outcome outcome = ApplyVariantRules(slot, data, GetRequestedOutcome(slot));
    if (data.flagsA.Test(BulletFlagA::DetachesWithAction) && OwnerOf(slot).GetActionId() != slot.firedId) {
        Detach(slot, data);
    }
    if (IsInterrupted(slot, data)) outcome = Outcome::Interrupted;
    // Spent is written after Interrupted and so replaces it: a projectile whose life is 0 while
    // its owner is being hit ends as Spent.
    if (slot.life <= 0 && !data.flagsA.Test(BulletFlagA::Indestructible)) outcome = Outcome::Spent;

    // For such records param1 and param2 are act numbers: a projectile that is due to retire with
    // its act switches to param2 at once, unless it is playing param1.
    if (object.flags.Test(TcbFlag::RetireWithAct) && data.flagsB.Test(BulletFlagB::SurvivesTrade) &&
        object.act != data.param1) {
        object.RequestAct(data.param2, ActStart::Now);
    }
    if (outcome == Outcome::None) outcome = GetContactOutcome(slot, data);

    const bool struck = outcome == Outcome::Hit || outcome == Outcome::Blocked;
    const bool metObject =
        data.variant == BulletVariant::InterruptedByObjects && slot.slotFlags.Test(SlotFlag::TouchedObject);
    return struck && metObject ? Outcome::Interrupted : outcome;
}

void ShareOutcome(CBullet& slot, const BulletData& data, Outcome outcome) {
    if (data.variant == BulletVariant::SharesOutcomeWithGroup ||
        (data.variant == BulletVariant::SharesSpentWithGroup && outcome == Outcome::Spent) ||
        (data.variant == BulletVariant::CancelsGroupAndSharesCancel && outcome == Outcome::Cancelled)) {
        PassOutcomeToGroup(OwnerOf(slot).side, data.group, outcome);
    }
    if (data.variant == BulletVariant::SharesOutcomeWithChildren) PassOutcomeToChildren(slot, outcome);

    // Children of these two kinds get the outcome whatever the parent's own variant says.
    for (CBullet* child = slot.firstChild; child != nullptr; child = child->nextSibling) {
        const BulletData* childData = GetBulletDataOf(*child->tcb);
        if (childData == nullptr) continue;
        if (childData->variant == BulletVariant::OnlyChild || childData->createType == BulletType::EndsWithParent) {
            PassOutcome(*child, outcome);
        }
    }
}

void FinishWhenShrunk(CTcb& object) {
    if (object.scaleX.value <= 0.0f || object.scaleY.value <= 0.0f) Finish(object);
}

void RemoveObject(CTcb& object, const BulletData& data, Outcome outcome) {
    // Negative acceleration is required, since otherwise the height might never reach zero for
    // FinishWhenShrunk. The speed is capped so that the object does not grow first: 0.2 becomes 0,
    // while -0.1 stays. Conclude marks the slot dead while the object shrinks on under its new
    // callback.
    const bool shrinks = data.createType == BulletType::Piercing &&
                         data.variant == BulletVariant::ShrinksWhenInterrupted && outcome == Outcome::Interrupted &&
                         object.scaleY.acceleration < 0.0f;
    if (shrinks) {
        object.callback = FinishWhenShrunk;
        object.flags.Set(TcbFlag::FinishWithAct, TcbFlag::FrozenInvulnerable, TcbFlag::AttacksOff, TcbFlag::NotJudged);
        object.scaleY.speed = std::min(object.scaleY.speed, 0.0f);
    } else {
        Finish(object);
    }
    ReleaseFollowers(object);
}

bool SkipsFollowUp(const CBullet& slot, const BulletData& data, Outcome outcome) {
    if (outcome != Outcome::Landed || data.variant != BulletVariant::ScatterAboveGround) return false;
    int& landings = scatterLandings[OwnerOf(slot).side];
    // The count runs 0, 1, 2, 0 for each side, and only 0 skips. Conclude asks only when there is
    // a follow-up, so landings without one do not advance it.
    return std::exchange(landings, (landings + 1) % kScatterLandingCycle) == 0;
}

void Conclude(CBullet& slot, const BulletData& data, Outcome outcome) {
    CTcb& object = *slot.tcb;
    const bool silent = slot.slotFlags.Test(SlotFlag::EndsSilently);
    const int endAct = silent ? kNoBulletAct : GetOutcomeAct(data, outcome, slot.levelIndex);
    const int followUp = silent ? kNoBullet : GetOutcomeFollowUp(slot, outcome);
    // Shared before the choice below, so the group and the children receive the outcome even when
    // this projectile flies on.
    ShareOutcome(slot, data, outcome);

    const bool alwaysEnds =
        outcome == Outcome::Cancelled || outcome == Outcome::Spent || outcome == Outcome::Interrupted;
    if (endAct != kNoBulletAct) {
        object.StopMove();
        PlayNow(object, endAct);
        object.flags.Set(TcbFlag::FinishWithAct);
    } else if (alwaysEnds || silent || followUp != kNoBullet || data.createType == BulletType::EndsOnAnyOutcome) {
        RemoveObject(object, data, outcome);
    } else {
        // Hit, Blocked or Landed with neither an act nor a follow-up does not end an ordinary
        // projectile: it stays live and FlyOn still runs.
        return;
    }
    slot.state = BulletState::Dead;

    if (followUp != kNoBullet && !SkipsFollowUp(slot, data, outcome)) {
        // Without an end act the object has been given to RemoveObject, so the follow-up is made
        // from the owner's body, whose event offset SpawnFollowUp moves to the projectile.
        SpawnFollowUp(slot, followUp, endAct == kNoBulletAct);
    }
}

void UpdateTrail(CBullet& slot, const BulletData& data) {
    if (slot.firstRun || IsFreezeActive(kEitherSide)) {
        slot.firstRun = false;
        slot.trailFrame = 1;
    } else if (const int interval = GetTrailInterval(data.createType); interval > 0) {
        // With an interval of 3, counts 1 and 2 return without storing the position and count 3
        // draws a piece, which therefore spans the travel of all three updates. A freeze restarts
        // the count and stores the position anew.
        if (slot.trailFrame++ % interval != 0) return;
        const Vec2 from = PreviousPositionOf(slot);
        const Vec2 to = PositionOf(*slot.tcb);
        SpawnTrailPiece(slot, from, to, to - from);
    }
    RememberPosition(slot);
}

void FlyOn(CBullet& slot, const BulletData& data) {
    CTcb& object = *slot.tcb;
    const CBullet* parent = slot.parent;
    if (data.variant == BulletVariant::ParentAngle && parent != nullptr && parent->IsLive() && parent->tcb != nullptr) {
        object.rotation.value = ToFloat(WholeAngleOf(*parent->tcb));
    }
    // Carrying comes before the trail, so that a piece ends where the object now is.
    if (data.flagsA.Test(BulletFlagA::CarriedBySource)) FollowCarryAnchor(object);
    UpdateTrail(slot, data);
}

}  // namespace

void ResetScatterLandings() {
    // Both sides start a new cycle, so the next landing that counts leaves no follow-up.
    scatterLandings = {};
}

void CBullet::UpdateCommon() {
    // The steps below read through tcb, so a slot whose object fails the check must stop here.
    if (!CheckObject()) return;
    const BulletData& data = DataOf(*this);
    NoteHeldButton(*this);
    FollowOwnerAction(*this, data);

    if (const Outcome outcome = DecideOutcome(*this, data); outcome != Outcome::None) Conclude(*this, data, outcome);
    if (IsLive()) FlyOn(*this, data);
    // Age counts time steps, not updates, and LimitGroup sorts by it to find the oldest.
    age += tcb->GetTimeStep();
}
