#include "battle/presentation/draw_order.h"

#include <algorithm>
#include <array>
#include <span>

#include "act/tcb_pool.h"
#include "effect/effect_ids.h"
#include "fighter/fighter.h"

namespace {

// Keys count from a side's base, and the side in front has base 0.
constexpr float kRearBase = 3.0f;
constexpr float kBodyKey = 20.0f;
constexpr float kReactingBodyKey = 30.0f;
constexpr float kProjectileKey = 10.0f;
constexpr float kAttachmentKey = -28.0f;
constexpr float kAfterImageKey = 60.0f;

// An act that has its own place in the order, relative to a body in front. A body that played one would keep that
// place for the round, so these are acts of loose parts only.
struct SpritePriority {
    CharaId chara;
    int act;
    float priority;
};

// Tinkrum always stands at the back, his body three keys behind the one in front; his after-images go just behind it.
constexpr float kTrailPriority = 5.0f;

// The rows of one character stay together.
constexpr auto kSpritePriorities = std::to_array<SpritePriority>({
    {Chara::kVermil, 194, 20.0f},
    {Chara::kVermil, 209, -9.0f},
    {Chara::kVermil, 225, -10.0f},
    {Chara::kMothlin, 482, 42.0f},
    {Chara::kTinkrum, 308, kTrailPriority},
    {Chara::kTinkrum, 724, kTrailPriority},
    {Chara::kTinkrum, 725, kTrailPriority},
    {Chara::kTinkrum, 726, kTrailPriority},
    {Chara::kTinkrum, 727, kTrailPriority},
    {Chara::kTinkrum, 738, kTrailPriority},
    {Chara::kTinkrum, 739, kTrailPriority},
    {Chara::kTinkrum, 753, -40.0f},
    {Chara::kEffectBank, EffectAct::kBackdropBand, 70.0f},
});

struct PriorityRange {
    CharaId chara = Chara::kNone;
    std::span<const SpritePriority> rows;
};

struct DrawOrder {
    int lastHitSide = 1;
    std::array<PriorityRange, kCommonPrioritySlot + 1> ranges{};
};

DrawOrder state;

bool IsLocked(const CTcb& object) {
    return object.flags.Test(TcbFlag::SortKeyLocked);
}

// The side with the smaller value is in front.
int GetOrderValue(const CFighter& fighter) {
    int value = 0;
    if (fighter.IsDoing(BasicAction::StandBy, BasicAction::WinPose)) value -= 128;
    if (fighter.side != state.lastHitSide) value -= 1;
    if (fighter.character == Chara::kTinkrum || fighter.character == Chara::kTinkrumDouble) value += 4;
    return value;
}

// Answers the side's base, which a locked body decides for itself.
float PlaceBody(CFighter& fighter, float base) {
    CTcb& body = *fighter.body;
    const float bodyKey = fighter.CurrentAction().IsReaction() ? kReactingBodyKey : kBodyKey;
    if (IsLocked(body)) return body.sortKey - bodyKey;

    body.SetSortKey(base + bodyKey);
    CTcb* image = fighter.character == Chara::kTinkrum ? fighter.GetSlotObject(SlotObject::kFirstImage) : nullptr;
    if (image != nullptr) image->SetSortKeyLocked(body.sortKey - 1.0f);
    return base;
}

float GetKindKey(TcbKind kind) {
    switch (kind) {
        case TcbKind::Projectile: return kProjectileKey;
        case TcbKind::Attachment: return kAttachmentKey;
        case TcbKind::AfterImage: return kAfterImageKey;
        default: return 0.0f;
    }
}

}  // namespace

void SetFrontPlayer(int side) {
    state.lastHitSide = side;
}

void BuildPriorityRange(int slot, int chara) {
    const auto isOwn = [&](const SpritePriority& row) { return row.chara == chara; };
    const auto first = std::ranges::find_if(kSpritePriorities, isOwn);
    const auto end = std::find_if_not(first, kSpritePriorities.end(), isOwn);
    state.ranges[slot] = {first != end ? chara : Chara::kNone, {first, end}};
}

void ApplyPartPriority() {
    for (CTcb& object : GetTcbBlock()) {
        if (object.IsFree() || IsLocked(object)) continue;
        const auto range = std::ranges::find(state.ranges, object.GetBankChara(), &PriorityRange::chara);
        if (range == state.ranges.end()) continue;
        const auto row = std::ranges::find(range->rows, object.act, &SpritePriority::act);
        if (row != range->rows.end()) object.SetSortKeyLocked(row->priority + kBodyKey);
    }
}

void UpdateDrawPriority() {
    const int front = GetOrderValue(GetFighter(1)) < GetOrderValue(GetFighter(0)) ? 1 : 0;
    std::array<float, kSideCount> bases{};
    for (int side = 0; side < kSideCount; ++side) {
        bases[side] = PlaceBody(GetFighter(side), side == front ? 0.0f : kRearBase);
    }
    ApplyPartPriority();

    for (CTcb& object : BattleTcbs()) {
        if (!IsFighterSide(object.group) || object.IsBody() || IsLocked(object)) continue;
        object.SetSortKey(bases[object.group] + GetKindKey(object.kind));
    }
    for (CTcb& particle : ParticleTcbs()) {
        if (!IsLocked(particle)) particle.SetSortKey(0.0f);
    }
}
