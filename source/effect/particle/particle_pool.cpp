/*
 * Keeps a fixed store of emitters on two linked lists, one of free places and one of running
 * emitters, newest first. SpawnParticle takes a free one and gives it RunEmitter as its callback,
 * which comes back here through ParticleGate and TickParticle. Ending an emitter just marks it
 * Dead, and UpdateParticles hands it back in a second walk. Pieces point to their emitter and
 * emitters to their owner, so UnlinkParticle and DetachParticleOwner exist to cut those links. The
 * pool needs AllocParticlePool and then ResetParticles before the first spawn.
 */
#include <memory>

#include "act/tcb_pool.h"
#include "battle/battle_loader.h"
#include "battle/presentation/freeze.h"
#include "effect/object_tools.h"
#include "effect/particle/particle_object.h"
#include "fighter/chara_tables.h"
#include "fighter/fighter.h"

namespace {

constexpr float kParkingPlace = -5000.0f;

struct ParticlePool {
    std::unique_ptr<CParticleObject[]> emitters;
    CParticleObject* freeHead = nullptr;
    CParticleObject* activeHead = nullptr;  // the newest
};

ParticlePool pool;

void PushFree(CParticleObject& emitter) {
    emitter.state = ParticleState::Free;
    emitter.callback = nullptr;
    emitter.newer = std::exchange(pool.freeHead, &emitter);
}

// Leaves the `older` link alone, so that a walk can go on.
void Release(CParticleObject& emitter) {
    UnlinkParticle(emitter, false);
    if (emitter.older != nullptr) emitter.older->newer = emitter.newer;
    (emitter.newer != nullptr ? emitter.newer->older : pool.activeHead) = emitter.older;
    // PushFree overwrites the newer link for the free list, so the neighbours have to be joined
    // first.
    PushFree(emitter);
}

void PlaceByOwner(CParticleObject& emitter) {
    emitter.x = ToInt(emitter.owner->x) + emitter.Forward(emitter.offsetX);
    emitter.y = ToInt(emitter.owner->y) + emitter.offsetY;
}

// Adds just the change since the last reading: from 5 to 8 moves the offset by 3. A new emitter
// has zeros recorded, so its first call takes in the whole draw offset.
void TrackDrawOffset(CParticleObject& emitter) {
    const int drawX = ToInt(emitter.owner->drawOffsetX);
    const int drawY = ToInt(emitter.owner->drawOffsetY);
    emitter.offsetX += drawX - std::exchange(emitter.ownerDrawOffsetX, drawX);
    emitter.offsetY += drawY - std::exchange(emitter.ownerDrawOffsetY, drawY);
}

void MoveToHitPoint(CParticleObject& emitter) {
    const int hitX = ToInt(emitter.owner->hitPointX);
    const int hitY = ToInt(emitter.owner->hitPointY);
    // Each exchange moves the emitter to the hit point and yields the old place: from 120 to a hit
    // at 100 leaves an offset of 20.
    emitter.offsetX = std::exchange(emitter.x, hitX) - hitX;
    emitter.offsetY = std::exchange(emitter.y, hitY) - hitY;
}

float GetAgeStep(const CParticleObject& emitter) {
    if (!emitter.Has(ParticleFlag::UsesOwnerTime)) return 1.0f;
    if (const CFighter* fighter = emitter.Fighter()) return FrameShareOf(*fighter->body);
    return emitter.owner != nullptr && !emitter.owner->IsFree() ? FrameShareOf(*emitter.owner) : 1.0f;
}

// Answers false so that the gate checks can return it directly; the emitter stays on the list
// until UpdateParticles releases it.
bool Kill(CParticleObject& emitter) {
    emitter.state = ParticleState::Dead;
    return false;
}

// Ends the emitter once the fighter has left the action it was spawned in; while the action lasts
// without a hit, it merely waits.
bool HasHitLanded(CParticleObject& emitter) {
    const CFighter* fighter = emitter.Fighter();
    if (emitter.owner == nullptr || fighter == nullptr || fighter->CurrentAction() != emitter.action)
        return Kill(emitter);
    return emitter.owner->flags.Test(TcbFlag::AttackLanded) || fighter->body->flags.Test(TcbFlag::AttackLanded);
}

bool IsOwnerAlive(CParticleObject& emitter) {
    if (emitter.owner == nullptr) return Kill(emitter);
    if (!emitter.owner->IsFree()) return true;
    // The owner object has been freed, so the pieces go as well; with a cleared owner pointer, as
    // above, they are left to play on.
    UnlinkParticle(emitter, true);
    return Kill(emitter);
}

bool IsHeldBackByCharge(const ParticleData& data, const CTcb& owner) {
    if (!data.flags.Test(ParticleFlag::NotWhileCharging)) return false;
    const CFighter* fighter = IsFighterSide(owner.ownerSide) ? &GetFighter(owner.ownerSide) : owner.ownerFighter;
    return fighter != nullptr && IsStartingCharge(*fighter);
}

}  // namespace

CFighter* CParticleObject::Fighter() const {
    return IsFighterSide(fighter) ? &GetFighter(fighter) : nullptr;
}

void AllocParticlePool() {
    pool.emitters = std::make_unique<CParticleObject[]>(kParticlePoolSize);
}

void InitParticles() {
    AllocParticlePool();
    ResetParticles();
}

void FreeParticles() {
    pool = ParticlePool{};
}

void ResetParticles() {
    pool.freeHead = pool.activeHead = nullptr;
    if (pool.emitters == nullptr) return;
    // Pushing from the back leaves emitter 0 on top, the first to be handed out.
    for (int i = kParticlePoolSize - 1; i >= 0; --i) {
        PushFree(pool.emitters[i]);
    }
}

CParticleObject* AllocParticle() {
    CParticleObject* emitter = pool.freeHead;
    if (emitter == nullptr) return nullptr;
    // The link must be read before the reset below wipes it.
    pool.freeHead = emitter->newer;

    *emitter = CParticleObject{};
    emitter->state = ParticleState::Live;
    emitter->older = std::exchange(pool.activeHead, emitter);
    if (emitter->older != nullptr) emitter->older->newer = emitter;
    return emitter;
}

CParticleObject* CreateParticle(int id, int x, int y, bool facingRight, int fighter, bool common, CTcb& owner) {
    CParticleObject* emitter = AllocParticle();
    if (emitter == nullptr) return nullptr;

    emitter->id = id;
    emitter->x = x;
    emitter->y = y;
    emitter->facingRight = facingRight;
    emitter->fighter = IsFighterSide(fighter) ? fighter : kNoParticleFighter;
    emitter->common = common;
    emitter->owner = &owner;
    emitter->ownerGroup = owner.group;
    if (const CFighter* record = emitter->Fighter()) emitter->action = record->CurrentAction();

    // Forward undoes itself: an owner at 100 and an emitter at 70 facing left give an offset of
    // 30, which PlaceByOwner turns into 70 again.
    emitter->offsetX = emitter->Forward(x - ToInt(owner.x));
    emitter->offsetY = y - ToInt(owner.y);
    TrackDrawOffset(*emitter);
    if (emitter->Has(ParticleFlag::AtHitPoint)) MoveToHitPoint(*emitter);
    if (emitter->Has(ParticleFlag::FollowsOwner)) PlaceByOwner(*emitter);
    return emitter;
}

void SpawnParticle(int id, int x, int y, bool facingRight, int fighter, bool common, CTcb& owner) {
    const ParticleData* data = GetParticleData(id);
    if (data == nullptr || data->kind < ParticleKind::Spray || data->kind > ParticleKind::FlyToOwner) return;
    if (IsHeldBackByCharge(*data, owner)) return;
    if (CParticleObject* emitter = CreateParticle(id, x, y, facingRight, fighter, common, owner)) {
        emitter->callback = RunEmitter;
    }
}

void UpdateParticles() {
    // An emitter spawned during this walk goes to the head, behind the walk, and first runs in the
    // next update.
    for (CParticleObject* emitter = pool.activeHead; emitter != nullptr; emitter = emitter->older) {
        if (emitter->state == ParticleState::Live && emitter->callback != nullptr) emitter->callback(*emitter);
    }
    for (CParticleObject* emitter = pool.activeHead; emitter != nullptr; emitter = emitter->older) {
        if (emitter->state == ParticleState::Dead) Release(*emitter);
    }
}

void TickParticle(CParticleObject& emitter) {
    emitter.exactAge += GetAgeStep(emitter);
    emitter.age = ToInt(emitter.exactAge);

    const CFighter* fighter = emitter.Fighter();
    const bool interrupted =
        emitter.Has(ParticleFlag::EndsWhenOwnerIsHit) && fighter != nullptr && fighter->IsInReaction();
    if (interrupted || emitter.age >= emitter.Data().lifetime) Kill(emitter);

    const CTcb* owner = emitter.owner;
    // While the owner is inactive its draw offset isn't read either, so the whole change is taken
    // in at once when it is active again.
    if (emitter.Has(ParticleFlag::FollowsOwner) && owner != nullptr && !owner->flags.Test(TcbFlag::Inactive)) {
        TrackDrawOffset(emitter);
        PlaceByOwner(emitter);
    }
}

bool ParticleGate(CParticleObject& emitter) {
    const CFighter* fighter = emitter.Fighter();
    if (emitter.Has(ParticleFlag::TracksOpponent) && fighter != nullptr) {
        const CFighter& opponent = fighter->Opponent();
        emitter.x = ToInt(opponent.body->x);
        emitter.y = ToInt(opponent.body->y) + GetCharaOffsetY(opponent.character, CharaPoint::Centre);
    }
    if (emitter.Has(ParticleFlag::UsesOwnerTime)) {
        // A freeze stops the age too, so no lifetime is lost.
        if (fighter != nullptr && IsFreezeActive(fighter->side)) return false;
        // A slowed emitter stays at one age for several frames, and emits in only one of them.
        if (emitter.age <= emitter.lastEmissionAge) {
            TickParticle(emitter);
            return false;
        }
    }
    // Until a hit lands, RunEmitter stops here without ageing the emitter, so its lifetime starts
    // to run with the hit.
    if (emitter.Has(ParticleFlag::NeedsLandedHit)) return HasHitLanded(emitter);
    return !emitter.Has(ParticleFlag::EndsWithOwner) || IsOwnerAlive(emitter);
}

void UnlinkParticle(const CParticleObject& emitter, bool remove) {
    for (CTcb& object : BattleTcbs()) {
        if (object.effect.emitter != &emitter) continue;
        object.effect.emitter = nullptr;
        if (remove) object.flags.Set(TcbFlag::Finished, TcbFlag::Inactive);
    }
}

void DetachParticleOwner(const CTcb& object) {
    for (CParticleObject* emitter = pool.activeHead; emitter != nullptr; emitter = emitter->older) {
        // An emitter that needs a hit or ends with its owner dies when the gate next tests for
        // one; the others run on without an owner.
        if (emitter->owner == &object) emitter->owner = nullptr;
    }
}

int CountLiveParticles() {
    int count = 0;
    for (const CParticleObject* emitter = pool.activeHead; emitter != nullptr; emitter = emitter->older) {
        ++count;
    }
    return count;
}

int MeasureActLength(int act, int bank) {
    CTcb* spare = GetMeasureTcb(bank);
    if (spare == nullptr) return 0;
    spare->flags.Set(TcbFlag::KeySoundsMuted, TcbFlag::Inactive, TcbFlag::Finished);
    spare->SetBank(bank);
    PlayNow(*spare, act);
    const int length = spare->GetActLength();
    // The spare object is left on the empty act and far off, so that nothing of the measured act
    // stays in play.
    PlayNow(*spare, BodyAct::kEmpty);
    spare->SetPos(kParkingPlace, kParkingPlace);
    return length;
}
