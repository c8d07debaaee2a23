/*
 * Lets projectiles act as zones that change the gauges and life of a fighter within reach. Once
 * per frame the walk over the battle objects picks out zone projectiles in their hit act, and
 * their first parameter chooses a row of the zone table. Side, condition and distance are then
 * tested in that order before anything is given. Overlapping zones add up, since the walk does not
 * stop at the first that applies.
 */
#include "fighter/hooks/projectile_zone.h"

#include <array>
#include <cmath>

#include "act/tcb_pool.h"
#include "base/math.h"
#include "battle/battle.h"
#include "fighter/chara_tables.h"
#include "fighter/fighter.h"

namespace {

// Three that charge and three that heal, each by power level.
constexpr std::array<ProjectileZone, 6> kZones{{
    {.radius = 256, .gauge = 9, .effect = 1440},
    {.radius = 295, .gauge = 18, .effect = 1441},
    {.radius = 333, .gauge = 27, .effect = 1442},
    {.radius = 256, .heal = 9, .effect = 1446},
    {.radius = 295, .heal = 12, .effect = 1447},
    {.radius = 333, .heal = 15, .effect = 1448},
}};

// With the Owner rule the fighter must be on the projectile's side; both other rules want the
// opposite side.
bool AppliesTo(const ProjectileZone& zone, const CTcb& object, const CFighter& fighter) {
    const bool forOwner = zone.sideRule == ProjectileZone::SideRule::Owner;
    if (forOwner != (object.ownerSide == fighter.side)) return false;
    if (zone.condition == ProjectileZone::Condition::BasicAction) return fighter.CurrentAction().IsBasic();
    // What is left besides Always is NotInReaction.
    return zone.condition == ProjectileZone::Condition::Always || !fighter.IsInReaction();
}

CharaOffset GetFighterOffset(const ProjectileZone& zone, const CFighter& fighter) {
    return zone.useCharaOffset ? GetCharaOffset(fighter.character, CharaPoint::Centre) : CharaOffset{};
}

// The sign turns the gift into its reverse. Healing is passed as negative damage, so a heal of 9
// adds -9 to the pending damage.
void Give(const ProjectileZone& zone, CFighter& fighter, int sign) {
    fighter.AddPowerGauge(zone.power * sign);
    fighter.AddGauge(zone.gauge * sign);
    fighter.AddPendingDamage(-zone.heal * sign, false, false);
}

void ShowZoneEffect(const ProjectileZone& zone, CTcb& object, const CFighter& fighter) {
    // The effect belongs to the projectile's owner, even when it is shown on another fighter's
    // body. The owner must exist; ApplyProjectileZone checks that first.
    CBulletMgr& bullets = object.ownerFighter->bullets;
    if (zone.spawnOnBody) {
        const CharaOffset offset = GetFighterOffset(zone, fighter);
        bullets.CreateAt(zone.effect, *fighter.body, offset.x, offset.y);
    } else {
        bullets.CreateAt(zone.effect, object, static_cast<float>(zone.offsetX), static_cast<float>(zone.offsetY));
    }
}

}  // namespace

const ProjectileZone* GetProjectileZone(int index) {
    return index >= 0 && index < std::ssize(kZones) ? &kZones[index] : nullptr;
}

bool IsInProjectileZone(const ProjectileZone& zone, const CTcb& object, const CFighter& fighter) {
    if (!AppliesTo(zone, object, fighter)) return false;
    const CharaOffset offset = GetFighterOffset(zone, fighter);
    const float dx = fighter.body->x + offset.x - (object.x + static_cast<float>(zone.offsetX));
    const float dy = fighter.body->y + offset.y - (object.y + static_cast<float>(zone.offsetY));
    // A radius of 0 still means a circle; only a negative one selects the box.
    if (zone.radius >= 0) return ToInt(std::sqrt(dx * dx + dy * dy)) <= zone.radius;
    // Width and height are full sizes centred on the zone: a width of 100 reaches 50 to each side.
    return 2 * std::abs(dx) <= static_cast<float>(zone.width) && 2 * std::abs(dy) <= static_cast<float>(zone.height);
}

bool ApplyProjectileZone(int index, CTcb& object, CFighter& fighter) {
    const ProjectileZone* zone = GetProjectileZone(index);
    if (!zone || !object.ownerFighter || !IsInProjectileZone(*zone, object, fighter)) return false;

    Give(*zone, fighter, 1);
    // The same amounts are given and taken back, and neither zone flag is set; the effect is still
    // shown.
    if (zone->sideRule == ProjectileZone::SideRule::OpponentRefunded) {
        Give(*zone, fighter, -1);
    } else {
        if (zone->heal > 0) fighter.SetFlag(StateFlag::ZoneHealing);
        if (zone->gauge > 0) fighter.SetFlag(StateFlag::ZoneCharging);
    }
    if (zone->effect != ProjectileZone::kNoEffect) ShowZoneEffect(*zone, object, fighter);
    return true;
}

bool CheckProjectileZones(CFighter& fighter) {
    if (!IsRoundFight()) return false;
    bool applied = false;
    // The effects made on the way join the list at its head, behind the walk.
    for (CTcb& object : BattleTcbs()) {
        const BulletData* data = object.kind == TcbKind::Projectile ? GetBulletDataOf(object) : nullptr;
        const bool isZone = data && data->variant == BulletVariant::Zone && object.act == data->acts.end.hit;
        // An index outside the table yields no zone and applies nothing.
        if (isZone && ApplyProjectileZone(data->param1, object, fighter)) applied = true;
    }
    return applied;
}
