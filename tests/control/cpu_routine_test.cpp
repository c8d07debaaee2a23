// The CPU's routine machine, on two fighters that stand still whatever it asks of them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "content/cpu/cpu_profile.h"
#include "control/ai_states.h"
#include "control/ai_tables.h"
#include "fighter/fighter.h"

namespace {

using enum AiCommand;

class CpuRoutine : public testing::Test {
protected:
    // Nothing in these tests steps the fighters themselves, so position, life and action stay as
    // set here or in the test. The first body keeps x at 0, which puts the two 500 apart.
    CpuRoutine() {
        for (int side = 0; side < kSideCount; ++side) {
            CFighter& fighter = GetFighter(side);
            fighter.side = side;
            fighter.character = Chara::kVermil;
            fighter.body = &bodies[side];
            fighter.life = fighter.maxLife = 1;
        }
        bodies[1].x = 500;
        self.commands.charaCount = kMaxCharaCommands;
        GetRoundState().current = RoundPhase::Fight;
        AiSetup(ai, 0, 10, Chara::kVermil);
    }

    // This is the live shared table, not a copy: what a test writes here takes effect at the next
    // read, even between two calls of Run.
    static AiRoutine& Routine(int number) { return GetAiCommonData().routines[number]; }

    // The stick, in numpad notation, in each of the next frames. Every situation starts routine 0.
    std::string Run(int frames) {
        // The order follows the stick codes counted from Neutral: position 0 is '5', 1 is '6', 3
        // is '2', 7 is '8'. Each code that holds adds a character, so a result as long as the
        // frame count also shows that no frame had two directions or none.
        constexpr std::string_view kNumpad = "563214789";
        std::string sticks;
        for (int frame = 0; frame < frames; ++frame) {
            AiUpdate(ai);
            AiApplyOutput(ai, self.commands);
            for (int position = 0; position < kStickPositionCount; ++position) {
                if (self.commands.Holds(CheckCode::Neutral + position)) sticks += kNumpad[position];
            }
        }
        return sticks;
    }

    std::array<CTcb, kSideCount> bodies{};
    CFighter& self = GetFighter(0);
    AiController& ai = self.ai;
};

TEST_F(CpuRoutine, AOneCommandRoutineDoesNotRunOnIntoTheNext) {
    Routine(0) = {Stand, AiFrames(2)};
    Routine(1) = {Crouch, AiFrames(200)};
    // A single '2' among the hundred would mean that the machine had read on into routine 1.
    EXPECT_EQ(Run(100), std::string(100, '5'));
}

TEST_F(CpuRoutine, GivingUpOnTheFirstCommandDoesNotFreezeTheCpu) {
    // In zone 3 the first command gives up and the stick rests, over and over. Once the zone is 0
    // the same routine must get through to its crouch within six frames, which a frozen machine
    // would not.
    self.situation.rangeZone = 3;
    Routine(0) = {IfNear, Crouch, AiFrames(200)};
    EXPECT_EQ(Run(20), std::string(20, '5'));
    self.situation.rangeZone = 0;
    EXPECT_EQ(Run(6).back(), '2');
}

TEST_F(CpuRoutine, AFullRoutineRunsOnAndItsOperandsCrossTheEnd) {
    // All eight bytes are used, so the branch in the seventh has its first target in the eighth
    // and its second in the first byte of routine 1. A frame operand of n lasts n + 1 frames: two
    // of '2', two of '5', one of '2'. Without a full stock the second target, routine 3, then
    // jumps back ('7'); with one, routine 2 jumps forward ('9').
    Routine(0) = {Crouch, AiFrames(1), Stand, AiFrames(1), Crouch, AiFrames(0), BranchFullStock, AiTarget(2)};
    Routine(1) = {AiTarget(3)};
    Routine(2) = {JumpForward};
    Routine(3) = {JumpBack};
    EXPECT_EQ(Run(7), "2255277");

    AiReset(ai);
    self.FillGauge();
    EXPECT_EQ(Run(7), "2255299");
}

TEST_F(CpuRoutine, AJumpInARoutinesFirstByteIsPassedOverTogetherWithItsTarget) {
    // The first frame is spent at rest on the skipped jump, then the crouch lasts 3 + 1 frames,
    // and '5' follows. Had the jump been taken, an '8' would show.
    Routine(0) = {Goto, AiTarget(2), Crouch, AiFrames(3)};
    Routine(2) = {JumpUp};
    EXPECT_EQ(Run(6), "522225");
}

TEST_F(CpuRoutine, TheLastCommonAndTheLastOwnRoutineEndWithTheirBytes) {
    // Four crouches of one frame each fill the routine and leave no room for an End, so only the
    // limit of its bytes can stop it.
    constexpr AiRoutine kCrouches{Crouch, AiFrames(0), Crouch, AiFrames(0), Crouch, AiFrames(0), Crouch, AiFrames(0)};
    AiRoutine& lastOwn = GetAiCharaData(0).tables.routines.back();
    // The first own routine comes right after the last common one, so an '8' gives away a machine
    // that runs on across that border.
    GetAiCharaData(0).tables.routines.front() = {JumpUp};
    for (const AiRoutineId last : {AiRoutineId{kAiFirstCharaRoutine - 1}, AiRoutineId{255}}) {
        AiReset(ai);
        Routine(0) = {Stand, AiFrames(0), Goto, AiTarget(last)};
        (last < kAiFirstCharaRoutine ? Routine(last) : lastOwn) = kCrouches;
        const std::string sticks = Run(40);
        EXPECT_NE(sticks.find("52222"), std::string::npos) << int{last};
        EXPECT_EQ(sticks.find('8'), std::string::npos) << int{last};
    }
}

TEST_F(CpuRoutine, ACommandThatNeverEndsIsGivenUpAfterTenSeconds) {
    Routine(0) = {Idle, Crouch, AiFrames(200)};
    Run(1);
    // Idle has already begun, so replacing the routine does not disturb it. The new bytes are read
    // when the machine starts over, and the first '8' marks that moment: not within the next 600
    // frames, but by the third one after.
    Routine(0) = {JumpUp};
    EXPECT_EQ(Run(600), std::string(600, '5'));
    EXPECT_EQ(Run(3).back(), '8');
}

TEST_F(CpuRoutine, ASpecialIsAskedForInTheRowOfThePowerLevelButNeverInADemonstration) {
    self.commands.chara[3].record.flags = CommandFlag::kClassLevelled;
    // Two full levels of power move a levelled special two rows on: asked for as 3, it must be
    // recognised in row 3 + 2 = 5.
    self.gauge.power = 2 * kPowerPerLevel;
    Routine(0) = {AiSpecial(3)};
    Run(1);
    EXPECT_TRUE(self.commands.chara[5].recognised);

    AiReset(ai);
    GetMatchSetup().demo = true;
    Run(1);
    EXPECT_FALSE(self.commands.chara[5].recognised);
}

TEST_F(CpuRoutine, ARandomButtonMoveWaitsWhileTheActionIsNumberedLikeADashWhateverItsCategory) {
    AiRowsByArea rows{};
    for (AiRandomRow& row : rows) {
        // A chance of 100 and the whole weight on one entry make the move certain, so an empty
        // request can only mean that the machine waited.
        row.ground = {.commands = {B, B, B, B}, .weights = {1, 0, 0, 0}, .chance = 100};
    }
    const struct {
        Action action;
        bool waits;
    } cases[] = {
        {BasicAction::Stand, false},
        {BasicAction::DashPrepare, true},
        {BasicAction::TalisDash, true},
        {BasicAction::DashEnd, false},
        {Action(ActionCategory::Attack, Action(BasicAction::AirDashPrepare).id), true},
        {Action(ActionCategory::Reaction, Action(BasicAction::DashPrepare).id), true},
        {Action(ActionCategory::Reaction, Action(BasicAction::DashEnd).id), false},
    };
    for (const auto& [action, waits] : cases) {
        self.request.current = action;
        // The request of the case before is cleared, or it would pass for an answer in this one.
        ai.request = {};
        ai.cursor = {};
        AiContext context = AiMakeContext(ai);
        AiRandomButtonMove(context, rows);
        EXPECT_EQ(ai.request == AiRequest{}, waits) << static_cast<int>(action.category) << " " << action.id;
    }
}

TEST_F(CpuRoutine, ThePadIsMirroredIntoScreenTermsAndAGuardOverridesTheRest) {
    const CommandState& commands = self.commands;
    AiPad pad;
    // The pad speaks of forward and back. Turned to the left, down-forward must come out as
    // down-left on the screen, with left counted as held.
    pad.Set(AiPadBit::DownForward);
    pad.Set(AiPadBit::B);
    AiWriteVirtualPad(pad, AiRequest::Common(CommonCommand::CrouchB), true, 0, self.commands);
    EXPECT_TRUE(commands.Holds(CheckCode::DownLeft) && commands.Holds(CheckCode::LeftHeld));
    EXPECT_TRUE(commands.Holds(CheckCode::AnyAttackPressed) && commands.IsRecognised(CommonCommand::CrouchB));
    EXPECT_FALSE(commands.Holds(CheckCode::Neutral));

    // The direction and the button from before are still set in the pad; the guard must suppress
    // both, along with the requested command.
    pad.Set(AiPadBit::StandGuard);
    AiWriteVirtualPad(pad, AiRequest::Common(CommonCommand::CrouchB), true, 0, self.commands);
    EXPECT_TRUE(commands.Holds(CheckCode::Back));
    EXPECT_FALSE(commands.Holds(CheckCode::DownHeld) || commands.IsRecognised(CommonCommand::CrouchB));
}

// Follows a routine and all that it can jump to, and collects the commands.
class RoutineWalk {
public:
    explicit RoutineWalk(const AiCharaTables& tables) : tables_(tables) {}

    void Visit(int number) {
        // Marked before its targets are followed, so routines that jump in a circle end the walk
        // instead of recursing for ever.
        if (std::exchange(seen_[number], true)) return;
        const AiRoutine& routine = number < kAiFirstCharaRoutine ? GetAiCommonRoutines()[number]
                                                                 : tables_.routines[number - kAiFirstCharaRoutine];
        ASSERT_EQ(routine.back(), End) << "routine " << number << " runs on into the next";
        for (int at = 0; routine[at] != End; ++at) {
            const AiCommand command = routine[at];
            commands.push_back(command);
            // These commands carry an operand byte, which must be stepped over or it would be
            // taken for a command.
            if (command <= StandEvenIfBusy) ++at;
            const std::vector<int> targets = TargetsOf(routine, at, command);
            if (targets.empty()) continue;
            // The machine passes over a jump in the first byte, so a table that begins with one
            // would not go where it says.
            EXPECT_GT(at, 0) << "routine " << number << " begins with a jump";
            for (const int target : targets) {
                Visit(target);
            }
            return;
        }
    }

    std::vector<AiCommand> commands;

private:
    static std::vector<int> TargetsOf(const AiRoutine& routine, int at, AiCommand command) {
        const auto operand = [&](int n) { return static_cast<int>(routine.at(at + n)); };
        if (command == Goto) return {operand(1)};
        // Which way a branch goes depends on the match, so both targets are followed.
        if (command >= BranchHardDifficulty && command <= BranchThirdStock) return {operand(1), operand(2)};
        // The random jumps name no target in the routine. These numbers stand for their whole
        // range, and the walk would miss routines if the range grew without them.
        if (command == GotoRandomCommon) return {112, 113, 114, 115, 116, 117, 118, 119};
        if (command == GotoRandomOwn) return {224, 225, 226, 227};
        return {};
    }

    const AiCharaTables& tables_;
    std::array<bool, kAiCommonRoutineCount + kAiCharaRoutineCount> seen_{};
};

TEST(CpuTables, NoStyleCanReachARoutineThatLeavesItStanding) {
    using content::CpuStyle;
    for (const CpuStyle style :
         {CpuStyle::AllRounder, CpuStyle::Rushdown, CpuStyle::Zoner, CpuStyle::Grappler, CpuStyle::Sovereign}) {
        content::CpuProfile profile;
        profile.style = style;
        profile.specials = {{0, content::CpuMoveRole::Projectile},
                            {3, content::CpuMoveRole::AntiAir},
                            {.command = 6, .role = content::CpuMoveRole::Rush, .inAir = true}};
        const AiCharaTables tables = content::BuildCpuTables(profile);
        RoutineWalk walk(tables);
        for (const auto& zones : tables.situations) {
            for (const AiSituation& situation : zones) {
                for (const AiRoutineId routine : situation) {
                    walk.Visit(routine);
                }
            }
        }
        for (const AiCommand command : walk.commands) {
            const bool waitsForTakeOff = (command >= JumpUp && command <= CrossUpBackToPeak) ||
                                         (command >= SuperTakeOffUp && command <= SuperFallBack);
            EXPECT_FALSE(style == CpuStyle::Sovereign && waitsForTakeOff) << static_cast<int>(command);
            // Idle does not end by itself; a routine that reached it would stand until the machine
            // gave up on it.
            EXPECT_NE(command, Idle);
        }
    }
}

}  // namespace
