/*
 * Checks the two pools of CTcb records: the battle pool, which refuses when it is full, and the
 * particle pool, which takes over a record in use instead. Both lie in one block, with the battle
 * records first. The fixture sets the pools up anew for each test, so a test may leave them full.
 */
#include <gtest/gtest.h>

#include "act/act_bank.h"
#include "act/tcb_pool.h"
#include "battle/objects/battle_objects.h"

namespace {

class TcbPools : public testing::Test {
protected:
    TcbPools() {
        AllocTcbBlock();
        InitTcbPools();
        CActMgr::Create();
    }

    static int Count(TcbList list) {
        int count = 0;
        for ([[maybe_unused]] const CTcb& object : list)
            ++count;
        return count;
    }
};

TEST_F(TcbPools, AFullBattlePoolRefusesUntilARecordComesBackClean) {
    CTcb* first = NewBattleTcb(0);
    for (int i = 1; i < kBattleTcbCount; ++i)
        ASSERT_NE(NewBattleTcb(0), nullptr);
    EXPECT_EQ(NewBattleTcb(0), nullptr);

    first->Setup(0, Chara::kVermil, TcbKind::Projectile);
    first->SetVx(5);
    DeleteBattleTcb(first);
    DeleteBattleTcb(first);
    EXPECT_FALSE(first->IsInGroup(TcbGroup::OwnedBy(0)));
    // The pool is otherwise full, so the record handed out must be the one just deleted, with its
    // old speed cleared.
    EXPECT_EQ(NewBattleTcb(1), first);
    EXPECT_EQ(first->vx, 0);
    EXPECT_EQ(NewBattleTcb(0), nullptr) << "deleting twice frees one record";
}

TEST_F(TcbPools, AWalkSurvivesTheDeletionOfWhatItVisits) {
    for (int group = 0; group < 6; ++group)
        NewBattleTcb(group);
    std::vector<int> visited;
    for (CTcb& object : BattleTcbs()) {
        visited.push_back(object.group);
        // The object is deleted while the walk stands on it, so the step to the next one must not
        // depend on the deleted object's links.
        if (object.group != 2) DeleteBattleTcb(&object);
    }
    EXPECT_EQ(visited, (std::vector{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(Count(BattleTcbs()), 1);
}

TEST_F(TcbPools, AFullParticlePoolRecyclesAndCutsTheVictimsLinks) {
    std::vector<CTcb*> followers;
    for (int i = 0; i < kParticleTcbCount; ++i) {
        CTcb* particle = NewParticleTcb(TcbGroup::kEffects);
        // Followers come from the battle pool, so only the first kBattleTcbCount particles get
        // one.
        if (i >= kBattleTcbCount) continue;
        followers.push_back(NewBattleTcb(0));
        followers.back()->Attach(particle, particle, 0, 0);
    }

    for (int i = 0; i < 50; ++i) {
        const CTcb* recycled = NewParticleTcb(TcbGroup::kEffects);
        for (const CTcb* follower : followers)
            ASSERT_NE(follower->attachParentX, recycled);
    }
    EXPECT_EQ(Count(ParticleTcbs()), kParticleTcbCount);
}

TEST_F(TcbPools, AFullParticlePoolNeverRecyclesTheParentOfTheNewParticle) {
    for (int i = 0; i < kParticleTcbCount; ++i)
        NewParticleTcb(TcbGroup::kEffects)->SetPos(static_cast<float>(i), 50);

    // Three rounds make each particle record the parent three times. If the parent itself were
    // recycled, its position would be lost before the child could take it over, which is why the
    // child's position is checked too.
    for (int i = 0; i < 3 * kParticleTcbCount; ++i) {
        CTcb& parent = GetTcbBlock()[kBattleTcbCount + i % kParticleTcbCount];
        parent.SetPos(static_cast<float>(i), 50);
        const CTcb* child = CreateTcb(&parent, TcbGroup::kEffects, TcbKind::Effect, nullptr, true);
        ASSERT_NE(child, &parent) << i;
        ASSERT_EQ(std::pair(child->x, child->y), std::pair(static_cast<float>(i), 50.0f)) << i;
    }
}

TEST_F(TcbPools, OnlySomeKindsKeepTheirFightersBank) {
    struct Case {
        TcbKind asked;
        TcbKind given;
        int bank;
        int side;
    };
    // Effect becomes ActObject here, and like Fixture it gets the effect bank and no side,
    // although a fighter was passed to Setup.
    for (const Case& c : {Case{TcbKind::Projectile, TcbKind::Projectile, 1, 1},
                          {TcbKind::Fixture, TcbKind::Fixture, kEffectActBank, kNoSide},
                          {TcbKind::Effect, TcbKind::ActObject, kEffectActBank, kNoSide}}) {
        CTcb& object = *NewBattleTcb(1);
        object.Setup(1, Chara::kTollan, c.asked);
        EXPECT_EQ(std::tuple(object.kind, object.bank, object.ownerSide), std::tuple(c.given, c.bank, c.side));
    }
}

}  // namespace
