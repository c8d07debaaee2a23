/*
 * Plays each roster fighter's moves through simulated stick and button input and checks that they
 * connect. A parameterised fixture builds a Dojo for the fighter's id; a test resets both fighters
 * to a gap, enters a command, lets the fight settle and then reads the damage or the positions.
 * The chain test also samples the combo counter after each frame, since its peak may be gone by
 * the end.
 */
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

    // Plays the version once from the gap and tells whether it did damage. A move that does not
    // come out has already failed the test, so true is returned to keep the caller from trying
    // further gaps and adding a second complaint.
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
    // Read through dojo, so it has to stay declared after it.
    const std::string assertsAtStart = dojo.rig.Get("asserts");
};

TEST_P(EveryFighter, PerformsEachVersionOfEachMoveFromItsCommand) {
    for (const Move& move : dojo.design.moves) {
        for (const MoveVersion& version : move.versions) {
            SCOPED_TRACE(move.info.name + " with " + NotationOf(move, version.grade).buttons + ", level " +
                         std::to_string(version.grade.level));
            // Hurts runs before the role is looked at, so a utility move must still come out and
            // settle, though it need not do damage.
            const auto hurtsAt = [&](int gap) {
                return Hurts(move, version, gap, false) || move.role == CpuMoveRole::Utility;
            };
            EXPECT_TRUE(hurtsAt(150) || hurtsAt(300) || hurtsAt(480) || Hurts(move, version, 150, true))
                << "it never hits";
        }
    }
    EXPECT_EQ(dojo.rig.Get("asserts"), assertsAtStart);
}

// The special that ends the chain: a quick strike or rush, else an anti-air; charged ones are charged through the
// chain.
const Move* ComboEnder(const Design& design) {
    const auto plain = [](const Move& move) {
        return !move.isSuper && !move.info.inAir && !move.info.tap && move.info.after.empty();
    };
    const auto quick = std::ranges::find_if(design.moves, [&](const Move& move) {
        const bool short_ =
            move.info.motion == CommandMotion::QuarterForward || move.info.motion == CommandMotion::QuarterBack;
        return plain(move) && short_ && (move.role == CpuMoveRole::Rush || move.role == CpuMoveRole::Strike);
    });
    if (quick != design.moves.end()) return &*quick;
    const auto other = std::ranges::find_if(design.moves, [&](const Move& move) {
        return plain(move) && (move.role == CpuMoveRole::Rush || move.role == CpuMoveRole::Strike ||
                               move.role == CpuMoveRole::AntiAir);
    });
    return other != design.moves.end() ? &*other : nullptr;
}

// Turns a numpad digit into the switches to hold: the column gives left or right, the row down or
// up. '1' makes n 0, so left and down; '6' makes n 5, so right alone; '5' gives an empty string.
std::string SwitchesOfDigit(char digit) {
    const int n = digit - '1';
    std::string switches = n % 3 == 0 ? "1p.left " : n % 3 == 2 ? "1p.right " : "";
    return switches + (n / 3 == 0 ? "1p.down" : n / 3 == 2 ? "1p.up" : "");
}

TEST_P(EveryFighter, ChainsLightMediumAndHeavyIntoASpecial) {
    const Move* ender = ComboEnder(dojo.design);
    ASSERT_NE(ender, nullptr) << "no special ends a chain";
    Notation finish = NotationOf(*ender, ender->versions.front().grade);
    // A charge is held through the chain, and only the rest of the motion is entered at its end.
    std::string charge;
    // A stick of [4]6 is split into a charge of left and a remaining stick of 6.
    if (finish.stick.starts_with('[')) {
        charge = SwitchesOfDigit(finish.stick[1]);
        finish.stick = finish.stick.substr(finish.stick.find(']') + 1);
    }
    int longestCombo = 0;
    dojo.afterEachFrame = [&] { longestCombo = std::max(longestCombo, std::stoi(dojo.rig.Get("combo1"))); };
    dojo.Reset(120);
    if (!charge.empty()) dojo.rig.Hold(charge);
    int step = 0;
    for (const char* button : {"a", "b", "c"}) {
        const int before = dojo.DamageDealt();
        dojo.rig.Press(std::string("1p.") + button);
        for (int frame = 0; frame < 40 && dojo.DamageDealt() == before; ++frame)
            dojo.Wait();
        // The first button needs a combo of 1, the second 2 and the third 3, so the special has to
        // bring it to 4.
        EXPECT_GE(longestCombo, ++step) << "the chain breaks at " << button;
    }
    dojo.Enter(finish);
    ASSERT_TRUE(dojo.Settle());
    EXPECT_GE(longestCombo, 4) << ender->info.name << " does not combo";
}

TEST_P(EveryFighter, ThrowsBothWays) {
    for (const char* stick : {"6", "4"}) {
        dojo.Reset(100);
        dojo.Enter({stick, "AD"});
        ASSERT_TRUE(dojo.Settle());
        EXPECT_GT(dojo.DamageDealt(), 2000);
        // Forward must leave the partner to the player's right; back must not.
        EXPECT_EQ(dojo.partner.body->x > dojo.player.body->x, *stick == '6');
    }
}

INSTANTIATE_TEST_SUITE_P(Roster, EveryFighter, EveryFighterId(), FighterName);

}  // namespace
