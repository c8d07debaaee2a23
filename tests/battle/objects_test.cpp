/*
 * Creates battle objects in the pool and checks when the hook pass, the lifetime rules and the
 * round's sweep free them, and how they are sorted. Objects are marked with flags first, and
 * RunTcbHooks then calls their hooks and releases the finished ones.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "act/act_bank.h"
#include "act/tcb_pool.h"
#include "battle/objects/battle_objects.h"

namespace {

class BattleObjects : public testing::Test {
protected:
    BattleObjects() {
        AllocTcbBlock();
        InitTcbPools();
        CActMgr::Create();
    }

    // The hook adds one to linkValue1 at each call, so a test can read how often an object was
    // visited.
    static CTcb& Make(TcbKind kind = TcbKind::ActObject) {
        return *CreateTcb(
            nullptr, TcbGroup::kEffects, kind, [](CTcb& object) { ++object.linkValue1; }, false);
    }
};

TEST_F(BattleObjects, ReleasingDuringTheHookPassVisitsTheRestOnceAndCutsLinks) {
    CTcb& child = Make();
    CTcb& finished = Make();
    CTcb& spared = Make();
    CTcb& fixture = Make(TcbKind::Fixture);
    // The child is linked to an object that will be released during the pass, so its parent
    // pointer must be cleared or it would point at a free slot.
    child.Attach(&finished, &finished, 0, 0);
    for (CTcb* object : {&finished, &spared, &fixture}) {
        object->flags.Set(TcbFlag::Finished);
    }
    spared.flags.Set(TcbFlag::SparedOnce);

    RunTcbHooks();
    EXPECT_TRUE(finished.IsFree());
    // The object released in the middle did not make the pass skip or repeat those after it.
    EXPECT_EQ((std::array{child.linkValue1, spared.linkValue1, fixture.linkValue1}), (std::array{1, 1, 1}));
    EXPECT_EQ(child.attachParentX, nullptr);

    // The first pass used up the spared object's respite, so this one frees it, while the fixture
    // stays although it is finished.
    RunTcbHooks();
    EXPECT_TRUE(spared.IsFree());
    EXPECT_FALSE(fixture.IsFree());
    EXPECT_EQ(FindTcb(TcbGroup::kAny, std::nullopt, 1), &child);
}

TEST_F(BattleObjects, AFullPoolRefusesUntilTheRoundIsSwept) {
    for (int i = 0; i < kBattleTcbCount; ++i) {
        Make();
    }
    EXPECT_EQ(CreateTcb(nullptr, TcbGroup::kEffects, TcbKind::ActObject, nullptr, false), nullptr);
    SweepRoundTcbs();
    EXPECT_NE(CreateTcb(nullptr, TcbGroup::kEffects, TcbKind::ActObject, nullptr, false), nullptr);
}

TEST_F(BattleObjects, AnEffectWithoutAFighterIgnoresItsOwnersFate) {
    CTcb& effect = Make(TcbKind::Effect);
    // The flag asks about an owner that this effect does not have, so it must not finish it.
    effect.flags.Set(TcbFlag::FinishWhenOwnerHit);
    UpdateTcbLifetime(effect);
    EXPECT_FALSE(effect.flags.Test(TcbFlag::Finished));
}

TEST_F(BattleObjects, EqualSortKeysKeepTheirOrder) {
    std::vector<CTcb*> made;
    for (const float key : {60.0F, 10.0F, 90.0F, 10.0F, 60.0F}) {
        made.push_back(&Make());
        made.back()->SetSortKey(key);
    }
    std::vector<CTcb*> sorted = made;
    SortTcbsByPriority(sorted);
    // Keys 10, 10, 60, 60, 90: objects 1 and 3 keep their order, and so do 0 and 4.
    EXPECT_EQ(sorted, (std::vector{made[1], made[3], made[0], made[4], made[2]}));
}

}  // namespace
