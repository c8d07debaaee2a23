/*
 * Collects the frame's contacts, sorts them by kind and carries them out in that order. The number
 * of a kind is therefore its priority. A body uses up a role, striking or being struck, when a
 * record takes effect, and later records that need the same role are dropped. A resolved throw or
 * catch between fighters also ends the list for the kinds after it. Create has to run before
 * anything is added.
 */
#include "hit/hit_list.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/math.h"
#include "fighter/states/action_states.h"
#include "hit/body_push.h"
#include "hit/hit_objects.h"
#include "hit/projectile_contact.h"
#include "hit/strike.h"
#include "hit/throws.h"

namespace {

constexpr int kNone = HitList::kNoPairBit;
constexpr int kStrikes = ToIndex(JudgeFlag::HasStruck);
constexpr int kStruck = ToIndex(JudgeFlag::WasStruck);

// The role that each side uses up for the frame.
struct PairBits {
    int a;
    int b;
};

// By hit kind; 1 and 4 are spare.
constexpr std::array<PairBits, kHitKindCount> kPairBits{{
    {kStrikes, kNone},  // Throw
    {kStrikes, kStruck},
    {kStrikes, kNone},  // Catch
    {kNone, kNone},     // Absorb
    {kStrikes, kStrikes},
    {kStrikes, kStruck},   // Strike
    {kStrikes, kStruck},   // Decoy
    {kNone, kNone},        // Push
    {kNone, kNone},        // Clash
    {kStrikes, kStrikes},  // Pickup
}};

// Its capacity is reserved once, and is all the room there is.
std::vector<HitRecord> records;

void MarkBothSides(const HitRecord& record) {
    const PairBits& bits = kPairBits[ToIndex(record.kind)];
    HitList::MarkPair(record.a, bits.a);
    HitList::MarkPair(record.b, bits.b);
}

bool IsEitherSideFlagged(const HitRecord& record) {
    const PairBits& bits = kPairBits[ToIndex(record.kind)];
    return HitList::IsPairFlagged(record.a, bits.a) || HitList::IsPairFlagged(record.b, bits.b);
}

void FinishThrow(const HitRecord& record) {
    CFighter& thrower = *record.a.object->GetBodyFighter();
    // The clearing follows ResolveThrow, so nothing that it leaves in these flags outlasts the
    // record.
    record.a.object->flags.Clear(TcbFlag::ThrowEscaped);
    record.b.object->flags.Clear(TcbFlag::ThrowEscaped);
    record.b.object->GetBodyFighter()->StopSounds();
    TimerBlockClear(thrower.timers, FighterTimer::Poison);
    StampHitAction(thrower);
}

// False when the record was dropped.
bool ResolveBetweenFighters(HitRecord& record) {
    switch (record.kind) {
        case HitKind::Throw:
            ResolveThrow(record);
            FinishThrow(record);
            return true;
        // ResolveKind2 answers true when the catch comes to nothing, hence the negation.
        case HitKind::Catch: return !ResolveKind2(record);
        case HitKind::Strike:
            // A refused strike marks neither side, so a later record can still use both roles.
            if (!AdmitStrike(record)) return false;
            ResolveStrike(record);
            return true;
        // The remaining kinds do nothing here except use up their roles.
        default: return true;
    }
}

void NoteTouchedBox(const HitRecord& record) {
    if (record.a.object->IsBody()) return;
    if (CBullet* slot = GetOwningSlot(*record.a.object)) {
        // The flag is written both ways, so it tells of the latest contact only.
        slot->slotFlags.Assign(SlotFlag::TouchedShield, record.b.box.attr.kind == BoxKind::HurtDown);
    }
}

// True when the record shuts out all later kinds, as a throw or a catch between the fighters does.
bool ResolveRecord(HitRecord& record) {
    if (record.kind == HitKind::Push) {
        ResolveBodyPush(record);
        return false;
    }
    if (record.kind == HitKind::Throw &&
        record.b.object->GetBodyFighter()->timers.IsRunning(FighterTimer::Invincible)) {
        // Gives up this record alone; the kinds after it still get their turn.
        return false;
    }
    // Contacts settled here skip the role test below, though they still use up roles for the
    // records that follow.
    if (ClassifyHit(record)) {
        NoteTouchedBox(record);
        MarkBothSides(record);
        return false;
    }
    // A side that is not a body counts as flagged, so from here on both sides have fighters.
    if (IsEitherSideFlagged(record) || !ResolveBetweenFighters(record)) return false;
    MarkBothSides(record);
    return record.kind == HitKind::Throw || record.kind == HitKind::Catch;
}

}  // namespace

void HitList::Create() {
    records.reserve(kCapacity);
}

void HitList::Destroy() {
    // Assigning a new vector gives the memory back, which clear would not. Add then drops
    // everything until Create runs again.
    records = std::vector<HitRecord>();
}

void HitList::Clear() {
    records.clear();
}

void HitList::Add(const HitRecord& record) {
    // A full list drops the record instead of growing.
    if (records.size() < std::min<std::size_t>(records.capacity(), kCapacity)) records.push_back(record);
}

std::span<const HitRecord> HitList::Records() {
    return records;
}

// A selection sort. Which of two strikes comes first decides trades, so the order must not depend on the library.
void HitList::Sort() {
    for (auto first = records.begin(); first != records.end(); ++first) {
        // Equal kinds can change places. Strikes S and T followed by a throw come out as throw, T,
        // S, so a stable sort would decide some trades differently.
        std::iter_swap(first, std::ranges::min_element(first, records.end(), {}, &HitRecord::kind));
    }
}

void HitList::Resolve() {
    Sort();
    HitKind limit = HitKind::None;
    for (HitRecord& record : records) {
        // Records of the limiting kind still run, so two throws in one frame can both resolve.
        // Pushes come later and are skipped.
        if (record.kind > limit) break;
        if (ResolveRecord(record)) limit = record.kind;
    }
    if (CheckThrowEscape()) SeparateAfterThrowEscape();
    // Runs even when there were no records, since bodies no longer pushed need their speed back.
    UpdatePushedBodySpeeds();
}

bool HitList::IsPairFlagged(const HitSide& side, int bit) {
    return !side.object->IsBody() || (bit != kNoPairBit && side.object->judge.Test(static_cast<JudgeFlag>(bit)));
}

void HitList::MarkPair(const HitSide& side, int bit) {
    if (bit == kNoPairBit) return;
    side.object->judge.Set(static_cast<JudgeFlag>(bit));
    // Being struck stops here; only a side that used its striking role counts as connected.
    if (bit != kStrikes) return;
    side.object->flags.Set(TcbFlag::ConnectedThisKey);
    if (side.box.keyFlags.Test(KeyFlag::OneHitPerAct)) side.object->flags.Set(TcbFlag::ConnectedThisAct);
}
