// The CPU's virtual pad, and its translation into the results that a player's input would have produced.
#pragma once

#include <cstdint>
#include <optional>

#include "control/command_record.h"

struct CommandState;

// clang-format off
enum class AiPadBit : std::uint8_t {
    Neutral = 0, Forward, DownForward, Down, DownBack, Back, UpBack, Up, UpForward,
    A = 9, B, C, D,
    Right = 14, DownRight, ScreenDown, DownLeft, Left, UpLeft, ScreenUp, UpRight,
    StandGuard = 22, CrouchGuard, AirGuard,  // these override everything else
    NoDirectionPress = 25,
    Special17 = 26, Special16, Special15,
    ComboAC = 29,
};
// clang-format on

constexpr AiPadBit operator+(AiPadBit first, int offset) {
    return static_cast<AiPadBit>(static_cast<int>(first) + offset);
}

class AiPad {
public:
    constexpr bool Test(AiPadBit bit) const { return (bits_ & Mask(bit)) != 0; }
    constexpr bool IsEmpty() const { return bits_ == 0; }
    constexpr void Set(AiPadBit bit) { bits_ |= Mask(bit); }
    constexpr void Clear() { bits_ = 0; }
    constexpr void KeepStickOnly() { bits_ &= Mask(AiPadBit::A) - 1; }

private:
    static constexpr std::uint32_t Mask(AiPadBit bit) { return 1U << static_cast<unsigned>(bit); }

    std::uint32_t bits_ = 0;
};

// The command that the CPU asks for, skipping its motion: none, a common one or one of the character's.
struct AiRequest {
    std::optional<CommonCommand> common;
    std::optional<int> special;

    static constexpr AiRequest Common(CommonCommand command) { return {command, std::nullopt}; }
    static constexpr AiRequest Special(int command) { return {std::nullopt, command}; }

    bool operator==(const AiRequest&) const = default;
};

void AiWriteVirtualPad(const AiPad& pad, const AiRequest& request, bool facingLeft, int side, CommandState& commands);
