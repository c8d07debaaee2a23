// A fighter's numbered flags and timers.
#pragma once

#include <cstdint>

#include "base/flag_set.h"

enum class StateFlag : std::uint8_t {
    InputOff = 0,              // no input is recorded and the body turns grey
    WallJumpUsed = 1,          // since the fighter last stood on the ground
    DoubleJumpUsed = 2,        // likewise
    AirDashUsed = 3,           // likewise
    NoTurn = 4,                // does not turn to the opponent by itself
    KeepInputs = 5,            // basic inputs stay matched, early in a double jump
    Busy = 6,                  // not free to move
    NoAttack = 7,              // not free to start a common attack
    NoSelection = 8,           // no move can be chosen at all
    NoThrowEscape = 9,         // was thrown out of an attack
    Overheated = 10,           // the BG gauge ran out
    HitOffTheGround = 11,      // the hit found a fallen opponent, so the program takes no hit branch
    ChainWindow = 12,          // the key allows the same button's attack again
    SpecialWindow = 13,        // the key allows any special move
    FollowUpWindow = 14,       // the key allows follow-up commands
    DashWindow = 15,           // the key allows a TALIS dash
    JumpWindow = 16,           // the key allows a jump
    AllowedSpecialsOnly = 17,  // the key allows nothing but the specials whose own condition holds
    NoTalisAction = 18,        // the key forbids the TALIS dash and counter
    AirMoveUsedA = 19,         // three marks for moves that work once in a jump
    AirMoveUsedB = 20,
    AirMoveUsedC = 21,
    TalisActionTaken = 22,      // this frame, out of an attack
    BgPenaltyHeld = 23,         // the BG gauge's recovery penalty does not run down
    JumpAction = 24,            // in free flight: may turn and drift, and falls no faster than its limit
    NoFallFloor = 25,           // lifts that limit
    HoverChosen = 26,           // a special command was taken as the hover
    HoverUsed = 27,             // since the fighter last stood on the ground
    AttackLocked = 28,          // forces NoAttack and closes the special window
    TalisCounterTaken = 29,     // this frame
    SuperCancel = 30,           // a super was chosen out of a special move
    FinishedBySuper = 32,       // lost the match to a super
    Crumpled = 33,              // went down by the crumple and gets up from it
    SpecialFromAirAttack = 34,  // the special move may not turn
    FinishRecorded = 35,        // dealt the round's finishing blow
    FinishedThroughGuard = 36,  // and that blow was guarded
    KnockOutSettled = 37,       // knocked out for more than six frames
    RepeatAction = 38,          // the action is processed once more this frame
    RestartAct = 39,            // the pending act starts even if it is the current one
    BodyPushed = 40,            // was pushed out of the other body this frame
    PoseFinished = 41,          // the intro or the closing pose is over, or was never started
    DrivingOpponent = 42,       // set by a program step that carries the opponent along
    PoseRunning = 43,           // a pose, a hold past the walls, or the round's end; the stage does not keep it in
    OpponentCarried = 44,       // the counterpart of DrivingOpponent; also after a launch by a projectile
    PoseRunningNext = 45,       // becomes PoseRunning at the next action start
    TetheredLeft = 46,          // launched the opponent to the right and is dragged after it
    TetheredRight = 47,         // likewise to the left
    SharesCamera = 48,          // when both have it, the camera aims between them
    SuperArmor = 49,            // takes hits without reacting, and cannot guard
    ProgramValueSet = 50,       // a program step has stored a value
    CannotBeKnockedOut = 51,    // until the next life update
    ComboMarkA = 52,            // two marks that last as long as a combo
    TurnAtNextAction = 53,      // turns round when the next action starts
    NoBgRecovery = 54,          // until the fighter's combo ends
    HitBySuper = 55,            // no air recovery before the flight has run out
    NoRecovery = 56,            // neither in the air nor at a wall, and on the ground only in the window
    Pinned = 57,                // no recovery of any kind until the opponent's next action
    NoRecoveryNext = 58,        // becomes NoRecovery at the next action start
    GroundRecoveryWindow = 59,  // for this frame
    NoWallRecovery = 60,
    QuickRecoveryInput = 61,  // the recovery buttons are down
    HitsNotCounted = 62,      // this action's hits do not add to the combo
    NextHitNotCounted = 63,   // the body's next hit does not
    AttackCancelled = 64,     // a special or a cancel was chosen, so no throw can replace it
    ComboMarkB = 65,
    ActionMark = 66,          // lasts as long as the action
    CouldHaveRecovered = 67,  // later hits are no true combo
    Invulnerable = 68,        // until the next basic action
    PursuitTaken = 69,        // the opponent has used its attack on the fallen fighter
    WallStickUsed = 70,       // since the fighter last stood on the ground
    WallSticking = 71,        // the camera events are cleared when it ends
    HoldsFocusSpeedX = 72,    // has set the camera's focus speed
    HoldsFocusSpeedY = 73,
    HitStamped = 74,          // in a throw or hold that nothing else may disturb
    ZoneHealing = 75,         // stands in a healing zone this frame
    ZoneCharging = 76,        // stands in a charging zone this frame
    ProjectileArrivedA = 77,  // a projectile has reached its goal; programs wait for these
    ProjectileArrivedB = 78,
    CaughtByProjectile = 79,  // this frame, so no other projectile hits
};
using StateFlags = FlagSet<StateFlag, 96>;

enum class ModeFlag : std::uint8_t {
    KnockedOut = 0,
    InHitStop = 1,
    Airborne = 2,
    AirborneOrJumping = 3,  // also while the action's input kind is one of the air
    AirborneChanged = 4,    // took off or landed this frame
    Crouching = 5,          // 5 to 10 come from the action's stance
    AttackStance = 6,
    GuardStance = 7,
    DamageStance = 8,
    SpecialStance = 9,
    GroundStance = 10,        // a new action stops the body and puts it on the ground
    AbsorbsOneHit = 12,       // the next hit causes no reaction
    AbsorbsHits = 13,         // no hit does
    Immovable = 14,           // neither hits nor bodies push it
    Holding = 15,             // holds the opponent; stops command evaluation
    MayActWhileHolding = 16,  // unless this is set too
    ReactionMark = 17,        // lasts until the next basic action or attack
    BattleFreeze = 18,
    PushGoesToCompanion = 19,   // the corner push moves the opponent's companion, not its body
    AuraActive = 20,            // the upkeep hook runs and the BG gauge does not recover
    PowerReleaseReady = 21,     // a power release may break the combo
    ComboWatched = 22,          // it may again once the opponent's action changes
    Feinting = 23,              // does not make the opponent guard
    GuardedFeint = 24,          // guarded a move that branches on it
    PowerReleaseBuffered = 25,  // entered while both fighters were in hit stop
    ResidentProjectile = 26,    // residentProjectile is alive
    Mashing = 27,               // a program waits for button presses
    Uncatchable = 28,           // catching attacks pass, and the attacker's program takes no hit branch
};
using ModeFlags = FlagSet<ModeFlag, 32>;

// Written by the battle before the fighters update.
enum class ControlFlag : std::uint8_t {
    NoControl = 0,  // neither the round call nor the fight is on
    OpponentOnLeft = 1,
    FacingAway = 2,
    RoundCall = 4,  // may move but not attack
};
using ControlFlags = FlagSet<ControlFlag, 8>;

enum class FighterTimer : std::uint8_t {
    Spare = 0,
    BeatCancel = 1,       // opens with every common attack
    ThrowGrace = 2,       // after being seized while free to act
    SuperCancel = 3,      // opens with every attack that a super or a throw may replace
    TimeStop = 4,         // the opponent stands still
    CounterCooldown = 5,  // between two TALIS counters
    InputHold = 6,        // a light attack may still become a throw
    PursuitWindow = 7,    // for the attack on a fallen opponent
    AbsorbSound = 8,      // between two sounds of dashing through a projectile
    Flash = 9,            // after supers and TALIS actions
    Blink = 10,           // while charging
    NoTurn = 11,          // after a turn
    AirDashLock = 12,     // after a double jump
    DoubleJumpLock = 13,  // after an air dash
    WatchedAct = 14,      // the opponent has lately played the watched act
    ThrowLock = 15,       // no ground throw after an air throw
    ThrowImmunity = 16,   // after a reaction
    Charge = 17,          // the hold of a charge attack; paces trails during dashes
    ProgramWait = 18,     // counted by the sequence programs
    KnockOut = 19,        // counts up
    DashHold = 20,        // how long a TALIS dash can be kept up
    PowerUp = 23,
    Aura = 24,  // ModeFlag::AuraActive lasts while it runs
    Poison = 25,
    WallStick = 26,
    Hover = 27,
    HitReaction = 28,   // counts up while in a hit reaction
    Invincible = 29,    // from a pick-up
    Regeneration = 30,  // paces the final boss's recovery
    Drained = 31,       // a projectile is draining the stock gauge
};
