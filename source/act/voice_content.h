// What the fighters say. A key or an event names a slot; the character's table turns it into one of several cues.
// content/ supplies the tables.
#pragma once

#include <array>
#include <cstdint>

#include "act/chara_id.h"

inline constexpr int kNoVoice = 0xFFFF;
inline constexpr int kVoiceSlotCount = 16;
inline constexpr int kVoiceChoiceCount = 10;

// Slots of the event table that the code asks for.
namespace EventVoice {
inline constexpr int kWounded = 0;    // life fell to 60 %
inline constexpr int kNearDeath = 1;  // life fell to 20 %
inline constexpr int kPowerLevel2 = 2;
inline constexpr int kPowerLevel3 = 3;
}  // namespace EventVoice

struct VoiceChoice {
    std::int16_t voice = -1;  // sound id
    std::int16_t weight = 0;
};

// A line kept for one opponent; it takes the place of the random choice.
struct VoiceAnswer {
    std::int16_t opponent = Chara::kNone;
    std::int16_t voice = -1;
};

struct VoiceSlot {
    std::array<VoiceChoice, kVoiceChoiceCount> choices{};
    std::array<VoiceAnswer, kVoiceChoiceCount> answers{};
};

struct CharaVoiceData {
    std::array<VoiceSlot, kVoiceSlotCount> moves{};   // key sounds' slots 0-15
    std::array<VoiceSlot, kVoiceSlotCount> events{};  // key sounds' slots 16-31, and EventVoice
};

const CharaVoiceData& GetCharaVoiceData(CharaId chara);  // 0 to 28
