// The attributes of reactions. A character's own records, for the victims of its throws and holds, come from content/.
#pragma once

#include <cstdint>
#include <span>

inline constexpr uint16_t kNoReactionRecord = 0xFFFF;

inline constexpr uint8_t kReactionPushMirrors = 0x01;
inline constexpr uint8_t kReactionIgnoresWalls = 0x02;  // for both fighters
inline constexpr uint8_t kReactionEndsFreeze = 0x04;
inline constexpr uint8_t kReactionFallsWhenLethal = 0x08;
inline constexpr uint8_t kReactionWatchesCombo = 0x10;
inline constexpr uint8_t kReactionRestoresWalls = 0x20;  // when the hold's program ends

// Every reaction of 34 and up needs one: the default stance stands the victim on the ground.
struct ReactionAttr {
    uint16_t id = kNoReactionRecord;
    uint8_t flags = 0;
    uint8_t stance = 0;
    uint8_t inputKind = 0;
    uint8_t actionParam = 0;
    uint8_t airGround = 0;
};

// They override the common records. An end mark is not needed.
std::span<const ReactionAttr> GetCharaReactionRecords(int chara);
