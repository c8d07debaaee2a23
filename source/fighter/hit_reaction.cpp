// How a fighter takes a blow: which reaction it falls into and the stop and push that both objects get.
#include <algorithm>

#include "base/math.h"
#include "fighter/fighter.h"
#include "fighter/hooks/chara_hooks.h"
#include "hit/judge_box.h"
#include "hit/strike.h"

namespace {

// The columns of a hit-type row; it has them once for a high box and once for a low one.
enum class Posture { Standing, Crouching, Airborne, Fallen };
constexpr int kPostureCount = 4;

// From a high hit's reaction to the low one of the same strength.
constexpr int kHighToLow = ToIndex(ReactionAction::HitLowLight) - ToIndex(ReactionAction::HitHighLight);

// A missile's blow is replaced by the one of its family that matches the angle of its flight.
struct BlowFamily {
    int plain;
    std::array<int, 5> bySector;  // from two sectors above the level one to two below it
};

constexpr auto kMissileBlows = std::to_array<BlowFamily>({
    {30, {47, 39, 40, 41, 42}},
    {33, {48, 43, 44, 45, 46}},
});
constexpr int kLevelSector = 2;
constexpr int kSectorDegrees = 45;

bool IsMissileObject(const CTcb& object) {
    return object.kind == TcbKind::Projectile && IsMissile(object.attackSource);
}

bool IsMissileFromBehind(const CTcb& attacker, const CTcb& body) {
    return IsMissileObject(attacker) && attacker.IsFacingLeft() == body.IsFacingLeft();
}

int AimBlow(int blowId, const CTcb& missile) {
    const int angle = WrapDeg(ToInt(-missile.rotation.value + kHalfTurn + kSectorDegrees / 2.0f));
    const int turn = (angle / kSectorDegrees) - kHalfTurn / kSectorDegrees;
    const int sector = kLevelSector + (missile.IsFacingLeft() ? -turn : turn);

    for (const auto& [plain, bySector] : kMissileBlows) {
        const bool member = blowId == plain || std::ranges::find(bySector, blowId) != bySector.end();
        if (member && sector >= 0 && sector < std::ssize(bySector)) return bySector[sector];
    }
    return blowId;
}

// A catch starts a hold instead of a reaction, but it cannot seize a fallen fighter.
void WeakenCatchOnFallen(JudgeBox& attackBox, const JudgeBox& struckBox) {
    if (attackBox.attr.kind != BoxKind::Bind || struckBox.attr.kind != BoxKind::HurtDown) return;
    attackBox.type = BoxType::MediumAttack;
    attackBox.attr.kind = BoxKind::Medium;
}

bool CausesReaction(const JudgeBox& attackBox) {
    return attackBox.attr.kind != BoxKind::Bind && attackBox.attr.kind != BoxKind::BindDown &&
           attackBox.type != BoxType::FixedAttack;
}

// Armour flashes only for a blow that would otherwise have made the fighter react.
bool ShrugsOffHit(CFighter& fighter) {
    if (fighter.mode.TestAny(ModeFlag::AbsorbsOneHit, ModeFlag::AbsorbsHits)) return true;
    const bool armored = fighter.TestFlag(StateFlag::SuperArmor) && !fighter.IsInReaction();
    if (armored) fighter.StartFlash();
    return armored;
}

Posture GetPosture(const CFighter& fighter, const JudgeBox& attackBox, const JudgeBox& struckBox) {
    const BlowState& blow = fighter.body->blow;
    if (struckBox.attr.kind == BoxKind::HurtDown || (BlowIsActive(blow) && BlowIsInactiveOrType01(blow))) {
        const auto launches = GetCharaHooks(attackBox.chara).launchesFromGround;
        return launches != nullptr && launches(attackBox) ? Posture::Airborne : Posture::Fallen;
    }
    if (BlowIsActive(blow) || fighter.IsAirborne()) return Posture::Airborne;
    return fighter.IsCrouching() ? Posture::Crouching : Posture::Standing;
}

int GetStrengthRow(BoxKind kind) {
    const bool plain = IsBetween(kind, BoxKind::Light, BoxKind::Heavy);
    return plain ? ToIndex(kind) - ToIndex(BoxKind::Light) : kHitTypeRowCount - 1;
}

// +1 for a reaction to a high hit on a standing fighter, -1 for one to a low hit, else 0.
int GetHitHeight(int reactionId) {
    const Action reaction(ActionCategory::Reaction, reactionId);
    if (reaction.IsBetween(ReactionAction::HitHighLight, ReactionAction::HitHighHeavy)) return 1;
    return reaction.IsBetween(ReactionAction::HitLowLight, ReactionAction::HitLowHeavy) ? -1 : 0;
}

int SwapHeight(int reactionId) {
    return reactionId + GetHitHeight(reactionId) * kHighToLow;
}

void React(CFighter& fighter, int reactionId, bool fromBehind) {
    if (fighter.IsAirborne() && fighter.control.Test(ControlFlag::FacingAway)) fighter.body->TurnAround();
    if (fromBehind) reactionId = SwapHeight(reactionId);
    // Two like hits in a row rock the fighter back and forth.
    if (GetHitHeight(reactionId) == GetHitHeight(fighter.damage.reactionKind)) reactionId = SwapHeight(reactionId);

    fighter.Request({ActionCategory::Reaction, reactionId});
    fighter.damage.SetFirstWord(reactionId);
}

void LockIntoAct(CFighter& fighter, const CTcb& attacker) {
    fighter.SetWatchedAct(attacker.act);
    if (attacker.IsBody()) fighter.SetFlag(StateFlag::NoRecovery);
}

HitStance GetHitStance(const CFighter& fighter) {
    if (fighter.IsAirborne()) return HitStance::Airborne;
    return fighter.IsCrouching() ? HitStance::Crouching : HitStance::Standing;
}

HitStance GetGuardStance(const CFighter& fighter) {
    if (fighter.IsAirborne()) return HitStance::GuardAirborne;
    return fighter.IsCrouching() ? HitStance::GuardCrouching : HitStance::GuardStanding;
}

ReactionAction GetGuardReaction(GuardClass guard) {
    if (guard == GuardClass::Air) return ReactionAction::AirGuard;
    return guard == GuardClass::Crouching ? ReactionAction::CrouchGuard : ReactionAction::Guard;
}

void FaceBlowInAir(CFighter& fighter, const CTcb& attacker) {
    if (IsMissileFromBehind(attacker, *fighter.body)) {
        fighter.body->TurnAround();
    } else {
        fighter.TurnToOpponent(true);
    }
}

void RecordBlow(DamageRecord& record, const CTcb& attacker, const JudgeBox& box, HitStance stance, bool counterHit) {
    const bool ownCounterBlow = counterHit && box.attr.punishBlow != kNoBlow;
    record.SetHitInfo({.boxType = box.type,
                       .character = box.chara,
                       .boxKind = box.attr.kind,
                       .levelRow = box.attr.hitLevel,
                       .blowId = ownCounterBlow ? box.attr.punishBlow : box.attr.blow,
                       .stance = stance,
                       .counterHit = counterHit});
    if (!attacker.IsBody()) record.SetProjectileInfo(attacker.attackSource, attacker.IsFacingLeft());
}

// Starts the hit sub-states of both objects from what the damage record now holds.
void ApplyHitCommon(CFighter& defender, CTcb& attacker, bool reacts) {
    CTcb& body = *defender.body;
    const HitInfo& hit = defender.damage.hit;
    HitRequest request{.character = hit.character,
                       .level = hit.levelRow,
                       .stance = hit.stance,
                       .defender = true,
                       .counterHit = hit.counterHit,
                       .hitPercent = defender.damage.previousHitRate,
                       .boxKind = hit.boxKind,
                       .boxType = hit.boxType};
    body.SetHitReaction(request);

    // In a trade the attacker keeps the sub-state of the blow that it took itself.
    const CFighter* attackingFighter = attacker.GetBodyFighter();
    request.defender = false;
    if (attackingFighter == nullptr || !attackingFighter->IsRequestedReaction()) attacker.SetHitReaction(request);

    for (CTcb* object : {&attacker, &body}) {
        if (object->flags.Test(TcbFlag::NoHitStop)) object->hit.Clear();
    }
    if (!reacts) body.hit.hold = 0;
    body.hit.SetAttr(attacker.IsBody() || attacker.flags.Test(TcbFlag::PushesOwnerBack));
    defender.mode.Clear(ModeFlag::PushGoesToCompanion);
}

}  // namespace

void CFighter::ApplyHit(CTcb& attacker, JudgeBox& attackBox, const JudgeBox& struckBox, bool lowBox, bool counterHit) {
    damage.CountHit();
    WeakenCatchOnFallen(attackBox, struckBox);

    const bool reacts = CausesReaction(attackBox) && !ShrugsOffHit(*this);
    if (reacts) {
        const int column = (lowBox ? kPostureCount : 0) + ToIndex(GetPosture(*this, attackBox, struckBox));
        React(*this, GetHitTypeRow(GetStrengthRow(attackBox.attr.kind))[column], IsMissileFromBehind(attacker, *body));
        if (attacker.flags.Test(TcbFlag::LocksVictim)) LockIntoAct(*this, attacker);
    }

    RecordBlow(damage, attacker, attackBox, GetHitStance(*this), counterHit);
    if (IsMissileObject(attacker)) damage.hit.blowId = AimBlow(damage.hit.blowId, attacker);
    ApplyHitCommon(*this, attacker, reacts);
    if (mode.Test(ModeFlag::Immovable)) {
        body->hit.ClearPush();
        body->hit.SetAttr(false);
    }
    AssignFlag(StateFlag::HitBySuper, IsHeavyAttack(attacker));
}

void CFighter::ApplyGuard(CTcb& attacker, const JudgeBox& attackBox, GuardClass guard) {
    const bool automatic =
        body->key->flags.TestAny(KeyFlag::AutoGuardStanding, KeyFlag::AutoGuardCrouching, KeyFlag::AutoGuardAir);
    if (!automatic && guard == GuardClass::Air) FaceBlowInAir(*this, attacker);

    const bool drivenBack = attacker.judge.Test(JudgeFlag::ChargedAct) && attacker.guardPush > 0;
    const bool reacts = !automatic && !drivenBack;
    if (drivenBack) damage.SetGuardPush(attacker.guardPush);
    if (reacts) Request(GetGuardReaction(guard));

    RecordBlow(damage, attacker, attackBox, drivenBack ? HitStance::GuardPushed : GetGuardStance(*this), false);
    ApplyHitCommon(*this, attacker, reacts);
}
