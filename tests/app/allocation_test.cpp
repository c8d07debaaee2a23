/*
 * Plays eight duels and checks that none calls operator new while its round runs.
 */
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "tests/app/allocation_count.h"
#include "tools/rig/rig.h"

TEST(BattleFrames, AllocateNothingFromTheIntroToTheEndOfARound) {
    rig::Rig rig;
    for (int chara = 0; chara < 8; ++chara) {
        rig.Duel(chara, chara + 8, chara);
        const size_t before = AllocationCount();
        // Zero would mean that the counting operator new is not linked in.
        ASSERT_GT(before, 0u);
        while (GetRoundState().current != RoundPhase::RoundOver)
            rig.Wait();
        EXPECT_EQ(AllocationCount(), before) << chara;
    }
}
