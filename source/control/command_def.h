// Command definitions: the 308 motion-and-button inputs that the matcher can recognise, and the names by which a
// command list picks one.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "control/check_code.h"

inline constexpr int kCommandDefCount = 308;
inline constexpr int kMaxCommandSteps = 14;

struct CommandDef {
    std::array<CheckCode, kMaxCommandSteps> steps{};  // first step of the motion first
    std::uint8_t stepCount = 0;
    std::uint8_t gap = 0;                   // frames that may be searched for each earlier step
    std::uint8_t buffer = 0;                // frames for which the finished command stays recognised
    CheckCode exclusion = CheckCode::None;  // must not hold on any frame of the motion

    constexpr std::span<const CheckCode> Steps() const { return {steps.data(), stepCount}; }
};

// The definitions that stand alone. StickCommand and MotionCommand name the regular families.
enum class CommandDefId : std::int16_t {
    PerCharacter = -2,  // in the common list: filled in from the character's overrides
    Disabled = -1,
    AirUpPressed = 0,
    NeutralAD = 1,
    ForwardAD = 2,
    BackAD = 3,
    BackHeldBC = 4,
    ForwardBC = 5,
    ABC = 6,
    AOrB = 7,
    AnyAttack = 8,
    UpPressed = 9,
    ComboD = 10,
    AD = 11,
    DownTwice = 12,
    DownThenUp = 13,
    DashRight = 14,
    DashLeft = 15,
    AirDashRight = 16,
    AirDashLeft = 17,
    FirstFlick = 18,  // eight screen directions, clockwise from right, each followed by neutral
    DownDownAnyAttack = 36,
    ChargeDownUpAnyAttack = 45,
    ChargeBackForwardAnyAttack = 46,
    QuarterBackAnyAttack = 48,
    QuarterForwardAnyAttack = 49,
    ZigzagBackAnyAttack = 50,
    ZigzagForwardAnyAttack = 52,
    FullCircleAnyAttack = 54,
    HalfForwardAnyAttack = 59,
    HalfBackAnyAttack = 60,
    MashA = 79,
    MashB = 128,
    MashC = 178,
    MashD = 224,
    QuarterForwardABC = 269,
    LongSequence = 270,
    MashAB = 271,
    BC = 304,
    ForwardTwice = 305,
    BackTwice = 306,
    AC = 307,
};

constexpr CommandDefId operator+(CommandDefId first, int offset) {
    return static_cast<CommandDefId>(static_cast<int>(first) + offset);
}

enum class CommandButton : std::uint8_t { A, B, C, D, AB };

// Where the stick is when the button goes down.
// clang-format off
enum class CommandStick : std::uint8_t {
    Any, DownHeld, BackHeld, ForwardHeld, UpHeld,
    Neutral, Forward, DownForward, Down, DownBack, Back, UpBack, Up, UpForward,
};
// clang-format on

// Motions in numpad notation, facing right; [n] is a charge.
enum class CommandMotion : std::uint8_t {
    DownDown,              // 2 2
    ChargeDownUp,          // [2] 8, 30 frames (15 with A+B, like its other charges)
    ShortChargeDownUp,     // [2] 8, 15 frames; D has only the long form
    ChargeBackForward,     // [4] 6
    ChargeForwardBack,     // [6] 4
    ChargeUpDown,          // [8] 2
    ForwardBackForward,    // 6 4 6
    DownBackDiagonal,      // 2 4 1
    QuarterForward,        // 2 3 6
    QuarterBack,           // 2 1 4
    ZigzagForward,         // 6 2 3
    ZigzagBack,            // 4 2 1
    BackToDown,            // 4 1 2
    ForwardToDown,         // 6 3 2
    DownBackToForward,     // 1 2 3 6
    FullCircle,            // six eighths of a turn, either way
    ForwardDownBackUp,     // 6 2 4 8
    BackDownForwardUp,     // 4 2 6 8
    ForwardUpBackDown,     // 6 8 4 2
    BackUpForwardDown,     // 4 8 6 2
    HalfForward,           // 4 1 2 3 6
    HalfBack,              // 6 3 2 1 4
    ForwardHalfForward,    // 6 4 2 3 6
    HalfBackForward,       // 6 3 2 1 6 (6 1 4 6 with A+B)
    HalfForwardBack,       // 4 1 2 3 6 4
    BackHalfBack,          // 4 6 3 2 1 4
    DoubleQuarterForward,  // 2 3 6 2 3 6
    DoubleQuarterBack,     // 2 1 4 2 1 4
    DownUp,                // 2 8
};

constexpr CommandDefId StickCommand(CommandStick stick, CommandButton button) {
    constexpr std::array kFirstOfButton{63, 111, 160, 210, 255};
    return static_cast<CommandDefId>(kFirstOfButton[static_cast<std::size_t>(button)] + static_cast<int>(stick));
}

constexpr CommandDefId MotionCommand(CommandMotion motion, CommandButton button) {
    constexpr std::array kFirstOfButton{82, 131, 181, 227, 274};
    const bool skipsShortCharge = button == CommandButton::D && motion >= CommandMotion::ShortChargeDownUp;
    const int row = static_cast<int>(motion) - (skipsShortCharge ? 1 : 0);
    return static_cast<CommandDefId>(kFirstOfButton[static_cast<std::size_t>(button)] + row);
}

// Null for an id that names no definition.
const CommandDef* FindCommandDef(CommandDefId id);
