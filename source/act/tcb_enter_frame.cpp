// What a key does at the moment its frame is entered.
#include <algorithm>

#include "act/act_bank.h"
#include "act/tcb.h"
#include "base/math.h"
#include "battle/battle_loader.h"
#include "battle/camera/camera.h"
#include "battle/presentation/announce.h"
#include "battle/presentation/freeze.h"
#include "effect/effect_ids.h"
#include "fighter/fighter.h"

namespace {

constexpr float kMoveValueScale = 100;
constexpr int kKeyQuakeFramesX = 16;
constexpr int kKeyQuakeFramesY = 12;

struct ActRange {
    int first;
    int last;
};

// Effect acts that open a super move, and so bring up its banner.
constexpr auto kAnnouncingActs = std::to_array<ActRange>({
    {89, 89},
    {96, 97},
    {146, 153},
    {210, 217},
    {226, 233},
});

// Runs only when a frame is entered for the first time in the act, so a loop back onto a holding
// key doesn't wait again.
void ArmHolds(CTcb& object) {
    object.landed = false;
    object.holdReleased = false;
    object.flags.Assign(TcbFlag::HeldUntilLanded, object.HasKeyFlag(KeyFlag::HoldUntilLanded));
    object.flags.Assign(TcbFlag::HeldUntilReleased, object.HasKeyFlag(KeyFlag::HoldUntilReleased));
}

// Looks past keys without a duration, which take no time of their own. The search ends at the
// first empty key or at the end of the act; null means that no timed key follows.
const ActKey* FindNextTimedKey(const CTcb& object) {
    const CAct& bank = object.GetAct();
    for (int frame = object.frame + 1; frame < object.GetFrameCount() && !bank.IsKeyEmpty(object.act, frame); ++frame) {
        const ActKey& key = bank.GetKey(object.act, frame);
        if (key.duration > 0) return &key;
    }
    return nullptr;
}

// One frame more bridges the gap to a following key that freezes too.
void StartKeyFreeze(const CTcb& body) {
    // Reads nextTimedKey, so EnterFrame has to look that up first. A key of 8 frames freezes for 9
    // if the next timed key freezes too, and for 8 otherwise.
    const bool continues = body.nextTimedKey != nullptr && body.nextTimedKey->flags.Test(KeyFlag::Freeze);
    SetFreezeTimer(body.ownerSide, body.key->duration + (continues ? 1 : 0));
}

void QueueFrameEvent(CTcb& object) {
    const ActKey& key = *object.key;
    object.flags.Assign(TcbFlag::EventPending, key.frameEvent > 0);
    if (key.frameEvent <= 0) return;

    // The event number carries its kind in the quotient: 2 * kFrameEventsPerKind + 5 gives 2 + 1 =
    // 3. A kind past the last known one becomes None, though EventPending stays set.
    const int kind = key.frameEvent / kFrameEventsPerKind + 1;
    const bool known = kind <= static_cast<int>(FrameEventKind::CharaParticle);
    object.SetEventKind(known ? static_cast<FrameEventKind>(kind) : FrameEventKind::None);
    object.SetEventOffsetX(key.eventOffsetX);
    object.SetEventOffsetY(key.eventOffsetY);
}

// Keys reach out to the battle only from a body, and not while the battle is still being set up.
CFighter* GetActingFighter(const CTcb& object) {
    CFighter* fighter = object.GetBodyFighter();
    return fighter != nullptr && IsBattleLoaded() ? fighter : nullptr;
}

void AnnounceSuper(const CTcb& object) {
    if (const CFighter* fighter = GetActingFighter(object)) {
        StartAnnounce(fighter->side, object.IsFacingLeft() ? AnnounceKind::FromRight : AnnounceKind::FromLeft);
    }
}

// Both slots of the pair get the same offset. It is read from the object, so QueueSpawn must have
// copied the key's offsets before this runs.
void PlaceSlotPair(const CTcb& object, int firstSlot) {
    if (CFighter* fighter = GetActingFighter(object)) {
        fighter->SetSlotDrawOffset(firstSlot, object.childOffsetX, object.childOffsetY);
        fighter->SetSlotDrawOffset(firstSlot + 1, object.childOffsetX, object.childOffsetY);
    }
}

// For this spawn type the key's child offsets are no position but the strength of the quake on
// each axis.
void StartKeyQuake(const CTcb& object) {
    GetCamera().quakeScaleX = object.childOffsetX;
    GetCamera().quakeScaleY = object.childOffsetY;
    CameraQuake(kKeyQuakeFramesX, kKeyQuakeFramesY);
}

void QueueChild(CTcb& object, ChildBank bank, int act) {
    object.flags.Set(TcbFlag::SpawnPending);
    object.childBank = bank;
    object.childAct = act;
}

bool IsAnnouncingAct(int act) {
    return std::ranges::any_of(kAnnouncingActs,
                               [act](const ActRange& range) { return IsBetween(act, range.first, range.last); });
}

void QueueSpawn(CTcb& object) {
    const ActKey& key = *object.key;
    // Cleared before anything else, so a request left over from the previous key can't spawn a
    // second child from this one.
    object.flags.Clear(TcbFlag::SpawnPending);
    if (key.spawnType == SpawnType::None) return;

    object.childOffsetX = key.childOffsetX;
    object.childOffsetY = key.childOffsetY;
    switch (key.spawnType) {
        case SpawnType::OwnChild: QueueChild(object, ChildBank::Own, key.childAct); break;
        case SpawnType::PlaceGuardFlash: PlaceSlotPair(object, SlotObject::kGuardFlash); break;
        case SpawnType::PlaceDashRing: PlaceSlotPair(object, SlotObject::kGuardRipple); break;
        case SpawnType::Quake: StartKeyQuake(object); break;
        case SpawnType::SuperFlash:
            QueueChild(object, ChildBank::Effects, EffectAct::kSuperFlash);
            AnnounceSuper(object);
            break;
        // Every remaining spawn type takes its child from the effect bank, with the act named by
        // the key.
        default:
            QueueChild(object, ChildBank::Effects, key.childAct);
            if (IsAnnouncingAct(key.childAct)) AnnounceSuper(object);
            break;
    }
}

void PlayKeySound(CTcb& object, bool firstEntry) {
    if (object.key->sound <= 0 || object.flags.Test(TcbFlag::KeySoundsMuted)) return;
    // A once-only sound is also silent after the act has ended or looped, even on a frame not
    // entered before.
    if (object.HasKeyFlag(KeyFlag::SoundOnce) && (object.actEnded || !firstEntry)) return;

    // Keys store the sound plus one, so that 0 can mean none: a 5 plays id 4.
    const int id = object.key->sound - 1;
    if (object.flags.Test(TcbFlag::DeferKeySounds)) {
        // There is room for one deferred sound; a later key's sound replaces it.
        object.deferredSound = id;
        object.flags.Set(TcbFlag::SoundDeferred);
    } else {
        object.PlaySe(id);
    }
}

// Keys hold speeds as whole hundredths: 250 becomes 2.5, or -2.5 when negated.
float Hundredths(int value, bool negated) {
    return static_cast<float>(negated ? -value : value) / kMoveValueScale;
}

// Unlike CTcb::StopMove, this leaves the key's hold in place.
void Halt(CTcb& object) {
    object.vx = object.vy = object.ax = object.ay = 0;
}

// Shift moves by whole units, so a moveX of 250 is 250 units there but a speed of 2.5 in
// SetMotion. Shift also needs Forward, because x is a world position, whereas vx and ax already
// act along the facing and turn only for MirroredMotion. SetMotion falls through to set the
// acceleration as well, and StopAll to end the push.
void RunMoveCommand(CTcb& object) {
    const ActKey& key = *object.key;
    const bool backwards = object.flags.Test(TcbFlag::MirroredMotion);
    const bool downwards = object.drawFlags.Test(DrawFlag::ScreenSpace);
    switch (key.moveCommand) {
        case MoveCommand::None: break;
        case MoveCommand::Stop: Halt(object); break;
        case MoveCommand::Shift:
            object.x += object.Forward(key.moveX);
            object.y += object.Upward(key.moveY);
            Halt(object);
            break;
        case MoveCommand::SetMotion:
            object.vx = Hundredths(key.moveX, backwards);
            object.vy = Hundredths(key.moveY, downwards);
            [[fallthrough]];
        case MoveCommand::SetAcceleration:
            object.ax = Hundredths(key.moveAx, backwards);
            object.ay = Hundredths(key.moveAy, downwards);
            break;
        case MoveCommand::StopAll: Halt(object); [[fallthrough]];
        case MoveCommand::StopPush: object.StopPush(); break;
        case MoveCommand::SuspendFallFloor: object.flags.Set(TcbFlag::FallFloorSuspended); break;
        case MoveCommand::ResumeFallFloor: object.flags.Clear(TcbFlag::FallFloorSuspended); break;
        case MoveCommand::SetAccelerationY: object.ay = Hundredths(key.moveAy, false); break;
    }
}

}  // namespace

void CTcb::FetchKey() {
    key = &GetAct().GetKey(act, frame);
}

// Runs on each entry of a frame, loops included. Holds and move commands are kept to the first
// entry, so a looping act neither waits nor shifts again. The key must be fetched first, as all
// later steps read it.
void CTcb::EnterFrame() {
    FetchKey();
    flags.Clear(TcbFlag::ConnectedThisKey);
    // ConnectedThisKey goes with each entry, but ConnectedThisAct stays until a key with
    // RearmAttack lifts it.
    if (HasKeyFlag(KeyFlag::RearmAttack)) flags.Clear(TcbFlag::ConnectedThisAct);
    damageToOpponent = key->damageToOpponent;
    damageToSelf = key->damageToSelf;

    const bool firstEntry = frame > highestFrame;
    if (firstEntry) ArmHolds(*this);
    if (IsBody()) {
        nextTimedKey = FindNextTimedKey(*this);
        if (HasKeyFlag(KeyFlag::Freeze)) StartKeyFreeze(*this);
    }

    QueueFrameEvent(*this);
    QueueSpawn(*this);
    PlayKeySound(*this, firstEntry);
    if (firstEntry && !flags.Test(TcbFlag::IgnoreKeyMoves)) RunMoveCommand(*this);

    // Comes after the move command, which may have put the object below the ground, and after
    // ArmHolds, which would otherwise wipe the landed mark set here.
    if (y < 0 && !flags.Test(TcbFlag::PassesGround)) {
        y = 0;
        landed = true;
    }
    // Raised only at the end, because firstEntry compares with the old value. Going back to an
    // earlier frame never lowers it.
    highestFrame = std::max(highestFrame, frame);
}
