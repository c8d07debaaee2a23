// One-fighter sequence programs: the scripts that special moves are made of. The rows come from content/.
#pragma once

#include <cstdint>
#include <span>

// When a step is done. A hit, result or wall act that fires ends any step at once.
enum class SeqEnd : uint8_t {
    ActEnd = 0,
    FallAtActEnd = 1,         // never done: leaves for the airborne state
    HoldAtActEnd = 2,         // never done: holds the last frame until knocked out
    ActEndOrLanded = 3,       // as a last step on the ground, 3 to 5 end in the landing state
    ActEndLandingAborts = 4,  // a landing leaves the program for the landing state
    LandedActEndFalls = 5,    // the act's end leaves the program for the airborne state
    Apex = 6,                 // falling; on the ground, the act's end
    LandedAndSettle = 7,
    LandingAborts = 8,  // never done
    HeldKeyOrActEnd = 9,
    FallingBelow = 10,  // the parameter is the height; or the act's end
    Mash = 11,          // 11 to 14 need a held key and a Mash action; or the act's end
    MashOrLanded = 12,
    MashLandingAborts = 13,
    MashDriftOrLanded = 14,
    ActEndOrOpponentGuarded = 15,  // the hit resolution raised the opponent's signal
    ReachWall = 16,                // plays the hit act at a screen edge; or a held key, or the act's end
    StickToWall = 17,
    WallProgram = 18,  // never done: the wall-cling hook names the next program
    Charge = 19,       // needs a held key, a Charge action and the act after (+3 for C)
    NearGround = 20,   // y + parameter <= 0 plays the result act; or landed, or the act's end
    FirstReach = 21,   // a reaching projectile has arrived
    SecondReach = 22,
    BothReaches = 23,
    EndOfTable = 255,
};

// What a step does when it starts.
enum class SeqAction : uint8_t {
    Settle = 0,
    KeepMotion = 1,  // the act's own move commands are ignored
    TurnAround = 2,
    Float = 3,  // stop, without gravity
    Plain = 4,
    ArmourThisStep = 5,
    Armour = 6,
    ArmourNoPush = 7,
    FullArmour = 8,  // also keeps the attacker's program from branching on the hit
    EndArmour = 9,
    EndArmourNoPush = 10,
    EndFullArmour = 11,
    NoPush = 12,
    EndNoPush = 13,
    ForgetHit = 14,  // and the opponent watches the hit act
    RepeatUntilAct = 15,
    RefreshAirActionsOnHit = 16,
    HitForbidsRecovery = 17,
    HitCarriesOpponent = 18,
    UseAirMoveA = 19,  // 19 to 21 mark a move that works once in a jump
    UseAirMoveB = 20,
    UseAirMoveC = 21,
    HitsNotCounted = 22,  // towards the combo, during this step
    HitForbidsWallRecovery = 23,
    AllowTurning = 24,
    MarkSelf = 25,
    MarkOpponent = 26,
    MissesFallenOpponent = 27,
    NoBranchOnFallenOpponent = 28,
    Aura = 29,
    NextHitNotCounted = 30,
    MashA1 = 31,  // button and presses needed; the parameter limits the repeats
    MashA3 = 32,
    MashA5 = 33,
    MashB1 = 34,
    MashB3 = 35,
    MashB5 = 36,
    MashC1 = 37,
    MashC3 = 38,
    MashC5 = 39,
    MashAOrB1 = 40,
    MashAOrB3 = 41,
    MashAOrB5 = 42,
    Harmless = 43,          // the opponent does not raise a guard
    WarpToProjectile = 44,  // parameter: the projectile's group
    WarpToOpponentX = 45,   // parameter: distance past the opponent
    WarpToOpponent = 46,
    TintIn = 47,  // parameter: frames
    TintInAlt = 48,
    TintOut = 49,
    DisarmProjectiles = 50,
    SetStance = 51,  // parameter: stance + 1
    NextStance = 52,
    ChargeA = 53,  // parameter: frames to hold
    ChargeB = 54,
    ChargeC = 55,
    AirChargeA = 56,
    AirChargeB = 57,
    AirChargeC = 58,
    PopCamera = 59,
    ClearCamera = 60,
    HoldCamera = 61,  // parameter: frames, also for 62 and 63
    LockCameraAhead = 62,
    LockCameraBehind = 63,
    ReleaseCamera = 64,
    SteerByStick = 65,  // hit and result acts are +1 forward, -1 back
    Approach = 66,      // parameter: the farthest distance
    ArmAuraHook = 67,
    SpendThirdOfStock = 68,
    SpendBgGauge = 69,  // parameter: cost
    FocusSpeedX = 70,   // parameter: hundredths
    FocusSpeedY = 71,
    ForbidAnyRecovery = 72,
    None = 255,
};

inline constexpr uint8_t kSeqContinued = 255;  // the program id of every step but a program's first
inline constexpr int16_t kSeqNoAct = -1;
inline constexpr int kSeqMoveIdBase = 128;  // a move record names program n as 128 + n

// The base act is the strength of the attack, 0 to 2.
struct SeqStepFlags {
    bool last = false;  // a branch taken on a last step goes on to the step after it
    bool addBaseToAct = false;
    bool stopsInFreeze = false;
    bool turnToOpponent = false;
    bool locksVictim = false;  // whoever this step hits cannot break out while its act plays
    bool addBaseToHitAct = false;
    bool addBaseToResultAct = false;
    bool addBaseToWallAct = false;
};

struct SeqStep {
    uint8_t program = kSeqContinued;
    SeqEnd end = SeqEnd::ActEnd;
    int16_t act = kSeqNoAct;
    int16_t hitAct = kSeqNoAct;     // replaces the next step's act when the attack lands
    int16_t resultAct = kSeqNoAct;  // ... when it is guarded
    int16_t wallAct = kSeqNoAct;    // ... at the screen edge ahead
    SeqStepFlags flags{};
    SeqAction action = SeqAction::None;
    int16_t parameter = 0;
};

// All programs of a character 0-28, one after the other. An end mark is not needed.
std::span<const SeqStep> GetSeqSteps(int chara);
