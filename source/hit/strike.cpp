/*
 * Applies a strike to a fighter: whether it is admitted, whether it is guarded, and what it does
 * to life, gauges, reaction, combo count and round record. ResolveStrike passes byFighter as true,
 * while projectile contacts call the hit and guard functions directly with false. Damage is added
 * to a pending amount, and the knock-out test compares life with that amount. So the damage and
 * the flag that forbids a knock-out must both be in place before RecordFinishBlow runs.
 */
#include "hit/strike.h"

#include "base/math.h"
#include "battle/battle.h"
#include "fighter/chara_tables.h"
#include "fighter/game_param.h"
#include "fighter/hooks/chara_hooks.h"
#include "fighter/sequence/seq_content.h"
#include "fighter/states/action_states.h"
#include "hit/hit_objects.h"

namespace {

constexpr int kLifePerDamagePoint = 100;
constexpr float kGuardDamageDivisor = 8.0F;

// The two fighters of a strike. A projectile's strike is its target's opponent's.
struct Combatants {
    // B must be a fighter's body, since its fighter is dereferenced unchecked. The attacker is
    // found through the defender, so `defender` must stay declared before it: members are
    // initialised in the order of declaration.
    explicit Combatants(const HitRecord& record)
        : object(*record.a.object), defender(*record.b.object->GetBodyFighter()), attacker(defender.Opponent()) {}

    CTcb& object;  // that strikes
    CFighter& defender;
    CFighter& attacker;
};

bool IsOnTheFloor(const CFighter& fighter) {
    if (fighter.IsDoing(ReactionAction::BlowAway)) {
        // A fighter blown away counts as fallen once it is no longer airborne, or while it
        // bounces.
        return !fighter.IsAirborne() || fighter.body->GetBlowType() == BlowType::Bouncing;
    }
    return fighter.IsDoing(ReactionAction::Down, ReactionAction::DownLong, ReactionAction::Crumple);
}

void GainStock(CFighter& fighter, GameParamId rate, int damage) {
    fighter.AddGaugeScaled(ToInt(GetGameParam(rate) * static_cast<float>(damage)));
}

// Moves that are paid for with the stock gauge do not refill it.
bool EarnsStock(MoveClass moveClass) {
    return moveClass != MoveClass::Gauge && moveClass != MoveClass::Super;
}

void RewardHit(const Combatants& strike, MoveClass moveClass, int damage) {
    // A heavy attack gives its attacker neither stock nor power. The defender gains both in any
    // case.
    if (!IsHeavyAttack(strike.object)) {
        if (EarnsStock(moveClass) && !strike.attacker.IsDoing(AttackAction::GaugeAttack)) {
            GainStock(strike.attacker, GameParamId::StockAddAttackDamageRate, damage);
        }
        // Power is outside the stock test, so moves paid for with stock still earn it.
        strike.attacker.AddPowerOnAttackHit(damage);
    }
    GainStock(strike.defender, GameParamId::StockAddDamageRate, damage);
    strike.defender.AddPowerOnDamage(damage);
}

void RewardGuard(const Combatants& strike, int damage) {
    if (!IsHeavyAttack(strike.object)) {
        // The class is that of the attacker's present action, also when the blow came from a
        // projectile.
        if (EarnsStock(strike.attacker.GetMoveClass(strike.attacker.GetActionId()))) {
            GainStock(strike.attacker, GameParamId::StockAddAttackGuardRate, damage);
        }
        strike.attacker.AddPowerOnAttackGuarded(damage);
    }
    GainStock(strike.defender, GameParamId::StockAddGuardRate, damage);
    strike.defender.AddPowerOnGuard(damage);
}

// Only an overheated fighter can be knocked out through its guard, and it takes double.
void DealGuardDamage(const Combatants& strike, int baseDamage) {
    const int factor = strike.defender.IsOverheated() ? 2 : 1;
    const float rate = GetActDamageRate(strike.object.GetBankChara(), strike.object.act);
    // A rate other than 1 replaces the base damage: 0.5 gives 50 whatever the blow. At a rate of
    // 1, a base of 40 gives 40 / 8 * 100 = 500, or 1000 when overheated.
    const int amount = rate != 1.0F
                           ? ToInt(rate * kLifePerDamagePoint) * factor
                           : ToInt(static_cast<float>(baseDamage * factor) / kGuardDamageDivisor * kLifePerDamagePoint);
    strike.defender.AddPendingDamage(amount, false, false);
    // Assigned both ways, so an overheated defender loses the protection an earlier blow may have
    // left. RecordFinishBlow reads it afterwards.
    strike.defender.AssignFlag(StateFlag::CannotBeKnockedOut, strike.defender.IsNotOverheated());
}

void StoreHitAttributes(CFighter& defender, const JudgeBox& attack) {
    defender.SetHitAttributes(attack.sparkKind, static_cast<StatusKind>(attack.hitAttribute));
}

void SpendArmorOrBind(const HitRecord& record, CFighter& defender, bool byFighter) {
    // Armour of either sort keeps a binding box from starting its hold. Only the one-hit sort is
    // used up here; AbsorbsHits stays.
    if (defender.mode.TestAny(ModeFlag::AbsorbsOneHit, ModeFlag::AbsorbsHits)) {
        defender.mode.Clear(ModeFlag::AbsorbsOneHit);
        return;
    }
    defender.mode.Clear(ModeFlag::Immovable, ModeFlag::Uncatchable);
    ApplySpecialReaction(record, byFighter);
}

void CountHit(const Combatants& strike) {
    CFighter& attacker = strike.attacker;
    if (strike.defender.TestFlag(StateFlag::CouldHaveRecovered)) MarkComboHit(attacker.side);
    // The exemption may lie on the attacker for every hit, on the striking object for one hit, or
    // on the attacker for one blow of its own body.
    const bool isSkipped = attacker.TestFlag(StateFlag::HitsNotCounted) ||
                           strike.object.flags.Test(TcbFlag::NextHitNotCounted) ||
                           (strike.object.IsBody() && attacker.TestFlag(StateFlag::NextHitNotCounted));
    if (!isSkipped) CountComboHit(attacker.side);
    // A projectile's hit must not use up the exemption that waits for the fighter's next own blow.
    if (strike.object.IsBody()) attacker.ClearFlag(StateFlag::NextHitNotCounted);
    strike.object.flags.Clear(TcbFlag::NextHitNotCounted);
}

// Glacienne's two feints go their own way when they meet a guard.
bool IsFeint(const JudgeBox& box, const CFighter& attacker) {
    return attacker.character == Chara::kGlacienne &&
           (box.type == BoxType::FirstCharaExtra || box.type == BoxType::FirstCharaExtra + 1);
}

// The hold that a binding box starts. One below the fighters' own boxes names none: its request of nothing takes the
// place of the hit's, and the defender's current action starts again. The content gives no such box.
int HoldOf(BoxType type) {
    constexpr int kNoHold = -1;
    // The holds run parallel to the fighters' extra boxes: FirstCharaExtra + 2 starts
    // kFirstPairReactionId + 2.
    return type >= BoxType::FirstCharaExtra ? kFirstPairReactionId + (type - BoxType::FirstCharaExtra) : kNoHold;
}

void SpendAura(CFighter& attacker) {
    const auto aura = GetCharaHooks(attacker.character).aura;
    // Rests on the order of the action ids: all those before Throw are taken as normal attacks.
    const bool isNormalAttack = attacker.GetActionId() < ToIndex(AttackAction::Throw);
    if (attacker.hookMode != HookMode::Running || aura == nullptr || !isNormalAttack) return;
    // The mode leaves Running before the call, so a further strike does not set the aura off again
    // unless something puts it back.
    attacker.hookMode = HookMode::Struck;
    aura(attacker);
}

}  // namespace

bool AdmitStrike(const HitRecord& record) {
    const Combatants strike(record);
    // A strike counts once for the key or act that has connected, and never against its own side.
    if (HasConnected(strike.object) || strike.object.ownerSide == record.b.object->ownerSide) return false;
    const SeqStep* step = strike.attacker.seqRunner.CurrentStep();
    // Without a sequence step there is no rule about fallen opponents to apply.
    if (step == nullptr) return true;
    if (step->action == SeqAction::NoBranchOnFallenOpponent) {
        // This step lets the strike through and only notes whether the opponent was on the floor.
        // MissesFallenOpponent below is the one that refuses it.
        strike.attacker.AssignFlag(StateFlag::HitOffTheGround, IsOnTheFloor(strike.defender));
    }
    return step->action != SeqAction::MissesFallenOpponent || !IsOnTheFloor(strike.defender);
}

void DiscardInputOnStrike(CFighter& defender) {
    const bool keepsActing = defender.TestFlag(StateFlag::SuperArmor) || defender.mode.Test(ModeFlag::AbsorbsOneHit);
    // Reads the action the defender is in now, so this must run before the hit or guard is
    // applied; afterwards the defender's own reaction could be mistaken for an earlier one.
    if (!defender.CurrentAction().IsReaction() && !keepsActing) GetCommandPad(defender.side).StampNow();
}

void ResolveStrike(HitRecord& record) {
    const Combatants strike(record);
    const GuardClass guard = DecideGuard(record);
    // Nothing but the mark is left by a probe, and it does not spend the aura either.
    if (record.a.box.type == BoxType::Probe) {
        strike.object.judge.Set(JudgeFlag::AttackLanded);
        return;
    }
    DiscardInputOnStrike(strike.defender);
    guard == GuardClass::None ? ApplyStrikeHit(record, true) : ApplyStrikeGuard(record, true, guard);
    SpendAura(strike.attacker);
}

void ApplyStrikeHit(HitRecord& record, bool byFighter) {
    const Combatants strike(record);
    auto& [object, defender, attacker] = strike;
    JudgeBox& attack = record.a.box;
    const JudgeBox& struck = record.b.box;
    // The attacker's poison ends whenever its strike hits, is guarded or binds; a guarded feint
    // leaves it running.
    TimerBlockClear(attacker.timers, FighterTimer::Poison);

    const bool punishing = IsPunishHit(struck);
    // A projectile's class comes from its own move, because its owner may be doing something else
    // by now: attackIndex 2 looks up kFirstSpecialId + 2.
    const MoveClass moveClass =
        attacker.GetMoveClass(byFighter ? attacker.GetActionId() : kFirstSpecialId + object.attackIndex);
    // For a projectile no attacker is passed, so that the calculation can tell it from a body's
    // blow.
    const int damage = defender.CalcDamage(object.IsBody() ? &attacker : nullptr, record.damage, struck, attack,
                                           punishing, moveClass == MoveClass::Super);
    RewardHit(strike, moveClass, damage);
    // Must precede RecordFinishBlow, which would otherwise record a finish for a blow that may not
    // kill.
    if (attack.keyFlags.Test(KeyFlag::NonLethal)) defender.SetFlag(StateFlag::CannotBeKnockedOut);
    defender.AddPendingDamage(damage, false, true);

    defender.ApplyHit(object, attack, struck, IsLowBoxType(struck), punishing);
    StoreHitAttributes(defender, attack);
    // Follows ApplyHit because the hold that a binding box requests has to replace the reaction
    // requested by the hit.
    SpendArmorOrBind(record, defender, byFighter);
    RecordFinishBlow(record, byFighter, false);
    StrikeEffects(record, punishing);

    defender.body->judge.Set(JudgeFlag::WasStruck);
    object.judge.Set(JudgeFlag::AttackLanded);
    if (punishing) SetRoundRecordFlag(GetRoundRecord(attacker.side), RoundEvent::Punish);
    CountHit(strike);
    defender.StoreAttackerSnapshot(object);
}

void ApplyStrikeGuard(const HitRecord& record, bool byFighter, GuardClass guard) {
    const Combatants strike(record);
    auto& [object, defender, attacker] = strike;
    const JudgeBox& attack = record.a.box;
    // A guarded feint stops here: no gauge, damage or guard reaction, and the object is not marked
    // as guarded.
    if (IsFeint(attack, attacker)) {
        defender.mode.Set(ModeFlag::GuardedFeint);
        return;
    }
    TimerBlockClear(attacker.timers, FighterTimer::Poison);
    // This damage only sets the size of the rewards. Life is lost solely through the GuardDamage
    // key flag, and from the record's damage.
    RewardGuard(strike, defender.CalcDamage(object.IsBody() ? &attacker : nullptr, record.damage, record.b.box, attack,
                                            false, false));
    if (attack.keyFlags.Test(KeyFlag::GuardDamage)) DealGuardDamage(strike, record.damage);

    defender.ApplyGuard(object, attack, guard);
    StoreHitAttributes(defender, attack);
    RecordFinishBlow(record, byFighter, true);
    GuardEffects(record);
    object.judge.Set(JudgeFlag::AttackGuarded);
}

bool ApplySpecialReaction(const HitRecord& record, bool byFighter) {
    const JudgeBox& attack = record.a.box;
    const bool binds = attack.attr.kind == BoxKind::Bind || attack.attr.kind == BoxKind::BindDown;
    if (!binds) return false;

    // The members are references, so the names still refer to the real object and fighters
    // although the structure itself is a temporary.
    const auto [object, defender, attacker] = Combatants(record);
    // The box's character is stored beside the hold, whose number is only a position in the range
    // of pair reactions.
    defender.damage.reactionCharacter = attack.chara;
    defender.Request({ActionCategory::Reaction, HoldOf(attack.type)});
    StampHitAction(attacker);
    TimerBlockClear(attacker.timers, FighterTimer::Poison);
    defender.StopSounds();
    defender.holdingObject = byFighter ? nullptr : &object;
    if (!byFighter) {
        // From here on IsStrikeRefused turns away every projectile strike on this defender, for as
        // long as the flag is set.
        defender.SetFlag(StateFlag::CaughtByProjectile);
        object.flags.Set(TcbFlag::SparedOnce);
    }
    StampHitAction(defender);
    return true;
}

void RecordFinishBlow(const HitRecord& record, bool byFighter, bool guarded) {
    const auto [object, defender, attacker] = Combatants(record);
    // Life that exactly equals the pending damage is already a knock-out: 300 against 300 records
    // the finish, 301 does not.
    if (defender.life <= defender.pendingDamage && !defender.TestFlag(StateFlag::CannotBeKnockedOut)) {
        RecordFinishAttack(attacker, object, byFighter, guarded);
    }
}

void RecordFinishAttack(CFighter& attacker, const CTcb& object, bool byFighter, bool guarded) {
    // The first finishing blow stands; later ones change neither the level nor the flags until
    // FinishRecorded is cleared.
    if (attacker.TestFlag(StateFlag::FinishRecorded)) return;
    const AttackLevel level = byFighter ? attacker.GetAttackLevel() : GetTcbAttackLevel(object);
    GetRoundRecord(attacker.side).finishingBlow = ToIndex(level);
    attacker.SetFlag(StateFlag::FinishRecorded);

    CFighter& loser = attacker.Opponent();
    if (guarded) {
        // A finish through the guard is never marked as one by a super, whatever its level.
        attacker.SetFlag(StateFlag::FinishedThroughGuard);
    } else if (level >= AttackLevel::Super && loser.IsOpponentAtMatchPoint()) {
        // Needs both a level of Super or above and an attacker, the loser's opponent, who is at
        // match point.
        loser.SetFlag(StateFlag::FinishedBySuper);
    }
}

bool IsPunishHit(const JudgeBox& defenderBox) {
    // DecodeHitBox copies the flags from the defender's current key, so it is the defender's own
    // action that opens the window.
    return defenderBox.keyFlags.Test(KeyFlag::CounterHitWindow);
}
