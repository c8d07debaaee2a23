// The sparks and sounds of a hit and of a guard.
#include <algorithm>
#include <array>
#include <cmath>

#include "base/math.h"
#include "base/random.h"
#include "effect/effect_ids.h"
#include "effect/hit_spark.h"
#include "fighter/chara_tables.h"
#include "fighter/game_param.h"
#include "hit/hit_objects.h"
#include "hit/strike.h"
#include "snd/sound.h"

namespace {

// Indexed by character number, so order matters: character 0 gets 1, character 14 gets 0. From 15
// on the sequence repeats, except that 15 gets 8 and 22 gets 1.
constexpr std::array<int, kCharaCount> kVariantIndexes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0,
                                                       8, 2, 3, 4, 5, 6, 7, 1, 9, 10, 11, 12, 13, 14};

// The variants that change a spark or leave something behind.
constexpr int kPlainVariant = 0;
constexpr int kBurstVariant = 1;
constexpr int kBurnVariant = 2;
constexpr int kFrostVariant = 5;
constexpr int kPoisonVariant = 11;

// Largest offset either way from the recorded contact point, so a spark lands up to 7 across and 4
// up or down from it.
constexpr int kJitterX = 7;
constexpr int kJitterY = 4;
constexpr int kHeavySpark = 2;
constexpr std::array kSignatureActs{1883, 1886};

// A family of sparks turns in 15-degree steps, six to either side of its level one.
constexpr int kSparkStepDegrees = 15;
constexpr int kSparkStepsEachWay = 6;
constexpr std::array kLevelSparks{SparkKind::kThrustLevel, SparkKind::kSlashLevel,
                                  SparkKind::kDirectionalFirst + kSparkStepsEachWay};

// Turns a spark to follow the missile's rotation. The added half step makes the truncating
// division round to the nearest 15 degrees. With a rotation of 30, 180 - 30 + 7.5 floors to 157,
// which divides to 10; less the 12 steps of a half turn that is -2, so the spark becomes level + 2
// when facing left and level - 2 when facing right.
int TurnSparkWithMissile(int kind, const CTcb& missile) {
    constexpr float kHalfStep = kSparkStepDegrees / 2.0F;
    const int degrees = WrapDeg(ToInt(std::floor(kHalfTurn - missile.rotation.value + kHalfStep)));
    const int steps = std::clamp((degrees / kSparkStepDegrees) - (kHalfTurn / kSparkStepDegrees), -kSparkStepsEachWay,
                                 kSparkStepsEachWay);
    // Each family spans six kinds on either side of its level one. A kind that is already tilted
    // is first brought back to level, so its own tilt is not added to the missile's; a kind
    // outside these families is returned as it came.
    for (const int level : kLevelSparks) {
        if (std::abs(kind - level) <= kSparkStepsEachWay) return level + (missile.IsFacingLeft() ? -steps : steps);
    }
    return kind;
}

int PickSparkKind(const HitSide& attack) {
    const int kind = attack.box.sparkKind;
    if (kind >= SparkKind::kCount) return SparkKind::kNone;
    return IsMissile(attack.box.projectileId) ? TurnSparkWithMissile(kind, *attack.object) : kind;
}

// A projectile's own setting comes first. It is stored one higher than the strength, because 0
// there means that none is set: 3 gives strength 2. Otherwise light and medium boxes count up from
// 0 for light, and everything else, including any fixed attack, is heavy.
int PickSparkStrength(const JudgeBox& attack) {
    const BulletData* data = GetBulletData(attack.projectileId);
    if (data != nullptr && data->sparkKind != 0) return data->sparkKind - 1;
    const bool isWeak = attack.attr.kind == BoxKind::Light || attack.attr.kind == BoxKind::Medium;
    return isWeak && attack.type != BoxType::FixedAttack ? ToIndex(attack.attr.kind) - ToIndex(BoxKind::Light)
                                                         : kHeavySpark;
}

FlagSet<SparkFlag> PickSparkFlags(const HitSide& attack, bool punishing) {
    const CTcb& object = *attack.object;
    const CFighter* fighter = object.GetBodyFighter();
    const BoxAttr& attr = attack.box.attr;
    // A box without a punish blow of its own falls back to its ordinary blow, even on a punishing
    // hit.
    const int blow = punishing && attr.punishBlow != kNoBoxAttribute ? attr.punishBlow : attr.blow;
    const BlowType blowType = GetBlowParamType(blow, attack.box.chara);

    FlagSet<SparkFlag> flags;
    flags.Assign(SparkFlag::Strong, fighter != nullptr ? fighter->CurrentAction().IsSpecial()
                                                       : IsProjectile(object) && object.attackIndex >= 0);
    flags.Assign(SparkFlag::ExtraSlash, blowType == BlowType::ToGround || blowType == BlowType::ToWall);
    flags.Assign(SparkFlag::Punish, punishing);
    flags.Assign(SparkFlag::Signature, std::ranges::count(kSignatureActs, object.act) != 0);
    flags.Assign(SparkFlag::SecondSide, object.timeSide == 1);
    return flags;
}

// The defender's status chooses the variant. Any status not named here takes the attacking
// character's own variant, and a defender without a fighter body gets the plain one.
int PickVariant(const HitRecord& record) {
    const CFighter* defender = record.b.object->GetBodyFighter();
    switch (defender != nullptr ? defender->damage.statusKind : StatusKind::None) {
        case StatusKind::None: return kPlainVariant;
        case StatusKind::Burn: return kBurnVariant;
        case StatusKind::Freeze: return kFrostVariant;
        case StatusKind::Poison: return kPoisonVariant;
        default: return GetCharaVariantIndex(record.a.object->character);
    }
}

// The level comes from the victim's opponent and is counted from one: level 1 reads PoisonLv1
// itself, level 3 the parameter two after it. The parameters must therefore stay in consecutive
// order.
void Poison(CFighter& victim) {
    victim.poisonLevel = victim.Opponent().GetPowerLevel();
    const int frames = GetGameParamInt(GameParamAfter(GameParamId::PoisonLv1, victim.poisonLevel - 1));
    TimerBlockSet(victim.timers, FighterTimer::Poison, frames);
    const CharaOffset head = GetCharaOffset(victim.character, CharaPoint::Head);
    victim.bullets.CreateEffectAt(EffectId::kPoison, *victim.body, head.x, head.y);
}

// Both ends are included: a spread of 7 draws 0 to 14, giving -7 to +7 around the centre.
int Jitter(int centre, int spread) {
    return centre + RandBelow(2 * spread + 1) - spread;
}

void ThrowSparks(const HitRecord& record, bool punishing) {
    const int kind = PickSparkKind(record.a);
    // Leaving here also skips the hit point and the poison, so a box without a spark never
    // poisons.
    if (kind == SparkKind::kNone) return;
    CTcb& object = *record.a.object;
    object.SetHitPointX(static_cast<float>(Jitter(record.x, kJitterX)));
    object.SetHitPointY(static_cast<float>(Jitter(record.y, kJitterY)));

    const int variant = PickVariant(record);
    // No null check is needed: PickVariant answers plain when there is no fighter, so the poison
    // variant implies one.
    if (variant == kPoisonVariant) Poison(*record.b.object->GetBodyFighter());
    SpawnHitSpark(object, object.hitPointX, object.hitPointY, kind, variant == kBurstVariant,
                  PickSparkStrength(record.a.box), object.IsFacingLeft(), PickSparkFlags(record.a, punishing));
}

// A gauge attack is heard only in its own act.
bool IsStrikeSilent() {
    // Silence needs a fighter in the gauge attack action while neither body is in its act. One
    // body in that act, whichever side it is on, is enough for sound.
    const CFighter& first = GetFighter(0);
    const CFighter& second = GetFighter(1);
    return (first.IsDoing(AttackAction::GaugeAttack) || second.IsDoing(AttackAction::GaugeAttack)) &&
           first.body->act != BodyAct::kGaugeAttack && second.body->act != BodyAct::kGaugeAttack;
}

}  // namespace

int GetCharaVariantIndex(int chara) {
    return IsFighterChara(chara) ? kVariantIndexes[chara] : kPlainVariant;
}

void StrikeEffects(const HitRecord& record, bool punishing) {
    // Comes before the silence test, so a silent strike still shows its spark and can still
    // poison.
    ThrowSparks(record, punishing);
    if (IsStrikeSilent()) return;
    PlayHitSE(record.a.box.attr.hitSound, true);
    if (!punishing) return;
    const CFighter* fighter = record.a.object->GetBodyFighter();
    // A projectile has no body fighter, so its punish takes the ordinary sound.
    const bool isLight = fighter != nullptr && (fighter->GetCurrentAttributeFlags() & AttackTrait::kLight) != 0;
    PlaySE(isLight ? se::kPunishByBody : se::kPunish, 0);
}

void GuardEffects(const HitRecord& record) {
    const CTcb& attacker = *record.a.object;
    const CTcb& defender = *record.b.object;
    StartGuardFlash(defender.ownerSide, defender.IsFacingLeft());
    // Such a charged attack still flashes on guard but plays no guard sound from here.
    const bool drivesGuardBack = attacker.judge.Test(JudgeFlag::ChargedAct) && attacker.guardPush > 0;
    if (!drivesGuardBack) PlayHitSE(record.a.box.attr.hitSound, false);
}
