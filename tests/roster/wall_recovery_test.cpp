// Blown into the wall: who may break the fall there, and Skitter, who clings to it.
#include <gtest/gtest.h>

#include <algorithm>

#include "act/act_ids.h"
#include "content/fighters/cast.h"
#include "fighter/sequence/sequence.h"
#include "tests/roster/dojo.h"

namespace {

using namespace content;

constexpr int kHang = 656;
// The number of a sequence program, not of an act; the test looks up the act it starts with.
constexpr int kReboundPerch = 41;
// Frames after the attacker's command at which the victim starts a heavy attack that the blow then cuts short.
constexpr int kCounterDelay = 11;

// Perch is a recovery too, followed by clinging to the wall, so the test expects the recovery
// state for both.
enum class Ending { Splat, Recovery, Perch };

struct WallCase {
    const char* name;
    int attacker;
    const char* move;
    int victim;
    bool counterHit;
    bool recoveryHeld;
    Ending ending;
};

constexpr WallCase kCases[] = {
    {"a counter-hit blast is broken at the wall", kTrivane, "Grand Entrance", kTollan, true, true, Ending::Recovery},
    {"without the recovery input he hits the wall", kTrivane, "Grand Entrance", kTollan, true, false, Ending::Splat},
    {"the wall slam is never broken", kTollan, "Noon Strike", kTrivane, false, true, Ending::Splat},
    {"Skitter perches where he breaks the fall", kTrivane, "Grand Entrance", kSkitter, true, true, Ending::Perch},
};

// Each case gets its own dojo. The flags gather what was seen on any frame, because the states
// pass by while Settle runs and could not be read afterwards.
TEST(WallRecovery, OnlyABlowThatAllowsItIsBrokenAtTheWallAndSkitterClingsThere) {
    for (const WallCase& test : kCases) {
        SCOPED_TRACE(test.name);
        Dojo dojo(test.attacker, test.victim);
        const Move& move = *std::ranges::find(dojo.design.moves, test.move, [](const Move& m) { return m.info.name; });
        // The program starts with the perch, and the wall's own state then takes over from it.
        const int perchAct = FindSeqProgram(kSkitter, kReboundPerch)->act;
        bool counter = false;
        bool splat = false;
        bool recovered = false;
        bool perched = false;
        bool hung = false;
        dojo.afterEachFrame = [&] {
            CFighter& victim = dojo.partner;
            if (victim.CurrentAction().IsReaction()) {
                counter |= victim.damage.hit.counterHit;
                // Held only once the victim is in a reaction, so the input cannot affect what he
                // does before the blow lands.
                if (test.recoveryHeld) dojo.rig.Hold("2p.d");
            }
            splat |= victim.body->act == BodyAct::kWallImpact;
            recovered |= victim.IsDoing(BasicAction::WallRecovery);
            perched |= victim.IsDoing(BasicAction::WallStick) && victim.body->act == perchAct;
            // Uses the flag from the line above, so the hang counts only on or after the perch,
            // and only while he is above the floor.
            hung |= perched && victim.body->act == kHang && victim.body->y > 0;
        };
        dojo.Reset(200);
        dojo.Enter(NotationOf(move, move.versions.front().grade));
        if (test.counterHit) {
            // The wait runs from the end of the command, so a change to the timing of either move
            // can call for another delay.
            dojo.Wait(kCounterDelay);
            dojo.rig.Press("2p.c");
        }
        ASSERT_TRUE(dojo.Settle());
        dojo.rig.Release("2p.d");
        EXPECT_GT(dojo.DamageDealt(), 0);
        // Guards the timing: if the victim's attack no longer met the blow, the case would be
        // testing a plain hit.
        EXPECT_EQ(counter, test.counterHit);
        EXPECT_EQ(splat, test.ending == Ending::Splat);
        // True for Recovery and Perch alike; the next two lines tell them apart.
        EXPECT_EQ(recovered, test.ending != Ending::Splat);
        EXPECT_EQ(perched, test.ending == Ending::Perch);
        EXPECT_EQ(hung, test.ending == Ending::Perch);
    }
}

}  // namespace
