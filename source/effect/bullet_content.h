// The definition of a projectile. content/ supplies the records; a default record is a harmless filler.
//
// A projectile's speed comes from the move commands of its flying act, and its acts are in its owner's bank. Every
// record needs a way to end (EndsWithAct, EndsOffScreenWithAct, EndsWithAction or the variant EndsOffScreen):
// `life` is not a timer, it only falls in contacts with other objects.
#pragma once

#include <array>
#include <cstdint>

#include "base/flag_set.h"
#include "effect/ramp.h"

inline constexpr int kBulletDataCount = 3803;
inline constexpr int kBulletTypeCount = 84;
inline constexpr int kNoBullet = -1;
inline constexpr int kNoBulletAct = -1;
inline constexpr int kDefaultBulletGroup = 0xFFFF;

// The six ways a projectile ends.
enum class Outcome {
    None = 0,         // still flying
    Hit = 1,          // struck the opponent
    Blocked = 2,      // was guarded
    Cancelled = 3,    // out of range, act over, a group rule, or the firing action ended
    Landed = 4,       // reached the ground
    Spent = 5,        // its life ran out in contacts with other objects
    Interrupted = 6,  // its owner was hit
};

// How a projectile is made and how it moves. Each block of seven trail types follows the order of the first one.
enum class BulletType {
    Plain = 0,
    Piercing = 1,          // a strike does not end it
    EndsOnAnyOutcome = 2,  // also on outcomes for which it has neither act nor follow-up
    EndsWithParent = 3,    // takes every outcome of the projectile that made it
    ShortWave = 4,         // param1 trail act, param2 its length; needs spreadY
    LongWave = 5,
    Sine = 6,  // param1 trail act, param2 its length; the act's vy is the amplitude / 100 and ay the phase speed
    UnderOpponent = 7,
    FanRandom = 8,  // variant: FanSpread
    Fan1 = 9,
    Fan2 = 10,
    Fan3 = 11,
    Fan5 = 12,
    Fan7 = 13,
    Chase = 14,  // param1 frames of steering; starts when the act gives both vx and vy
    Unsteered = 15,
    VerticalChase = 16,
    AtOpponent = 17,
    Return = 18,
    ReAim = 19,          // aims param1 times, at each held key of its act
    OpponentBound = 20,  // offset (param1, param2) from the opponent
    StanceEffect = 21,
    Breakable = 22,  // when struck, creates local id param1 at the contact and param2 at itself
    Repeat = 23,     // plays its act param1 more times
    Replace = 24,    // replaces the oldest member of group param1
    ReplaceAndRepeat = 25,
    ButtonFollowUp = 26,   // the cancel follow-up is param1 or param2 when the second or third button was held
    Trail1FanRandom = 27,  // param1 trail act, param2 its length; a trail piece every frame
    Trail1Plain = 28,
    Trail1Fan1 = 29,
    Trail1Fan2 = 30,
    Trail1Fan3 = 31,
    Trail1Fan5 = 32,
    Trail1Fan7 = 33,
    Trail3FanRandom = 34,
    Trail3Plain = 35,
    Trail5FanRandom = 41,
    Trail5Plain = 42,
    Trail7FanRandom = 48,
    Trail7Plain = 49,
    Trail7Fan7 = 54,
    Homing8 = 55,  // turns by one of 8, 16 or 32 steps every param1 frames
    Homing16 = 56,
    Homing32 = 57,
    PointHoming8 = 58,  // the same, towards a random point near the opponent
    PointHoming16 = 59,
    PointHoming32 = 60,
    AcceleratingFanRandom = 61,
    AcceleratingFan1 = 62,
    AcceleratingFan2 = 63,
    AcceleratingFan3 = 64,
    AcceleratingFan5 = 65,
    AcceleratingFan7 = 66,
    Ring = 67,         // param1 members at radius param2
    HeldButtonA = 68,  // lives while the button is held, for at most param1 loops; param2 follow-up or 0
    HeldButtonB = 69,
    HeldButtonC = 70,
    WeightedChoice = 71,  // param1: key in the character's weighted table
    RandomSpeed = 72,     // param1 to param2 percent of the act's speed
    Selector = 73,        // param2 while the owner has flag param1, else the cancel follow-up
    Scatter = 74,         // param2 members, at least param1 away, within the spreads
    ArcToGroup = 75,      // param1 group, param2 arc height in percent
    LineToGroup = 76,     // param1 group, param2 least distance
    CarriedLineToGroup = 77,
    Companion = 78,
    ReachOpponent = 79,  // param1 indexes the character's reach table
    ReachFirstPoint = 80,
    ReachSecondPoint = 81,
    Missile = 82,  // param1 trail act or 0, param2 spacing
    Orb = 83,      // param1 fuse in frames, param2 spark act
};

enum class BulletVariant {
    None = -1,
    ParentAngle = 0,  // keeps the angle of the projectile that made it
    ShrinksWhenInterrupted = 86,
    ChaseAtOnce = 87,
    ChaseTurning = 88,
    ChaseAtOnceTurning = 89,
    WaitsForActChange = 90,
    WaitsForLanding = 91,
    StanceAura = 92,
    MissileFan2 = 93,
    MissileFan3 = 94,
    MissileFan5 = 95,
    MissileFan7 = 96,
    MissileRow2 = 97,
    MissileRow3 = 98,
    MissileRow5 = 99,
    MissileRow7 = 100,
    MissileJitter = 101,
    MissileAimsDiagonally = 102,
    MissileAdvances = 103,
    MissileLinesUp = 104,
    CancelsGroup = 105,
    Zone = 106,  // param1: zone index
    OnePerGroup = 107,
    SharesSpentWithGroup = 108,
    CancelsGroupAndSharesCancel = 109,
    BlockedByShield = 110,
    OutsideCombo = 111,
    SharesOutcomeWithGroup = 112,
    PickUpScore = 113,  // param1 points
    PickUpLife = 114,   // param1 life
    PickUpTimer = 115,  // param1 frames
    Resident = 116,
    Proximity = 117,        // hits within param1 of the opponent
    AtOpponentPoint = 118,  // param1: the opponent's reference point, or -1
    AtOpponentPointFacing = 119,
    AtOpponentFacing = 120,
    GroupLimitParam1 = 121,
    GroupLimitParam2 = 122,
    EndsOffScreen = 123,
    SharesOutcomeWithChildren = 124,
    ScatterAboveGround = 125,
    PickUpScoreFirst = 126,
    PickUpScoreLast = 129,
    PickUpLifeFirst = 130,
    PickUpLifeLast = 134,
    SignalsFirstArrival = 135,
    SignalsSecondArrival = 136,
    OnlyChild = 137,
    StealsGauge = 139,  // param2 of gauge, within a width of param1
    DrainsGauge = 140,
    InterruptedByObjects = 142,
};

// The variant of a fan that spreads over `degrees` (a multiple of 5).
constexpr BulletVariant FanSpread(int degrees) {
    return static_cast<BulletVariant>((degrees + 65) / 5);
}

// The variant of a wave that is turned upwards by `degrees` (a multiple of 15).
constexpr BulletVariant WaveTurn(int degrees) {
    return static_cast<BulletVariant>(7 + degrees / 15);
}

enum class BulletFlagA {
    CastsShadow = 0,
    NotMirrored = 1,
    RandomAngle = 2,
    WaitsForHit = 3,  // appears only once the owner's attack lands
    ScalesBoxes = 4,
    EndsWithAct = 5,
    NoHitStop = 6,  // keeps moving through the hit stop of its own blows
    EndsOffScreenWithAct = 7,
    Falls = 8,
    FollowsOwner = 9,
    SharesHitStop = 10,  // stands still while what it follows, or its owner, is in hit stop
    PassesGround = 11,
    Reserved = 12,
    DetachesWithAction = 13,
    FixedStep = 14,
    Indestructible = 15,
    FollowsSource = 16,
    EndsWhenOwnerIsHit = 17,
    SurvivesOwnerGuard = 18,
    CarriedBySource = 19,
    BlocksOwnerActions = 23,
    FlyingActByLevel = 24,  // the act is the first of three, one for each power level
    HitActByLevel = 25,
    BlockedActByLevel = 26,
    CancelledActByLevel = 27,
    LandedAndSpentActsByLevel = 28,
    InterruptedActByLevel = 29,
    AddsSourceAngle = 30,
    NotWhileCharging = 31,
};

enum class BulletFlagB {
    LocksVictim = 0,
    SurvivesTrade = 1,  // not interrupted while the opponent is in a reaction too
    PushesOwnerBack = 2,
    ReportsContactToOwner = 3,
    StaysOnStage = 4,
    EndsWithAction = 5,
    SilentOnShield = 6,
    FacesOpponent = 7,
    HitsDuringCombo = 8,  // and always pushes bodies
    InheritsMotion = 9,
    ScreenFixed = 10,
    Reflectable = 11,
    Immovable = 12,
    InheritsScale = 13,
};

// One act or follow-up for each outcome.
struct OutcomeRow {
    int hit = -1;
    int blocked = -1;
    int cancelled = -1;
    int spent = -1;
    int landed = -1;
    int interrupted = -1;
};

struct BulletActs {
    int flying = kNoBulletAct;
    OutcomeRow end{};
};

struct BulletData {
    BulletType createType = BulletType::Plain;
    BulletVariant variant = BulletVariant::None;
    int param1 = 0;
    int param2 = 0;
    Ramp scaleX = kUnitRamp;
    Ramp scaleY = kUnitRamp;
    Ramp rotation{};  // degrees; mirrored when facing left
    int spreadX = 0;  // random offset at spawn, either way
    int spreadY = 0;
    float pivotY = 0.0f;  // turn about the vertical axis
    float pivotX = 0.0f;  // turn about the horizontal axis
    int group = kDefaultBulletGroup;
    int bgCost = 0;
    int life = 1;
    BulletActs acts{};
    OutcomeRow nextIds{};  // character-local ids
    FlagSet<BulletFlagA> flagsA{BulletFlagA::EndsWithAct};
    FlagSet<BulletFlagB> flagsB{};
    std::array<std::uint8_t, 5> attackBytes{};  // as the five attack bytes of a move record
    int reserved = 0;
    std::uint8_t sparkKind = 0;  // 0 none, else the spark's strength + 1
};

// The block of global ids that belongs to a character; `first` is kNoBullet when it has none.
struct BulletBlock {
    int first = kNoBullet;
    int count = 0;
};

constexpr BulletBlock GetCharaBulletBlock(int chara) {
    constexpr std::array<BulletBlock, 30> kBlocks{{
        {0, 169},    {169, 143},  {312, 256},  {568, 153},  {721, 257},  {978, 245},  {1223, 276}, {1499, 148},
        {1647, 248}, {1895, 168}, {2063, 122}, {2185, 291}, {2476, 155}, {2631, 200}, {2831, 152}, {2983, 212},
        {},          {},          {},          {3195, 225}, {},          {},          {3420, 231}, {},
        {},          {},          {},          {3651, 152}, {0, 0},      {0, 0},
    }};
    return chara >= 0 && chara < static_cast<int>(kBlocks.size()) ? kBlocks[chara] : BulletBlock{};
}

// A character's first global projectile id, or kNoBullet.
constexpr int GetCharaBulletBase(int chara) {
    return GetCharaBulletBlock(chara).first;
}

using BulletTable = std::array<BulletData, kBulletDataCount>;

// Defined by content/fighters: every character's block of projectiles.
const BulletTable& GetBulletTable();

// The record of a global id, or null.
inline const BulletData* GetBulletData(int id) {
    return id >= 0 && id < kBulletDataCount ? &GetBulletTable()[id] : nullptr;
}

// Missiles can come from any direction, so their hits take the angle into account.
inline bool IsMissile(int projectileId) {
    const BulletData* data = GetBulletData(projectileId);
    return data != nullptr && data->createType == BulletType::Missile;
}
