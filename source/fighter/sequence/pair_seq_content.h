// Two-fighter sequence programs: throws and holds. Program n answers reaction 34 + n. The rows come from content/.
#pragma once

#include <cstdint>
#include <span>

#include "fighter/sequence/seq_content.h"

enum class PairEnd : uint8_t {
    None = 0,
    ActEnd = 1,
    LandedAndSettle = 2,
    VictimFallingBelow = 3,  // parameter: height
    HeldKeyOrActEnd = 4,
    ScreenEdgeBehind = 5,  // 5, 6 and 10 never hold for the third object
    Frames = 6,            // parameter: frames
    ActEndAlt = 7,
    BelowGround = 8,
    HeldKey = 9,
    StageEdgeBehind = 10,
};

// Runs when the step is done. The last step must give the victim one, and the attacker too if it was taken over.
enum class PairFollowUp : uint8_t {
    None = 0,
    RequestBasic = 1,  // 1 to 3: the parameter is the id
    RequestAttack = 2,
    RequestReaction = 3,
    Neutral = 4,
    Fall = 5,
    ForcedLaunch = 6,
    Toss = 7,
    Drop = 8,
    ThenNeutral = 9,  // 9 to 12: once the act has finished
    ThenFallOrNeutral = 10,
    ThenHold = 11,
    ThenKnockDown = 12,
    LandThenNeutral = 13,  // 13 to 20: once landed, and after passing 0 to 3 held keys
    LandKey1ThenNeutral = 14,
    LandKey2ThenNeutral = 15,
    LandKey3ThenNeutral = 16,
    LandThenKnockDown = 17,
    LandKey1ThenKnockDown = 18,
    LandKey2ThenKnockDown = 19,
    LandKey3ThenKnockDown = 20,
    ReleaseAndRemove = 21,  // 21 to 24 let go of the third object
    ReleaseAndRemoveAtActEnd = 22,
    ReleaseAndEndWithAct = 23,
    Release = 24,
    Program64 = 25,  // 25 to 32: the fighter's own one-fighter program
    Program65 = 26,
    Program66 = 27,
    Program67 = 28,
    Program68 = 29,
    Program69 = 30,
    Program70 = 31,
    Program71 = 32,
};

enum class PairEvent : uint8_t {
    StopBoth = 0,
    AttackerActByStrength = 1,
    ClampAttackerToWalls = 2,
    FollowThirdObject = 3,
    AttackerMaySelectMoves = 4,
    VictimIntangible = 5,
    TurnVictim = 6,
    HoldCamera = 7,  // 7 to 9: the parameter is frames
    CameraOnAttacker = 8,
    AirComboCamera = 9,
    StatusEffect = 10,  // parameter: kind
    ForbidNextRecovery = 11,
    HitsNotCounted = 12,
    NextHitNotCounted = 13,
    AttackerActByStick = 14,
    TintIn = 15,  // parameter: frames
    TintInAlt = 16,
    TintOut = 17,
    FocusSpeedX = 18,  // parameter: hundredths
    FocusSpeedY = 19,
    KeepFromStageEdge = 20,  // parameter: distance
    ZoomInWait = 21,         // parameter: frames
    ForbidAnyRecovery = 22,
    None = 255,
};

inline constexpr uint8_t kPairSeqEndOfTable = 255;

// What a step asks of one participant.
struct PairRole {
    int16_t act = kSeqNoAct;
    PairEnd end = PairEnd::None;
    PairFollowUp followUp = PairFollowUp::None;
};

struct PairStepFlags {
    bool last = false;
    bool followAttacker = false;  // the victim is placed every frame by the shift of its own key
    bool keepMotion = false;
    bool snapToAttacker = false;
    bool snapToThirdObject = false;
    bool takeOverAttacker = false;  // first step only
    bool holdThirdObject = false;   // first step only
};

struct PairSeqStep {
    uint8_t program = kPairSeqEndOfTable;  // on every step of the program
    PairRole victim{};
    PairRole attacker{};
    PairRole third{};
    int16_t parameter = 0;
    int16_t damage = 0;  // in hundreds of life
    PairStepFlags flags{};
    PairEvent event = PairEvent::None;
};

// All programs of a character 0-28, one after the other. An end mark is not needed.
std::span<const PairSeqStep> GetPairSeqSteps(int chara);
