// A collision box decoded for judgement, and the fixed tables that say what it does.
#pragma once

#include <array>
#include <cstdint>

#include "act/act_records.h"
#include "hit/box_rect.h"
#include "hit/box_types.h"

class CFighter;
class CTcb;

using DamageRateRow = std::array<std::uint8_t, 3>;  // percentages
using HitTypeRow = std::array<std::uint8_t, 8>;     // reaction ids, by (low box ? 4 : 0) + stance class

inline constexpr int kDamageRateRowCount = 32;
inline constexpr int kCounterHitRateRow = 19;
inline constexpr int kHitTypeRowCount = 4;

struct JudgeBox {
    static constexpr std::uint16_t kNoProjectile = 0xFFFF;

    BoxType type = BoxType::Push;
    std::uint8_t chara = 0;
    std::uint16_t projectileId = kNoProjectile;
    KeyFlags keyFlags;
    std::uint8_t damage = 0;
    std::uint8_t sparkKind = 0;
    std::uint8_t hitAttribute = 0;  // the status effect that it inflicts
    DamageRateRow rates{};
    BoxAttr attr;
};

// One side of a pair of objects under judgement.
struct JudgeView {
    CTcb* object = nullptr;
    CFighter* fighter = nullptr;  // only for a fighter's body
    JudgeBox box;
    BoxRect rect;
};

enum class HitKind : std::uint8_t {
    Throw = 0,
    Catch = 2,  // an attack meets a catching box
    Absorb = 3,
    Strike = 5,
    Decoy = 6,  // anything meets an after-image
    Push = 7,
    Clash = 8,  // two projectiles
    Pickup = 9,
    None = 255,
};
inline constexpr int kHitKindCount = 10;

// Decodes `box` as a box of the object's current key. A type or a move that has no row gives kind None.
JudgeBox DecodeHitBox(const ActJdg& box, const CTcb& object);
BoxAttr GetBoxAttrRow(BoxType type, int chara);
HitKind GetHitKind(const JudgeBox& a, const JudgeBox& b);
bool IsLowBoxType(const JudgeBox& box);
// ARGB, for the debug display.
std::uint32_t GetHitBoxColor(const JudgeBox& box);

// A row out of range reads row 0.
const DamageRateRow& GetDamageRateRow(int row);
// Rows 0-2 are for light, medium and heavy attacks, row 3 for every other kind.
const HitTypeRow& GetHitTypeRow(int row);
