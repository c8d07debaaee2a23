// One slot of a fighter's projectile manager: a display object with the bookkeeping of the projectile or effect that it
// shows.
#pragma once

#include <array>

#include "base/flag_set.h"
#include "effect/bullet_content.h"
#include "effect/work_area.h"
#include "fighter/actions.h"

class CBullet;
class CTcb;

enum class BulletState { Free = -1, Live = 0, Dead = 1 };

enum class SlotFlag {
    NoDrawOffset = 0,  // what it spawns does not inherit its placement
    RequestHit = 1,    // the six requests end the projectile at its next update
    RequestBlocked = 2,
    RequestCancelled = 3,
    RequestSpent = 4,
    RequestLanded = 5,
    RequestInterrupted = 6,
    OwnerChangedAction = 7,
    OwnerMoved = 8,
    TouchedShield = 9,  // its last hit pair was against a box of kind 8
    EndsSilently = 10,  // without end act or follow-up
    Detached = 11,
    MadeByKey = 12,  // fired by a key of its owner's body
    Collected = 13,
    OffspringHarmless = 14,
    FollowUpsChangeSide = 15,
    GaugeDrained = 16,
    TouchedObject = 17,  // its last contact was with an object, not a fighter's body
};

// The first attack button that the owner held while the projectile lived.
enum class HeldButton { None = 0, A = 67, B = 68, C = 69 };

enum class MissileState { Flying = 0, Relaunch = 1, InsideOrb = 2, LeavingOrb = 3, Relaunched = 4 };
enum class OrbState { Steered = 0, Settling = 1, Armed = 2, Burst = 3, Fading = 4 };

using BulletFunction = void (*)(CBullet&);

class CBulletObject {
public:
    CBulletObject() = default;
    CBulletObject(const CBulletObject&) = default;
    CBulletObject& operator=(const CBulletObject&) = default;
    virtual ~CBulletObject() = default;

    void Clear() { *this = CBulletObject{}; }

    CTcb* tcb = nullptr;
    WorkArea work;  // private to the behaviour
    MissileState missileState = MissileState::Flying;
    OrbState orbState = OrbState::Steered;
    HeldButton heldButton = HeldButton::None;
    std::array<CBullet*, 3> hitTargets{};
    CBullet* sortLink = nullptr;
    BulletFunction postHook = nullptr;
    int life = 0;
    int levelIndex = 0;  // the owner's power level - 1 at spawn
    BulletState state = BulletState::Free;
    ActionCategory firedCategory = ActionCategory::None;  // the owner's action at spawn
    int firedId = 0;
    int effectId = -1;
    float spawnOffsetX = 0.0f;
    float spawnOffsetY = 0.0f;
    int lastFollowUpFrame = -1;
    FlagSet<SlotFlag> slotFlags;
    float prevX = 0.0f;
    float prevY = 0.0f;
    int trailFrame = 0;
    int age = 0;  // ticks
    bool firstRun = false;
    bool effectMark = false;
    CBullet* older = nullptr;
    CBullet* newer = nullptr;  // of a free slot: the next free one
};

class CBullet : public CBulletObject {
public:
    void Clear() { *this = CBullet{}; }
    bool IsLive() const { return state == BulletState::Live; }

    // Marks the slot dead, and answers false, when it has lost its object or the object its fighter.
    bool CheckObject();
    // One frame of a live slot: its behaviour, then its post hook.
    void Exec();
    // Decides whether the projectile ends this frame, and with which outcome, end act and follow-up.
    void UpdateCommon();

    // The list of up to three slots that this one has struck. A closed list admits none.
    bool AddHitTarget(CBullet* target);
    bool CanHitTarget(const CBullet* target) const;
    CBullet* LastHitTarget() const;
    void CloseHitTargets();
    void ResetHitTargets();

    CBullet* parent = nullptr;
    CBullet* firstChild = nullptr;
    CBullet* prevSibling = nullptr;
    CBullet* nextSibling = nullptr;
    BulletFunction behaviour = nullptr;
};

// The slot that shows itself through the object. Null once that slot has been handed to another object.
CBullet* GetOwningSlot(const CTcb& object);

// The definition of the projectile that the object shows, or null when it shows none.
const BulletData* GetBulletDataOf(const CTcb& object);

// Asks projectiles to end with an outcome at their next update.
void PassOutcome(CBullet& slot, Outcome outcome);
void PassOutcomeToGroup(int side, int group, Outcome outcome);
void PassOutcomeToChildren(CBullet& slot, Outcome outcome);
