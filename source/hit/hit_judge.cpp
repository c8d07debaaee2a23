/*
 * Gathers the frame's objects and judges them against each other. The order of calls is
 * ClearHitEntries, then EntryHitObject for each object, then JudgeHits. Registration resets an
 * object's judge flags and settles its position, so it has to be finished before any pair is
 * compared. Each pair is judged in both directions, with the first object acting and the second
 * being touched. Contacts only go into HitList at this stage; they take effect when the list is
 * resolved, after which the results are copied into each object's lasting flags.
 */
#include "hit/hit_judge.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "act/act_bank.h"
#include "base/math.h"
#include "battle/battle.h"
#include "battle/camera/camera.h"
#include "battle/presentation/freeze.h"
#include "fighter/hooks/chara_hooks.h"
#include "fighter/move_tables.h"
#include "hit/hit_checks.h"
#include "hit/hit_list.h"
#include "hit/hit_objects.h"

namespace {

// Once this many objects are registered, further ones are ignored for the frame.
constexpr int kMaxEntries = 1000;
constexpr float kObjectWallMargin = 24.0F;

struct Registration {
    std::array<CTcb*, kMaxEntries> objects{};
    std::size_t count = 0;

    std::span<CTcb* const> Entries() const { return std::span(objects).first(count); }
};

// Holds plain pointers and owns nothing, so a registered object must stay alive until JudgeHits is
// done.
Registration registration;

// ---- Registration ----

// The air attacks, whose acts play on while the fighter gets up from the landing: from the ground they hit nothing.
bool IsGroundGetUpAct(int act) {
    constexpr int kLastAirCommandAttack = BodyAct::kAirCommandAttack + 2;
    constexpr int kLastFirstLevelHeavy = BodyAct::kAirHeavyCommandAttack + 2 * kMaxPowerLevel;
    // The heavy attacks lie in runs of kMaxPowerLevel acts, one for each level, and the remainder
    // picks out the first of each run.
    const bool isFirstLevelHeavy = IsBetween(act, BodyAct::kAirHeavyAttack, kLastFirstLevelHeavy) &&
                                   (act - BodyAct::kAirHeavyAttack) % kMaxPowerLevel == 0;
    return isFirstLevelHeavy || IsBetween(act, BodyAct::kAirLightAttack, kLastAirCommandAttack);
}

// The charged forms of the charge attacks. Each follows its charging form, which for a heavy attack is three acts.
bool IsMarkedAct(int act) {
    const auto isCharged = [act](int firstAct, int attacks, int actsPerForm) {
        // Forms alternate, charging then charged, so an odd form number means charged. With three
        // acts to a form, act offset 4 is in form 1 and counts, while offset 7 is in form 2 and
        // does not.
        return IsBetween(act, firstAct, firstAct + attacks * 2 * actsPerForm - 1) &&
               (act - firstAct) / actsPerForm % 2 != 0;
    };
    constexpr int kChargeAttacks = 6;
    constexpr int kHeavyChargeAttacks = 4;
    return isCharged(BodyAct::kChargeAttack, kChargeAttacks, 1) ||
           isCharged(BodyAct::kHeavyChargeAttack, kHeavyChargeAttacks, kMaxPowerLevel);
}

void KeepBoxBetween(CTcb& object, const ActJdg& box, float leftBound, float rightBound) {
    const auto width = static_cast<float>(box.width);
    const float nearEdge = object.x + object.Forward(box.x);
    // The box reaches forward from its near edge, so for an object that faces left the near edge
    // is the right one.
    const float left = object.IsFacingRight() ? nearEdge : nearEdge - width;
    if (left < leftBound) {
        // The object moves by just the amount that the box sticks out. A box from -10 to 30 with a
        // bound at 0 moves its object by 10. One call corrects one side, and the left is tested
        // first.
        object.x += leftBound - left;
    } else if (left + width >= rightBound) {
        object.x += rightBound - (left + width);
    }
}

void ApplyBoundBoxes(CTcb& object) {
    const CFighter* fighter = object.GetBodyFighter();
    // A body flung at the wall is held by neither kind of bound box.
    if (fighter != nullptr && object.GetBlowType() == BlowType::ToWall) return;
    const float margin = fighter != nullptr ? fighter->GetWallMargin() : kObjectWallMargin;
    const ViewRect& view = GetCamera().savedBounds;
    for (const int index : object.key->jdgs) {
        const ActJdg& box = CActMgr::GetJdg(object.GetBank(), index);
        if (!box.active) continue;
        const auto type = box.boxType;
        // The margin narrows the view but not the stage. Boxes are handled in slot order, and each
        // one sees the position that the one before it left.
        if (type == BoxType::ViewBound) KeepBoxBetween(object, box, view.left + margin, view.right - margin);
        if (type == BoxType::StageBound) KeepBoxBetween(object, box, 0, kStageWidth);
    }
}

// ---- Judging a pair ----

JudgeView InitJudgeView(CTcb& object) {
    // Box and rectangle start empty. The result serves as the pattern that KeyBoxes copies for
    // each slot before decoding it.
    return {&object, object.GetBodyFighter(), {}, {}};
}

BoxRect PlaceBox(const ActJdg& box, const CTcb& object) {
    // Boxes follow the drawn position, and they take on scale and rotation only when the object's
    // flags ask for it.
    BoxPlacement placement{ToInt(object.GetDrawX()), ToInt(object.GetDrawY()), object.IsFacingLeft(),
                           object.IsFlippedV()};
    if (object.flags.Test(TcbFlag::ScaledBoxes)) {
        placement.scaleX = object.scaleX.value;
        placement.scaleY = object.scaleY.value;
    }
    return object.flags.Test(TcbFlag::RotatedBoxes) ? CalcRotatedBox(box, placement, object.rotation.value)
                                                    : CalcBox(box, placement);
}

// False when the slot of the object's key holds nothing to judge.
bool DecodeViewBox(JudgeView& view, int slot) {
    const CTcb& object = *view.object;
    const ActJdg& box = CActMgr::GetJdg(object.GetBank(), object.key->jdgs[slot]);
    if (!box.active) return false;
    view.box = DecodeHitBox(box, object);
    view.rect = PlaceBox(box, object);
    // None and Bound have the numbers 254 and 255, far above the judged kinds, so boxes of those
    // kinds stop here.
    return IsJudgedKind(view.box.attr.kind);
}

// The boxes of an object's current key, decoded once for all that they are compared with.
class KeyBoxes {
public:
    explicit KeyBoxes(const JudgeView& owner) {
        for (int slot = 0; slot < kKeySlotCount; ++slot) {
            // A rejected slot leaves its view half filled. The count does not move on, so the next
            // slot writes over it.
            views_[count_] = owner;
            if (DecodeViewBox(views_[count_], slot)) ++count_;
        }
    }

    std::span<const JudgeView> Views() const { return std::span(views_).first(count_); }

private:
    std::array<JudgeView, kKeySlotCount> views_;
    std::size_t count_ = 0;
};

bool CanActOn(const CTcb& object) {
    // Only objects owned by a fighter's side can be stopped. This limits acting alone: a stopped
    // object can still be touched.
    const bool isStopped = IsFighterSide(object.ownerSide) &&
                           (GetTimeStop(object.ownerSide) || IsFreezeActive(OtherSide(object.ownerSide)));
    return object.kind != TcbKind::AfterImage && !object.flags.Test(TcbFlag::AttacksOff) &&
           !object.judge.Test(JudgeFlag::AttacksOff) && !isStopped;
}

bool CanBeTouched(const JudgeView& view) {
    if (view.object->flags.TestAny(TcbFlag::Invulnerable, TcbFlag::FrozenInvulnerable)) return false;
    return view.fighter == nullptr ||
           !(view.fighter->TestFlag(StateFlag::Invulnerable) || view.fighter->mode.Test(ModeFlag::KnockedOut));
}

bool IsPairJudged(CTcb& a, CTcb& b) {
    for (const CTcb* object : {&a, &b}) {
        // The first object's character is asked first, and the first verdict other than Default
        // settles the matter, so an Accept there overrules a refusal by the second. Without a
        // verdict, objects of the same side ignore each other.
        const auto hook = GetCharaHooks(object->character).judgePair;
        const HookVerdict verdict = hook != nullptr ? hook(a, b) : HookVerdict::Default;
        if (verdict != HookVerdict::Default) return verdict == HookVerdict::Accept;
    }
    return a.ownerSide != b.ownerSide;
}

void AddThrowRecord(const JudgeView& a, const JudgeView& b) {
    // A throw is found without boxes, so the record carries empty ones and no position or damage.
    HitList::Add({.kind = HitKind::Throw, .a = {{}, a.object}, .b = {{}, b.object}});
}

void AddBoxHitRecord(const JudgeView& a, const JudgeView& b, HitKind kind, const BoxOverlap& overlap) {
    const int strength = kind == HitKind::Strike && a.fighter != nullptr ? GetAttackStrength(*a.fighter) : 0;
    HitList::Add(
        {kind, overlap.x, overlap.y, overlap.width, strength, a.box.damage, {a.box, a.object}, {b.box, b.object}});
}

void JudgeBoxPair(const JudgeView& a, const JudgeView& b) {
    HitKind kind = GetHitKind(a.box, b.box);
    if (kind == HitKind::None) return;
    // Has to come before the kind check, so that an after-image is tested as a decoy and not as a
    // fighter that can be struck. Only B can be one, as CanActOn turns away an acting after-image.
    if (b.object->kind == TcbKind::AfterImage) kind = HitKind::Decoy;
    BoxOverlap overlap;
    // The overlap is filled in only when the rectangles meet, so the record must not be added
    // without that test.
    if (PassesKindCheck(kind, a, b) && IntersectBoxes(overlap, a.rect, b.rect)) AddBoxHitRecord(a, b, kind, overlap);
}

void JudgeHitPair(CTcb& first, CTcb& second) {
    if (!IsPairJudged(first, second)) return;
    const JudgeView a = InitJudgeView(first);
    const JudgeView b = InitJudgeView(second);
    // Stands ahead of the two tests below, so they do not hold back a throw. CheckThrowReach has
    // its own condition for the target.
    if (first.HasKeyFlag(KeyFlag::Throw) && CheckThrowReach(a, b)) AddThrowRecord(a, b);
    if (!CanActOn(first) || !CanBeTouched(b)) return;

    const KeyBoxes boxesOfA(a);
    // Saves decoding B's boxes when A has none to compare.
    if (boxesOfA.Views().empty()) return;
    const KeyBoxes boxesOfB(b);
    for (const JudgeView& boxOfA : boxesOfA.Views()) {
        for (const JudgeView& boxOfB : boxesOfB.Views()) {
            JudgeBoxPair(boxOfA, boxOfB);
        }
    }
}

// Damage that a key deals without a strike, as in a throw.
void ApplyQueuedObjectDamage(CTcb& object) {
    if (!IsFighterSide(object.ownerSide)) return;
    const auto deal = [&object](int side, int& queued) {
        constexpr bool kGivesDefenderGauge = true;
        // The queue is emptied as it is dealt, so the same damage is not dealt again in the next
        // frame.
        if (queued != 0) ApplyHitDamage(side, std::exchange(queued, 0), object, kGivesDefenderGauge);
    };
    deal(OtherSide(object.ownerSide), object.damageToOpponent);
    deal(object.ownerSide, object.damageToSelf);
}

void KeepHitResult(CTcb& object) {
    // Guarded goes first: an object with both results keeps only that one.
    if (object.judge.Test(JudgeFlag::AttackGuarded)) {
        object.flags.Set(TcbFlag::AttackGuarded);
    } else if (object.judge.Test(JudgeFlag::AttackLanded)) {
        object.flags.Set(TcbFlag::AttackLanded);
    }
}

}  // namespace

// Only the count is reset. The old pointers stay in the array, but Entries no longer reaches them.
void ClearHitEntries() {
    registration.count = 0;
}

void EntryHitObject(CTcb& object) {
    const bool isRegistered = std::ranges::count(registration.Entries(), &object) != 0;
    // An object turned away here keeps its old judge flags and is not moved into its bounds.
    if (object.flags.Test(TcbFlag::NotJudged) || isRegistered || registration.count == kMaxEntries) return;
    registration.objects[registration.count++] = &object;

    const bool hasLanded = object.IsBody() && IsGroundGetUpAct(object.act) && object.y <= 0;
    const bool isSpent = IsProjectile(object) && object.hitCount <= 0;
    // The reset has to precede the two assignments, or it would wipe them. It also frees the roles
    // that HitList marked as used in the last frame.
    object.judge.Reset();
    object.judge.Assign(JudgeFlag::AttacksOff, hasLanded || isSpent);
    object.judge.Assign(JudgeFlag::ChargedAct, object.IsBody() && IsMarkedAct(object.act));
    ApplyBoundBoxes(object);
}

void JudgeHits() {
    HitList::Clear();
    const auto objects = registration.Entries();
    for (CTcb* first : objects) {
        ApplyQueuedObjectDamage(*first);
        for (CTcb* second : objects) {
            // Three objects make six ordered pairs, so each object gets its turn to act on the
            // other two.
            if (second != first) JudgeHitPair(*first, *second);
        }
    }
    // Resolving sets the judge flags that KeepHitResult reads, so the copying has to wait until
    // the whole list is done.
    HitList::Resolve();
    for (CTcb* object : objects) {
        KeepHitResult(*object);
    }
}
