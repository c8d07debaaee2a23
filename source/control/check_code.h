// Check codes: the numbered tests of one frame of the input history. Commands are strings of them, and the fighter
// reads this frame's result of each from its CommandState.
#pragma once

#include <cstdint>

#include "base/math.h"

// Codes come in families that run through the same operands; `first + n` steps through one.
// clang-format off
enum class CheckCode : std::uint8_t {
    // The stick relative to the facing: "...Held" accepts diagonals, a bare direction is exact.
    ForwardHeld = 0, DownHeld, BackHeld, UpHeld,
    Neutral = 4, Forward, DownForward, Down, DownBack, Back, UpBack, Up, UpForward,
    ForwardPressed = 13, DownPressed, BackPressed, UpPressed,
    NoDirectionPressed = 17, OnlyForwardPressed, OnlyDownForwardPressed, OnlyDownPressed, OnlyDownBackPressed,
    OnlyBackPressed, OnlyUpBackPressed, OnlyUpPressed, OnlyUpForwardPressed,

    // The same in screen terms.
    RightHeld = 26, ScreenDownHeld, LeftHeld, ScreenUpHeld,
    ScreenNeutral = 30, Right, DownRight, ScreenDown, DownLeft, Left, UpLeft, ScreenUp, UpRight,
    RightPressed = 39, ScreenDownPressed, LeftPressed, ScreenUpPressed,
    NoScreenDirectionPressed = 43,

    NotForward = 52, NotDown, NotBack, NotUp,
    HorizontalHeld = 56,
    DownOrLeft = 57,   // breaks a dash to the right
    DownOrRight = 58,  // breaks a dash to the left
    Charge = 59,       // the step before it is held for 15 more frames
    Rotation = 60,

    APressed = 61, BPressed, CPressed, DPressed, FifthPressed, StartPressed,
    AHeld = 67, BHeld, CHeld, DHeld, FifthHeld, StartHeld,
    OnlyAPressed = 73,
    AReleased = 79, BReleased, CReleased, DReleased, FifthReleased, StartReleased,

    // Buttons pressed within four frames of each other, one code for each of InputMaskTable::kButtonSets.
    ComboA = 85, ComboB, ComboC, ComboD,
    ComboAB = 91, ComboAC, ComboAD,
    ComboBC = 95,
    ComboABC = 101,
    ComboAllFive = 116,

    AnyAttackPressed = 117,  // A, B or C
    AOrBPressed = 118,
    AllButtonsHeld = 119,
    NoButtonHeld = 120,

    // A button pressed with the stick as in codes 0-12: see WithStick.
    FirstButtonWithStick = 121,

    ComboADForward = 199, ComboADBack, ComboBCBackHeld, ComboBCForward, ComboABForward, ComboABBack, ComboADNeutral,
    AnyAttackDown = 206, AnyAttackDownHeld, AnyAttackForwardHeld, AnyAttackBackHeld,
    AWithoutDownOrForward = 210,
    Never = 211,

    None = 255,
};
// clang-format on

inline constexpr int kCheckCodeCount = 212;
inline constexpr int kCodeResultCount = 211;  // every code but Never has a result each frame
inline constexpr int kStickCodeCount = 13;    // ForwardHeld to UpForward
inline constexpr int kStickPositionCount = 9;
inline constexpr int kScreenDirectionCount = 8;

constexpr CheckCode operator+(CheckCode first, int offset) {
    return static_cast<CheckCode>(static_cast<int>(first) + offset);
}

constexpr int operator-(CheckCode code, CheckCode first) {
    return static_cast<int>(code) - static_cast<int>(first);
}

// The code for `button` (APressed to StartPressed) pressed while `stick` (ForwardHeld to UpForward) holds.
constexpr CheckCode WithStick(CheckCode button, CheckCode stick) {
    return CheckCode::FirstButtonWithStick +
           ((button - CheckCode::APressed) * kStickCodeCount + (stick - CheckCode::ForwardHeld));
}

constexpr bool IsDirectionCode(CheckCode code) {
    return code < CheckCode::APressed;
}

// Whether the code looks for buttons spread over several frames.
constexpr bool IsCombinationCode(CheckCode code) {
    return IsBetween(code, CheckCode::ComboA, CheckCode::ComboAllFive) ||
           IsBetween(code, CheckCode::ComboADForward, CheckCode::ComboADNeutral);
}
