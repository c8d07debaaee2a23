#include <gtest/gtest.h>

#include "tests/roster/dojo.h"
#include "tests/roster/every_fighter.h"

namespace {

using namespace content;

class EveryFighter : public testing::TestWithParam<int> {
protected:
    // Gives the move what it needs to work on: a blow to counter.
    void Provoke(const Move& move, Grade grade) {
        if (move.role == CpuMoveRole::Counter) dojo.rig.Press(grade.strength == 1 ? "2p.down 2p.b" : "2p.b");
    }

    bool Hurts(const Move& move, const MoveVersion& version, int gap, bool partnerJumps) {
        dojo.Reset(gap);
        if (partnerJumps) dojo.rig.Press("2p.up");
        if (!dojo.Perform(move, version)) {
            ADD_FAILURE() << "it does not come out";
            return true;
        }
        Provoke(move, version.grade);
        EXPECT_TRUE(dojo.Settle()) << "the fighters never come to rest";
        return dojo.DamageDealt() > 0;
    }

    Dojo dojo{GetParam()};
    const std::string assertsAtStart = dojo.rig.Get("asserts");
};

TEST_P(EveryFighter, PerformsEachVersionOfEachMoveFromItsCommand) {
    for (const Move& move : dojo.design.moves) {
        for (const MoveVersion& version : move.versions) {
            SCOPED_TRACE(move.info.name + " with " + NotationOf(move, version.grade).buttons + ", level " +
                         std::to_string(version.grade.level));
            const auto hurtsAt = [&](int gap) {
                return Hurts(move, version, gap, false) || move.role == CpuMoveRole::Utility;
            };
            EXPECT_TRUE(hurtsAt(150) || hurtsAt(300) || hurtsAt(480) || Hurts(move, version, 150, true))
                << "it never hits";
        }
    }
    EXPECT_EQ(dojo.rig.Get("asserts"), assertsAtStart);
}

TEST_P(EveryFighter, ChainsLightMediumAndHeavyIntoASpecial) {
    const auto ender = std::ranges::find_if(dojo.design.moves, [](const Move& move) {
        const bool quick =
            move.info.motion == CommandMotion::QuarterForward || move.info.motion == CommandMotion::QuarterBack;
        const bool plain = !move.info.inAir && !move.info.tap && move.info.after.empty();
        return quick && plain && (move.role == CpuMoveRole::Rush || move.role == CpuMoveRole::Strike);
    });
    int longestCombo = 0;
    dojo.afterEachFrame = [&] { longestCombo = std::max(longestCombo, std::stoi(dojo.rig.Get("combo1"))); };
    dojo.Reset(120);
    for (const char* button : {"A", "B", "C"}) {
        const int before = dojo.DamageDealt();
        dojo.Enter({"", button});
        for (int frame = 0; frame < 40 && dojo.DamageDealt() == before; ++frame)
            dojo.Wait();
    }
    if (ender != dojo.design.moves.end()) dojo.Enter(NotationOf(*ender, ender->versions.front().grade));
    ASSERT_TRUE(dojo.Settle());
    EXPECT_GE(longestCombo, ender != dojo.design.moves.end() ? 4 : 3);
}

TEST_P(EveryFighter, ThrowsBothWays) {
    for (const char* stick : {"6", "4"}) {
        dojo.Reset(100);
        dojo.Enter({stick, "AD"});
        ASSERT_TRUE(dojo.Settle());
        EXPECT_GT(dojo.DamageDealt(), 2000);
        EXPECT_EQ(dojo.partner.body->x > dojo.player.body->x, *stick == '6');
    }
}

INSTANTIATE_TEST_SUITE_P(Roster, EveryFighter, EveryFighterId(), FighterName);

}  // namespace
