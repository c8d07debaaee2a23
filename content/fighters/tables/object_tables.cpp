// Projectiles and particles, from the designs. The effect tests link tables of their own in place of this file.
#include <memory>

#include "content/fighters/cast.h"
#include "content/fighters/tables/per_chara.h"

const BulletTable& GetBulletTable() {
    static const std::unique_ptr<BulletTable> table = [] {
        auto all = std::make_unique<BulletTable>();
        for (const content::CastMember& member : content::Cast()) {
            for (const auto& [local, bullet] : content::FindDesign(member.id)->bullets)
                all->at(static_cast<std::size_t>(GetCharaBulletBase(member.id) + local)) = bullet;
        }
        return all;
    }();
    return *table;
}

void FillCharaParticles(ParticleTable& table) {
    for (const content::CastMember& member : content::Cast()) {
        for (const auto& [local, particle] : content::FindDesign(member.id)->particles)
            table.at(static_cast<std::size_t>(GetCharaParticleBase(member.id + 1) + local)) = particle;
    }
}
