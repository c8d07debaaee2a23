// The records that action data is made of: a key for every frame of an act, and the hit boxes and sprite pieces that
// keys refer to. A default record is the harmless one that stands in for a missing record.
#pragma once

#include <array>
#include <cstdint>

#include "base/flag_set.h"
#include "hit/box_types.h"

inline constexpr int kKeySlotCount = 8;  // pieces, and boxes, that one key can show

enum class KeyFlag : std::uint8_t {
    HoldUntilReleased = 0,     // the frame waits for CTcb::holdReleased
    NoGravity = 1,             // gravity rests while this key is current
    HoldUntilLanded = 2,       // the frame waits for the landing, which also stops the motion
    SoundOnce = 3,             // a loop does not replay the key's sound
    TrackSound = 4,            // the sound joins the owner's list, so a hit cuts it off
    CameraCue = 5,             // read by the camera's event runner
    CpuCue = 8,                // read by the CPU opponent when it decides how long to guard
    NotCatchable = 9,          // the attack passes catching boxes
    NonLethal = 10,            // the attack cannot knock out
    NoCrouchGuard = 11,        // an overhead
    NoStandGuard = 12,         // a low
    NoAirGuard = 13,           // cannot be guarded in the air
    ChainWindow = 14,          // raises StateFlag::ChainWindow
    SpecialWindow = 15,        // raises StateFlag::SpecialWindow and StateFlag::FollowUpWindow
    OneHitPerAct = 16,         // once the attack has connected, no later key of the act does
    GuardDamage = 17,          // the attack hurts through a guard
    DashWindow = 18,           // raises StateFlag::DashWindow
    AllowedSpecialsOnly = 19,  // raises StateFlag::AllowedSpecialsOnly
    CounterHitWindow = 20,     // a hit taken on this key is a counter hit
    JumpWindow = 21,           // raises StateFlag::JumpWindow
    Slowed = 22,               // motion is scaled by the character's slow factor
    Freeze = 23,               // a body stops the world for the key's duration
    RearmAttack = 24,          // clears TcbFlag::ConnectedThisAct on entry
    NoHitPush = 25,            // neither pushed by a hit nor pushed out of the corner
    NoTalisAction = 26,        // raises StateFlag::NoTalisAction
    AutoGuardStanding = 27,    // guards by itself, without a guard reaction
    AutoGuardCrouching = 28,   // likewise, as a crouching guard
    AutoGuardAir = 29,         // likewise, as an air guard
    Throw = 30,                // the act's throw box is live
    Darken = 31,               // asks for the super-move backdrop
};
using KeyFlags = FlagSet<KeyFlag, 32>;

// What a key does to the object's motion when it is first entered.
enum class MoveCommand : std::uint8_t {
    None = 0,
    Stop = 1,              // velocity and acceleration become 0
    Shift = 2,             // moves by (moveX, moveY) units, then stops
    SetMotion = 3,         // velocity and acceleration from the four values, in hundredths
    SetAcceleration = 4,   // acceleration only
    StopAll = 5,           // Stop and StopPush
    StopPush = 6,          // ends the knock-back push
    SuspendFallFloor = 7,  // sets TcbFlag::FallFloorSuspended
    ResumeFallFloor = 8,   // clears it
    SetAccelerationY = 9,  // vertical acceleration only, never mirrored
};

// What a key spawns. Any value that is not named here acts as EffectChild.
enum class SpawnType : std::uint8_t {
    None = 0,
    EffectChild = 1,      // a child playing childAct of the effect bank
    OwnChild = 2,         // a child playing childAct of the fighter's bank
    SuperFlash = 4,       // the super-move flash and banner
    PlaceGuardFlash = 6,  // the child offset becomes the draw offset of slot objects 1 and 2
    PlaceDashRing = 7,    // likewise of slot objects 2 and 3
    Quake = 8,            // the child offset gives the quake's strength in x and y
};

// End codes say how an act goes on when its last key, or a held one, has had its time.
inline constexpr std::uint8_t kEndCodeHold = 0;
inline constexpr std::uint8_t kEndCodeLoop = 2;
inline constexpr std::uint8_t kEndCodeLongestJump = 66;

constexpr std::uint8_t EndCodeJumpBack(int frames) {
    return static_cast<std::uint8_t>(kEndCodeLoop + frames);
}

enum class FrameEventKind : std::uint8_t {
    None = 0,
    Effect = 1,           // id is the effect's id + 1
    CommonParticle = 2,   // id is the particle's id
    CharaProjectile = 3,  // id counts from the character's first projectile
    CharaParticle = 4,    // id counts from the character's first particle
};
inline constexpr int kFrameEventsPerKind = 10000;
inline constexpr int kNoFrameEvent = -1;

constexpr int MakeFrameEvent(FrameEventKind kind, int id) {
    return (static_cast<int>(kind) - 1) * kFrameEventsPerKind + id;
}

// Sound ids from here up are voice slots, which are picked from the character's voice tables.
inline constexpr int kVoiceSoundBase = 30000;

struct ActKey {
    std::array<std::uint16_t, kKeySlotCount> piles{};  // 1-based, 0 is an empty slot
    std::array<std::uint16_t, kKeySlotCount> jdgs{};   // likewise
    KeyFlags flags;
    std::uint8_t endCode = kEndCodeHold;
    std::int16_t duration = 0;  // frames; 0 is an event key, passed through at once
    std::uint8_t damageToOpponent = 0;
    std::int16_t sound = 0;  // sound id + 1; 0 or less is silence
    MoveCommand moveCommand = MoveCommand::None;
    std::int16_t moveX = 0;  // shift in units, or vx in hundredths
    std::int16_t moveAx = 0;
    std::int16_t moveY = 0;  // shift in units, or vy in hundredths
    std::int16_t moveAy = 0;
    SpawnType spawnType = SpawnType::None;
    std::int16_t childAct = 0;
    std::int16_t childOffsetX = 0;
    std::int16_t childOffsetY = 0;
    std::int16_t throwableX = 0;  // the line by which a throw box can seize this fighter
    std::int16_t throwableY = 0;
    std::int16_t throwableLength = 0;  // 0: cannot be thrown on this key
    std::int32_t frameEvent = kNoFrameEvent;
    std::int16_t eventOffsetX = 0;
    std::int16_t eventOffsetY = 0;
    std::uint8_t damageToSelf = 0;
};

inline constexpr ActKey kDefaultActKey;

// A hit box, relative to the object's position while it faces right, y up.
struct ActJdg {
    bool active = false;
    BoxType boxType = BoxType::Push;
    std::uint8_t damage = 0;  // hundreds of life
    std::uint8_t sparkKind = 0;
    std::uint8_t statusKind = 0;
    std::uint8_t rateRow = 0;  // row of the damage-rate table
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
};

enum class PileFlag : std::uint8_t {
    Present = 0,
    Mask = 1,          // writes the stencil mask
    QuarterTurn = 2,   // the cell is stored transposed: its width runs along y
    FlipV = 3,         // flips the texture vertically
    FlipH = 4,         // flips the texture horizontally
    LinearFilter = 5,  // smooths the texture
    Masked = 6,        // drawn only inside the mask, in its own colour
};

enum class PileEffect : std::uint8_t {
    ClearMask = 0,      // the mask is cleared after this piece
    LerpOffset = 2,     // this and the following blend towards the same slot of the next key
    LerpAngleDown = 3,  // the angle falls, through 0 if need be
    LerpAngleUp = 4,    // the angle rises, through 360 if need be
    LerpScale = 5,
    LerpAlpha = 6,
};

enum class PileBlend : std::uint8_t { Alpha = 0, Additive = 1, Multiplicative = 2 };

inline constexpr int kSpinPresetCount = 20;
inline constexpr std::uint32_t kPileFullColor = 0xFF808080;  // channels are doubled when drawn

// A sprite piece. (x, y) is its top left corner relative to the object's position while it faces right, y up; the
// piece extends right and down from there, and its scale stretches it from that corner.
struct ActPile {
    FlagSet<PileFlag, 8> flags;
    std::uint8_t spinPreset = 0;  // 1-based, 0 none
    std::uint16_t cell = 0;       // 1-based cell of the sprite bank, 0 none
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint32_t color = kPileFullColor;
    FlagSet<PileEffect, 16> effects;
    PileBlend blend = PileBlend::Alpha;
    std::int16_t angle = 0;   // degrees clockwise
    std::int16_t pivotX = 0;  // the angle turns about the piece's centre plus this offset, y up
    std::int16_t pivotY = 0;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};
