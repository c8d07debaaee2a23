/*
 * Carries out what an object's current key asks for: an event that throws out a particle, effect
 * or projectile, and a child object. ProcessFrameEvents does this for a fighter's body and
 * ProcessFrameSpawns for other objects; both fire the event first and then look at the child.
 * Children normally come from the Battle pool, and free ones turn to the Particle pool when that
 * gives none. The dash ring goes its own way: it reuses slot objects, which StartRing sets up and
 * FollowPartCallback keeps on the body through the link fields.
 */
#include "act/frame_events.h"

#include "base/math.h"
#include "battle/camera/camera.h"
#include "battle/objects/battle_objects.h"
#include "effect/effect_content.h"
#include "effect/effect_ids.h"
#include "effect/effect_math.h"
#include "effect/effect_object.h"
#include "effect/particles.h"
#include "fighter/fighter.h"
#include "gfx/argb.h"

namespace {

constexpr float kRingGrowth = 1.0f / 6;
constexpr float kRingFadeRate = 1.0f / 12;

int GetEventId(const CTcb& object) {
    return object.key->frameEvent % kFrameEventsPerKind;
}

// Particles belong to the fighter of a side; an object of no side throws out none.
void FireParticle(CTcb& object, int id, bool common) {
    if (!IsFighterSide(object.ownerSide)) return;
    const int x = ToInt(object.x + object.Forward(object.eventOffsetX));
    const int y = ToInt(object.y + object.eventOffsetY);
    SpawnParticle(id, x, y, object.IsFacingRight(), object.ownerSide, common, object);
}

void FireCharaParticle(const CFighter& owner, CTcb& object) {
    // Particle bases are looked up by character + 1, the bullet bases in FireProjectile by the
    // character number itself.
    const int base = GetCharaParticleBase(owner.character + 1);
    if (base != kNoParticle) FireParticle(object, base + GetEventId(object), false);
}

CBullet* FireEffect(CFighter& owner, CTcb& object) {
    // Effect events count from 1 and effect data from 0: event 1 makes effect 0.
    const int id = GetEventId(object) - 1;
    const EffectData* effect = GetEffectData(id);
    if (effect == nullptr) return nullptr;

    const bool onScreen = object.drawFlags.Test(DrawFlag::ScreenSpace) || effect->flags.Test(EffectFlag::ScreenFixed);
    if (object.IsBody() || !onScreen) return owner.bullets.CreateEffect(id, object);
    // The offsets of a screen-placed event count from the middle of the screen.
    return owner.bullets.CreateEffectAt(id, object, kScreenCentre.x + object.eventOffsetX,
                                        kScreenCentre.y - object.eventOffsetY);
}

// The projectile reads its place from the event offset of whatever fired it.
CBullet* FireScreenProjectile(CFighter& owner, CTcb& object, int id) {
    // The object's offsets are only borrowed to carry the place. They are saved here and put back
    // once the projectile is made, or whatever reads them later would find screen values.
    const float offsetX = object.eventOffsetX;
    const float offsetY = object.eventOffsetY;
    object.SetEventOffsetX(kScreenCentre.x + offsetX);
    object.SetEventOffsetY(kViewHeight - offsetY);
    CBullet* projectile = owner.bullets.CreateAt(id, object, object.eventOffsetX, object.eventOffsetY);
    object.SetEventOffsetX(offsetX);
    object.SetEventOffsetY(offsetY);
    return projectile;
}

CBullet* FireProjectile(CFighter& owner, CTcb& object) {
    const int localId = GetEventId(object);
    const int base = GetCharaBulletBase(owner.character);
    const BulletData* data = base != kNoBullet ? GetBulletData(base + localId) : nullptr;
    if (data == nullptr) return nullptr;

    // The screen route takes the full data number, CreateLocal the number within the character's
    // own set.
    if (data->flagsB.Test(BulletFlagB::ScreenFixed)) return FireScreenProjectile(owner, object, base + localId);
    return owner.bullets.CreateLocal(localId, object);
}

void FireEvent(CFighter* owner, CTcb& object) {
    if (!object.flags.Test(TcbFlag::EventPending)) return;

    CBullet* made = nullptr;
    // Common particles need no owner; every other kind is skipped without one.
    if (object.eventKind == FrameEventKind::CommonParticle) {
        FireParticle(object, GetEventId(object), true);
    } else if (owner != nullptr) {
        if (object.eventKind == FrameEventKind::Effect) made = FireEffect(*owner, object);
        if (object.eventKind == FrameEventKind::CharaProjectile) made = FireProjectile(*owner, object);
        if (object.eventKind == FrameEventKind::CharaParticle) FireCharaParticle(*owner, object);
    }
    if (made != nullptr && object.IsBody()) made->slotFlags.Set(SlotFlag::MadeByKey);
    // Cleared even when nothing was made, so a failed event is not tried again on the next call.
    object.flags.Clear(TcbFlag::EventPending);
}

// A key child without an act of its own stands in for the running program's action.
CTcb* SpawnProgramChild(CFighter& fighter) {
    if (fighter.seqRunner.CurrentStep() == nullptr) return nullptr;
    CTcb* child = SpawnKeyChild(fighter, ChildBinding::Free, 0, ChildBank::Own);
    if (child == nullptr) return nullptr;

    child->SetDrawOffsetX(fighter.body->childOffsetX);
    child->SetDrawOffsetY(fighter.body->childOffsetY);
    child->flags.Set(TcbFlag::BoundToAction);
    child->linkValue1 = ToIndex(fighter.GetActionCategory());
    child->linkValue2 = fighter.GetActionId();
    return child;
}

// The Battle pool may give null, which callers test for. The Particle pool is counted on to give a
// record, as SpawnDashRing and SpawnActObject use its answer untested.
CTcb* CreateChild(const CFighter& parent, ChildBank bank, TcbPool pool) {
    const bool particle = pool == TcbPool::Particle;
    if (bank == ChildBank::Own) return CreateTcb(parent.body, parent.side, TcbKind::ActObject, nullptr, particle);
    return CreateTcb(parent.body, TcbGroup::kEffects, TcbKind::Effect, nullptr, particle);
}

CFighter& PickParent(const SpawnContext& context, SpawnParent parent) {
    return parent == SpawnParent::Opponent ? context.opponent : context.fighter;
}

void PlayOnce(CTcb& child, int act) {
    child.RequestAct(act);
    child.flags.Set(TcbFlag::FinishWithAct);
}

void OpenRing(CTcb& ring, int act) {
    ring.RequestAct(act, ActStart::Now, ActRestart::Forced);
    ring.StartScaleX(0, kRingGrowth, 0);
    ring.StartScaleY(0, kRingGrowth, 0);
    // FollowPartCallback waits for this fade to reach clear before it opens the ring again.
    ring.StartColorFade(kOpaqueWhite, kClearWhite, kRingFadeRate, 0);
}

int GetFacingSign(const CTcb& object) {
    return object.IsFacingRight() ? 1 : -1;
}

void PlaceRing(CTcb& ring, const CTcb& body) {
    // The offset is the one noted when the ring started, so later keys of the dash do not shift
    // the ring against the body.
    ring.SetPos(body.x + static_cast<float>(ring.linkValue1), body.y + static_cast<float>(ring.linkValue2));
}

void StartRing(CFighter& fighter, int slot, int act, float angle) {
    CTcb* ring = fighter.GetSlotObject(slot);
    if (ring == nullptr) return;

    const CTcb& body = *fighter.body;
    // Undoes the Inactive that FollowPartCallback sets when an earlier dash ends.
    ring->flags.Clear(TcbFlag::Inactive);
    ring->flags.Set(TcbFlag::PassesGround);
    ring->FaceSameAs(body);
    OpenRing(*ring, act);
    ring->StartRotation(angle, 0, 0);

    ring->linkValue1 = ToInt(body.Forward(body.childOffsetX));
    ring->linkValue2 = ToInt(body.childOffsetY);
    ring->linkCounter = 0;
    // Notes what the body is doing now; the callback ends the ring once the act or the facing
    // differs.
    ring->linkAct = body.act;
    ring->linkDirection = GetFacingSign(body);
    ring->ownerFighter = &fighter;
    ring->callback = FollowPartCallback;
    PlaceRing(*ring, body);

    // A slot object is put back on the body before it is drawn, so what shows is its draw offset.
    ring->SetDrawOffsetX(body.childOffsetX);
    ring->SetDrawOffsetY(body.childOffsetY);
}

float GetDashAngle(const CFighter& fighter) {
    const CTcb& body = *fighter.body;
    if (!IsTalisDashAct(body.act)) return 0;
    return body.Forward(static_cast<float>(GetRingOffset(fighter.character, body.act - BodyAct::kDashUp)));
}

// The ring itself is a slot object; the caller gets a stand-in that plays nothing.
CTcb* SpawnDashRing(CFighter& fighter) {
    CTcb* standIn = CreateChild(fighter, ChildBank::Effects, TcbPool::Particle);
    PlayOnce(*standIn, 0);
    StartRing(fighter, SlotObject::kDashRing, EffectAct::kSwingArc, GetDashAngle(fighter));
    return standIn;
}

}  // namespace

CTcb* ProcessFrameEvents(CFighter& fighter) {
    CTcb& body = *fighter.body;
    // Silent holds back event and child alike. Inactive is tested only after the event, so an
    // inactive body still fires it, unlike the objects in ProcessFrameSpawns.
    if (body.flags.Test(TcbFlag::Silent)) return nullptr;

    FireEvent(&fighter, body);
    if (body.flags.Test(TcbFlag::Inactive) || !body.flags.Test(TcbFlag::SpawnPending)) return nullptr;
    if (body.childAct == 0 && body.childBank == ChildBank::Own) return SpawnProgramChild(fighter);
    return SpawnKeyChild(fighter, ChildBinding::Free, body.childAct, body.childBank);
}

CTcb* ProcessFrameSpawns(CTcb& object) {
    if (object.flags.TestAny(TcbFlag::Inactive, TcbFlag::Silent)) return nullptr;

    FireEvent(object.ownerFighter, object);
    if (!object.flags.Test(TcbFlag::SpawnPending)) return nullptr;

    // With both pools full the child may be given the record of this very object.
    const CTcb parent = object;
    // Side 1 gives fighter 1; any other value, no side included, gives fighter 0.
    const SpawnContext context = InitSpawnContext(GetFighter(parent.ownerSide == 1 ? 1 : 0));
    CTcb* child = SpawnActObject(context, parent.childAct, parent.childBank);
    if (child == nullptr) return nullptr;

    // SpawnActObject works from the fighter, so the child has to be moved to the object that
    // spawned it, by the values in the copy.
    child->SetPos(parent.x + parent.Forward(parent.childOffsetX), parent.y + parent.childOffsetY);
    child->FaceSameAs(parent);
    if (parent.flags.Test(TcbFlag::PassesGround)) child->flags.Set(TcbFlag::PassesGround);
    return child;
}

CTcb* SpawnKeyChild(CFighter& fighter, ChildBinding binding, int act, ChildBank bank) {
    const SpawnContext context = InitSpawnContext(fighter);
    if (binding != ChildBinding::Free) {
        CTcb* child = SpawnBoundActObject(context, act, bank);
        if (child != nullptr && binding == ChildBinding::BoundThroughStop) child->flags.Set(TcbFlag::RunsInOwnerStop);
        return child;
    }

    CTcb* child = SpawnActObject(context, act, bank);
    if (child == nullptr) return nullptr;

    const CTcb& body = *fighter.body;
    const bool recovering = IsBetween(body.act, BodyAct::kAirRecovery, BodyAct::kAirRecoveryBack);
    if (recovering && bank == ChildBank::Effects && act == EffectAct::kAirRecoveryFlash) {
        child->flags.Set(TcbFlag::FollowOwner);
        CopyObjectPlacement(*child, body, body.childOffsetX, body.childOffsetY);
    } else if (body.flags.Test(TcbFlag::SpawnPending)) {
        // The child offsets belong to the key's pending spawn, so a child asked for at another
        // time stays where it was created.
        child->x += body.Forward(body.childOffsetX);
        child->y += body.childOffsetY;
    }
    return child;
}

CTcb* SpawnActObject(const SpawnContext& context, int act, ChildBank bank, SpawnParent parent, TcbPool pool) {
    CFighter& fighter = PickParent(context, parent);
    if (bank == ChildBank::Effects && act == EffectAct::kSwingArc) return SpawnDashRing(fighter);

    CTcb* child = CreateChild(fighter, bank, pool);
    if (child == nullptr) {
        child = CreateChild(fighter, bank, TcbPool::Particle);
        // Only a child that fell back to the Particle pool loses FixedStep, and kFullSpeedFlash
        // gets it again below. One that the caller asked for there keeps the flags it was created
        // with.
        child->flags.Clear(TcbFlag::FixedStep);
    }
    PlayOnce(*child, act);
    if (bank == ChildBank::Effects && act == EffectAct::kFullSpeedFlash) {
        child->flags.Set(TcbFlag::FullSpeedThisFrame, TcbFlag::FixedStep);
    }
    return child;
}

CTcb* SpawnBoundActObject(const SpawnContext& context, int act, ChildBank bank, SpawnParent parent) {
    CTcb* child = CreateChild(PickParent(context, parent), bank, TcbPool::Battle);
    // Unlike SpawnActObject this has no second pool to turn to, so callers must expect null.
    if (child == nullptr) return nullptr;

    PlayOnce(*child, act);
    if (parent == SpawnParent::Opponent) {
        // A child on the opponent is not marked to finish when its owner is hit, and its timeSide
        // is that of the fighter who spawned it.
        child->flags.Set(TcbFlag::FollowOpponent);
        child->timeSide = context.fighter.side;
    } else {
        child->flags.Set(TcbFlag::FinishWhenOwnerHit, TcbFlag::FollowOwner);
    }
    return child;
}

void FollowPartCallback(CTcb& ring) {
    if (ring.ownerFighter == nullptr) return;
    const CTcb& body = *ring.ownerFighter->body;
    // The ring ends when the body leaves the dash, changes to another dash act or turns round. The
    // object stays in its slot, ready for StartRing.
    if (!IsTalisDashAct(body.act) || body.act != ring.linkAct || GetFacingSign(body) != ring.linkDirection) {
        ring.callback = nullptr;
        ring.flags.Set(TcbFlag::Inactive);
        return;
    }

    PlaceRing(ring, body);
    // The echo only follows the body. This also stops the main ring from making more echoes once
    // it has taken the echo's act below.
    if (ring.act != EffectAct::kSwingArc) return;

    ++ring.linkCounter;
    if (ring.IsWaitingAtHeldKey()) {
        ring.holdReleased = true;
        // The echo takes over the ring's angle but notes its offset from the body afresh.
        StartRing(*ring.ownerFighter, SlotObject::kDashRingEcho, EffectAct::kSwingArcEcho, ring.rotation.value);
    }
    // Once faded out, the ring grows and fades again in the echo's act.
    if (AlphaOf(ring.color) == 0) OpenRing(ring, EffectAct::kSwingArcEcho);
}
