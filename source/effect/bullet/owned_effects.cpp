// The effects that a fighter owns. They take their slots from its projectile manager.
#include <array>

#include "act/act_bank.h"
#include "battle/battle.h"
#include "battle/presentation/announce.h"
#include "control/chara_param.h"
#include "effect/bullet/bullet_tools.h"
#include "effect/effect_content.h"
#include "effect/effect_object.h"

namespace {

// One move of the hoverer sends its drifting effects backwards.
constexpr int kHovererRecoilAct = 637;
constexpr float kHovererRecoilSpeed = -10.0f;

constexpr int kWarm = EffectId::kResidentWarm;
constexpr int kCold = EffectId::kResidentCold;
// Indexed by character, so the order must follow the character ids. An array with too few
// initialisers still compiles and fills the rest with 0, so a new character needs its own entry
// here.
constexpr std::array<int, kCharaCount> kResidentEffects{
    kWarm, kCold, kWarm, kWarm, kWarm, kWarm, kCold, kCold, kCold, kWarm, kCold, kCold, kWarm, kWarm, kCold,
    kWarm, kCold, kWarm, kWarm, kWarm, kWarm, kCold, kCold, kCold, kWarm, kCold, kCold, kWarm, kWarm};

constexpr std::array kNeutralActs{BodyAct::kStand,    BodyAct::kTurnStanding, BodyAct::kWalkForward,
                                  BodyAct::kWalkBack, BodyAct::kDashSlide,    BodyAct::kGuardStart,
                                  BodyAct::kGuardEnd, BodyAct::kGuard,        BodyAct::kGuardHit};

// A resident effect goes from hidden Waiting to Shown while the fighter is idle, then to Finished
// once the fighter acts or leaves the ground.
enum class ResidentState { Waiting, Shown, Finished };

// Kept in the slot's work. startX is the effect's own x in whole units after offset and spread,
// and UpdateEffect measures the fighter against it.
struct EffectSlotWork {
    int startX = 0;
    ResidentState resident = ResidentState::Waiting;
};

// Kept in the object's work, apart from the slot's EffectSlotWork. It only points at the record,
// which must outlive the wait.
struct SecondFadeWait {
    const EffectData* data;
    int ticks = 0;
};

const EffectData& EffectOf(const CBullet& slot) {
    return GetEffectTable()[slot.effectId];
}

// Visits the live slots of an effect id in the battle list, of one side or with kNoSide of both.
void ForEachEffect(int side, int id, auto visit) {
    for (const CTcb& object : BattleTcbs()) {
        CBullet* slot = side == kNoSide || object.timeSide == side ? GetOwningSlot(object) : nullptr;
        if (slot != nullptr && slot->IsLive() && slot->effectId == id) visit(*slot);
    }
}

bool AnyEffect(int side, int id, auto test) {
    bool found = false;
    ForEachEffect(side, id, [&](CBullet& slot) { found = found || test(slot); });
    return found;
}

bool HasResident(int side, int id, ResidentState state) {
    return AnyEffect(side, id, [&](CBullet& slot) { return slot.work.As<EffectSlotWork>().resident == state; });
}

// Both flags are needed: a fighter who changes action on the spot, or who moves within one action,
// still holds the effect.
bool HasOwnerMovedOn(const CBullet& slot) {
    return slot.slotFlags.TestAll(SlotFlag::OwnerChangedAction, SlotFlag::OwnerMoved);
}

// ---- Colour ----

// A tinted effect takes only the alpha from its record's colours.
std::uint32_t GetFadeColour(const CTcb& object, const EffectData& data, std::uint32_t colour) {
    const bool tinted =
        data.flags.TestAny(EffectFlag::CharaColour0, EffectFlag::CharaColour1, EffectFlag::CharaColour2);
    return tinted ? WithAlpha(object.color, AlphaOf(colour)) : colour;
}

// Object callback for the time between the two fades. It starts the second from the colour the
// object has by then and clears itself, so that fade starts once. FixedStep records count a whole
// frame per call, whatever the object's time step.
void WaitForSecondFade(CTcb& object) {
    SecondFadeWait& wait = object.effect.work.As<SecondFadeWait>();
    const EffectData& data = *wait.data;
    wait.ticks += data.flags.Test(EffectFlag::FixedStep) ? kTicksPerFrame : object.GetTimeStep();
    if (wait.ticks < FramesToTicks(data.fadeFrames)) return;
    object.StartColorFade(object.color, GetFadeColour(object, data, data.colourEnd), 1.0f / ToFloat(data.fadeOutFrames),
                          0.0f);
    object.callback = nullptr;
}

// A record with no fadeFrames skips the first fade and its division, and its second one starts at
// the first callback. Starting the work anew sets the wait back to 0, which lets ReplayAtBody call
// this again.
void StartFades(CTcb& object, const EffectData& data) {
    if (data.fadeFrames > 0) {
        object.StartColorFade(GetFadeColour(object, data, data.colourFrom), GetFadeColour(object, data, data.colourTo),
                              1.0f / ToFloat(data.fadeFrames), 0.0f);
    }
    object.effect.work.Start(SecondFadeWait{&data});
    object.callback = data.fadeOutFrames > 0 ? WaitForSecondFade : nullptr;
}

// The first flag set wins and its place in the list is the colour index, so CharaColour1 alone
// gives 1. With no flag the colour stays.
void TakeCharaColour(CTcb& object, const EffectData& data, CharaId chara) {
    constexpr std::array kSlotFlags{EffectFlag::CharaColour0, EffectFlag::CharaColour1, EffectFlag::CharaColour2};
    const auto flag = std::ranges::find_if(kSlotFlags, [&](EffectFlag slot) { return data.flags.Test(slot); });
    if (flag != kSlotFlags.end())
        object.SetColor(GetCharaEffectColor(chara, static_cast<int>(flag - kSlotFlags.begin())));
}

// ---- Spawning ----

// False when the effect must not be made.
bool MakeRoomFor(int side, int id, const EffectData& data) {
    const auto stillHolds = [](const CBullet& slot) { return !HasOwnerMovedOn(slot); };
    // A Unique effect is refused while an older one of its side still holds, so repeated requests
    // do not pile up.
    if (data.handler == EffectHandler::Unique && AnyEffect(side, id, stillHolds)) return false;

    const bool bothSides = data.flags.Test(EffectFlag::SingleForBothSides);
    // Here the newcomer wins instead: earlier effects of this id are cancelled, on both sides if
    // the record asks for it.
    if (bothSides || data.kind == EffectKind::TimedSingle || data.kind == EffectKind::Status) {
        ForEachEffect(bothSides ? kNoSide : side, id, [](CBullet& slot) { PassOutcome(slot, Outcome::Cancelled); });
    }
    return true;
}

void StartRamps(CTcb& object, const EffectData& data) {
    StartSizeX(object, data.scaleX);
    StartSizeY(object, data.scaleY);
    StartRecordRotation(object, data.rotation, data.pivotX, data.pivotY);
}

// Ids in the judged range keep the kind the object came with. With ActByChara the record names the
// first of a run of acts, one per character: act 200 and character 5 play 205.
void SetUpObject(CTcb& object, int id, const EffectData& data, const CFighter& owner) {
    if (id < EffectId::kFirstJudged || id > EffectId::kLastJudged) object.kind = TcbKind::Effect;
    object.attackSource = kNoAttackSource;
    object.hitCount = 1;
    object.timeSide = owner.side;
    if (data.flags.Test(EffectFlag::TakesOwnerChara)) object.character = owner.character;
    PlayNow(object, data.act + (data.flags.Test(EffectFlag::ActByChara) ? owner.character : 0));
}

void ApplyRecordFlags(CTcb& object, const EffectData& data) {
    const auto& flags = data.flags;
    if (!flags.Test(EffectFlag::CastsShadow)) object.flags.Set(TcbFlag::NoShadow);
    if (flags.Test(EffectFlag::Falls)) object.SetGravity(kFallGravity);
    if (flags.Test(EffectFlag::PassesGround)) object.flags.Set(TcbFlag::PassesGround);
    if (flags.Test(EffectFlag::ScreenFixed)) FixToScreen(object);
    if (flags.Test(EffectFlag::NotMirrored) || flags.TestAll(EffectFlag::ScreenFixed, EffectFlag::FacesRight)) {
        object.drawFlags.Set(DrawFlag::NotMirrored);
    }
}

// An attached effect takes the point as its offset from the source.
void PlaceAtPoint(CTcb& object, const EffectData& data, CTcb& source, Vec2 point) {
    Place(object, point);
    if (data.flags.Test(EffectFlag::FixedStep)) object.flags.Set(TcbFlag::FixedStep);
    if (data.flags.Test(EffectFlag::Attached)) {
        SetDrawOffset(object, point);
        AttachTo(object, source, data.flags.Test(EffectFlag::SharesHitStop));
    }
}

// An effect that another effect fires goes by where that one is drawn.
Vec2 GetInheritedOffset(const EffectData& data, const CTcb& source) {
    const CBullet* slot = GetOwningSlot(source);
    // effectMark is tested before EffectOf runs, since SpawnEffect sets the mark together with the
    // id that EffectOf looks up.
    if (slot == nullptr || !slot->effectMark || slot->slotFlags.Test(SlotFlag::NoDrawOffset)) return {};
    const bool inherits = data.flags.Test(EffectFlag::Attached) || EffectOf(*slot).flags.Test(EffectFlag::Attached);
    return inherits ? DrawOffsetOf(source) : Vec2{};
}

// Offsets are mirrored by the effect's own facing, so SpawnEffect has to set that first. An
// attached effect keeps its offset unmirrored and returns early, so it takes no step flag here; a
// free one whose record has both flags gets OwnerStep rather than FixedStep.
void PlaceAtEvent(CTcb& object, const EffectData& data, CTcb& source) {
    const bool sharesHitStop = data.flags.Test(EffectFlag::SharesHitStop);
    const Vec2 inherited = GetInheritedOffset(data, source);
    Place(object, PositionOf(source) + Mirrored(object, EventOffsetOf(source)));
    if (data.flags.Test(EffectFlag::Attached)) {
        SetDrawOffset(object, EventOffsetOf(source) + inherited);
        AttachTo(object, source, sharesHitStop);
        return;
    }
    MoveBy(object, Mirrored(object, inherited));
    if (sharesHitStop || data.flags.Test(EffectFlag::FixedStep)) {
        object.flags.Set(sharesHitStop ? TcbFlag::OwnerStep : TcbFlag::FixedStep);
    }
}

// param is a speed only for drifting effects; HasKindEnded reads the same field as a timer index
// or a status colour.
float GetDriftSpeed(const EffectData& data, const CFighter& owner) {
    const bool recoils = owner.character == Chara::kMothlin && owner.body->act == kHovererRecoilAct;
    return recoils ? kHovererRecoilSpeed : ToFloat(data.param);
}

// ---- The standard effect ----

bool HasKindEnded(const CBullet& slot, const EffectData& data) {
    const CFighter& owner = OwnerOf(slot);
    const bool actionChanged = slot.slotFlags.Test(SlotFlag::OwnerChangedAction);
    switch (data.kind) {
        case EffectKind::Timed:
        case EffectKind::TimedSingle:
            // The range is tested first because param is used as an index. A value outside the
            // counters ends the effect at its first update.
            return data.param < 0 || data.param >= std::ssize(owner.timers.counters) ||
                   !owner.timers.IsRunning(data.param);
        case EffectKind::BoundToAction: return actionChanged;
        case EffectKind::Status:
            return actionChanged || owner.body->act == BodyAct::kGroundBounce ||
                   owner.body->act == BodyAct::kGroundSlide || ToIndex(owner.statusColour) != data.param;
        default: return false;
    }
}

bool HasEnded(const CBullet& slot, const EffectData& data) {
    const CTcb& object = *slot.tcb;
    // An act that has run out ends the effect only if the record says so, and under
    // EndsOffScreenWithAct only while it is also out of view.
    const bool endsWithAct =
        data.flags.Test(EffectFlag::EndsWithAct) ||
        (data.flags.Test(EffectFlag::EndsOffScreenWithAct) && object.flags.Test(TcbFlag::OffScreen));
    return (endsWithAct && object.actEnded) || slot.slotFlags.Test(SlotFlag::RequestCancelled) ||
           HasKindEnded(slot, data);
}

// Marks what the fighter has done since the effect began; the flags are set here and not cleared,
// so returning to the old spot does not undo them. They must be set before HasEnded, which reads
// OwnerChangedAction.
void UpdateEffect(CBullet& slot) {
    const EffectData& data = EffectOf(slot);
    CFighter& owner = OwnerOf(slot);
    CTcb& object = *slot.tcb;
    if (!IsFiringActionCurrent(slot)) slot.slotFlags.Set(SlotFlag::OwnerChangedAction);
    if (ToInt(owner.body->x) != slot.work.As<EffectSlotWork>().startX) slot.slotFlags.Set(SlotFlag::OwnerMoved);
    if (!HasEnded(slot, data)) return;

    ReleaseFollowers(object);
    Finish(object);
    // The slot must be Dead before the replacement is requested, or MakeRoomFor would find this
    // Unique effect still holding and refuse. The effect thus restarts where it was until the
    // fighter has both changed action and moved.
    slot.state = BulletState::Dead;
    if (data.handler == EffectHandler::Unique && !HasOwnerMovedOn(slot)) {
        owner.bullets.CreateEffectAt(slot.effectId, *owner.body, object.x, object.y);
    }
}

CBullet* CreateStandardEffect(CBulletMgr& manager, int id, CTcb& source, bool at, Vec2 point) {
    // The id is swapped before the spawn, so everything later, including effectId, goes by the
    // warm or cold record instead of the one asked for.
    if (GetEffectTable()[id].kind == EffectKind::GroupFlash) {
        const bool cold = GetCharaGroup(manager.owner->character) == kColdCharaGroup;
        id = cold ? EffectId::kGroupFlashCold : EffectId::kGroupFlashWarm;
        point = kScreenCentre;
    }
    CBullet* slot = manager.SpawnEffect(nullptr, id, source, at, point.x, point.y);
    if (slot != nullptr) slot->behaviour = UpdateEffect;
    return slot;
}

// ---- The resident effect ----

void ReplayAtBody(CBullet& slot) {
    CTcb& object = *slot.tcb;
    object.RestartAct();
    Place(object, PositionOf(*OwnerOf(slot).body));
    // Ramps and fades restart with the act, or a replay would begin at the size and colour the
    // last one ended on.
    StartRamps(object, EffectOf(slot));
    StartFades(object, EffectOf(slot));
}

// It plays on to its end where it is, while a fresh one waits for the fighter to be idle again.
void LeaveResidentBehind(CBullet& slot) {
    CFighter& owner = OwnerOf(slot);
    // No longer Shown, so the successor may appear while this one is still playing out. The dead
    // slot gives up control, and FinishWithAct ends the object instead.
    slot.work.As<EffectSlotWork>().resident = ResidentState::Finished;
    slot.state = BulletState::Dead;
    slot.tcb->flags.Set(TcbFlag::FinishWithAct);
    if (!IsRoundFight()) slot.tcb->flags.Set(TcbFlag::Inactive);
    owner.bullets.CreateEffectAt(slot.effectId, *owner.body, owner.body->x, 0.0f);
}

void UpdateResidentEffect(CBullet& slot) {
    ResidentState& state = slot.work.As<EffectSlotWork>().resident;
    const CFighter& owner = OwnerOf(slot);
    const bool neutral = std::ranges::find(kNeutralActs, owner.body->act) != kNeutralActs.end();

    if (state == ResidentState::Waiting) {
        // One effect of this id is shown per side; the waiting one stays Inactive until the shown
        // one has been left behind.
        const bool show = neutral && !HasResident(owner.side, slot.effectId, ResidentState::Shown);
        slot.tcb->flags.Assign(TcbFlag::Inactive, !show);
        if (!show) return;
        state = ResidentState::Shown;
        ReplayAtBody(slot);
    } else if (!neutral || owner.body->y >= 1.0f) {
        LeaveResidentBehind(slot);
    } else if (slot.tcb->actEnded) {
        ReplayAtBody(slot);
    } else {
        Place(*slot.tcb, PositionOf(*owner.body));
    }
}

CBullet* CreateResidentEffect(CBulletMgr& manager, int id, CTcb& source, bool at, Vec2 point) {
    // A Shown one does not block the request, so a successor can wait beside it, but a second
    // waiting one is refused.
    if (HasResident(manager.owner->side, id, ResidentState::Waiting)) return nullptr;
    CBullet* slot = manager.SpawnEffect(nullptr, id, source, at, point.x, point.y);
    if (slot == nullptr) return nullptr;
    slot->behaviour = UpdateResidentEffect;
    // UpdateResidentEffect replays the act when it ends, so the object must not finish with it;
    // LeaveResidentBehind sets the flag again.
    slot->tcb->flags.Clear(TcbFlag::FinishWithAct);
    slot->tcb->flags.Set(TcbFlag::Inactive);
    return slot;
}

CBullet* CreateByHandler(CBulletMgr& manager, int id, CTcb& source, bool at, Vec2 point) {
    // The later lookups index the table without a check, so an unknown id has to stop here.
    const EffectData* data = GetEffectData(id);
    if (data == nullptr) return nullptr;
    const auto create = data->handler == EffectHandler::Resident ? CreateResidentEffect : CreateStandardEffect;
    return create(manager, id, source, at, point);
}

// An attached mark is drawn at its parent's place with the offset turned to the parent's facing;
// its own position does not count.
Vec2 GetMarkPosition(const CTcb& mark) {
    const CTcb* parent = mark.attachParentX;
    if (parent == nullptr) return PositionOf(mark) + DrawOffsetOf(mark);
    return PositionOf(*parent) + Mirrored(*parent, DrawOffsetOf(mark));
}

}  // namespace

CBullet* CBulletMgr::CreateEffect(int id, CTcb& source) {
    return CreateByHandler(*this, id, source, false, {});
}

CBullet* CBulletMgr::CreateEffectAt(int id, CTcb& source, float x, float y) {
    return CreateByHandler(*this, id, source, true, {x, y});
}

CBullet* CBulletMgr::SpawnEffect(ObjectCallback callback, int id, CTcb& source, bool at, float x, float y) {
    const EffectData& data = GetEffectTable()[id];
    if (!MakeRoomFor(owner->side, id, data)) return nullptr;
    CBullet* slot = Alloc(!data.flags.Test(EffectFlag::OwnerBank), data.flags.Test(EffectFlag::FromParticlePool), true);
    if (slot == nullptr) return nullptr;

    CTcb& object = *slot->tcb;
    object.callback = callback;
    object.ownerProjectile = slot;
    SetUpObject(object, id, data, *owner);
    object.SetFacingLeft(source.IsFacingLeft() && !data.flags.Test(EffectFlag::FacesRight));
    StartRamps(object, data);
    ApplyRecordFlags(object, data);

    if (at) {
        PlaceAtPoint(object, data, source, {x, y});
    } else {
        PlaceAtEvent(object, data, source);
    }
    MoveBy(object, {ToFloat(RandSpread(data.spreadX)), ToFloat(RandSpread(data.spreadY))});
    ChooseStartAngle(object, source, data.flags.Test(EffectFlag::RandomAngle),
                     data.flags.Test(EffectFlag::AddsSourceAngle));
    if (data.kind == EffectKind::Drifts) object.SetVx(GetDriftSpeed(data, *owner));
    // Tinted fades keep the colour set here and take only alpha from the record, so this has to
    // run before StartFades.
    TakeCharaColour(object, data, owner->character);
    StartFades(object, data);

    slot->effectId = id;
    slot->effectMark = slot->firstRun = true;
    slot->firedCategory = owner->GetActionCategory();
    slot->firedId = owner->GetActionId();
    slot->work.Start(EffectSlotWork{.startX = ToInt(object.x)});

    if (id == EffectId::kSuperFlash) {
        StartAnnounce(owner->side, owner->body->IsFacingLeft() ? AnnounceKind::FromRight : AnnounceKind::FromLeft);
    }
    return slot;
}

void CFighter::SpawnCharacterBullet() {
    bullets.CreateEffectAt(kResidentEffects[character], *body, body->x, 0.0f);
}

// The new effect is moved onto the throw mark, the last one if there are several, and the marks
// and their glows are ended. If the spawn fails, only the move is skipped.
void SpawnThrowEscapeEffect(CFighter& fighter) {
    const CBullet* escape = fighter.bullets.CreateEffect(EffectId::kThrowEscape, *fighter.body);
    for (CTcb& mark : BattleTcbs()) {
        if (mark.kind != TcbKind::Effect || mark.GetBank() != kEffectActBank) continue;
        if (mark.act != EffectAct::kThrowMark && mark.act != EffectAct::kThrowMarkGlow) continue;

        if (mark.act == EffectAct::kThrowMark && escape != nullptr) Place(*escape->tcb, GetMarkPosition(mark));
        if (CBullet* slot = GetOwningSlot(mark); slot != nullptr && slot->IsLive()) slot->state = BulletState::Dead;
        mark.flags.Set(TcbFlag::Finished);
    }
}
