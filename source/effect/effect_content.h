// The definition of an effect that a fighter owns: dust, auras, marks. content/ supplies the records; a default record
// is a harmless filler.
#pragma once

#include <array>
#include <cstdint>

#include "base/flag_set.h"
#include "effect/effect_ids.h"
#include "effect/ramp.h"

inline constexpr int kEffectDataCount = 134;

enum class EffectHandler {
    Standard = 0,
    Secondary = 1,  // as Standard
    Unique = 2,     // one for each side, renewed until the owner has both changed action and moved
    Resident = 3,   // shown at the fighter's feet while it is idle
};

enum class EffectKind {
    None = -1,
    Drifts = 0,  // param: x velocity
    Still = 1,
    Timed = 2,          // ends with the fighter timer `param`
    TimedSingle = 3,    // the same, and ends the earlier effects of its id
    BoundToAction = 4,  // ends when the owner's action changes
    Status = 5,         // single, bound to the action and to the status colour `param`
    GroupFlash = 6,     // replaced by the screen flash of the owner's character group
    Free = 7,
};

enum class EffectFlag {
    CastsShadow = 0,
    NotMirrored = 1,
    RandomAngle = 2,
    EndsWithAct = 4,
    EndsOffScreenWithAct = 5,
    Falls = 6,
    Attached = 7,
    SharesHitStop = 8,
    PassesGround = 9,
    FixedStep = 10,
    AddsSourceAngle = 11,
    FacesRight = 12,
    CharaColour0 = 13,
    CharaColour1 = 14,
    CharaColour2 = 15,
    OwnerBank = 16,  // the act is in the owner's bank, not the effect bank
    FromParticlePool = 18,
    ScreenFixed = 19,
    TakesOwnerChara = 20,
    SingleForBothSides = 22,
    ActByChara = 23,
};

struct EffectData {
    EffectHandler handler = EffectHandler::Standard;
    EffectKind kind = EffectKind::None;
    int param = 0;
    std::uint32_t colourFrom = 0xFFFFFFFF;
    std::uint32_t colourTo = 0xFFFFFFFF;
    std::uint32_t colourEnd = 0x00FFFFFF;
    int fadeFrames = 0;     // from colourFrom to colourTo; 0: no fade
    int fadeOutFrames = 0;  // then to colourEnd; 0: none
    Ramp scaleX = kUnitRamp;
    Ramp scaleY = kUnitRamp;
    Ramp rotation{};
    int spreadX = 0;
    int spreadY = 0;
    float pivotY = 0.0f;
    float pivotX = 0.0f;
    int act = EffectAct::kEmpty;
    FlagSet<EffectFlag> flags{EffectFlag::EndsWithAct};
};

using EffectTable = std::array<EffectData, kEffectDataCount>;

// Defined by content/effects.
const EffectTable& GetEffectTable();

// The record of an id, or null.
inline const EffectData* GetEffectData(int id) {
    return id >= 0 && id < kEffectDataCount ? &GetEffectTable()[id] : nullptr;
}
