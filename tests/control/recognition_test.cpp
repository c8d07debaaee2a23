/*
 * Scripted stick and button input is played frame by frame into the command pad, and the tests
 * read whether the watched commands are recognised after the last frame. A StickPlayer registers
 * definitions with Watch and feeds them with Play; the references that Watch returns follow the
 * live state. The pad and its frame counter are shared between players, so a script begins with a
 * rest that separates it from earlier input. Later tests mark matches as spent and compare their
 * precedence, and the last ones check the codes derived from the pad and the lists of commands set
 * up for a fighter.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "control/command_content.h"
#include "control/command_state.h"
#include "fighter/fighter.h"
#include "tests/control/stick_player.h"

namespace {

using Button = CommandButton;
using Motion = CommandMotion;

constexpr CommandDefId kQuarterA = MotionCommand(Motion::QuarterForward, Button::A);
constexpr CommandDefId kPlainA = StickCommand(CommandStick::Any, Button::A);

// In a script each word is one frame: a numpad direction, seen as if facing right, then the
// buttons held. "5*7" is seven frames of rest. Each pair of scripts differs by one step over a
// limit or by a missing direction.
struct Entry {
    const char* what;
    CommandDefId def;
    const char* inTime;
    const char* tooLate;
};

// Between two directions seven frames of rest pass and eight do not, so the next one may come at
// most eight frames after the last. A charge needs its full 30 frames, and 29 fail.
const Entry kEntries[] = {
    {"quarter circle, slow between directions", kQuarterA, "2 5*7 3 6 6A", "2 5*8 3 6 6A"},
    {"quarter circle, slow button", kQuarterA, "2 3 6 5*6 5A", "2 3 6 5*7 5A"},
    {"quarter circle, forward held on", kQuarterA, "2*20 3 6*15 6A", "2*20 3 6*16 6A"},
    {"zigzag", MotionCommand(Motion::ZigzagForward, Button::C), "6 5*7 2 3C", "6 5*8 2 3C"},
    {"half circle", MotionCommand(Motion::HalfBack, Button::B), "6 3 2 5*7 1 4B", "6 3 2 5*8 1 4B"},
    {"half circle without its diagonal", MotionCommand(Motion::HalfForward, Button::D), "4 1 2 3 6D", "4 2 3 6D"},
    {"charge length", MotionCommand(Motion::ChargeBackForward, Button::A), "1*30 6A", "1*29 6A"},
    {"charge release", MotionCommand(Motion::ChargeDownUp, Button::D), "2*30 5*7 8D", "2*30 5*8 8D"},
    {"rotation clockwise", MotionCommand(Motion::FullCircle, Button::A), "6 3 2 1 4 7 8A", "6 3 2 1 4 7A"},
    {"rotation anticlockwise", MotionCommand(Motion::FullCircle, Button::A), "4 1 2 3 6 9 8A", "4 1 2 3*8 6 9 8A"},
    {"double quarter circle", MotionCommand(Motion::DoubleQuarterForward, Button::AB), "2 3 6 2 3 6AB", "2 3 6 6AB"},
    {"two buttons", StickCommand(CommandStick::Any, Button::AB), "5B*3 5AB", "5B*4 5AB"},
    {"throw", CommandDefId::ForwardAD, "6A 5AD", "5A 6AD"},
    {"three buttons", CommandDefId::ABC, "5A 5AB*2 5ABC", "5A 5AB*3 5ABC"},
    {"forward twice", CommandDefId::ForwardTwice, "5 6 5*16 6", "5 6 5*17 6"},
    {"high jump", CommandDefId::DownThenUp, "2*8 9", "2*9 9"},
};

bool IsRecognised(CommandDefId def, const std::string& frames, bool facesLeft) {
    StickPlayer player(facesLeft);
    const auto& command = player.Watch(def);
    // The forty frames of rest are longer than the gaps allowed in the table, so nothing left in
    // the shared pad by an earlier call can complete this motion.
    player.Play("5*40 " + frames);
    return command.recognised;
}

TEST(Recognition, CommandsAreRecognisedAtTheEdgeOfTheirLimitsAndNotPastIt) {
    for (const Entry& entry : kEntries) {
        for (const bool facesLeft : {false, true}) {
            // The turn's two directions have different limits, so it is tried as the screen shows it.
            const bool mirrored = facesLeft && entry.def != MotionCommand(Motion::FullCircle, Button::A);
            EXPECT_TRUE(IsRecognised(entry.def, entry.inTime, facesLeft)) << entry.what << facesLeft;
            EXPECT_FALSE(IsRecognised(entry.def, entry.tooLate, mirrored)) << entry.what << facesLeft;
        }
    }
}

TEST(Recognition, TheWrapOfTheHistoryMayFallAnywhereInAMotion) {
    for (const Entry& entry : kEntries) {
        // The motion starts after the forty frames of rest. From 38 to 81 the wrap therefore moves
        // from just before its first direction to past the end of the longest entry, which takes
        // 38 frames.
        for (int framesBeforeWrap = 38; framesBeforeWrap < 82; ++framesBeforeWrap) {
            // The counter is only ever stepped forward, through the wrap if need be, until it
            // stands the wanted distance before the end of the history.
            while (GetCommandPadFrame() != kInputHistoryFrames - framesBeforeWrap) {
                CommandPadTick();
            }
            ASSERT_TRUE(IsRecognised(entry.def, entry.inTime, false)) << entry.what << framesBeforeWrap;
        }
    }
}

TEST(Recognition, DashesAreEnteredInScreenTermsAndBrokenByOtherDirections) {
    EXPECT_TRUE(IsRecognised(CommandDefId::DashRight, "6 5 6", false));
    // The script is mirrored for a fighter facing left, so forward twice is left twice on the
    // screen and answers to DashLeft, not to DashRight.
    EXPECT_TRUE(IsRecognised(CommandDefId::DashLeft, "6 5 6", true));
    EXPECT_FALSE(IsRecognised(CommandDefId::DashRight, "6 5 6", true));
    EXPECT_FALSE(IsRecognised(CommandDefId::DashRight, "6 5 2 5 6", false));
    EXPECT_FALSE(IsRecognised(CommandDefId::DashRight, "6 4 5 6", false));
}

TEST(Recognition, ACommandStaysRecognisedForItsBufferEvenAfterALongRest) {
    StickPlayer player;
    const auto& quarter = player.Watch(kQuarterA);
    for (const char* rest : {"5", "5*600", "5*1500"}) {
        // The button comes on the last "6A", and seven frames later the command still counts; the
        // one frame more that follows below must end it.
        player.Play(std::string(rest) + " 2 3 6 6A 5*7");
        EXPECT_TRUE(quarter.recognised) << rest;
        player.Play("5");
        EXPECT_FALSE(quarter.recognised) << rest;
    }
}

TEST(Recognition, ASpentMotionServesOnlyALongerCommand) {
    StickPlayer player;
    auto& quarterA = player.Watch(kQuarterA);
    const auto& quarterB = player.Watch(MotionCommand(Motion::QuarterForward, Button::B));
    const auto& super = player.Watch(MotionCommand(Motion::DoubleQuarterForward, Button::C));
    player.Play("5 2 3 6 6A");
    // The quarter circle is spent here. Another button may not use the same motion again, but it
    // still serves as the first half of a double one: one more "2 3 6" completes the super.
    StickPlayer::Pad().Consume(&quarterA.match);

    player.Play("6B");
    EXPECT_FALSE(quarterA.recognised);
    EXPECT_FALSE(quarterB.recognised);
    player.Play("2 3 6C");
    EXPECT_TRUE(super.recognised);
}

TEST(Recognition, ADashDoesNotUseUpAPunchButBeingStruckDoes) {
    StickPlayer player;
    auto& dash = player.Watch(CommandDefId::DashRight);
    const auto& punch = player.Watch(kPlainA);
    // The last frame completes both the dash and the punch, so spending the first would take the
    // second along if they were not kept apart.
    player.Play("5*2 6 5 6A");
    StickPlayer::Pad().Consume(&dash.match);
    player.Play("6");
    EXPECT_FALSE(dash.recognised);
    EXPECT_TRUE(punch.recognised);

    // The stamp, unlike a spent dash, closes off all input up to now, the still buffered punch
    // included.
    StickPlayer::Pad().StampNow();
    player.Play("6");
    EXPECT_FALSE(punch.recognised);
}

TEST(Recognition, OnlyTheSuperCancelWindowLetsAThrowReuseThePunchThatBeganIt) {
    for (const bool windowOpen : {false, true}) {
        StickPlayer player;
        auto& punch = player.Watch(kPlainA);
        const auto& grab = player.Watch(MotionCommand(Motion::QuarterForward, Button::AB));
        player.Play("5 2 3 6A");
        StickPlayer::Pad().Consume(&punch.match);
        // The punch spent its A a frame before B joins it. Only while this timer runs may the
        // two-button command count that A again; the motion is the same in both passes.
        TimerBlockSet(GetFighter(0).timers, FighterTimer::SuperCancel, windowOpen ? 3 : 0);
        player.Play("6AB");
        EXPECT_EQ(grab.recognised, windowOpen);
    }
}

TEST(Recognition, TheCommandFinishedFirstTakesPrecedenceThenTheOneFromRest) {
    StickPlayer player;
    const auto& a = player.Watch(kPlainA);
    const auto& b = player.Watch(StickCommand(CommandStick::Any, Button::B));
    const auto& quarter = player.Watch(kQuarterA);
    const auto& zigzag = player.Watch(MotionCommand(Motion::ZigzagForward, Button::A));
    const CCommandPad& pad = StickPlayer::Pad();

    // A comes one frame before B, and it ends the punch, the quarter circle and the zigzag
    // together. Of these the zigzag alone begins with the 6 that follows the rest.
    player.Play("5*8 6*2 2 3 6A 6AB");
    // The last argument settles only a full tie, as the quarter circle against the punch shows by
    // changing its answer with it. In the other comparisons it is set to what would give the
    // opposite answer in a tie, so they prove that the order of finishing and the start from rest
    // come first.
    EXPECT_TRUE(pad.CompareMatches(&a.match, &b.match, true));
    EXPECT_FALSE(pad.CompareMatches(&b.match, &a.match, false));
    EXPECT_TRUE(pad.CompareMatches(&quarter.match, &a.match, false));
    EXPECT_FALSE(pad.CompareMatches(&quarter.match, &a.match, true));
    EXPECT_TRUE(pad.CompareMatches(&zigzag.match, &quarter.match, true));
    EXPECT_FALSE(pad.CompareMatches(&quarter.match, &zigzag.match, false));
}

TEST(CheckCodes, FacingLeftARightIsBackAndCombinationsLingerForFourFrames) {
    StickPlayer player(true);
    GetFighter(0).control.Set(ControlFlag::OpponentOnLeft);
    CommandState state;
    const auto play = [&](const char* frames) {
        player.Play(frames);
        // The codes are worked out once, after the whole script, so they describe its last frame.
        StickPlayer::Pad().PrecomputeCodes(state.codeResults);
    };

    play("4BC");
    for (const CheckCode code : {CheckCode::BackHeld, CheckCode::Back, CheckCode::RightHeld, CheckCode::ComboBCBackHeld,
                                 WithStick(CheckCode::CPressed, CheckCode::Back)}) {
        EXPECT_TRUE(state.Holds(code)) << static_cast<int>(code);
    }
    EXPECT_FALSE(state.Holds(CheckCode::OnlyAPressed + 1));
    EXPECT_FALSE(state.Holds(CheckCode::Charge));

    // B and C stay down from the script before, so these are the second to fourth frames of the
    // combination. The fifth ends it, though both buttons are still held: holding does not renew
    // it.
    play("5BC*3");
    EXPECT_TRUE(state.Holds(CheckCode::ComboBC));
    EXPECT_TRUE(state.Holds(CheckCode::Neutral));
    play("5BC");
    EXPECT_FALSE(state.Holds(CheckCode::ComboBC));
}

TEST(CommandLists, SimpleCommandsWithdrawTheLightButtonsAndUnlistedSpecials) {
    CommandState state;
    state.Reset();
    state.Setup(Chara::kVermil, false);
    EXPECT_EQ(state.Common(CommonCommand::LeverA).record.def, StickCommand(CommandStick::Forward, Button::A));
    EXPECT_EQ(state.Common(CommonCommand::LeverB).record.def, CommandDefId::Disabled);

    // The same state is set up again without a reset, so the simple list must also switch off what
    // the full list had turned on.
    state.Setup(Chara::kVermil, true);
    EXPECT_EQ(state.Common(CommonCommand::A).record.def, CommandDefId::Disabled);
    EXPECT_EQ(state.Common(CommonCommand::C).record.def, StickCommand(CommandStick::Any, Button::C));
    const auto isOn = [](const CommandEntry& entry) { return entry.record.def != CommandDefId::Disabled; };
    // Equal counts mean that no special beyond the fighter's simple list is left enabled.
    EXPECT_EQ(std::ranges::count_if(state.CharaCommands(), isOn),
              std::ssize(GetCharaCommandData(Chara::kVermil).simpleCommands));
}

}  // namespace
