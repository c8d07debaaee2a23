// A projectile command waits until the fighter has few enough of its shots out.
#include <gtest/gtest.h>

#include "act/act_bank.h"
#include "control/command_conditions.h"
#include "control/command_content.h"
#include "effect/bullet_content.h"
#include "tests/support/bare_fight.h"

namespace {

class ProjectileLimits : public BareFight {
protected:
    // A fighter whose first limit counts the shots of one group, and a shot of that group.
    void SetUp() override {
        for (int chara = 0; chara < kCharaCount && shot < 0; ++chara) {
            const ProjectileLimit& first = GetCharaCommandData(chara).projectileLimits[0];
            if (first.mode != ProjectileLimitMode::FewerThan || first.group == ProjectileLimit::kNoGroup) continue;
            limit = first;
            left.character = chara;
            for (int id = 0; id < kBulletDataCount && shot < 0; ++id) {
                if (GetBulletData(id)->group == first.group) shot = id;
            }
        }
        ASSERT_GE(shot, 0);
        context.Init(left);
    }

    static CTcb& Fire(int owner, int id) {
        CTcb& object = *CreateTcb(nullptr, owner, TcbKind::Projectile, nullptr, false);
        object.attackSource = id;
        return object;
    }

    ProjectileLimit limit;
    int shot = -1;
    CondContext context;
};

TEST_F(ProjectileLimits, AShotWaitsUntilFewerThanTheLimitAreOutAndOnlyTheOwnersCount) {
    for (int fired = 0; fired < limit.count; ++fired) {
        EXPECT_TRUE(CanFireBullet(context, 0)) << fired;
        Fire(left.side, shot);
        // Effects are projectile objects without a definition, pieces drawn from the effect bank are not shots, and
        // the opponent's shots are its own business.
        Fire(left.side, kNoAttackSource);
        Fire(left.side, shot).SetBank(kEffectActBank);
        Fire(right.side, shot);
    }
    EXPECT_FALSE(CanFireBullet(context, 0));
    EXPECT_TRUE(NoBlockingBullet(left));
}

TEST_F(ProjectileLimits, ACommandWithALimitThatTheFighterLacksNeverPasses) {
    EXPECT_FALSE(CanFireBullet(context, 2));
    EXPECT_FALSE(CanFireBullet(context, -1));
    EXPECT_EQ(FindProjectileLimit(left.character, 2), nullptr);
}

}  // namespace
