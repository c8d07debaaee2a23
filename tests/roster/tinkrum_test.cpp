// Tinkrum's pack, tongs and scoop, reached by playing his moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "act/act_ids.h"
#include "act/tcb_pool.h"
#include "content/fighters/cast.h"
#include "content/fighters/kit/common_clips.h"
#include "effect/bullet.h"
#include "fighter/chara_tables.h"
#include "fighter/hooks/hook_content.h"
#include "fighter/move_tables.h"
#include "fighter/states/action_states.h"
#include "tests/roster/dojo.h"

namespace {

using namespace content;

constexpr int kFirstWare = 2211;
constexpr int kLastWare = 2266;

// The global ids of the player's live projectiles.
std::set<int> LiveShots(const CFighter& fighter) {
    std::set<int> ids;
    for (const CBullet* slot = fighter.bullets.activeHead; slot != nullptr; slot = slot->older) {
        if (slot->IsLive() && slot->tcb != nullptr) ids.insert(slot->tcb->attackSource);
    }
    return ids;
}

TEST(Tinkrum, PackRowsNameWaresOfHisOwnBlock) {
    const std::span<const WeightedProjectile> rows = GetWeightedProjectiles();
    ASSERT_FALSE(rows.empty());
    std::set<int> keys;
    for (const WeightedProjectile& row : rows) {
        EXPECT_GE(row.projectile, kFirstWare);
        EXPECT_LE(row.projectile, kLastWare);
        EXPECT_GT(row.weight, 0);
        EXPECT_GT(row.liveLimit, 0);
        keys.insert(row.group);
    }
    EXPECT_EQ(keys, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(Tinkrum, GrabBagThrowsSomethingDifferentFromTimeToTime) {
    Dojo dojo(kTinkrum);
    std::set<int> thrown;
    dojo.afterEachFrame = [&] { thrown.merge(LiveShots(dojo.player)); };
    for (int attempt = 0; attempt < 12; ++attempt) {
        dojo.Reset(400);
        dojo.Enter({"236", "A"});
        ASSERT_TRUE(dojo.Settle());
    }
    ASSERT_FALSE(thrown.empty());
    for (const int id : thrown) {
        EXPECT_GE(id, kFirstWare);
        EXPECT_LE(id, kLastWare);
    }
    EXPECT_GE(thrown.size(), 3U);
}

TEST(Tinkrum, ClearanceSaleEmptiesThePack) {
    Dojo dojo(kTinkrum);
    std::size_t mostAtOnce = 0;
    dojo.afterEachFrame = [&] { mostAtOnce = std::max(mostAtOnce, LiveShots(dojo.player).size()); };
    dojo.Reset(600);
    dojo.rig.Set("stock1", kStockGaugeFull);
    dojo.Enter({"236236", "C"});
    ASSERT_TRUE(dojo.Settle());
    EXPECT_GE(mostAtOnce, 2U);
}

TEST(Tinkrum, LongTongsSnatchAJumperAndStopShortOfAFarBuyer) {
    Dojo dojo(kTinkrum);
    dojo.Reset(200);
    dojo.rig.Press("2p.up");
    dojo.Wait(10);
    dojo.Enter({"623", "A"});
    ASSERT_TRUE(dojo.Settle());
    EXPECT_GT(dojo.DamageDealt(), 0);

    dojo.Reset(900);
    dojo.Enter({"623", "B"});
    ASSERT_TRUE(dojo.Settle());
    EXPECT_EQ(dojo.DamageDealt(), 0);
}

TEST(Tinkrum, SecondHandLiftsAFallenBuyer) {
    Dojo dojo(kTinkrum);
    dojo.Reset(200);
    const float highestSince = dojo.LiftOfFallenPartner({"252", "B"});
    EXPECT_GT(dojo.DamageDealt(), 0);
    EXPECT_GT(highestSince, 80);
}

// The engine's throw checks and after-image list name the grip's acts and those of the swing that follows a catch: each
// version has its own, and a copy of the body plays each one's trail in step with it, drawn behind the body.
TEST(Tinkrum, TongGripSeizesFromAfarAndSwingsTheBuyerWithTrailsBehindHim) {
    struct Case {
        int grip;
        int swing;
        bool leftClose;  // rather than sent off
    };
    constexpr Case kByStrength[] = {{720, 722, true}, {721, 723, false}, {736, 737, false}};
    constexpr float kCloseBy = 300;
    Dojo dojo(kTinkrum);
    const Move& grip = *std::ranges::find(dojo.design.moves, "Tong Grip", [](const Move& m) { return m.info.name; });
    const ClipTable clips = AllClips(dojo.design);
    for (const MoveVersion& version : grip.versions) {
        const Case acts = kByStrength[version.grade.strength];
        SCOPED_TRACE(acts.grip);
        ASSERT_NE(FindActHitInfo(kTinkrum, acts.grip), nullptr);
        std::set<int> trailsBehind;
        std::set<int> trailsInFront;
        for (const int act : {acts.grip, acts.swing}) {
            const int trail = FindAfterImageAct(kTinkrum, act);
            ASSERT_TRUE(clips.contains(act));
            ASSERT_TRUE(clips.contains(trail));
            EXPECT_EQ(clips.at(trail).frames.size(), clips.at(act).frames.size());
        }
        std::set<int> played;
        dojo.afterEachFrame = [&] {
            played.insert(dojo.player.body->act);
            for (const CTcb& object : BattleTcbs()) {
                if (object.copySource != dojo.player.body || object.flags.Test(TcbFlag::Inactive)) continue;
                (object.sortKey > dojo.player.body->sortKey ? trailsBehind : trailsInFront).insert(object.act);
            }
        };
        dojo.Reset(260);
        ASSERT_TRUE(dojo.Perform(grip, version));
        ASSERT_TRUE(dojo.Settle());
        EXPECT_TRUE(played.contains(acts.grip));
        EXPECT_TRUE(played.contains(acts.swing));
        EXPECT_TRUE(trailsBehind.contains(FindAfterImageAct(kTinkrum, acts.swing)));
        EXPECT_TRUE(trailsInFront.empty());
        EXPECT_GT(dojo.DamageDealt(), 0);
        EXPECT_EQ(std::abs(dojo.partner.body->x - dojo.player.body->x) < kCloseBy, acts.leftClose);
    }
    const int airThrowTrail = FindAfterImageAct(kTinkrum, BodyAct::kAirThrowFinish);
    ASSERT_TRUE(clips.contains(airThrowTrail));
    EXPECT_EQ(clips.at(airThrowTrail).frames.size(), clips.at(BodyAct::kAirThrowFinish).frames.size());
}

}  // namespace
