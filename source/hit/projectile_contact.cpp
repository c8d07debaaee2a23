/*
 * Settles contacts that involve a projectile or another object apart from a fighter's body.
 * ClassifyHit first lets the characters' hooks accept or refuse, then applies the general rules of
 * ownership, and hands the record to one handler according to its kind. A handler's result says
 * whether the contact was taken. Projectiles pay with the life in their owning slot, while judge
 * and slot flags record what has happened to them. A blow that reaches a fighter goes on to the
 * guard and hit functions shared with fighters' own strikes.
 */
#include "hit/projectile_contact.h"

#include <array>
#include <utility>

#include "act/act_bank.h"
#include "base/math.h"
#include "battle/battle.h"
#include "effect/effect_ids.h"
#include "effect/hit_spark.h"
#include "fighter/hooks/chara_hooks.h"
#include "hit/hit_checks.h"
#include "hit/hit_objects.h"
#include "hit/strike.h"
#include "snd/sound.h"
#include "status/game_status.h"

namespace {

constexpr int kAbsorbSoundFrames = 3;
constexpr int kContactSparkStrength = 1;
// Both tables are indexed by the distance from the first variant of their range in GrantPickup, so
// the variant ranges must not grow beyond four and five.
constexpr std::array kPickUpScores{100, 200, 300, 1000};
constexpr std::array kPickUpLives{100, 200, 300, 400, 500};

using HookSlot = CharaHookRecord::HitHook CharaHookRecord::*;

// Asks A's character, then B's if A's has no opinion.
HookVerdict AskBothHooks(HookSlot slot, HitRecord& record) {
    // B's hook is not called once A's has decided. The record is passed as mutable, so what a hook
    // changes in it is seen by the code that follows.
    for (const CTcb* object : {record.a.object, record.b.object}) {
        const auto hook = GetCharaHooks(object->character).*slot;
        const HookVerdict verdict = hook != nullptr ? hook(record) : HookVerdict::Default;
        if (verdict != HookVerdict::Default) return verdict;
    }
    return HookVerdict::Default;
}

// Fighter 1 is asked only when the predicate fails for fighter 0, so a predicate must not count on
// running for both.
template <typename Predicate>
bool EitherFighter(Predicate holds) {
    return holds(GetFighter(0)) || holds(GetFighter(1));
}

bool IsHoldInProgress() {
    return EitherFighter(
        [](CFighter& fighter) { return fighter.UpdateWatchedAct() || fighter.mode.Test(ModeFlag::Holding); });
}

// A projectile appears at its source's event offset, which is borrowed for the call.
void CreateFollowUp(CTcb& source, int localId, float ahead, float above) {
    CFighter* owner = OwnerOf(source);
    // An id of zero or less stands for no follow-up, which lets Shatter pass its parameters on
    // unchecked.
    if (owner == nullptr || localId <= 0) return;
    const float ownX = std::exchange(source.eventOffsetX, ahead);
    const float ownY = std::exchange(source.eventOffsetY, above);
    owner->bullets.CreateLocal(localId, source);
    source.SetEventOffsetX(ownX);
    source.SetEventOffsetY(ownY);
}

void Shatter(const HitRecord& record, const BulletData& data) {
    CTcb& struck = *record.b.object;
    const float ahead = struck.Forward(static_cast<float>(record.x) - struck.x);
    // The first follow-up appears at the point of contact, given relative to the struck object;
    // the second uses no offset at all.
    CreateFollowUp(struck, data.param1, ahead, static_cast<float>(record.y) - struck.y);
    CreateFollowUp(struck, data.param2, 0, 0);
    PlaySE(se::kShatter, 0);
}

void ContactEffect(const HitRecord& record) {
    // The definition is B's, the side that was met. When CatchProjectile calls this, B is the
    // catcher, so a catcher without a definition shows and plays nothing.
    const BulletData* data = GetBulletData(record.b.box.projectileId);
    if (data == nullptr) return;
    if (data->createType == BulletType::Breakable) return Shatter(record, *data);
    const CTcb& attacker = *record.a.object;
    SpawnHitSpark(attacker, static_cast<float>(record.x), static_cast<float>(record.y), record.a.box.sparkKind, false,
                  kContactSparkStrength, attacker.IsFacingLeft(), {});
    PlayHitSE(record.a.box.attr.hitSound, true);
}

bool CatchProjectile(HitRecord& record) {
    CTcb& projectile = *record.a.object;
    // The side is tested first because an object's owner need not be one of the two fighters.
    // While the owner's time stop runs, its projectile cannot be caught.
    if (IsFighterSide(projectile.ownerSide) &&
        GetFighter(projectile.ownerSide).timers.IsRunning(FighterTimer::TimeStop)) {
        return false;
    }
    const bool isReflectable = HasBulletFlag(projectile, BulletFlagB::Reflectable);
    // Each of the two narrower boxes turns away the other's share: a reflectable projectile passes
    // through CatchProjectile, one that is not passes through CatchReflectable. CatchAny takes
    // both.
    if (record.b.box.type == (isReflectable ? BoxType::CatchProjectile : BoxType::CatchReflectable)) return false;
    // Set before the hook runs, so that the hook already finds the projectile marked.
    if (IsProjectile(projectile)) projectile.flags.Set(TcbFlag::Caught);

    if (const auto hook = GetCharaHooks(record.b.object->character).onCatch) {
        const HookVerdict verdict = hook(record);
        if (verdict == HookVerdict::Refuse) return false;
        // Accept means that the hook has dealt with the catch, so no effects are added here.
        // Default asks for the ordinary strike effects.
        if (verdict == HookVerdict::Default) StrikeEffects(record, false);
    } else {
        ContactEffect(record);
    }
    // The mark goes to the catcher, B, and not to the projectile that was the attacker in the
    // record.
    record.b.object->judge.Set(JudgeFlag::AttackLanded);
    return true;
}

void ShowAbsorption(CFighter& fighter, BoxType type) {
    CTcb& body = *fighter.body;
    for (const int index : body.key->jdgs) {
        const ActJdg& box = CActMgr::GetJdg(body.GetBank(), index);
        if (box.boxType != type) continue;
        const int centreX = box.x + box.width / 2;
        const int centreY = box.y + box.height / 2;
        fighter.bullets.CreateEffectAt(EffectId::kAbsorb, body, body.x + static_cast<float>(centreX),
                                       body.y + static_cast<float>(centreY));
        // The effect appears for every absorption shown, but the sound waits until the timer of
        // the last one has run out.
        if (!fighter.timers.IsRunning(FighterTimer::AbsorbSound)) {
            PlaySE(se::kAbsorb, 0);
            TimerBlockSet(fighter.timers, FighterTimer::AbsorbSound, kAbsorbSoundFrames);
        }
        // Only the first box of this type in the key shows the effect, however many there are.
        return;
    }
}

void AbsorbProjectile(const HitRecord& record) {
    CBullet* slot = IsProjectile(*record.b.object) ? GetOwningSlot(*record.b.object) : nullptr;
    // The owners are compared again because an Accept from the classify hook skips AreEnemies.
    if (slot == nullptr || record.a.object->ownerSide == record.b.object->ownerSide) return;
    // Each contact costs one life, whatever the absorber is doing. The action test below governs
    // only the display.
    --slot->life;
    CFighter* fighter = record.a.object->GetBodyFighter();
    if (fighter != nullptr && fighter->CurrentAction().IsBetween(BasicAction::DashPrepare, BasicAction::TalisDash)) {
        ShowAbsorption(*fighter, record.a.box.type);
    }
}

// A stray projectile must not break up a throw or a hold.
bool IsStrikeRefused(const CTcb& projectile, const CFighter& defender) {
    // A fighter held by a projectile refuses all other projectiles, even those that may join in a
    // combo.
    if (defender.TestFlag(StateFlag::CaughtByProjectile)) return true;
    const bool isHold = EitherFighter([](const CFighter& fighter) {
        return fighter.TestFlag(StateFlag::HitStamped) && fighter.Opponent().IsInReaction();
    });
    const CBullet* slot = GetOwningSlot(projectile);
    // A projectile without an owning slot can never join in, as the slot is tested before either
    // permission.
    const bool mayJoinIn = slot != nullptr && (slot->slotFlags.Test(SlotFlag::MadeByKey) ||
                                               HasBulletFlag(projectile, BulletFlagB::HitsDuringCombo));
    return isHold && !mayJoinIn;
}

// A homing projectile that has turned right round still faces the way it was fired.
bool FliesBackwards(const CTcb& projectile) {
    const BulletData* data = GetBulletData(projectile.attackSource);
    const bool isHoming = data != nullptr && IsBetween(data->createType, BulletType::Homing8, BulletType::Homing32);
    const float angle = projectile.rotation.value;
    // With half a turn the projectile counts as flying backwards, with an eighth of a turn it does
    // not.
    return isHoming && IsBetween<float>(angle, kQuarterTurn, kFullTurn - kQuarterTurn);
}

bool StrikeWithProjectile(HitRecord& record) {
    CTcb& projectile = *record.a.object;
    CFighter& defender = *record.b.object->GetBodyFighter();
    if (IsStrikeRefused(projectile, defender)) return false;

    const GuardClass guard = DecideGuard(record);
    if (CBullet* slot = GetOwningSlot(projectile)) slot->slotFlags.Clear(SlotFlag::TouchedObject);
    // A probe only reports that it touched: it is marked as landed and taken, without damage,
    // reaction or loss of the defender's input.
    if (record.a.box.type == BoxType::Probe) {
        projectile.judge.Set(JudgeFlag::AttackLanded);
        return true;
    }
    DiscardInputOnStrike(defender);
    if (guard != GuardClass::None) {
        ApplyStrikeGuard(record, false, guard);
        return true;
    }
    const bool isReversed = FliesBackwards(projectile);
    // The hit is applied with the projectile facing the way it flies. The second turn restores its
    // facing; without it the projectile would stay turned after the hit.
    if (isReversed) projectile.TurnAround();
    ApplyStrikeHit(record, false);
    if (isReversed) projectile.TurnAround();
    return true;
}

void WearDown(CBullet& struck, CTcb& attacker) {
    CBullet* slot = GetOwningSlot(attacker);
    const bool isProjectile = slot != nullptr && GetBulletData(attacker.attackSource) != nullptr;
    // A projectile takes off as much as its own life, anything else one point: life 5 struck by a
    // projectile of life 3 leaves 2.
    struck.life -= isProjectile ? slot->life : 1;
    if (isProjectile && !HasBulletFlag(attacker, BulletFlagA::Indestructible)) {
        // The attacking projectile is spent whole, even if it had more life than it struck. An
        // indestructible one is marked as landed instead, like a fighter's blow.
        slot->slotFlags.Set(SlotFlag::RequestSpent);
    } else {
        attacker.judge.Set(JudgeFlag::AttackLanded);
    }
}

bool TouchObject(HitRecord& record) {
    if (IsHoldInProgress()) return false;
    const HookVerdict verdict = AskBothHooks(&CharaHookRecord::clash, record);
    // Either verdict of a hook replaces everything below, including the WasStruck mark and the
    // effects.
    if (verdict != HookVerdict::Default) return verdict == HookVerdict::Accept;

    CTcb& attacker = *record.a.object;
    record.b.object->judge.Set(JudgeFlag::WasStruck);
    ContactEffect(record);
    CBullet* struck = GetOwningSlot(*record.b.object);
    // An attacker whose blow has already landed still marks the object and shows the effect, but
    // wears it down no further.
    if (struck != nullptr && struck->life > 0 && !attacker.judge.Test(JudgeFlag::AttackLanded))
        WearDown(*struck, attacker);
    // Stays set until the projectile strikes a fighter, where StrikeWithProjectile clears it.
    if (CBullet* slot = GetOwningSlot(attacker)) slot->slotFlags.Set(SlotFlag::TouchedObject);
    return true;
}

// Where its owner stands can put an object out of a blow's reach, so that the owner takes the blow instead.
bool IsScreenedByOwner(const CTcb& attacker, const CTcb& object) {
    const CFighter* owner = OwnerOf(object);
    if (owner == nullptr) return false;
    const float a = attacker.x;
    const float b = object.x;
    const float o = owner->body->x;
    if (attacker.IsBody()) return (a < b && b < o) || (o < a && o < b);
    // For an attacker that is no body, the owner must stand strictly between the two: attacker at
    // 100, owner at 150 and object at 200 is screened, owner at 250 is not.
    return (a < o && o < b) || (b < o && o < a);
}

bool StrikeObject(HitRecord& record, bool acceptedByHook) {
    const CTcb& attacker = *record.a.object;
    const bool isProbe = record.a.box.type == BoxType::Probe;
    if (attacker.IsBody()) {
        // A fighter's probe touches an object only when a classify hook has asked for it.
        if (isProbe && !acceptedByHook) return false;
    } else {
        const bool isThrow =
            EitherFighter([](const CFighter& fighter) { return fighter.TestFlag(StateFlag::HitStamped); });
        // An Accept does not lift these two refusals. It only spares the object the screening test
        // below.
        if (isThrow || (isProbe && !IsShieldBox(record.b.box))) return false;
    }
    return (acceptedByHook || !IsScreenedByOwner(attacker, *record.b.object)) && TouchObject(record);
}

bool ClashProjectiles(const HitRecord& record) {
    const CTcb& a = *record.a.object;
    const CTcb& b = *record.b.object;
    if (a.ownerSide == b.ownerSide) return false;
    CBullet* slotA = GetOwningSlot(a);
    CBullet* slotB = GetOwningSlot(b);
    // With no life left to trade the contact is still taken, so it uses up the roles without
    // changing anything.
    if (slotA == nullptr || slotB == nullptr || slotA->life <= 0 || slotB->life <= 0) return true;
    // Copied because B's life changes first. With A at 3 and B at 5, B falls to 2 and A to -2;
    // reading B afterwards would leave A with 1.
    const int lifeOfB = slotB->life;
    // An indestructible projectile keeps its life but still takes it from the other.
    if (!HasBulletFlag(b, BulletFlagA::Indestructible)) slotB->life -= slotA->life;
    if (!HasBulletFlag(a, BulletFlagA::Indestructible)) slotA->life -= lifeOfB;
    return true;
}

void GrantPickup(CFighter& fighter, const BulletData& data) {
    const auto addScore = [&fighter](int points) { CGameStatus::AddScore(fighter.side, points); };
    // Healing is negative damage, so it goes through the same pending amount as a hit.
    const auto heal = [&fighter](int life) { fighter.AddPendingDamage(-life, false, false); };
    const BulletVariant variant = data.variant;
    if (variant == BulletVariant::PickUpScore) {
        addScore(data.param1);
    } else if (variant == BulletVariant::PickUpLife) {
        heal(data.param1);
    } else if (variant == BulletVariant::PickUpTimer) {
        TimerBlockSet(fighter.timers, FighterTimer::Invincible, data.param1);
    } else if (IsBetween(variant, BulletVariant::PickUpScoreFirst, BulletVariant::PickUpScoreLast)) {
        // The fourth variant of the range, for example, reads entry 3 and gives 1000 points. A
        // variant that matches no branch grants nothing.
        addScore(kPickUpScores[ToIndex(variant) - ToIndex(BulletVariant::PickUpScoreFirst)]);
    } else if (IsBetween(variant, BulletVariant::PickUpLifeFirst, BulletVariant::PickUpLifeLast)) {
        heal(kPickUpLives[ToIndex(variant) - ToIndex(BulletVariant::PickUpLifeFirst)]);
    }
}

void CollectPickup(const HitRecord& record) {
    const CTcb& item = *record.a.object;
    CBullet* slot = IsProjectile(item) ? GetOwningSlot(item) : nullptr;
    CFighter* fighter = record.b.object->GetBodyFighter();
    // Collected guards against a second grant: a pickup leaves the roles free, so the same item
    // can come up again.
    if (slot == nullptr || !slot->IsLive() || slot->slotFlags.Test(SlotFlag::Collected) || fighter == nullptr) return;
    const BulletData* data = GetBulletData(item.attackSource);
    if (data != nullptr && IsRoundFight()) GrantPickup(*fighter, *data);
    // The item is used up even when no round is being fought and nothing was granted.
    slot->slotFlags.Set(SlotFlag::RequestHit, SlotFlag::Collected);
}

bool AreEnemies(const CTcb& a, const CTcb& b) {
    // Different owners are not enough. If A belongs to side 0 but its timeSide is 1, it is no
    // enemy of an object owned by side 1.
    return a.ownerSide != b.ownerSide && a.timeSide != b.ownerSide && a.ownerSide != b.timeSide;
}

}  // namespace

bool ClassifyHit(HitRecord& record) {
    const CTcb& a = *record.a.object;
    const CTcb& b = *record.b.object;
    if (a.IsBody() && b.IsBody()) return false;
    const HookVerdict verdict = AskBothHooks(&CharaHookRecord::classify, record);
    if (verdict == HookVerdict::Refuse) return false;
    const bool acceptedByHook = verdict == HookVerdict::Accept;
    // Accept overrides both general rules, so a hook can let through an attacker that has already
    // connected or a contact between friends.
    if (!acceptedByHook && (HasConnected(a) || !AreEnemies(a, b))) return false;

    switch (record.kind) {
        case HitKind::Catch: return CatchProjectile(record);
        // Two bodies were turned away above, so with a body at B the attacker is certainly not
        // one, as StrikeWithProjectile expects.
        case HitKind::Strike: return b.IsBody() ? StrikeWithProjectile(record) : StrikeObject(record, acceptedByHook);
        case HitKind::Clash: return ClashProjectiles(record);
        // These two use up neither side's role.
        case HitKind::Absorb: AbsorbProjectile(record); return false;
        case HitKind::Pickup: CollectPickup(record); return false;
        default: return false;
    }
}
