// What a landed or guarded blow does to an object for the next frames: the hit stop freezes it, the stun slows its
// animation, the hold keeps its frame, and the push slides it back.
#pragma once

#include <cstdint>
#include <optional>

#include "act/hit_content.h"
#include "hit/box_types.h"

// How the defender met the blow.
enum class HitStance : std::uint8_t {
    Standing = 0,
    Crouching = 1,
    Airborne = 2,
    GuardStanding = 3,
    GuardCrouching = 4,
    GuardAirborne = 5,
    GuardPushed = 6,  // driven back by a charged attack, without a guard reaction
};

struct HitRequest {
    CharaId character = 0;  // whose rows the level counts in
    int level = kNoHitLevel;
    HitStance stance = HitStance::Standing;
    bool defender = false;
    bool counterHit = false;
    bool mirror = false;
    int hitPercent = 100;            // the lower, the harder the push: long combos drift apart
    std::optional<BoxKind> boxKind;  // the strength of the blow, which lengthens a counter hit's hold
    std::optional<BoxType> boxType;  // a character's special boxes earn no counter-hit bonus
};

const HitLevelRow& GetHitLevelRow(CharaId character, int level);

// Times are in ticks.
struct CTcbHit {
    const HitLevelRow* row = nullptr;  // null while inactive
    int level = 0;
    CharaId character = 0;
    bool counterHit = false;
    bool defender = false;
    bool pushesAttackerBack = false;  // in a corner the push goes to the attacker
    int shakeTimer = 0;
    int hitStopAtStart = 0;
    int hitStop = 0;
    int stun = 0;
    int stunAtStart = 0;
    int hold = 0;
    int pushTime = 0;
    float pushSpeed = 0;
    float pushDeceleration = 0;

    bool IsActive() const { return row != nullptr; }
    bool InHitStop() const { return IsActive() && hitStop > 0; }
    bool InHitStun() const { return IsActive() && stun > 0; }
    bool InRecovery() const { return IsActive() && hold > 0; }
    bool GetAttr() const { return IsActive() && pushesAttackerBack; }
    void SetAttr(bool pushesBack) { pushesAttackerBack = pushesBack; }
    float GetShakeOffset() const;

    void Setup(const HitRequest& request);
    void SetupFixed(int hitStopFrames, int stunFrames, int holdFrames, bool isDefender);
    // ownStep ignores the hit stop and the stun; timeStep is the object's real step.
    void Update(int ownStep, int timeStep, bool stunPaused);
    void Clear() { *this = {}; }
    void ClearPush();
    // The frame step during the stun: it restarts at one tick and rises to the full step as the stun runs out.
    int ScaleRemaining(int step) const;
};
