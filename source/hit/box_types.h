// What a collision box is for. A box in an act names a type; the type's attribute row gives its kind and its effect.
#pragma once

#include <cstdint>

enum class BoxType : std::uint8_t {
    Push = 0,
    Hurt = 1,
    HurtLow = 2,
    HurtSpecialImmune = 3,
    HurtLowSpecialImmune = 4,
    HurtNormalImmune = 5,
    HurtLowNormalImmune = 6,
    HurtDown = 7,
    FixedAttack = 10,
    NormalAttack = 11,   // takes its attributes from the move record or the projectile
    SpecialAttack = 12,  // likewise
    Probe = 13,          // reports contact and deals nothing
    LightAttack = 14,
    MediumAttack = 15,
    HeavyAttack = 16,
    ProjectileBody = 19,
    LaunchAttack = 21,
    ViewBound = 23,   // kept inside the camera's view
    StageBound = 24,  // kept inside the stage
    Absorb = 28,
    CatchReflectable = 29,
    CatchProjectile = 30,
    CatchAny = 31,
    FirstCharaAttack = 32,   // to 79: the character's own attack rows
    FirstCharaSpecial = 64,  // from here on those count as special attacks
    FirstCharaExtra = 80,    // to 111: the character's own boxes of any kind
    LastCharaExtra = 111,
};

constexpr BoxType operator+(BoxType first, int offset) {
    return static_cast<BoxType>(static_cast<int>(first) + offset);
}

constexpr int operator-(BoxType type, BoxType first) {
    return static_cast<int>(type) - static_cast<int>(first);
}

enum class BoxKind : std::uint8_t {
    Push = 0,
    Light = 2,
    Medium = 3,
    Heavy = 4,
    Launch = 5,
    Bind = 6,  // on hit, starts the attacker's pair program number (type - 80)
    Hurt = 7,
    HurtDown = 8,
    Absorb = 9,
    CatchReflectable = 10,
    CatchProjectile = 11,
    CatchAny = 12,
    ProjectileBody = 13,
    BindDown = 14,  // as Bind, against a downed fighter
    Pickup = 15,
    None = 254,
    Bound = 255,
};
inline constexpr int kBoxKindCount = 16;

// Whether boxes of this kind take part in judgement.
constexpr bool IsJudgedKind(BoxKind kind) {
    return static_cast<int>(kind) < kBoxKindCount;
}

inline constexpr std::uint8_t kNoBoxAttribute = 255;

struct BoxAttr {
    BoxKind kind = BoxKind::None;
    std::uint8_t hitLevel = kNoBoxAttribute;    // the character's hit-level row, 0-63
    std::uint8_t blow = kNoBoxAttribute;        // blow id, 0-130
    std::uint8_t punishBlow = kNoBoxAttribute;  // blow id of a punishing hit
    std::uint8_t hitSound = 0;                  // hit-sound kind, 0-14
};
