/*
 * Creates effect objects, places them relative to fighters or other objects, and looks up colours
 * and swing angles by character. It also runs the effect that follows a fighter's status:
 * StartFollowEffect puts a hook and its work data into the fighter's status slot, and the hook
 * then keeps the object on its owner until the reaction or status no longer matches. The Inactive
 * flag links the two: the hook sets it at the end, and the next start reads it and clears it.
 */
#include "effect/effect_object.h"

#include <array>

#include "battle/objects/battle_objects.h"
#include "effect/effect_ids.h"
#include "effect/object_tools.h"
#include "fighter/chara_tables.h"
#include "fighter/fighter.h"

namespace {

// Indexed by character, then by slot 0 to 2, so the rows must keep the order of the character
// numbers. A missing last row would compile and read as zeros.
constexpr std::array<std::array<std::uint32_t, 3>, kCharaCount> kEffectColours{{
    {0xFFFFFF00, 0xFFFFB400, 0xFFFFFFB4}, {0xFFFF0000, 0xFFFF7800, 0xFFFFFF00}, {0xFF0000FF, 0xFF00B4FF, 0xFFA0FFFF},
    {0xFF00FF00, 0xFFFFFF00, 0xFF00FFE6}, {0xFF0000FF, 0xFF6400FF, 0xFF78FFFF}, {0xFFFFFFFF, 0xFFFFFF96, 0xFFD2D2A0},
    {0xFF7800FF, 0xFF0000FF, 0xFFFF008C}, {0xFFFF0000, 0xFFFF00F0, 0xFFFF5000}, {0xFF0000FF, 0xFF8CC8FF, 0xFFFFFFFF},
    {0xFFA000FF, 0xFF3C00FF, 0xFFD200FF}, {0xFFFFFFFF, 0xFFB4FFFF, 0xFFA0C8E7}, {0xFF78FF78, 0xFF00FF00, 0xFFAAFF64},
    {0xFFFF0082, 0xFF8C00FF, 0xFF1E00FF}, {0xFFFF0000, 0xFFFF00F0, 0xFFFF78FF}, {0xFF000000, 0xFF000000, 0xFF000000},
    {0xFF8C00FF, 0xFF0000FF, 0xFFAADCFF}, {0xFF8C00FF, 0xFF1E00FF, 0xFFFF2800}, {0xFFFFFFFF, 0xFFC8C8FF, 0xFF0000FF},
    {0xFF0000FF, 0xFF0050FF, 0xFF8C00FF}, {0xFF8C00FF, 0xFF0000FF, 0xFFFFC8FF}, {0xFFFF0000, 0xFFFF7800, 0xFFFFFF00},
    {0xFFFF0028, 0xFFFF00F0, 0xFFFF1E00}, {0xFFFFFF00, 0xFFFFB400, 0xFFFFFFB4}, {0xFFC8FFFF, 0xFFFFFFFF, 0xFF4664FF},
    {0xFF78FF78, 0xFF00FF00, 0xFFAAFF64}, {0xFF0000FF, 0xFF64F0FF, 0xFF5A00FF}, {0xFFFF00F0, 0xFFFF0050, 0xFFFF96FF},
    {0xFFFFFFFF, 0xFFFFFFC8, 0xFFFFFF00}, {0xFFFF0000, 0xFFFF3CFF, 0xFFFFFF00},
}};

// By direction, clockwise from straight up.
using SwingAngles = std::array<int, 8>;

struct CharaSwing {
    CharaId chara;
    SwingAngles angles;
};

constexpr SwingAngles kCommonSwing{70, 32, 0, -38, -70, -38, 0, 32};
// Only characters that differ from kCommonSwing need a row.
constexpr auto kOwnSwings = std::to_array<CharaSwing>({
    {Chara::kTollan, {70, 40, 4, -40, -70, -40, 4, 40}},
    {Chara::kFusewick, {70, 42, -10, -38, -70, -42, -15, 32}},
    {Chara::kVesperine, {75, 38, 8, -42, -72, -42, 8, 38}},
});

// What the follow effect was started for.
struct FollowWork {
    int reaction;
    StatusKind status;
};

void FollowEffectHook(CTcb& object) {
    const CFighter& owner = *object.ownerFighter;
    const FollowWork& work = object.effect.work.As<FollowWork>();
    // Both must match: the same reaction with another status counts as over.
    const bool follows = owner.CurrentAction() == Action(ActionCategory::Reaction, work.reaction) &&
                         owner.damage.statusKind == work.status;
    // While the owner is down the object is left as it is, neither moved nor finished; a later
    // call decides.
    if (!follows && owner.IsDoing(ReactionAction::Down, ReactionAction::DownLong)) return;

    // Comes before the test, so the object is at its owner's centre on its last update too.
    PlaceObjectAtOwnerPoint(object, owner, ToIndex(CharaPoint::Centre), 0.0f, 0.0f);
    if (follows) return;
    Finish(object);
    object.flags.Set(TcbFlag::RetireWithAct, TcbFlag::Inactive);
}

}  // namespace

CTcb& SpawnEffectObject(int act, float x, float y, float dx, bool facingLeft) {
    CTcb& object = *CreateTcb(nullptr, TcbGroup::kEffects, TcbKind::Effect, nullptr, true);
    // Must come before SetPos, because Forward(dx) depends on the facing.
    object.SetFacingLeft(facingLeft);
    object.SetPos(x + object.Forward(dx), y);
    object.RequestAct(act);
    object.flags.Set(TcbFlag::FinishWithAct);
    return object;
}

void PlaceObjectAtOwnerPoint(CTcb& object, const CFighter& fighter, int point, float dx, float dy) {
    const CharaOffset offset =
        point == kNoOwnerPoint ? CharaOffset{} : GetCharaOffset(fighter.character, static_cast<CharaPoint>(point));
    PlaceObjectBesideObject(object, *fighter.body, ToFloat(offset.x) + dx, ToFloat(offset.y) + dy);
    object.FaceSameAs(*fighter.body);
}

// The offset is mirrored by the other object's facing; the placed object keeps its own.
void PlaceObjectBesideObject(CTcb& object, const CTcb& other, float dx, float dy) {
    Place(object, PositionOf(other) + Mirrored(other, {dx, dy}));
}

// Here the offset goes into drawing alone: the position is exactly the other object's.
void CopyObjectPlacement(CTcb& object, const CTcb& other, float dx, float dy) {
    Place(object, PositionOf(other));
    object.FaceSameAs(other);
    SetDrawOffset(object, {dx, dy});
}

std::uint32_t GetCharaEffectColor(int chara, int slot) {
    return kEffectColours[chara][slot];
}

int GetRingOffset(int chara, int index) {
    const auto own = std::ranges::find(kOwnSwings, chara, &CharaSwing::chara);
    // At index 2 Chara::kTollan gets 4, and a character without a row gets 0.
    return (own != kOwnSwings.end() ? own->angles : kCommonSwing)[index];
}

CTcb& CFighter::StartFollowEffect(int reaction) {
    CTcb& object = *GetSlotObject(SlotObject::kStatusEffect);
    // The slot's object is reused, so the callback shows whether it still runs this effect.
    const bool running = object.callback == FollowEffectHook && !object.flags.Test(TcbFlag::Inactive);
    // A repeated start with the same status doesn't restart the animation, and the reaction stored
    // at the first start stays in force.
    if (running && object.effect.work.As<FollowWork>().status == damage.statusKind) return object;

    object.RequestAct(EffectAct::kStatusFollow, ActStart::AtCommit, ActRestart::Forced);
    object.flags.Clear(TcbFlag::Inactive);
    object.callback = FollowEffectHook;
    object.effect.work.Start(FollowWork{reaction, damage.statusKind});
    object.ownerFighter = this;
    object.ResetRotation();
    return object;
}

// Leaves the hook and its work data in place and just marks the object to retire with its act.
void CFighter::StopFollowEffect() {
    GetSlotObject(SlotObject::kStatusEffect)->flags.Set(TcbFlag::RetireWithAct);
}
