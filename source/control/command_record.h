// A row of a command list: which input performs a move, and what must hold for it to be accepted.
#pragma once

#include <cstdint>

#include "control/command_def.h"

// The fighter's situation, as a command asks for it.
enum class InputCondition : std::uint8_t {
    Always,
    Ground,
    DashingForward,
    DashingForwardAlt,
    DashingBack,
    AirDashingForward,
    AirDashingBack,
    Air,
    AirLowRising,
    AirAnySpeed,
    AirFalling,
    AirMoving,
    Downed,
    CanAirRecover,
    GuardingOnGround,
    GuardingInAir,
    Never,
};
inline constexpr int kInputConditionCount = 17;

// What a command asks of the gauges. Bit n of a command's flags demands condition n; numbers without a name always
// hold.
enum class ResourceCondition : std::uint8_t {
    PoweredUp = 0,
    PowerLevel1 = 2,
    PowerLevel2 = 3,
    PowerLevel3 = 4,
    NotOverheated = 12,
    ThirdOfStock = 13,
    SuperPaidFor = 14,  // by the power-up or a stock; notes which in the round record
};
inline constexpr int kResourceConditionCount = 16;

// The bit of a command's flags that demands the condition.
constexpr std::uint16_t ResourceConditionBit(ResourceCondition condition) {
    return static_cast<std::uint16_t>(1u << static_cast<unsigned>(condition));
}

// The 160 command conditions. Numbers without a name never hold, but for 116-122, 132-138 and 148-154.
// "After..." is a follow-up: it holds while one of those specials is in a key that allows a cancel.
enum class CommandCondition : std::uint8_t {
    CanAirJump = 0,
    CanRecover = 1,
    CanRecoverFreely = 2,
    CanTalisDash = 3,
    Never = 4,
    Always = 5,
    CanPowerUp = 6,
    CanAirDash = 7,
    AirSpecial0Unused = 8,  // once per jump
    AirSpecial1Unused = 9,
    AirSpecial2Unused = 10,
    FreeOrCancellable = 12,
    SimpleCommands = 13,
    SimpleAndCancellable = 14,
    AfterSpecials0To1 = 16,
    AfterSpecials8To17ByThree = 17,
    AfterSpecials18To25 = 18,
    AfterSpecialTriples0And7And23 = 19,
    AfterSpecials6To7 = 20,
    AfterSpecials3To5 = 21,
    AfterSpecials12To14 = 22,
    AfterSpecial9 = 23,
    AfterSpecial10Or26 = 24,
    OpponentDown = 25,
    WallKick = 26,
    Stance0 = 27,
    Stance1 = 28,
    Stance2 = 29,
    AtWallInFront = 30,
    AtWallBehind = 31,
    CanHover = 32,
    AfterSpecials9To11 = 33,
    AfterSpecials12To14Alt = 34,
    AfterSpecials6To7Alt = 35,
    ResidentProjectileLive = 36,
    NoResidentProjectile = 37,
    AfterSpecials3To5Alt = 38,
    CancellingNever = 40,
    CompanionIdle = 42,
    AfterContactOfSpecial32 = 64,  // to 79, for specials 32 to 47
    AfterContactOfSpecial47 = 79,
    CounterCharged = 93,
    None = 255,
};
inline constexpr int kCommandConditionCount = 160;

// Bits of CommandRecord::flags. Bit n also demands resource condition n, which for most of them always holds; the
// flags that stand for a gauge demand are therefore that condition's bit.
struct CommandFlag {
    static constexpr std::uint16_t kPoweredUp = ResourceConditionBit(ResourceCondition::PoweredUp);
    static constexpr std::uint16_t kUsesBgGauge = 0x0002;  // descriptive
    static constexpr std::uint16_t kPowerLevel1 = ResourceConditionBit(ResourceCondition::PowerLevel1);
    static constexpr std::uint16_t kPowerLevel2 = ResourceConditionBit(ResourceCondition::PowerLevel2);
    static constexpr std::uint16_t kPowerLevel3 = ResourceConditionBit(ResourceCondition::PowerLevel3);
    static constexpr std::uint16_t kLevelled = 0x0020;  // descriptive
    static constexpr std::uint16_t kNoBlockingBullet = 0x0040;
    static constexpr std::uint16_t kSuperCancel = 0x0080;  // may cut in during the super-cancel window
    static constexpr std::uint16_t kSecondFacing = 0x0100;
    static constexpr std::uint16_t kClassSpecial = 0x0800;  // move class 0
    // Class 1: not while overheated; three rows, one per level.
    static constexpr std::uint16_t kClassLevelled = ResourceConditionBit(ResourceCondition::NotOverheated);
    // Class 2: needs and spends a third of a stock.
    static constexpr std::uint16_t kClassGauge = ResourceConditionBit(ResourceCondition::ThirdOfStock);
    // Class 3: a stock or a power-up; two rows, plain first.
    static constexpr std::uint16_t kClassSuper = ResourceConditionBit(ResourceCondition::SuperPaidFor);
    static constexpr std::uint16_t kClassExtra = 0x8000;
    static constexpr std::uint16_t kAnyClass = kClassSpecial | kClassLevelled | kClassGauge | kClassSuper | kClassExtra;
};

inline constexpr int kNoLimitGroup = -1;

struct CommandRecord {
    std::uint8_t priority = 0;
    CommandDefId def = CommandDefId::Disabled;
    CommandCondition condition = CommandCondition::None;
    InputCondition inputCondition = InputCondition::Always;
    std::uint16_t flags = 0;
    std::int16_t limitGroup = kNoLimitGroup;  // 0 or 1: which of the character's projectile limits applies

    constexpr bool HasAnyFlag(std::uint16_t mask) const { return (flags & mask) != 0; }
};

// The commands that every fighter has. "Lever" normals use the directions of the character's override row.
// clang-format off
enum class CommonCommand : std::uint8_t {
    A = 0, B, C,
    CrouchA = 3, CrouchB, CrouchC,
    LeverA = 6, LeverB, LeverC,
    SecondLeverA = 9, SecondLeverB, SecondLeverC,
    JumpCancel = 12, AirJumpCancel,
    DashRight = 14, DashLeft,  // the CPU's are forward and back
    SuperJump = 16, AirJump,
    AirDashRight = 18, AirDashLeft,
    AirLever1 = 20, AirLever2, AirLever3,
    AirLeverC1 = 23, AirLeverC2, AirLeverC3,
    AirA = 26, AirB, AirC,
    Throw = 29, ThrowForward, ThrowBack,
    AirThrow = 32, AirThrowForward, AirThrowBack,
    PowerUp = 35, AirPowerUp,
    TalisDash = 37, AirTalisDash, TalisDashAlt, AirTalisDashAlt,
    TalisCounter = 41, AirTalisCounter,
    TalisReflect = 43, AirTalisReflect,
    LongSequence = 45,
    FirstFlick = 46,  // to 53: a screen direction, clockwise from right, then neutral
    ComboD = 54,
    ChainA = 55, ChainForwardHeld, ChainDownHeld, ChainBackHeld, ChainUpHeld,
    ChainForward = 60, ChainDownForward, ChainDown, ChainDownBack, ChainBack,
};
// clang-format on
inline constexpr int kCommonCommandCount = 65;
inline constexpr int kMaxCharaCommands = 96;

constexpr CommonCommand operator+(CommonCommand first, int offset) {
    return static_cast<CommonCommand>(static_cast<int>(first) + offset);
}
