// What a fighter can be doing, as the rules see it. An action is a category and an id; which acts the body plays for
// it is up to the action's state.
#pragma once

#include <cstdint>

#include "base/math.h"

enum class ActionCategory : std::int8_t { None = -1, Basic = 0, Attack = 1, Reaction = 2 };

enum class BasicAction : std::int16_t {
    Stand = 0,
    Crouch = 1,
    CrouchDown = 2,
    StandUp = 3,
    TurnStanding = 4,
    TurnCrouching = 5,
    Guard = 6,
    CrouchGuard = 7,
    GuardStart = 8,
    GuardEnd = 9,
    CrouchGuardStart = 10,
    CrouchGuardEnd = 11,
    WalkForward = 12,
    WalkBack = 13,
    Run = 14,
    RunStop = 15,
    BackStep = 16,
    JumpPrepare = 17,
    Landing = 18,
    QuickRecovery = 19,
    WallRecovery = 20,
    ThrowEscape = 21,
    AirThrowEscape = 22,
    Intro = 25,
    StandBy = 26,
    WinPose = 27,
    DrawPose = 28,
    LosePose = 29,
    FreeMove = 30,
    TakeOff = 32,
    WallKick = 33,
    Airborne = 34,
    AirTurn = 35,
    AirGuard = 36,
    AirGuardEnd = 37,
    AirDashForward = 38,
    AirDashBack = 39,
    DashPrepare = 40,
    AirDashPrepare = 41,
    TalisDash = 42,
    DashEnd = 43,
    DashSlide = 44,
    AfterPowerUp = 45,        // one frame of neutral
    AfterQuickRecovery = 46,  // likewise
    LandFromAct = 47,
    AirRecovery = 48,
    AfterGetUp = 50,  // keeps the act; a special move from here is a reversal
    Hover = 52,
    WallStick = 53,
};
inline constexpr int kBasicActionCount = 54;

// The common attacks. "Command" attacks are those entered with one of the character's own directions.
enum class AttackAction : std::int16_t {
    Light = 0,
    LightCommand1 = 1,
    CrouchLight = 2,
    LightCommand2 = 3,
    AirLight = 4,
    Medium = 5,
    MediumCommand1 = 6,
    CrouchMedium = 7,
    MediumCommand2 = 8,
    AirMedium = 9,
    Heavy = 10,
    HeavyCommand1 = 11,
    CrouchHeavy = 12,
    HeavyCommand2 = 13,
    AirHeavy = 14,
    AirCommand1 = 15,
    AirCommand2 = 16,
    AirCommand3 = 17,
    AirHeavyCommand1 = 18,
    AirHeavyCommand2 = 19,
    AirHeavyCommand3 = 20,
    DashLight = 21,
    DashMedium = 22,
    DashHeavy = 23,
    Throw = 24,
    AirThrow = 25,
    ThrowCatch = 26,
    AirThrowCatch = 27,
    Reflect = 28,
    AirReflect = 29,
    GaugeAttack = 30,
    AirGaugeAttack = 31,
    PowerUp = 32,
    AirPowerUp = 33,
    Nothing = 34,
};
inline constexpr int kCommonAttackCount = 35;
inline constexpr int kFirstSpecialId = 78;  // special move n is attack kFirstSpecialId + n

enum class ReactionAction : std::int16_t {
    Guard = 0,
    CrouchGuard = 1,
    AirGuard = 2,
    ThrownForward = 3,
    ThrownBack = 4,
    ThrownInAir = 5,
    Down = 8,
    DownLong = 9,
    GetUp = 10,
    GetUpCrumpled = 11,
    KnockOutFall = 14,
    RiseAfterLoss = 16,
    HitHighLight = 17,
    HitHighMedium = 18,
    HitHighHeavy = 19,
    HitLowLight = 20,
    HitLowMedium = 21,
    HitLowHeavy = 22,
    HitCrouchingLight = 23,
    HitCrouchingMedium = 24,
    HitCrouchingHeavy = 25,
    BlowAway = 26,
    Crumple = 27,
    Stagger = 30,
};
inline constexpr int kFirstPairReactionId = 34;  // from here up: held in program id - 34 of the attacker's character

struct Action {
    ActionCategory category = ActionCategory::None;
    int id = -1;

    constexpr Action() = default;
    constexpr Action(ActionCategory actionCategory, int actionId) : category(actionCategory), id(actionId) {}
    // Implicit, so that an enumerator stands for its action.
    constexpr Action(BasicAction basic) : Action(ActionCategory::Basic, static_cast<int>(basic)) {}
    constexpr Action(AttackAction attack) : Action(ActionCategory::Attack, static_cast<int>(attack)) {}
    constexpr Action(ReactionAction reaction) : Action(ActionCategory::Reaction, static_cast<int>(reaction)) {}

    static constexpr Action Special(int number) { return {ActionCategory::Attack, kFirstSpecialId + number}; }

    constexpr bool operator==(const Action&) const = default;
    constexpr bool IsAnyOf(auto... actions) const { return ((*this == Action(actions)) || ...); }
    // Both ends are included and must be of one category.
    constexpr bool IsBetween(Action first, Action last) const {
        return category == first.category && IdIsBetween(first, last);
    }
    // The same by id alone, whatever the category: a few rules go by the number, and hold the actions of other
    // categories that share it alike.
    constexpr bool IdIsBetween(Action first, Action last) const { return ::IsBetween(id, first.id, last.id); }

    constexpr bool IsValid() const { return category != ActionCategory::None && id >= 0; }
    constexpr bool IsBasic() const { return category == ActionCategory::Basic; }
    constexpr bool IsAttack() const { return category == ActionCategory::Attack; }
    constexpr bool IsReaction() const { return category == ActionCategory::Reaction; }
    constexpr bool IsCommonAttack() const { return IsAttack() && id < kFirstSpecialId; }
    constexpr bool IsSpecial() const { return IsAttack() && id >= kFirstSpecialId; }
    constexpr bool IsJumpStart() const { return IsAnyOf(BasicAction::JumpPrepare, BasicAction::TakeOff); }
    constexpr bool IsHitStun() const {
        return IsBetween(ReactionAction::HitHighLight, ReactionAction::HitCrouchingHeavy);
    }
    constexpr bool IsGuardReaction() const { return IsBetween(ReactionAction::Guard, ReactionAction::AirGuard); }
    constexpr bool IsThrown() const { return IsBetween(ReactionAction::ThrownForward, ReactionAction::ThrownInAir); }
    constexpr bool IsPairReaction() const { return IsReaction() && id >= kFirstPairReactionId; }
    // Any reaction but guarding and getting up.
    constexpr bool IsHitReaction() const {
        return IsReaction() && !IsGuardReaction() && !IsAnyOf(ReactionAction::GetUp, ReactionAction::GetUpCrumpled);
    }
};

constexpr bool IsHitReactionId(int id) {
    return Action(ActionCategory::Reaction, id).IsHitReaction();
}

constexpr bool IsAirBasicId(int id) {
    return Action(ActionCategory::Basic, id)
        .IsAnyOf(BasicAction::AirThrowEscape, BasicAction::Airborne, BasicAction::Hover);
}

// Masks of an action's attribute flags, whose meaning depends on the category.
namespace BasicTrait {
inline constexpr std::uint16_t kMayTurn = 0x0001;
inline constexpr std::uint16_t kMayMove = 0x0002;
inline constexpr std::uint16_t kMayAttack = 0x0004;
inline constexpr std::uint16_t kMayGuard = 0x0008;
inline constexpr std::uint16_t kTurnOnEntry = 0x0040;  // during a jump
inline constexpr std::uint16_t kTurnOnExit = 0x0080;
inline constexpr std::uint16_t kNoPush = 0x4000;
inline constexpr std::uint16_t kKeepPush = 0x8000;  // the next action adds no push of its own
}  // namespace BasicTrait

namespace AttackTrait {
inline constexpr std::uint8_t kLight = 0x01;
inline constexpr std::uint8_t kMedium = 0x02;
inline constexpr std::uint8_t kHeavy = 0x04;
inline constexpr std::uint8_t kNoPush = 0x20;
inline constexpr std::uint8_t kKeepPush = 0x40;
inline constexpr std::uint8_t kStartedByHook = 0x80;  // a common attack that runs like a special move
}  // namespace AttackTrait

namespace ReactionTrait {
inline constexpr std::uint8_t kMirrorable = 0x01;       // pushed the other way when hit from behind in a combo
inline constexpr std::uint8_t kIgnoresWalls = 0x02;     // a hold that may carry both fighters past the walls
inline constexpr std::uint8_t kReleasesFreeze = 0x04;   // does not keep the battle freeze up
inline constexpr std::uint8_t kFallsWhenBeaten = 0x08;  // becomes the knock-out fall
inline constexpr std::uint8_t kBreakable = 0x10;        // a power release may break out of it
inline constexpr std::uint8_t kWallsAtEnd = 0x20;       // the walls count again once the hold ends
}  // namespace ReactionTrait

// An action's posture; it sets the stance bits of the mode flags.
enum class Stance : std::uint8_t {
    Stand = 0,
    Crouch = 1,
    Air = 2,
    StandAttack = 3,
    CrouchAttack = 4,
    AirAttack = 5,
    StandSpecial = 6,
    CrouchSpecial = 7,
    AirSpecial = 8,
    StandGuard = 9,
    CrouchGuard = 10,
    AirGuard = 11,
    StandGuardHit = 12,
    CrouchGuardHit = 13,
    AirGuardHit = 14,
    StandHit = 15,
    CrouchHit = 16,
    AirHit = 17,
    KnockedOut = 18,
    Beaten = 19,
    Unchanged = 255,
};

// Whether an action counts as airborne.
enum class Footing : std::uint8_t { ByHeight = 0, Ground = 1, Air = 2 };
