// The flag words of a battle object, and the kinds and groups that objects come in.
#pragma once

#include <cstdint>

#include "base/flag_set.h"

enum class TcbFlag : std::uint8_t {
    ActRequested = 0,         // the requested act starts at the next commit
    AnimationFrozen = 1,      // from RequestOption::FreezeAnimation
    HeldUntilReleased = 2,    // the frame waits for holdReleased
    KeySoundsMuted = 3,       // keys play no sound
    HeldUntilLanded = 4,      // the frame waits for the landing
    Inactive = 5,             // not drawn, no frame events
    Hidden = 6,               // not drawn
    NoShadow = 7,             // casts no shadow
    NoMotion = 8,             // from RequestOption::NoMotion
    IgnoreKeyMoves = 9,       // from RequestOption::IgnoreKeyMoves
    NoGravity = 10,           // gravity does not act
    ClampToStage = 11,        // kept between the stage's walls
    PassesGround = 12,        // may sink below y = 0
    FallFloor = 13,           // falls no faster than the character's limit
    FallFloorSuspended = 14,  // a key has lifted that limit
    Slowed = 15,              // the character's slow factor has been applied
    Hovering = 16,            // sinks by the hover tuning
    FullSpeedThisFrame = 17,  // ignores time scales and hit stop until the next battle frame
    FixedStep = 18,           // always does; every particle starts so
    BlendMotionX = 19,        // moves only by motionFactorX of its step
    BlendMotionXY = 20,       // likewise on both axes
    StopsInFreeze = 21,       // from RequestOption::StopInFreeze
    Caught = 22,              // a projectile that a catching box has taken
    AttachPending = 23,       // takes its attach parents' position after moving
    ColorFading = 24,         // the colour fade runs
    Rotating = 25,            // the rotation tweens run
    Scaling = 26,             // the scale tweens run
    Silhouette = 27,          // drawn as a flat shape into the stencil mask
    Silent = 28,              // no sounds, frame events or spawns
    SortKeyLocked = 29,       // the draw-order pass leaves the sort key alone
    IgnoreBlow = 30,          // a blow-away flight does not move it
    AlwaysFacesRight = 31,    // turned back every frame
    OffScreen = 32,           // set by the movement pass
    SpawnPending = 33,        // the entered key's child is still to be made
    EventPending = 34,        // the entered key's frame event is still to be fired
    AttackLanded = 35,        // this act's attack has hit
    AttackGuarded = 36,       // this act's attack was guarded
    AttackClashed = 37,       // this act's attack met something without hitting
    HeldInPair = 38,          // the third object of a two-character program
    NoHitStop = 39,           // shrugs off the hit stop of its own blows
    LocksVictim = 40,         // whoever it hits cannot break out while this act plays
    NotJudged = 41,           // left out of the hit judgement
    Invulnerable = 42,        // cannot be struck
    AttacksOff = 43,          // its boxes strike nothing; set by the battle freeze
    FrozenInvulnerable = 44,  // cannot be struck until the battle freeze ends
    ConnectedThisKey = 45,    // its attack has connected on this key
    ConnectedThisAct = 46,    // and may not again in this act
    ScaledBoxes = 50,         // hit boxes follow the scale tweens
    RotatedBoxes = 51,        // hit boxes follow the rotation
    MirroredMotion = 55,      // key velocities and the hit push act backwards
    Judged = 57,              // takes part in the hit judgement whatever its kind
    JumpBackReleases = 58,    // the next jump back of a held loop ends the hold
    FollowsCopySource = 59,   // copies position, facing, frame and colour of copySource
    PowerUpCopy = 60,         // such a copy shows only while its fighter is powered up
    MayTurnInSpecial = 61,    // from RequestOption::MayTurnInSpecial
    DeferKeySounds = 62,      // key sounds wait for the next animation step
    SoundDeferred = 63,       // one is waiting
    ReleaseAtHeight = 64,     // a held frame is released at releaseHeight
    Finished = 68,            // to be removed by the next reaping
    FinishWithAct = 69,       // finished when its act ends
    FinishWithPreset = 70,    // finished when its effect preset is done
    FreshlyCreated = 71,      // made since the owner's super-cancel window opened
    RetireWithAct = 72,       // at the end of its act a slot object hides and others finish
    FinishWhenOwnerHit = 73,  // finished when its fighter enters a reaction
    SparedOnce = 74,          // survives one reaping
    RunsInOwnerStop = 75,     // keeps running while its owner stops the world
    RunsWithOwner = 76,       // the same, but is not cleared when the stop ends
    OwnerStep = 77,           // takes the owner's step, hit stop included
    OwnerRawStep = 78,        // takes the owner's plain step
    FollowOwner = 80,         // stays on the owner's body and takes its step, hit stop included
    FollowOwnerRaw = 81,      // likewise with its plain step
    FollowOpponent = 82,      // stays on the opponent's body and takes its step, hit stop included
    FollowOpponentRaw = 83,   // likewise with its plain step
    FollowOpponentOnly = 84,  // stays on the opponent's body at its own step
    FollowKeepsX = 85,        // following leaves x alone
    FollowKeepsY = 86,        // following leaves y alone
    BoundToAction = 87,       // let go when the owner's action changes
    StayAttached = 88,        // keeps its attach parents and takes their step, hit stop included
    StayAttachedRaw = 89,     // likewise with their plain step
    PinToViewLeft = 90,
    PinToViewRight = 91,
    PinToViewTop = 92,
    PinToViewBottom = 93,
    ThrowEscaped = 94,       // on both bodies after a throw was broken
    PushesOwnerBack = 95,    // a projectile whose hit in the corner pushes its fighter away like a blow
    NextHitNotCounted = 96,  // its next hit does not add to the combo
};
using CTcbStateBits = FlagSet<TcbFlag, 128>;

// Given with an act request; they take effect, and are cleared, when the act starts.
enum class RequestOption : std::uint8_t {
    NotJudged = 0,          // 0x001
    Invulnerable = 1,       // 0x002
    FreezeAnimation = 2,    // 0x004
    NoMotion = 3,           // 0x008
    IgnoreKeyMoves = 4,     // 0x010
    StopMove = 5,           // 0x020
    StopInFreeze = 8,       // 0x100
    KeepAttackLanded = 9,   // 0x200
    MayTurnInSpecial = 10,  // 0x400
};
using RequestOptions = FlagSet<RequestOption, 32>;

// Written by the hit judgement and valid for one frame.
enum class JudgeFlag : std::uint8_t {
    HasStruck = 0,      // 0x01
    WasStruck = 1,      // 0x02
    AttackLanded = 2,   // 0x04
    AttackGuarded = 3,  // 0x08
    AttacksOff = 5,     // 0x20
    ChargedAct = 7,     // 0x80
};
using JudgeWord = FlagSet<JudgeFlag, 32>;

enum class DrawFlag : std::uint8_t {
    ShadowPass = 0,         // 0x0001
    FlippedV = 2,           // 0x0004
    FacingLeft = 3,         // 0x0008
    Unscaled = 4,           // 0x0010: one texel to a pixel
    Tinted = 5,             // 0x0020: cleared by CTcb::SetColor
    ScreenSpace = 8,        // 0x0100: the position is in pixels, y down
    RotateAboutAnchor = 9,  // 0x0200
    IgnoreBrightness = 10,  // 0x0400
    ParticleTurn = 11,      // 0x0800: cleared by the emitters; the renderer ignores it
    NotMirrored = 12,       // 0x1000: looks the same in both facings
    IgnoreZoom = 13,        // 0x2000
    FlatColor = 14,         // 0x4000: the vertex colour alone
    Backmost = 15,          // 0x8000: drawn behind all other objects
};
using DrawFlags = FlagSet<DrawFlag, 32>;

enum class TcbKind : std::uint8_t {
    Body = 0,        // a fighter
    Attachment = 1,  // belongs to a fighter and is judged like a projectile
    Fixture = 2,     // lasts the whole battle: slot objects and the fixed effects
    Projectile = 3,
    AfterImage = 4,
    ActObject = 5,  // plays an act and goes
    Effect = 10,    // as an argument of CTcb::Setup: an act object of the effect bank
};

// An object's group is its fighter's side or one of these.
namespace TcbGroup {
inline constexpr int kFree = -1;
inline constexpr int kEffects = 2;
// Only for searches.
inline constexpr int kAny = 16;
inline constexpr int kOwnedBySide0 = 17;
inline constexpr int kOwnedBySide1 = 18;

constexpr int OwnedBy(int side) {
    return kOwnedBySide0 + side;
}
}  // namespace TcbGroup
