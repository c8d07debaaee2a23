/*
 * Decides whether two boxes may form a contact of a given kind, before or apart from the test of
 * their rectangles. PassesKindCheck picks the tests by kind. Strikes and catches share the longest
 * chain, which covers earlier contact, immunity, the target's box kind and the characters' vetoes.
 * Throws do without boxes: CheckThrowReach compares the reach of the act with a throwable line on
 * the other body's key. Nothing is changed here, so the tests may be asked in either direction.
 */
#include "hit/hit_checks.h"

#include <algorithm>
#include <array>

#include "base/math.h"
#include "fighter/hooks/chara_hooks.h"
#include "fighter/move_tables.h"
#include "hit/hit_objects.h"

namespace {

// One of a character's own box types.
struct CharaBox {
    CharaId chara;
    int type;

    bool Is(const JudgeBox& box) const { return box.chara == chara && ToIndex(box.type) == type; }
};

// These types lie at 80 or above, outside the range that counts as special by number, so each has
// to be named here. A type from 64 to 79 needs no entry.
constexpr auto kOwnSpecialAttacks = std::to_array<CharaBox>({
    {Chara::kOrrelle, 80},
    {Chara::kOrrelle, 81},
    {Chara::kFusewick, 81},
    {Chara::kFusewick, 83},
    {Chara::kSkitter, 80},
    {Chara::kSkitter, 81},
    {Chara::kSkitter, 82},
    {Chara::kMothlin, 85},
    {Chara::kMothlin, 86},
    {Chara::kTinkrum, 85},
});

constexpr CharaBox kSpecialProofBox{Chara::kTinkrum, 96};
constexpr CharaBox kShieldBox{Chara::kHalcyre, 80};

bool IsSpecialAttackBox(const JudgeBox& box) {
    return box.type == BoxType::SpecialAttack ||
           (box.type >= BoxType::FirstCharaSpecial && box.type < BoxType::FirstCharaExtra) ||
           std::ranges::any_of(kOwnSpecialAttacks, [&box](const CharaBox& own) { return own.Is(box); });
}

// A plain hurt box of a fighter's body, while one of the fighter's timers runs.
bool IsProtectedBy(const JudgeView& view, FighterTimer timer) {
    // Only the plain types are covered. A special hurt type keeps just its own immunity while the
    // timer runs, and an object without a fighter has no timers to ask.
    const BoxType type = view.box.type;
    const bool isPlain = type == BoxType::Hurt || type == BoxType::HurtLow || type == BoxType::HurtDown;
    return isPlain && view.fighter != nullptr && view.fighter->timers.IsRunning(timer);
}

bool IsImmuneToSpecial(const JudgeView& view) {
    const JudgeBox& box = view.box;
    // The invincibility timer appears in both immunity tests, so it stops normal and special
    // attacks alike. The aura timer counts only here, and only for one character.
    return box.type == BoxType::HurtSpecialImmune || box.type == BoxType::HurtLowSpecialImmune ||
           kSpecialProofBox.Is(box) || IsProtectedBy(view, FighterTimer::Invincible) ||
           (box.chara == Chara::kVesperine && IsProtectedBy(view, FighterTimer::Aura));
}

bool IsImmuneToNormal(const JudgeView& view, const JudgeView& other) {
    // The shield lets one thing through: the probe box of a projectile that cannot be reflected.
    // It answers before the timers are asked, and as IsImmuneToSpecial does not know it, special
    // attacks are not stopped by it.
    if (IsShieldBox(view.box)) {
        const bool isProbe = IsProjectile(*other.object) && other.box.type == BoxType::Probe;
        return !isProbe || IsReflectableProjectile(*other.object);
    }
    return view.box.type == BoxType::HurtNormalImmune || view.box.type == BoxType::HurtLowNormalImmune ||
           IsProtectedBy(view, FighterTimer::Invincible);
}

bool IsImmuneTo(const JudgeView& target, const JudgeView& attack) {
    return IsSpecialAttackBox(attack.box) ? IsImmuneToSpecial(target) : IsImmuneToNormal(target, attack);
}

// An immunity on either side voids the contact, so the acting box's own immunity counts as well.
bool IsInvulnerablePair(const JudgeView& a, const JudgeView& b) {
    return IsImmuneTo(b, a) || IsImmuneTo(a, b);
}

bool SuitsTargetBox(const JudgeView& a, const JudgeView& b) {
    const auto isBodyOrReflectable = [](const CTcb& object) {
        return object.IsBody() || IsReflectableProjectile(object);
    };
    // B holds the catching box, and A is what would be caught. For the remaining kinds the one bar
    // is a Bind box against a fighter in uncatchable mode; an object without a fighter passes.
    switch (b.box.attr.kind) {
        case BoxKind::CatchReflectable: return isBodyOrReflectable(*a.object) && isBodyOrReflectable(*b.object);
        case BoxKind::CatchProjectile: return b.object->IsBody() && IsProjectile(*a.object);
        case BoxKind::CatchAny: return b.object->IsBody();
        default:
            return a.box.attr.kind != BoxKind::Bind || b.fighter == nullptr ||
                   !b.fighter->mode.Test(ModeFlag::Uncatchable);
    }
}

// A character without a hook vetoes nothing. Both characters are asked, and each hook sees the
// acting side first, whichever side it belongs to.
bool IsVetoedBy(const CTcb& object, const JudgeView& a, const JudgeView& b) {
    const auto veto = GetCharaHooks(object.character).vetoStrike;
    return veto != nullptr && veto(a, b);
}

bool CheckStrike(const JudgeView& a, const JudgeView& b) {
    return !HasConnected(*a.object) && !IsInvulnerablePair(a, b) && SuitsTargetBox(a, b) &&
           !IsVetoedBy(*a.object, a, b) && !IsVetoedBy(*b.object, a, b);
}

// A body that is being flung straight backwards flies through whatever is in its way.
bool IsUnpushable(const CTcb& object, const CTcb& other) {
    if (!object.IsBody()) return object.flags.Test(TcbFlag::AttacksOff);
    const bool isFlung = object.GetBlowType() == BlowType::ToGround || object.GetBlowType() == BlowType::ToWall;
    // Only what lies behind the flung body is passed through; something in front of it still
    // pushes.
    return isFlung && object.Forward(other.x - object.x) < 0;
}

bool CheckBodyPush(const CTcb& a, const CTcb& b) {
    return !IsUnpushable(a, b) && !IsUnpushable(b, a);
}

bool CheckNotRecoveryBox(const JudgeBox& box) {
    // The four types from 28 to 31 are tested as one run, so a type added between them would be
    // shut out as well.
    return box.type < BoxType::Absorb || box.type > BoxType::CatchAny;
}

bool IsTargetProjectile(const JudgeView& target) {
    return IsProjectile(*target.object);
}

bool AreBothProjectiles(const JudgeView& a, const JudgeView& b) {
    return IsProjectile(*a.object) && IsProjectile(*b.object);
}

// Uses the object's own position and no scale, unlike the boxes of a key, which are placed at the
// drawn position.
BoxRect PlaceOn(const CTcb& object, const BoxShape& shape) {
    return BuildBoxRect(shape, {ToInt(object.x), ToInt(object.y), object.IsFacingLeft(), object.IsFlippedV()});
}

}  // namespace

bool IsShieldBox(const JudgeBox& box) {
    return kShieldBox.Is(box);
}

bool PassesKindCheck(HitKind kind, const JudgeView& a, const JudgeView& b) {
    switch (kind) {
        case HitKind::Catch: return !a.object->HasKeyFlag(KeyFlag::NotCatchable) && CheckStrike(a, b);
        case HitKind::Absorb: return IsTargetProjectile(b);
        case HitKind::Strike: return CheckStrike(a, b);
        case HitKind::Decoy: return CheckNotRecoveryBox(a.box);
        case HitKind::Push: return CheckBodyPush(*a.object, *b.object);
        case HitKind::Clash: return AreBothProjectiles(a, b);
        // Kinds without a case need nothing more than overlapping rectangles.
        default: return true;
    }
}

bool CheckThrowReach(const JudgeView& a, const JudgeView& b) {
    if (a.fighter == nullptr || b.fighter == nullptr) return false;
    const ActHitInfo* info = FindActHitInfo(a.object->character, a.object->act);
    // An act without hit info throws nobody. Whether the throw is an air throw decides which state
    // the target has to be in.
    if (info == nullptr || !b.fighter->IsThrowable(info->inAir)) return false;

    const ActKey& key = *b.object->key;
    BoxOverlap overlap;
    // The throwable area has no height, so this relies on touching edges counting as overlap. A
    // reach from -80 to 0 still meets a line at 0.
    return IntersectBoxes(overlap, PlaceOn(*a.object, {info->x, info->y, info->width, info->height}),
                          PlaceOn(*b.object, {key.throwableX, key.throwableY, key.throwableLength, 0}));
}
