/*
 * Each scaling works on the rate already reached, so hits compound, and ScaleRate keeps both rates
 * between 1 and 255. SetHitInfo clears the projectile marks, so SetProjectileInfo has to come
 * after it.
 */
#include "fighter/damage_record.h"

#include <algorithm>

#include "act/units.h"

namespace {

constexpr int kHitCounterRange = 16;
constexpr int kLowestRate = 1;
constexpr int kHighestRate = 255;

int ScaleRate(int rate, int percent) {
    return std::clamp(PercentCeil(rate, percent), kLowestRate, kHighestRate);
}

}  // namespace

void DamageRecord::SetHitAttributes(std::uint8_t spark, StatusKind status) {
    sparkKind = spark;
    statusKind = status;
}

// projectileId keeps its old value here, so it means something only while fromProjectile is set.
void DamageRecord::SetHitInfo(const HitInfo& info) {
    hit = info;
    fromProjectile = false;
    projectileFacingLeft = false;
}

void DamageRecord::SetProjectileInfo(int id, bool facingLeft) {
    fromProjectile = true;
    projectileFacingLeft = facingLeft;
    projectileId = id;
}

void DamageRecord::CountHit() {
    hitCounter = (hitCounter + 1) % kHitCounterRange;
}

void DamageRecord::ScaleComboRate(int percent) {
    comboRate = ScaleRate(comboRate, percent);
}

void DamageRecord::ScaleHitRate(int percent) {
    previousHitRate = hitRate;
    hitRate = ScaleRate(hitRate, percent);
}
