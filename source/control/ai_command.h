// The language of the CPU opponent: a routine is eight command bytes, run one after the other.
#pragma once

#include <array>
#include <cstdint>

// Zones 0 (closest) to 3 and "reach" come from the character's AiRanges. Bytes without a name end at once, except 10
// and 48-55, which stand idle until the routine is given up.
// clang-format off
enum class AiCommand : std::uint8_t {
    End = 0,
    Stand = 1, Crouch, StandEvenIfBusy,  // each followed by AiFrames
    Goto = 4,  // followed by AiTarget. From a routine's first byte it is not followed, and ends with its target read
    GotoRandomCommon = 5,                // routines 112-119; 113 and 115-117 in the air
    GotoRandomOwn = 6,                   // routines 224-227
    DashForward = 8, DashBackAlt, Idle, DashBack,

    // Guards that a weak CPU often refuses.
    GuardOnceDown = 12, GuardOnce, GuardOnceAlt,
    GuardUntilRecovered = 15, GuardWhileAttacked, GuardUntilOpening,

    WaitZone0 = 18, WaitZone1, WaitZone2,
    CrouchWaitZone0 = 21, CrouchWaitZone1, CrouchWaitZone2,
    TalisChaseZone0 = 24, TalisChaseZone1, TalisChaseZone2, TalisChaseReach,  // follows an opponent into the air
    TalisRushZone0 = 28, TalisRushZone1, TalisRushZone2, TalisRushReach,
    WalkZone0 = 32, WalkZone1, WalkZone2,
    WalkDeepZone0 = 35, WalkDeepZone1, WalkDeepZone2,
    RetreatZone1 = 38, RetreatZone2, RetreatZone3,
    RetreatDeepZone1 = 41, RetreatDeepZone2, RetreatDeepZone3,
    KeepDistance = 44,
    WalkIntoReach = 45,  // gives the routine up when it does not get there
    FirstLongIdle = 48, LastLongIdle = 55,

    // "If..." gives the routine up unless it holds. "Branch..." is followed by two AiTargets: yes, no.
    IfHardDifficulty = 56, IfOpponentOpen, IfNear,
    BranchHardDifficulty = 59, BranchFullStock, BranchThirdStock,
    IfOpponentHit = 62,
    StopAtContact = 63,  // after a command: undoes KeepThroughContact

    // Each jump comes as up, forward, back. These stay until landing...
    JumpUp = 64, JumpForward, JumpBack,
    // ...and these go on at take-off, while rising, at the top and while falling.
    TakeOffUp = 67, TakeOffForward, TakeOffBack,
    RiseUp = 70, RiseForward, RiseBack,
    PeakUp = 73, PeakForward, PeakBack,
    FallUp = 76, FallForward, FallBack,
    CrossUpForwardHigh = 79, CrossUpForwardLow, CrossUpBackHigh, CrossUpBackLow,
    CrossUpForwardToPeak = 83, CrossUpBackToPeak,

    TalisDownBack = 86, TalisDown, TalisDownForward, TalisBack, TalisNeutral, TalisForward,
    TalisUpBack, TalisUp, TalisUpForward,

    A = 96, LeverA, CrouchA, SecondLeverA,
    B = 100, LeverB, CrouchB, SecondLeverB,
    C = 104, LeverC, CrouchC, SecondLeverC,
    AirLever1 = 108, AirLever2, AirLever3, AirLeverC1, AirLeverC2, AirLeverC3,

    FirstJumpAttack = 117, LastJumpAttack = 143,  // see AiJumpAttackCommand
    Throw = 144, ThrowAlt, ThrowBack, ThrowAlt2,
    FirstSpecial = 148, LastSpecial = 211,  // see AiSpecial

    SuperTakeOffUp = 212, SuperTakeOffForward, SuperTakeOffBack,
    SuperRiseUp = 215, SuperRiseForward, SuperRiseBack,
    SuperPeakUp = 218, SuperPeakForward, SuperPeakBack,
    SuperFallUp = 221, SuperFallForward, SuperFallBack,

    // Drawn from the character's random rows by where the opponent stands.
    RandomLight = 224, RandomMedium, RandomHeavy,
    ThrowByFooting = 228,
    RandomSpecial = 229, RandomSuper, RandomRangedSpecial, RandomGrab, RandomUtility,
    PowerUp = 234,
    IfThreeStocks = 235,

    ForceStandGuard = 244, ForceCrouchGuard, ForceAirGuard,
    LandThenJump = 247,
    IfContact = 249, IfLanded, IfNotGuarded, IfNotLanded,
    WaitForLanding = 253,
    KeepThroughContact = 254,  // after a command: let the move finish instead of going on when it connects
};
// clang-format on

constexpr AiCommand operator+(AiCommand first, int offset) {
    return static_cast<AiCommand>(static_cast<int>(first) + offset);
}

constexpr int operator-(AiCommand command, AiCommand first) {
    return static_cast<int>(command) - static_cast<int>(first);
}

using AiRoutineId = std::uint8_t;

inline constexpr int kAiRoutineLength = 8;
inline constexpr int kAiCommonRoutineCount = 224;
inline constexpr int kAiCharaRoutineCount = 32;
inline constexpr AiRoutineId kAiFirstRandomRoutine = 112;
inline constexpr AiRoutineId kAiFirstCharaRoutine = kAiCommonRoutineCount;

// A routine without an End runs on into the next one.
using AiRoutine = std::array<AiCommand, kAiRoutineLength>;

constexpr AiCommand AiFrames(int frames) {
    return static_cast<AiCommand>(frames);
}
constexpr AiCommand AiTarget(AiRoutineId routine) {
    return static_cast<AiCommand>(routine);
}

// Performs the character's command n (0-63). For a levelled move or a super, n is its first row.
constexpr AiCommand AiSpecial(int command) {
    return AiCommand::FirstSpecial + command;
}

enum class AiJumpDirection : std::uint8_t { Up, Forward, Back };
enum class AiJumpTiming : std::uint8_t { Rising, AtOnce, Falling };
enum class AiAttackButton : std::uint8_t { A, B, C };
inline constexpr int kAiJumpDirectionCount = 3;
inline constexpr int kAiJumpTimingCount = 3;

constexpr AiCommand AiJumpAttackCommand(AiJumpDirection direction, AiJumpTiming timing, AiAttackButton button) {
    const int row = static_cast<int>(button) * kAiJumpTimingCount + static_cast<int>(timing);
    return AiCommand::FirstJumpAttack + (row * kAiJumpDirectionCount + static_cast<int>(direction));
}
