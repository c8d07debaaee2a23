// The hooks by which a character bends the hit judgement: catches, traps, and projectiles that meet their own kind.
#include <algorithm>
#include <array>

#include "act/act_bank.h"
#include "base/math.h"
#include "fighter/fighter.h"
#include "fighter/hooks/own_hooks.h"
#include "hit/hit_record.h"

namespace {

// The numbers are shared between characters: index 5 is a snare for Tollan, a spark for Fusewick
// and a launch box for Tinkrum. A type from here means something only together with the character
// that owns the box.
constexpr BoxType ExtraBox(int index) {
    return BoxType::FirstCharaExtra + index;
}

bool IsOneOf(BoxType type, auto... types) {
    return ((type == types) || ...);
}

// Looks through the judge boxes of the key that the object shows now, and counts only active ones.
// The object must have a key.
bool ShowsBox(const CTcb& object, BoxType type) {
    return std::ranges::any_of(object.key->jdgs, [&](int index) {
        const ActJdg& box = CActMgr::GetJdg(object.bank, index);
        return box.active && box.boxType == type;
    });
}

// Bodies fail this test even when they belong to the character.
bool IsProjectileOf(const CTcb& object, CharaId chara) {
    return object.kind == TcbKind::Projectile && object.character == chara;
}

// Whether either side of the record is the character's projectile, met at one of those boxes.
bool Involves(const HitRecord& record, CharaId chara, auto... types) {
    const auto matches = [&](const HitSide& side) {
        return IsProjectileOf(*side.object, chara) && IsOneOf(side.box.type, types...);
    };
    return matches(record.a) || matches(record.b);
}

// An attack connects once, unless its box is of the type that may strike again.
HookVerdict AcceptUnlessSpent(const HitSide& attack, BoxType repeatingType) {
    // Either mark is enough: a hit during this key or one earlier in the act. Only the repeating
    // type gets past it, so a blast that has already connected is still accepted by ClassifyFuse.
    const bool spent = attack.object->flags.TestAny(TcbFlag::ConnectedThisKey, TcbFlag::ConnectedThisAct);
    return spent && attack.box.type != repeatingType ? HookVerdict::Refuse : HookVerdict::Accept;
}

// Null both for an object without a projectile slot and for one whose slot is no longer live, so
// callers treat the two alike.
CBullet* GetLiveSlot(const CTcb& object) {
    CBullet* slot = GetOwningSlot(object);
    return slot && slot->IsLive() ? slot : nullptr;
}

// ---- Vermil and Charrow: catch a blow and answer with a hold ----

constexpr int kCatchFlashProjectile = 73;

struct CatchAnswer {
    int act;
    int program;
};
// The program is an offset from kFirstPairReactionId: act 568 asks for the third reaction, the
// other two acts for the first.
constexpr std::array<CatchAnswer, 3> kCatchAnswers{{{560, 0}, {561, 0}, {568, 2}}};

// Side b of the record is the catcher and side a the one caught. The order matters: the tests that
// can refuse come before the request, so a refused catch changes nothing on the caught fighter.
HookVerdict AnswerCatchWithHold(HitRecord& record) {
    CTcb& catcher = *record.b.object;
    const auto answer = std::ranges::find(kCatchAnswers, catcher.act, &CatchAnswer::act);
    // A catch in another act is still accepted, but no hold follows from it here.
    if (answer == kCatchAnswers.end()) return HookVerdict::Accept;
    // Found by the owner's side, not from the object that struck, so a caught projectile stands
    // for its owner.
    CFighter& caught = GetFighter(record.a.object->ownerSide);
    // Height alone is not enough, as the mode can say airborne or jumping while y is still 0.
    if (caught.body->y > 0 || caught.mode.Test(ModeFlag::AirborneOrJumping)) return HookVerdict::Refuse;

    caught.Request({ActionCategory::Reaction, kFirstPairReactionId + answer->program});
    caught.damage.reactionCharacter = catcher.character;
    caught.holdingObject = nullptr;
    // The contact point is a world position, while CreateAt wants an offset from the catcher.
    // Forward is applied to the x difference only; y is a plain difference.
    const float x = catcher.Forward(static_cast<float>(record.x) - catcher.x);
    GetFighter(catcher.ownerSide)
        .bullets.CreateAt(kCatchFlashProjectile, catcher, x, static_cast<float>(record.y) - catcher.y);
    return HookVerdict::Accept;
}

// ---- Tollan: traps that are choosy about their prey ----

constexpr BoxType kFirstPursuitTrap = ExtraBox(2);
// The trap types must stay in one unbroken run: TrapLetsPass reads 2 to 4 as pursuit traps and 5
// to 7 as snares by comparing with these bounds.
constexpr BoxType kFirstSnare = ExtraBox(5);
constexpr BoxType kLastSnare = ExtraBox(7);

// True vetoes the strike. Only the first view is tested as a trap, so the hook calls this once for
// each order.
bool TrapLetsPass(const JudgeView& trap, const JudgeView& prey) {
    const BoxType type = trap.box.type;
    if (trap.object->character != Chara::kTollan || type < kFirstPursuitTrap || type > kLastSnare) return false;
    // Prey without a fighter is let through by both kinds of trap, and the lines below may rely on
    // the pointer.
    if (!prey.fighter) return true;
    // A pursuit trap takes only a fighter who is already in a reaction. This returns for both
    // outcomes, so the last line concerns snares alone.
    if (type < kFirstSnare) return !prey.fighter->IsInReaction();
    // A snare takes only acts up to the back step, and not while throw immunity runs.
    return prey.object->act > BodyAct::kBackStep || prey.fighter->timers.IsRunning(FighterTimer::ThrowImmunity);
}

// ---- Orrelle: missiles that are launched anew by the orbs they fly through ----

// By command number: the common attacks, one bit for each id, out of which it may be entered in their follow-up window.
constexpr std::array<std::uint32_t, 29> kOrrelleCancelMasks{
    0x1540, 0x1540, 0x1540,   0x1FC000, 0x1FC000, 0x1FC000, 0x1400,   0x1400, 0x1400, 0x1540,
    0x1540, 0x1540, 0x1FC000, 0x1FC000, 0x1FC000, 0x1540,   0x1540,   0x1540, 0x1400, 0x1400,
    0x1400, 0x1400, 0x1400,   0x1400,   0x1C4000, 0x1C4000, 0x1C4000, 0x1540, 0x1540};
// The width of one mask. An attack id of 32 or more must be turned away before the shift, which
// would be undefined.
constexpr int kCancelMaskBits = 32;

// An object without projectile data is of no type, so bodies can be passed in.
bool IsOfType(const CTcb& object, BulletType type) {
    const BulletData* data = GetBulletDataOf(object);
    return data && data->createType == type;
}

// The order counts: the missile has to come first and the orb second. A reversed pair is not
// recognised.
bool IsMissileOnOrb(const CTcb& first, const CTcb& second) {
    return IsOfType(first, BulletType::Missile) && IsOfType(second, BulletType::Orb);
}

// Accept skips the usual checks for a missile and an orb of the same owner. All other pairs go
// back to the common rules.
HookVerdict JudgeMissileOnOwnOrb(CTcb& first, CTcb& second) {
    const bool meets =
        first.character == Chara::kOrrelle && first.ownerSide == second.ownerSide && IsMissileOnOrb(first, second);
    return meets ? HookVerdict::Accept : HookVerdict::Default;
}

// One match among the four is enough. With owner 0 and time side 1 against owner 1 and time side
// 1, the time sides agree and the two share a side, although their owners differ.
bool ShareASide(const CTcb& a, const CTcb& b) {
    return a.ownerSide == b.ownerSide || a.ownerSide == b.timeSide || a.timeSide == b.ownerSide ||
           a.timeSide == b.timeSide;
}

// Once a missile and an orb are recognised the common rules have no say: the record is refused if
// the missile has connected in this act or no side is shared, else accepted.
HookVerdict ClassifyMissileOnOrb(HitRecord& record) {
    const CTcb& missile = *record.a.object;
    const CTcb& orb = *record.b.object;
    if (!IsMissileOnOrb(missile, orb)) return HookVerdict::Default;
    return missile.flags.Test(TcbFlag::ConnectedThisAct) || !ShareASide(missile, orb) ? HookVerdict::Refuse
                                                                                      : HookVerdict::Accept;
}

// Compares slot addresses, so it asks about this very orb, not about orbs in general.
bool HasPassedThrough(const CBullet& missile, const CBullet& orb) {
    return std::ranges::find(missile.hitTargets, &orb) != missile.hitTargets.end();
}

// Relaunches a missile at an orb that is new to it. The change of state and the burst are made
// here, and Refuse then keeps the common clash from resolving the same contact.
HookVerdict PassMissileThroughOrb(HitRecord& record) {
    CBullet* missile = GetOwningSlot(*record.a.object);
    CBullet* orb = GetOwningSlot(*record.b.object);
    if (!missile || !orb || !IsMissileOnOrb(*record.a.object, *record.b.object)) return HookVerdict::Default;

    MissileState& state = missile->missileState;
    // The state is a reference into the slot, so this write lasts. A missile still touching the
    // orb it was leaving counts as inside it again, and the next line then answers Default.
    if (state == MissileState::LeavingOrb && missile->LastHitTarget() == orb) state = MissileState::InsideOrb;
    if (state != MissileState::Flying && state != MissileState::Relaunched) return HookVerdict::Default;
    // The orb is entered in the target list before anything else changes. If that fails, neither
    // object is touched.
    if (missile->AddHitTarget(orb)) {
        state = MissileState::Relaunch;
        orb->orbState = OrbState::Burst;
        record.b.object->effect.link = record.a.object;
        return HookVerdict::Refuse;
    }
    // A missile ignores an orb that it has already passed through: a default clash would destroy the missile that the
    // orb has just sent on.
    return HasPassedThrough(*missile, *orb) ? HookVerdict::Refuse : HookVerdict::Default;
}

// The cancel-table column of a command's class; here the spare top bit chooses the super column too.
MoveClass GetCancelColumn(const CommandRecord& command) {
    const std::uint16_t superBit = command.HasAnyFlag(CommandFlag::kClassExtra) ? CommandFlag::kClassSuper : 0;
    return GetCommandClass(static_cast<std::uint16_t>(command.flags | superBit));
}

// The way out of a move that has a hit result: the row of the current move must permit the class
// of the last command.
bool CancelsByTable(const CFighter& fighter) {
    const CancelRow* row = fighter.GetCancelRow();
    const std::span<const CommandEntry> commands = fighter.commands.CharaCommands();
    // The row may be null and the command number may lie past the list, so both are tested before
    // they are used below.
    if (!row || !fighter.body->HasHitResult() || fighter.lastCommandIndex >= std::ssize(commands)) return false;
    const MoveClass column = GetCancelColumn(commands[fighter.lastCommandIndex].record);
    return column != MoveClass::None && row->specialClass[ToIndex(column)];
}

// The second way out, which asks for the follow-up window instead of a hit result. For command 0
// the mask is 0x1540: attack 8 shifts it to 0x15, whose low bit is set, so it passes; attack 7
// gives 0x2A and fails.
bool CancelsByMask(const CFighter& fighter) {
    const int attack = fighter.GetActionId();
    // Both bounds are tested before the mask is read and shifted.
    return fighter.TestFlag(StateFlag::FollowUpWindow) && fighter.lastCommandIndex < std::ssize(kOrrelleCancelMasks) &&
           attack < kCancelMaskBits && (kOrrelleCancelMasks[fighter.lastCommandIndex] >> attack & 1) != 0;
}

// ---- Fusewick: sets off its own charges ----

constexpr BoxType kSpark = ExtraBox(5);
constexpr BoxType kFuse = ExtraBox(6);
constexpr BoxType kBlast = ExtraBox(7);  // lights any number of fuses

// Only boxes active in the current key count, so a charge can be lit only while it shows its fuse.
bool CanLight(const CTcb& lighter, const CTcb& charge) {
    return (ShowsBox(lighter, kSpark) || ShowsBox(lighter, kBlast)) && ShowsBox(charge, kFuse);
}

HookVerdict JudgeOwnCharges(CTcb& first, CTcb& second) {
    // Either object may come first in the pair, so both orders are tried.
    const bool meets = first.ownerSide == second.ownerSide && (CanLight(first, second) || CanLight(second, first));
    return meets ? HookVerdict::Accept : HookVerdict::Default;
}

HookVerdict ClassifyFuse(HitRecord& record) {
    return Involves(record, Chara::kFusewick, kFuse) ? AcceptUnlessSpent(record.a, kBlast) : HookVerdict::Default;
}

// Side a lights and side b is the charge. The charge is asked to go off through its slot; the
// verdict then decides whether the lighter counts as having landed its attack.
HookVerdict LightFuse(HitRecord& record) {
    if (!Involves(record, Chara::kFusewick, kFuse)) return HookVerdict::Default;
    CTcb& lighter = *record.a.object;
    CTcb& charge = *record.b.object;
    if (CBullet* chargeSlot = GetLiveSlot(charge)) {
        // NotJudged doubles as the mark of a charge already set off. It is set two lines below, so
        // a second lighter is refused.
        if (charge.flags.Test(TcbFlag::NotJudged)) return HookVerdict::Refuse;
        chargeSlot->slotFlags.Set(SlotFlag::RequestHit);
        charge.flags.Set(TcbFlag::NotJudged);
        if (CBullet* lighterSlot = GetOwningSlot(lighter)) {
            // Refused only after the charge was set off. Leaving before AttackLanded is set is
            // what lets one blast go on to further fuses.
            if (!lighterSlot->IsLive() || record.a.box.type == kBlast) return HookVerdict::Refuse;
            lighterSlot->slotFlags.Set(SlotFlag::OffspringHarmless);
        }
    }
    // Reached by a spark from a live slot, by a lighter without a slot, and when the charge has no
    // live slot.
    lighter.judge.Set(JudgeFlag::AttackLanded);
    return HookVerdict::Accept;
}

// True vetoes the strike. A fuse may meet only a spark or a blast, and those may meet only a fuse
// of their own side.
bool MeetsNoPartner(const JudgeView& own, const JudgeView& other) {
    if (!IsProjectileOf(*own.object, Chara::kFusewick)) return false;
    // The side is not compared here. A fuse met by the other side's spark is vetoed when the hook
    // calls this again with the views exchanged.
    if (own.box.type == kFuse) return !IsOneOf(other.box.type, kSpark, kBlast);
    return IsOneOf(own.box.type, kSpark, kBlast) &&
           (other.box.type != kFuse || other.object->ownerSide != own.object->ownerSide);
}

// ---- Tinkrum: drops things, and has pairs of boxes with which to work them ----

constexpr BoxType kFirstLaunchBox = ExtraBox(5);
// Charrow's ground launch test uses this type too.
constexpr BoxType kSecondLaunchBox = ExtraBox(6);
constexpr BoxType kProofBox = ExtraBox(16);  // special moves and holds pass it
constexpr BoxType kFirstSocket = ExtraBox(17);
constexpr BoxType kFirstKey = ExtraBox(18);
constexpr BoxType kSecondSocket = ExtraBox(19);
constexpr BoxType kSecondKey = ExtraBox(20);
constexpr BoxType kPickUp = ExtraBox(21);

// The flag may be on either fighter, but the value is read from the finder alone. If only the
// opponent has the flag, the finder is barred exactly when its own value is kPickUpBarred.
bool IsBarredFromPickUp(const CFighter& finder) {
    const auto barring = [](const CFighter& fighter) {
        return (fighter.commands.pickUpFlags & CommandState::kPickUpBarFlag) != 0;
    };
    return (barring(finder) || barring(finder.Opponent())) &&
           finder.commands.pickUpValue == CommandState::kPickUpBarred;
}

// Keys are looked for on the first object and sockets on the second. A fitting pair of different
// owners is not accepted for that and goes on to the pick-up test.
HookVerdict JudgeTinkrumPair(CTcb& first, CTcb& second) {
    const bool fits = (ShowsBox(first, kFirstKey) && ShowsBox(second, kFirstSocket)) ||
                      (ShowsBox(first, kSecondKey) && ShowsBox(second, kSecondSocket));
    if (fits && first.ownerSide == second.ownerSide) return HookVerdict::Accept;
    if (!ShowsBox(first, kPickUp)) return HookVerdict::Default;
    // Only a body can pick things up; it may belong to either side.
    if (!second.IsBody()) return HookVerdict::Refuse;

    CFighter& finder = GetFighter(second.ownerSide);
    // The tests stop at the first that is true, so the opponent's UpdateWatchedAct is called only
    // when the finder's returned false.
    return finder.UpdateWatchedAct() || finder.Opponent().UpdateWatchedAct() || IsBarredFromPickUp(finder)
               ? HookVerdict::Refuse
               : HookVerdict::Accept;
}

bool InvolvesGadget(const HitRecord& record) {
    return Involves(record, Chara::kTinkrum, kFirstSocket, kSecondSocket, kPickUp);
}

HookVerdict ClassifyGadget(HitRecord& record) {
    return InvolvesGadget(record) ? AcceptUnlessSpent(record.a, kSecondSocket) : HookVerdict::Default;
}

// Side b is the gadget. If it has a live slot it is asked to end as spent, and when the other side
// worked it, its follow-ups change side.
HookVerdict WorkGadget(HitRecord& record) {
    if (!InvolvesGadget(record)) return HookVerdict::Default;
    if (CBullet* gadget = GetLiveSlot(*record.b.object)) {
        gadget->slotFlags.Set(SlotFlag::RequestSpent);
        if (record.a.object->ownerSide != record.b.object->ownerSide)
            gadget->slotFlags.Set(SlotFlag::FollowUpsChangeSide);
    }
    // Against the second key the first object is not marked as having landed, though the record is
    // still accepted.
    if (record.b.box.type != kSecondKey) record.a.object->judge.Set(JudgeFlag::AttackLanded);
    return HookVerdict::Accept;
}

bool KeyDoesNotFit(const JudgeView& first, const JudgeView& second) {
    const BoxType a = first.box.type;
    const BoxType b = second.box.type;
    // Must come first: a bind box that meets the proof box would otherwise still be put to the key
    // tests.
    if (b == kProofBox && first.box.attr.kind == BoxKind::Bind) return false;
    // A first key against the second socket fails both ways: the key lacks its socket and the
    // socket its key.
    const bool wrongSocket = (a == kFirstKey && b != kFirstSocket) || (a == kSecondKey && b != kSecondSocket);
    const bool wrongKey = (b == kFirstSocket && a != kFirstKey) || (b == kSecondSocket && a != kSecondKey);
    // Each half counts only if the object holding that box is Tinkrum's, as the same type numbers
    // serve other characters.
    return (first.object->character == Chara::kTinkrum && wrongSocket) ||
           (second.object->character == Chara::kTinkrum && wrongKey);
}

}  // namespace

void AddVermilHooks(CharaHookRecord& hooks) {
    hooks.onCatch = AnswerCatchWithHold;
}

void AddCharrowHooks(CharaHookRecord& hooks) {
    hooks.onCatch = AnswerCatchWithHold;
    hooks.launchesFromGround = [](const JudgeBox& box) {
        // The character is compared as well, because the box type alone is not unique.
        return box.chara == Chara::kCharrow && box.type == kSecondLaunchBox;
    };
}

void AddTollanHooks(CharaHookRecord& hooks) {
    // Either view may be the trap, so both orders are asked.
    hooks.vetoStrike = [](const JudgeView& a, const JudgeView& b) { return TrapLetsPass(a, b) || TrapLetsPass(b, a); };
}

void AddOrrelleHooks(CharaHookRecord& hooks) {
    hooks.judgePair = JudgeMissileOnOwnOrb;
    hooks.classify = ClassifyMissileOnOrb;
    hooks.clash = PassMissileThroughOrb;
    // Either way is enough; the mask is consulted only when the table does not allow the cancel.
    hooks.allowsCancel = [](CFighter& fighter) { return CancelsByTable(fighter) || CancelsByMask(fighter); };
}

void AddFusewickHooks(CharaHookRecord& hooks) {
    hooks.judgePair = JudgeOwnCharges;
    hooks.classify = ClassifyFuse;
    hooks.clash = LightFuse;
    hooks.vetoStrike = [](const JudgeView& a, const JudgeView& b) {
        return MeetsNoPartner(a, b) || MeetsNoPartner(b, a);
    };
}

void AddTinkrumHooks(CharaHookRecord& hooks) {
    hooks.judgePair = JudgeTinkrumPair;
    hooks.classify = ClassifyGadget;
    hooks.clash = WorkGadget;
    hooks.vetoStrike = KeyDoesNotFit;
    hooks.weightedProjectiles = GetWeightedProjectiles;
    hooks.reachTable = GetReachTable;
    hooks.launchesFromGround = [](const JudgeBox& box) {
        return box.chara == Chara::kTinkrum && IsOneOf(box.type, kFirstLaunchBox, kSecondLaunchBox);
    };
}
