// What a fighter's current action looks like from outside: its input kind, and the flags that the kind stands for.
// The CPU opponent reads them to learn whether a command has come out.
#pragma once

#include <cstdint>

#include "base/flag_set.h"

enum class InputFlag : std::uint8_t {
    Standing = 0,
    Crouching = 1,
    WalkForward = 2,
    WalkBack = 3,
    Run = 4,
    BackStep = 5,
    AirDashForward = 6,
    AirDashBack = 7,
    TakeOff = 8,
    JumpVertical = 9,
    JumpForward = 10,
    JumpBack = 11,
    Landing = 12,
    GaugeAttack = 13,
    LightAttack = 14,
    MediumAttack = 15,
    HeavyAttack = 16,
    Throw = 17,
    DirectedThrow = 18,
    AirThrow = 19,
    DirectedAirThrow = 20,
    ThrowEscape = 21,
    AirThrowEscape = 22,
    PowerUp = 23,  // no kind sets it
    Launched = 24,
    Bouncing = 25,
    Down = 26,
    AirRecovery = 27,
    QuickRecovery = 28,
    WallRecovery = 29,
    GetUp = 30,
    TalisDash = 31,
    Reflect = 32,
    AirReflect = 33,
    AfterGetUp = 35,
    Special = 36,
    Other = 37,
    AnyJump = 38,  // stands for the three jump flags
};

enum class InputKind : std::uint8_t {
    Stand = 0,
    Crouch = 1,
    WalkForward = 2,
    WalkBack = 3,
    Run = 4,
    BackStep = 5,
    Landing = 6,
    QuickRecovery = 7,
    WallRecovery = 8,
    ThrowEscape = 9,
    AirThrowEscape = 10,
    Reflect = 11,
    AirReflect = 12,
    TakeOff = 13,
    JumpVertical = 14,
    JumpForward = 15,
    JumpBack = 16,
    AirDashForward = 17,
    AirDashBack = 18,
    TalisDash = 19,
    AirRecovery = 20,
    GaugeAttack = 21,
    AfterGetUp = 22,
    Launched = 23,
    Bouncing = 24,
    Down = 25,
    GetUp = 26,
    StandLight = 27,
    StandMedium = 28,
    StandHeavy = 29,
    CrouchLight = 30,
    CrouchMedium = 31,
    CrouchHeavy = 32,
    AirLight = 33,
    AirMedium = 34,
    AirHeavy = 35,
    DashLight = 36,
    DashMedium = 37,
    DashHeavy = 38,
    Throw = 39,
    DirectedThrow = 40,
    AirThrow = 41,
    DirectedAirThrow = 42,
    Special = 43,  // 43 to 51 are alike
    LastSpecial = 51,
    QuietSpecial = 52,  // does not alert the CPU controller
    Other = 53,
    ByJumpDirection = 54,  // becomes one of the three jump kinds
};

enum class JumpDirection : std::uint8_t { Vertical = 0, Forward = 1, Back = 2 };

struct InputFlags {
    InputKind kind = InputKind::Stand;
    FlagSet<InputFlag, 64> flags;

    // Answers whether the kind is one that the fighter's CPU controller must hear of.
    bool Set(InputKind newKind, JumpDirection direction);
    bool Test(InputFlag flag) const;
    bool IsThrowOrEscape() const;
};
