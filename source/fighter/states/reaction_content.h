// The attributes of reactions. A character's own records, for the victims of its throws and holds, come from content/.
#pragma once

#include <cstdint>
#include <span>

#include "fighter/actions.h"
#include "fighter/input_flags.h"

inline constexpr uint16_t kNoReactionRecord = 0xFFFF;

// Every reaction of 34 and up needs one: the default stance stands the victim on the ground.
struct ReactionAttr {
    uint16_t id = kNoReactionRecord;
    uint8_t flags = 0;  // ReactionTrait
    Stance stance = Stance::Stand;
    InputKind inputKind = InputKind::Stand;
    uint8_t actionParameter = 0;
    Footing footing = Footing::ByHeight;
};

// They override the common records. An end mark is not needed.
std::span<const ReactionAttr> GetCharaReactionRecords(int chara);
