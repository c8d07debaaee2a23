// A fighter's pool of projectiles and effects.
#pragma once

#include <memory>

#include "effect/bullet.h"

class CFighter;
class CTcb;

class CBulletMgr {
public:
    static constexpr int kSlotCount = 200;
    using ObjectCallback = void (*)(CTcb&);

    CBulletMgr() = default;
    virtual ~CBulletMgr() = default;

    // Forgets all slots and gives the pool to a fighter.
    void Init(CFighter& fighter);
    void Release();

    // Runs every live slot, newest first, and frees those that ended.
    void Exec();
    void KillAll();
    void Sweep();

    // Projectiles, by character-local or global id. Null when the id is unknown, a rule refuses it or a pool is full.
    CBullet* CreateLocal(int localId, CTcb& source);
    CBullet* Create(int id, CTcb& source);
    // As Create, with (x, y) as the event offset of the owner's body.
    CBullet* CreateAt(int id, CTcb& source, float x, float y);

    // Effects, at the source's event offset or at (x, y). Null as for projectiles.
    CBullet* CreateEffect(int id, CTcb& source);
    CBullet* CreateEffectAt(int id, CTcb& source, float x, float y);

    // What the creation types and the effect handlers build on.
    CBullet* Alloc(bool effectBank, bool fromParticlePool, bool withDisplay);
    void Free(CBullet& slot);
    CBullet* Spawn(ObjectCallback callback, int id, CTcb& source);
    CBullet* SpawnEffect(ObjectCallback callback, int id, CTcb& source, bool at, float x, float y);

    int CountActive() const;

    CFighter* owner = nullptr;
    std::unique_ptr<CBullet[]> pool;
    CBullet* activeHead = nullptr;  // the newest slot; `older` leads to the rest
    CBullet* freeHead = nullptr;
    int spreadSign = 1;  // side of the next wave projectile's offset
};

// Shows that the fighter escaped a throw, in place of the throw's marks.
void SpawnThrowEscapeEffect(CFighter& fighter);

// The first callback of the companion, character 14's slot object 0: brings it in once the fight has begun.
void CompanionFollowCallback(CTcb& companion);

// Whether the companion has been brought in and is free to take an order.
bool IsCompanionIdle(CTcb& companion);
