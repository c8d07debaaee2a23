// CTcb, the one record behind everything that is animated in a battle: bodies, projectiles, effects and particles. It
// plays an act of a bank, moves, and draws itself. Positions are world units with y up; speeds are per frame, and vx
// and ax act along the facing.
#pragma once

#include <array>
#include <cstdint>

#include "act/act_ids.h"
#include "act/act_records.h"
#include "act/blow.h"
#include "act/chara_id.h"
#include "act/tcb_flags.h"
#include "act/tcb_hit.h"
#include "act/units.h"
#include "effect/effect_work.h"

class CAct;
class CBullet;
class CFighter;
class CTcb;

using TcbCallback = void (*)(CTcb& object);

// A value that drifts by a speed, which drifts by an acceleration.
struct TcbTween {
    float value = 0;
    float speed = 0;
    float acceleration = 0;
};

struct ColorFade {
    float ratio = 0;
    float rate = 0;
    float acceleration = 0;
    std::uint32_t from = kOpaqueWhite;
    std::uint32_t to = kOpaqueWhite;
};

// When a requested act starts, and whether asking for the current act restarts it.
enum class ActStart : bool { AtCommit, Now };
enum class ActRestart : bool { IfDifferent, Forced };

enum class ChildBank : std::uint8_t { Own = 0, Effects = 1 };
enum class VoiceTable : bool { Moves, Events };
enum class AttachResult : std::uint8_t { Kept = 1, KeptRaw = 2, Dropped = 40 };

inline constexpr int kNoFlash = -1;
inline constexpr int kNoAttackSource = -1;

class CTcb {
public:
    // Pool links. Deleting an object leaves next alone, so a walk can go on from it.
    CTcb* next = nullptr;      // the next older live object
    CTcb* previous = nullptr;  // the next newer live object, or the next free record

    CTcbStateBits flags;
    RequestOptions options;
    JudgeWord judge;
    DrawFlags drawFlags;

    // Identity
    int group = TcbGroup::kFree;
    TcbKind kind = TcbKind::Body;
    int ownerSide = kNoSide;
    CharaId character = Chara::kNone;
    int bank = 0;
    int paletteVariant = -1;
    int timeSide = 0;  // whose time scale applies; kNoSide is the shared one
    CFighter* ownerFighter = nullptr;
    CBullet* ownerProjectile = nullptr;  // the projectile or effect that shows itself through this object

    // Playback
    int act = 0;
    int requestedAct = 0;
    int previousAct = 0;
    int deferredAct = kNoAct;  // follows when the current act ends
    int committedAct = 0;
    int frame = 0;
    int highestFrame = 0;  // entered so far in this act
    int frameStep = kTicksPerFrame;
    int frameTime = 0;
    bool actEnded = false;  // also when the act loops
    bool landed = false;
    bool holdReleased = false;
    const ActKey* key = &kDefaultActKey;
    const ActKey* nextTimedKey = nullptr;  // bodies only
    float releaseHeight = 0;
    int deferredSound = -1;

    // What the entered key left to be done
    ChildBank childBank = ChildBank::Own;
    int childAct = 0;
    float childOffsetX = 0;
    float childOffsetY = 0;
    FrameEventKind eventKind = FrameEventKind::None;
    float eventOffsetX = 0;
    float eventOffsetY = 0;
    int damageToOpponent = 0;
    int damageToSelf = 0;

    // Motion
    float x = 0;
    float y = 0;
    float vx = 0;
    float vy = 0;
    float ax = 0;
    float ay = 0;
    float gravity = 0;
    float pushVx = 0;  // push and slide act along the world's x, whatever the facing
    float pushAx = 0;
    float slideVx = 0;
    float slideAx = 0;
    float motionFactorX = 1;
    float motionFactorY = 1;
    float hitPushStep = 0;  // what the hit sub-state pushed this frame
    float movedX = 0;
    float vxAfterMove = 0;
    float vyAfterMove = 0;

    // Looks
    std::uint32_t color = kOpaqueWhite;
    int flashType = kNoFlash;
    float scale = 1;
    float drawOffsetX = 0;
    float drawOffsetY = 0;
    float shadowY = 0;
    float sortKey = 0;  // the larger, the further back
    ColorFade fade;
    TcbTween scaleX{.value = 1};  // before the rotations
    TcbTween scaleY{.value = 1};
    TcbTween scaleX2{.value = 1};  // after them
    TcbTween scaleY2{.value = 1};
    TcbTween rotation;  // about the view axis, degrees anticlockwise
    TcbTween rotationX;
    TcbTween rotationY;

    // Hits
    CTcbHit hit;
    BlowState blow;
    float hitPointX = 0;
    float hitPointY = 0;
    int judgementSkip = 0;
    int attackIndex = 0;  // a body's attack id; a projectile's special-move number, or -1
    int commandStamp = 0;
    int attackSource = kNoAttackSource;  // the projectile's definition id
    int hitCount = 0;                    // hits that a projectile has left
    int moveValue = 0;                   // from the running attack's move record
    int guardPush = 0;                   // a charged act with a value here drives a guard back

    // Behaviour
    TcbCallback callback = nullptr;
    TcbCallback landedCallback = nullptr;  // takes over when an attachment's act ends below the ground
    int keptReaction = 0;                  // the reaction that TcbFlag::FinishWhenOwnerHit lets pass

    // Working words, whose use is up to whoever drives the object.
    int linkValue1 = 0;
    int linkValue2 = 0;
    int linkCounter = 0;
    int linkAct = 0;  // on an after-image: its age in ticks
    int linkDirection = 0;
    std::array<int, 6> storedMotion{};  // on a fighter's image: x, y, vx, vy, ax, ay in hundredths
    int storedFrame = 0;
    EffectWork effect;

    // Following
    CTcb* copySource = nullptr;  // followed while it plays the act in linkValue1
    CTcb* attachParentX = nullptr;
    CTcb* attachParentY = nullptr;
    int attachOffsetX = 0;
    int attachOffsetY = 0;

    // ---- Set-up and queries ----
    void Clear();
    // Fixtures, after-images and effects belong to the effect bank whatever side is given. Starts act 0.
    void Setup(int side, CharaId chara, TcbKind newKind);
    void CopyActFrom(const CTcb& source, TcbKind newKind);
    void ClearFlags();
    bool IsBody() const { return kind == TcbKind::Body; }
    // The fighter whose body this is, or null.
    CFighter* GetBodyFighter() const { return IsBody() ? ownerFighter : nullptr; }
    bool IsFree() const { return group == TcbGroup::kFree; }
    bool IsInGroup(int wanted) const;
    bool IsJudged() const;
    bool HasKeyFlag(KeyFlag flag) const { return key->flags.Test(flag); }
    bool HasHitContact() const { return flags.Test(TcbFlag::AttackLanded) || flags.Test(TcbFlag::AttackGuarded); }
    bool HasHitResult() const { return HasHitContact() || flags.Test(TcbFlag::AttackClashed); }
    int GetBank() const { return bank; }
    void SetBank(int newBank) { bank = newBank; }
    const CAct& GetAct() const;
    CharaId GetBankChara() const;

    // ---- Facing ----
    bool IsFacingLeft() const { return drawFlags.Test(DrawFlag::FacingLeft); }
    bool IsFacingRight() const { return !IsFacingLeft(); }
    bool IsFlippedV() const { return drawFlags.Test(DrawFlag::FlippedV); }
    void SetFacingLeft(bool left) { drawFlags.Assign(DrawFlag::FacingLeft, left); }
    void FaceLeft() { SetFacingLeft(true); }
    void FaceRight() { SetFacingLeft(false); }
    void TurnAround() { SetFacingLeft(IsFacingRight()); }
    void FaceSameAs(const CTcb& other) { SetFacingLeft(other.IsFacingLeft()); }
    // A distance ahead of the object as a distance along the world's x.
    float Forward(float distance) const { return IsFacingLeft() ? -distance : distance; }
    float Upward(float distance) const { return IsFlippedV() ? -distance : distance; }

    // ---- Plain setters ----
    void SetX(float value) { x = value; }
    void SetY(float value) { y = value; }
    void SetPos(float newX, float newY);
    void SetVx(float value) { vx = value; }
    void SetVy(float value) { vy = value; }
    void SetAx(float value) { ax = value; }
    void SetAy(float value) { ay = value; }
    void SetGravity(float value) { gravity = value; }
    void SetPushVx(float value) { pushVx = value; }
    void SetPushAx(float value) { pushAx = value; }
    void SetSlide(float speed, float deceleration);
    void SetSpeedFactor(float factor) { motionFactorX = factor; }
    void SetDrawOffsetX(float value) { drawOffsetX = value; }
    void SetDrawOffsetY(float value) { drawOffsetY = value; }
    void SetEventKind(FrameEventKind value) { eventKind = value; }
    void SetChildOffsetX(float value) { childOffsetX = value; }
    void SetEventOffsetX(float value) { eventOffsetX = value; }
    void SetEventOffsetY(float value) { eventOffsetY = value; }
    void SetShadowY(float value) { shadowY = value; }
    void SetHitPointX(float value) { hitPointX = value; }
    void SetHitPointY(float value) { hitPointY = value; }
    void SetColor(std::uint32_t argb);
    void SetFlashByType(int type);
    void SetSortKey(float value);
    void SetSortKeyLocked(float value);

    // ---- Playback ----
    // False when the act is the current one and no restart is forced.
    bool RequestAct(int newAct, ActStart start = ActStart::AtCommit, ActRestart restart = ActRestart::IfDifferent);
    void RestartAct();
    // Starts the requested or the deferred act; true when one started.
    bool CommitAct();
    void StartAct();
    void FetchKey();
    void EnterFrame();
    void UpdateAnim();
    void SetFrame(int index);
    int GetFrameCount() const;
    int GetFrameNumber() const;  // 1-based; 0 for an act without frames
    int GetActTime() const;      // in frames
    int GetActLength() const;    // in frames
    // Stands on a key that waits for code to let it go on.
    bool IsWaitingAtHeldKey() const { return flags.Test(TcbFlag::HeldUntilReleased) && !holdReleased; }
    // Plays a sound, or from kVoiceSoundBase up a voice slot. Ignores kNoVoice.
    void PlaySe(int id) const;
    int PickVoice(int slot, VoiceTable table) const;
    void PlayEventVoice(int slot) const { PlaySe(PickVoice(slot, VoiceTable::Events)); }

    // ---- Time and motion ----
    int GetFrameStep() const;  // after hit stop and stun
    int GetTimeStep() const;   // and after the time scale
    void UpdateMove();
    void StopMove();
    void StopPush();
    void ApplySlow(CharaId chara);
    void SetPush(float speed, float deceleration, bool mirror);
    void AddPush(float speed, float deceleration, bool mirror);
    // Carry a share of the last frame's speed on as a push.
    void AddPushPercent(int percent, int decelerationPercent);
    void AddPushPercentDir(int percent, int decelerationPercent, bool mirror);
    void Attach(CTcb* parentX, CTcb* parentY, int offsetX, int offsetY);
    AttachResult UpdateAttach();

    // ---- Tweens ----
    void ResetColorFade();
    void StartColorFade(std::uint32_t from, std::uint32_t to, float rate, float acceleration);
    void ResetScale();
    void StartScaleX(float value, float speed, float acceleration);
    void StartScaleY(float value, float speed, float acceleration);
    void StartScaleX2(float value, float speed, float acceleration);
    void StartScaleY2(float value, float speed, float acceleration);
    void ResetRotation();
    void StartRotation(float value, float speed, float acceleration);
    void StartRotationX(float value, float speed, float acceleration);
    void StartRotationY(float value, float speed, float acceleration);
    void UpdateTweens(int step);

    // ---- Hits and blows ----
    void SetHitReaction(const HitRequest& request) { hit.Setup(request); }
    void StartBlow(CharaId chara, int id, int durationPercent);
    void StartBlowRecord(const BlowParam& record, int durationPercent);
    BlowType GetBlowType() const { return BlowIsActive(blow) ? blow.type : BlowType::Inactive; }
    bool BlowHasFlags(std::uint16_t mask) const { return blow.record && (blow.record->flags & mask) == mask; }
    // Readies the object to be the third one of a two-character program.
    void PrepareForHold();

    // ---- Passes ----
    void CallHook();
    void UpdatePost();
    // Answers how many pieces the frame has.
    int Draw(bool heightTint) const;
    void DrawShadow();
    float GetDrawX() const { return x + Forward(drawOffsetX); }
    float GetDrawY() const { return y + Upward(drawOffsetY); }
};
