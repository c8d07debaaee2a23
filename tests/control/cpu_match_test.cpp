// The CPU opponent in whole rounds against a player.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "NVM/nv_mem.h"
#include "base/random.h"
#include "battle/battle.h"
#include "fighter/fighter.h"
#include "status/game_status.h"
#include "tools/rig/rig.h"

namespace {

// The ids have a gap, 22 after 15, so the cast is listed instead of counted. The first eight
// double as the opponents for difficulties 1 to 8 in the test against an idle player.
constexpr std::array kCast{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 22};
constexpr int kEasiest = 1;
constexpr int kHardest = 8;

// What the CPU did in a round.
struct Conduct {
    int lifeLeftPercent = 0;
    int playerLifeLeftPercent = 0;
    int longestStandstill = 0;
    int throwsTried = 0;
    int normals = 0;
    // Counts the frames on which a ground normal gains contact, so a hit that keeps its contact
    // for ten frames adds one, not ten.
    int normalsThatTouched = 0;
    std::map<std::string, int> deeds;

    int Lead() const { return lifeLeftPercent - playerLifeLeftPercent; }
};

class CpuMatch : public testing::Test {
public:
    using Player = void (CpuMatch::*)(int frame);

    void DoNothing(int /*frame*/) {}

    // Walks in and swings, with a low attack and a pause to guard now and then.
    void Brawl(int frame) {
        constexpr std::array kButtons{"1p.a", "1p.b", "1p.down 1p.b", "1p.c", "1p.down 1p.c"};
        constexpr int kBeat = 24;
        // Every fourth beat is spent guarding: with 24 frames to a beat, frames 72 to 95 out of
        // each 96.
        const bool guards = frame / kBeat % 4 == 3;
        const bool cpuOnLeft = player.control.Test(ControlFlag::OpponentOnLeft);
        const bool isClose = GetBattleState().distance.x < 200;
        // Inputs stay held until released, so last frame's are let go first; otherwise a walk
        // would carry on into the swing and a button would never be pressed anew.
        rig.Release("1p.left 1p.right 1p.down 1p.a 1p.b 1p.c");
        if (guards || !isClose) {
            // Walking in holds the side the CPU is on, guarding holds the other. With the CPU on
            // the left, a walk is left and a guard is right.
            rig.Hold(cpuOnLeft != guards ? "1p.left" : "1p.right");
        } else if (frame % kBeat < 2) {
            // The button is down for the first two frames of a beat and up for the other 22. Five
            // entries run against four beats, so the entry that falls on a guard shifts: beat 3
            // skips "1p.c", and beat 8 reaches it.
            rig.Hold(kButtons[frame / kBeat % kButtons.size()]);
        }
    }

    // The first round of a first stage, at one of the operator's eight difficulties.
    Conduct PlayRound(int chara, int difficulty, Player plays, int seed) {
        rig.Boot();
        OperatorSettings settings;
        settings.difficulty = static_cast<std::uint8_t>(difficulty);
        GetNVMem().WriteSettings(settings);
        rig.Duel(Chara::kVermil, chara, 0);
        rig.Set("cpu1", 0);
        AiSetup(cpu.ai, cpu.side, 0, chara);
        EXPECT_EQ(cpu.ai.level, difficulty - 1);
        EXPECT_TRUE(rig.Until(IsRoundFight));
        // Seeding after the wait gives the fight itself a fixed starting point, whatever was drawn
        // from the generator on the way there.
        SeedRand(seed);
        cpu.FillGauge();

        Conduct conduct;
        for (int frame = 0, standstill = 0; IsRoundFight(); ++frame) {
            // The action and the contact are read before the frame is stepped, so that a change
            // can be told from a state that merely lasts.
            const Action before = cpu.CurrentAction();
            const bool hadTouched = cpu.body->HasHitContact();
            (this->*plays)(frame);
            rig.Wait();
            standstill = cpu.IsDoing(BasicAction::Stand, BasicAction::Crouch) ? standstill + 1 : 0;
            conduct.longestStandstill = std::max(conduct.longestStandstill, standstill);
            if (cpu.CurrentAction() != before) NoteAction(conduct);
            if (IsGroundNormal() && cpu.body->HasHitContact() && !hadTouched) ++conduct.normalsThatTouched;
        }
        // Whole-number division rounds down, so less than one percent of life left reads as 0.
        conduct.lifeLeftPercent = 100 * cpu.life / cpu.maxLife;
        conduct.playerLifeLeftPercent = 100 * player.life / player.maxLife;
        return conduct;
    }

    rig::Rig rig;
    CFighter& player = GetFighter(0);
    CFighter& cpu = GetFighter(1);

private:
    bool IsGroundNormal() const {
        return cpu.CurrentAction().IsBetween(AttackAction::Light, AttackAction::HeavyCommand2) && !cpu.IsAirborne();
    }

    void NoteAction(Conduct& conduct) const {
        const Action action = cpu.CurrentAction();
        if (IsGroundNormal()) ++conduct.normals;
        if (action.IsGuardReaction()) ++conduct.deeds["guard"];
        if (action == AttackAction::Throw) ++conduct.throwsTried;
        if (action == AttackAction::ThrowCatch) ++conduct.deeds["throw"];
        if (action == BasicAction::JumpPrepare) ++conduct.deeds["jump"];
        if (action == BasicAction::Run) ++conduct.deeds["run"];
        if (action == BasicAction::TalisDash) ++conduct.deeds["talis dash"];
        if (action.IsSpecial()) ++conduct.deeds[cpu.GetMoveButtonClass() == MoveClass::Super ? "super" : "special"];
    }
};

TEST_F(CpuMatch, BeatsAPlayerWhoDoesNothingAtEveryDifficulty) {
    for (int difficulty = kEasiest; difficulty <= kHardest; ++difficulty) {
        const Conduct conduct = PlayRound(kCast[difficulty - 1], difficulty, &CpuMatch::DoNothing, difficulty);
        EXPECT_EQ(conduct.playerLifeLeftPercent, 0) << difficulty;
    }
}

TEST_F(CpuMatch, EveryFighterFightsAndTheHardestDoesClearlyBetterThanTheEasiest) {
    std::map<int, int> lead;
    Conduct all;
    for (const int chara : kCast) {
        for (const int difficulty : {kEasiest, kHardest}) {
            // Both difficulties get the same seed for a fighter, so the pair of rounds differs in
            // the difficulty and in what follows from it.
            const Conduct conduct = PlayRound(chara, difficulty, &CpuMatch::Brawl, chara);
            EXPECT_LT(conduct.longestStandstill, 200) << chara << " at " << difficulty;
            lead[difficulty] += conduct.Lead();
            for (const auto& [deed, count] : conduct.deeds) {
                all.deeds[deed] += count;
            }
            all.throwsTried += conduct.throwsTried;
            all.normals += conduct.normals;
            all.normalsThatTouched += conduct.normalsThatTouched;
        }
    }
    // The gap is summed over the cast: 17 fighters at 40 points of life each, so more than 680. A
    // single fighter may fall short if others make up for it.
    EXPECT_GT(lead[kHardest] - lead[kEasiest], 40 * std::ssize(kCast));
    for (const char* deed : {"guard", "jump", "run", "special", "super", "talis dash", "throw"}) {
        EXPECT_GT(all.deeds[deed], 0) << deed;
    }
    // It attacks from where its attacks reach.
    EXPECT_GT(2 * all.normalsThatTouched, all.normals);
    // More than one throw in three must catch: of nine tried, three are too few and four are
    // enough.
    EXPECT_GT(3 * all.deeds["throw"], all.throwsTried);
}

}  // namespace
