// How a fighter was last hit, and the rates that scale a combo down. It is reset as soon as the fighter does anything
// but suffer hits.
#pragma once

#include <cstdint>

#include "act/chara_id.h"
#include "act/tcb_hit.h"

// What a hit leaves on its victim.
enum class StatusKind : std::uint8_t {
    None = 0,
    ByCharacter = 1,  // the attacker's own element
    Burn = 2,
    Freeze = 3,
    Poison = 4,
    Plain = 5,  // ends whatever was there
};

struct HitInfo {
    BoxType boxType = BoxType::Push;
    CharaId character = 0;  // whose tables describe the hit
    BoxKind boxKind = BoxKind::Push;
    int levelRow = 0;  // row of the hit-level table
    int blowId = 0;
    HitStance stance = HitStance::Standing;
    bool counterHit = false;
};

struct DamageRecord {
    int reactionKind = -1;  // the last reaction id that a hit chose
    std::uint8_t sparkKind = 0;
    StatusKind statusKind = StatusKind::None;
    int hitCounter = 0;   // modulo 16
    int comboRate = 100;  // percent of the base damage
    int hitRate = 100;    // percent; shortens flights and strengthens pushes
    int previousHitRate = 100;
    HitInfo hit;
    bool fromProjectile = false;
    bool projectileFacingLeft = false;
    int projectileId = 0;
    int launchVariant = 0;  // 0 or 1, toggled at every launch
    int guardPush = 0;
    int totalDamage = 0;
    CharaId reactionCharacter = 0;  // whose reaction records and hold programs apply

    void Init() { *this = {}; }
    void SetFirstWord(int reactionId) { reactionKind = reactionId; }
    void ClearStatusKind() { statusKind = StatusKind::None; }
    void SetHitAttributes(std::uint8_t spark, StatusKind status);
    // Also forgets the projectile.
    void SetHitInfo(const HitInfo& info);
    void SetProjectileInfo(int id, bool facingLeft);
    void CountHit();
    void ScaleComboRate(int percent);
    void ScaleHitRate(int percent);
    void AddTotal(int damage) { totalDamage += damage; }
    void SetGuardPush(int push) { guardPush = push; }
};
