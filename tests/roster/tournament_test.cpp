// Every pairing of CPU fighters. It takes minutes, so it runs only when asked for:
//   build/test_roster --gtest_also_run_disabled_tests --gtest_filter='*Tournament*'
#include <gtest/gtest.h>

#include <map>

#include "content/fighters/cast.h"
#include "fighter/fighter.h"
#include "tools/rig/rig.h"

namespace {

using namespace content;

struct Tally {
    int rounds = 0;
    int knockOuts = 0;
    std::map<int, int> wins;  // of the base fighters, against one another
    std::map<int, int> matches;
};

// Ids are compared by order, so a base fighter has to be numbered below kVortan to enter the win
// rates.
bool IsBaseFighter(int chara) {
    return chara < kVortan;
}

// Steps through the match round by round. A failed ASSERT_TRUE leaves only this function, so the
// tournament goes on with the next pairing and that match adds no win.
void PlayMatch(rig::Rig& rig, int first, int second, Tally& tally) {
    rig.Duel(first, second, 0);
    const auto isOver = [&] { return rig.Get("phase") == "done"; };
    while (!isOver()) {
        ASSERT_TRUE(rig.Until("phase", "finish"));
        ++tally.rounds;
        // The condition binds before the choice of 1 or 0, so a double knock-out still counts as
        // one. Life is read here, before the next round begins.
        tally.knockOuts += GetFighter(0).life == 0 || GetFighter(1).life == 0 ? 1 : 0;
        // Without this wait the loop would find the same finish phase again and count the round
        // twice.
        ASSERT_TRUE(rig.Until([&] { return isOver() || rig.Get("phase") == "fight"; }));
    }
    if (first == second || !IsBaseFighter(first) || !IsBaseFighter(second)) return;
    ++tally.matches[first];
    ++tally.matches[second];
    ++tally.wins[rig.Get("wins1") > rig.Get("wins2") ? first : second];
}

TEST(DISABLED_Tournament, EveryMatchEndsAndNoFighterDominates) {
    rig::Rig rig;
    rig.Boot();
    const std::string assertsAtStart = rig.Get("asserts");
    Tally tally;
    for (const CastMember& first : Cast()) {
        for (const CastMember& second : Cast()) {
            SCOPED_TRACE(std::string(first.name) + " against " + std::string(second.name));
            PlayMatch(rig, first.id, second.id, tally);
        }
    }
    EXPECT_EQ(rig.Get("asserts"), assertsAtStart);
    std::printf("%d of %d rounds ended by knock-out\n", tally.knockOuts, tally.rounds);
    // Integer division rounds down: 799 knock-outs in 1000 rounds give 79 and fail.
    EXPECT_GE(100 * tally.knockOuts / tally.rounds, 80);
    for (const auto& [chara, matches] : tally.matches) {
        // A fighter without a win has no entry yet; the lookup makes one of zero, which gives 0
        // percent.
        const int percent = 100 * tally.wins[chara] / matches;
        std::printf("%-10s %3d %% of %d\n", FindCastMember(chara)->name.data(), percent, matches);
        EXPECT_NEAR(percent, 50, 25) << FindCastMember(chara)->name;
    }
}

}  // namespace
