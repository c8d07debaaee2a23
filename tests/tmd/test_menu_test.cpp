/*
 * Drives the game through a simulated rig and checks the test menu by what it draws, what it holds
 * and what reaches the backup chip. Open boots the rig and presses the test switch, Keys plays a
 * string of key names, and Shows searches the text that Text reads back from the last frame. The
 * key strings count cursor steps, so an item that is added, moved or disabled shifts the ones
 * behind it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "NVM/backup_map.h"
#include "NVM/nv_mem.h"
#include "NVM/system_area.h"
#include "TMD/dates.h"
#include "TMD/test_mode.h"
#include "status/game_status.h"
#include "tests/tmd/menu_keys.h"
#include "tools/rig/rig.h"

namespace {

constexpr int kColumns = 64;
constexpr int kRows = 27;

struct TestMenu : testing::Test {
    void Open() {
        rig.Boot();
        rig.Press("test", kTestPressFrames);
    }

    void Keys(const std::string& keys) { PressMenuKeys(rig, keys); }

    bool TapUntil(const char* switches, const char* key, const char* value) {
        return rig.Until([&] {
            if (rig.Get(key) == value) return true;
            rig.Press(switches);
            return false;
        });
    }

    // The screen's text, read back from the quads of the font.
    std::string Text() {
        std::vector<std::string> rows(kRows, std::string(kColumns, ' '));
        const platform::Frame frame = rig.Host().window.LastFrame();
        for (const platform::DrawCommand& command : frame.commands) {
            for (int quad = 0; command.state.texture != nullptr && quad < command.quadCount; ++quad) {
                const platform::ScreenVertex& corner = frame.quadVertices[(command.firstQuad + quad) * 4];
                // The font texture holds 16 by 16 letters in character order, so a corner at u
                // 1/16 and v 4/16 is 4 * 16 + 1 = 65, an A.
                const char letter = static_cast<char>(std::lround(corner.v * 16) * 16 + std::lround(corner.u * 16));
                // A cell is 10 by 17.5 pixels: a quad at x 30, y 35 is column 3 of row 2. A letter
                // outside the grid makes at() throw, and a space never wipes a letter.
                if (letter != ' ') rows.at(std::lround(corner.y / 17.5f)).at(std::lround(corner.x / 10)) = letter;
            }
        }
        std::string text;
        for (const std::string& row : rows)
            text += row + '\n';
        return text;
    }

    testing::AssertionResult Shows(const std::string& part) {
        return Text().find(part) != std::string::npos ? testing::AssertionSuccess()
                                                      : testing::AssertionFailure() << Text();
    }

    static OperatorSettings& Edited() { return tmd::TestMode::GetInstance().GetSettings(); }

    rig::Rig rig;
};

TEST_F(TestMenu, TestAndServiceAloneChangeASettingAndLeavingStoresItBeforeTheRestart) {
    Open();
    Keys("test service test service test");
    EXPECT_TRUE(Shows("TOP - COIN-CREDIT SETTINGS"));
    // Free play has disabled the four coin items, so the cursor passes over them.
    Keys("service*2 test service*6");
    // The switch stays held while CanQuit is polled, so the chip is read as soon as leaving is
    // allowed, before the test waits for the mode to go off.
    rig.Hold("test");
    EXPECT_TRUE(rig.Until([this] { return tmd::TestMode::GetInstance().CanQuit(); }, 100));
    EXPECT_EQ(rig.Host().board.chip.Bytes()[backup::kSettingsAt + 1], 1);
    EXPECT_TRUE(rig.Until("mode", "off", 400));
    EXPECT_TRUE(rig.Host().rebootRequested);
}

TEST_F(TestMenu, EverySettingStepsRoundItsRangeAndEachRestoreTakesBackItsOwn) {
    Open();
    Keys("a down*2");
    // The coin items go first, because free play, switched on after the loop, disables them. One
    // step left takes each round to 9.
    for (int item = 0; item < 4; ++item)
        Keys("a left a down");
    Keys("down*3 a right a start down*4 a a");
    for (int item = 0; item < 9; ++item)
        Keys("a left a down");
    EXPECT_TRUE(Shows("99 WINNINGS"));
    Keys("start down*2 a a right a down a left a down a left a start");
    EXPECT_EQ(Edited(), (OperatorSettings{1, 1, 9, 9, 9, 9, 0, 3, 59, 1, 0, 1, 5, 1, 99, {5, 1}, 76, 74, 69}));
    // This restore leaves free play and the four nines of the coin settings; the next one takes
    // those back too.
    Keys("down*2 a");
    EXPECT_EQ(Edited(), (OperatorSettings{1, 1, 9, 9, 9, 9}));
    Keys("start down a");
    EXPECT_EQ(Edited(), OperatorSettings{});
}

TEST_F(TestMenu, TheSoundTestKeepsTheVolumeJustSetAndFallsSilentOnLeaving) {
    Open();
    Keys("down*4 a down*2 a down a left*25 a down*2 a left a down a");
    ASSERT_EQ(rig.Get("bgm"), "35");
    // Kept as a number, because the restore below changes the volume. Only the ratio of 50 to the
    // default 75 is compared, so a common gain cancels out.
    const float quieter = rig.Host().audio.Music()->volume;
    Keys("down*5 a");
    EXPECT_NEAR(quieter / rig.Host().audio.Music()->volume, 50.0f / 75, 0.001f);
    Keys("start");
    EXPECT_EQ(rig.Get("bgm"), "none");
}

TEST_F(TestMenu, APadButtonThatIsTakenSwapsWithTheOneLetGo) {
    rig.Host().pads.attached = 1;
    Open();
    Keys("down*4 a down*3 a a");
    rig.Host().pads.Set(0, 4 + 2, true);
    rig.Wait(2);
    rig.Host().pads.Set(0, 4 + 2, false);
    rig.Wait(12);
    // A had button 0 and C had button 2. Choosing 2 for A hands C the 0 that A let go.
    EXPECT_EQ(Edited().pads[0], (PadAssignment{.a = 2, .c = 0}));
    Keys("down*2 a left a");
    EXPECT_TRUE(Shows("1P: BUTTON [C]     UNASSIGNED"));
    // Player 2 has no pad, so RESTORE DEFAULTS follows player 1's rows.
    Keys("down*4 a");
    EXPECT_EQ(Edited().pads[0], PadAssignment{});
}

TEST_F(TestMenu, SettingTheClockMovesTheBookkeepingAlong) {
    rig.Boot();
    for (const char* press : {"1p.coin", "1p.coin", "2p.coin", "service"})
        rig.Press(press);
    Open();
    // The coin dropped inside the menu is not booked: the total stays at the three from before.
    Keys("coin down*3 a");
    EXPECT_TRUE(Shows("BOTH SIDE TOTAL       3 COINS"));
    // The second place of this row is the 15th, the rig's current day; later days show dashes.
    EXPECT_TRUE(Shows("14--20: 0000 0003 ---- ----"));
    Keys("start up a down*2 a left*15 a up a right a down*5 a");
    EXPECT_TRUE(Shows("2026-07-30(THU) 12:"));
    Keys("start down a down a right a down a right a");
    EXPECT_TRUE(Shows("2026-06:"));
    EXPECT_TRUE(Shows("TOTAL       1 SERVICE "));
    EXPECT_EQ(tmd::DayOfWeek(2009, 12, 1), 2);
    EXPECT_EQ(tmd::DaysInMonth(2100, 2) + tmd::DaysInMonth(2012, 2), 28 + 29);
}

TEST_F(TestMenu, TheDayReachesTheMonthsLengthOnlyAfterItsFirstChange) {
    Open();
    Keys("down*2 a down*2 a left*15 a down*4 a start a");
    ASSERT_TRUE(Shows("2026-06-30(TUE)"));
    // The screen has been left and entered anew, so the first step right still shows the 30th, and
    // only the second wraps to the 1st.
    Keys("down*2 a right");
    EXPECT_TRUE(Shows("2026-06-30(TUE)"));
    Keys("right");
    EXPECT_TRUE(Shows("2026-06-01(MON)"));
}

TEST_F(TestMenu, TheHiddenCommandsUnveilBothFightersAndClearThemAgain) {
    const std::string arm = "left*2 right*2 left right up down ";
    Open();
    Keys("down*4");
    rig.Hold("1p.right");
    Keys("a");
    rig.Release("1p.right");
    rig.Wait(2);
    // After the arming sequence a command is eight keys long: three show as stars, and five more
    // complete a wrong one. Start counts as a key here instead of leaving.
    Keys(arm + "start*3");
    EXPECT_TRUE(Shows("***"));
    Keys("start*5");
    EXPECT_TRUE(Shows("ERROR"));
    Keys(arm + "a b c d up*3 a " + arm + "a b c d down*3 b");
    EXPECT_EQ(Edited(), (OperatorSettings{.firstHiddenUnveiled = 1, .secondHiddenUnveiled = 1}));
    Keys(arm + "d d c c b b a a");
    EXPECT_TRUE(Shows("CLEARED"));
    EXPECT_EQ(Edited(), OperatorSettings{});
}

TEST_F(TestMenu, BookkeepingAndRecordsShowWhatWasPlayedBefore) {
    rig.Boot();
    ASSERT_TRUE(rig.Until("attract", "intro1"));
    rig.Press("1p.coin");
    rig.Wait(30);
    ASSERT_TRUE(TapUntil("1p.start", "mode", "select"));
    ASSERT_TRUE(TapUntil("1p.a", "phase", "fight"));
    ASSERT_TRUE(rig.Until([&] {
        if (rig.Get("phase") == "fight") rig.Set("life1", 0);
        return rig.Get("mode") != "battle";
    }));
    CGameStatus::GetPlayer(0).score = 2'345'678;
    ASSERT_TRUE(rig.Until("naming1", "1"));
    // Each place starts at the letter chosen before it, so one step down apiece spells B, C, D.
    Keys("down a down a down a a");
    ASSERT_TRUE(rig.Until("mode", "title"));

    rig.Press("test");
    Keys("down*3 a");
    EXPECT_TRUE(Shows("BOTH SIDE TOTAL       1 COIN "));
    EXPECT_TRUE(Shows("14--20: 0000 0001 ---- "));
    Keys("down a right*2 a");
    EXPECT_TRUE(Shows("BOTH SIDE TOTAL       1 PLAY "));
    EXPECT_TRUE(Shows("14--20: 0000 0001 ---- "));
    Keys("start down a down*3 a");
    EXPECT_TRUE(Shows("01st: BCD    2345678 pt(s)"));
}

TEST_F(TestMenu, TheRecordsListFollowsTheCursorAndCanBeCleared) {
    Open();
    GetNVMem().WriteCharaCount(7, 1);
    Keys("down*4 a down*3 a down");
    EXPECT_TRUE(Shows("01st: VOR 10:00"));
    // The rankings are read as they are drawn.
    GetNVMem().WriteTimeAttack({754, 1, ToInitials("ZED")}, 0);
    rig.Wait(2);
    // 754 seconds are 12 minutes and 34 seconds.
    EXPECT_TRUE(Shows("01st: ZED 12:34"));
    Keys("down*2");
    EXPECT_TRUE(Shows("01st:     TOLLAN          7 pt(s)"));
    Keys("down a up*3");
    EXPECT_TRUE(Shows("01st: VOR 10:00"));
}

TEST_F(TestMenu, TheInputTestShowsSwitchesAndIsLeftOnlyByAPairOfThem) {
    Open();
    Keys("down*4 a down a start 2p.coin");
    rig.Hold("2p.a test");
    rig.Wait(2);
    EXPECT_TRUE(Shows("[A]") && Shows("[TEST]") && Shows("0001"));
    // Start alone did not leave this screen; service does, because test is still held.
    rig.Press("service");
    EXPECT_TRUE(Shows("CONFIGURATION"));
}

TEST_F(TestMenu, TheTestPatternsAreExactToThePixel) {
    Open();
    Keys("down a a");
    const host::Screenshot bars = rig.Shot();
    // The bars end at x 447 and run from y 112 to 367, and the pixels just beyond must be black.
    // The four colours joined by or are 0 only if each one is.
    EXPECT_EQ(bars.RgbAt(447, 112), 0xFF0000u);
    EXPECT_EQ(bars.RgbAt(432, 367), 0xFFFFFFu);
    EXPECT_EQ(bars.RgbAt(448, 112) | bars.RgbAt(447, 111) | bars.RgbAt(447, 368) | bars.RgbAt(191, 367), 0u);
    EXPECT_LT(bars.RgbAt(431, 367), 0xFFFFFFu);
    Keys("a down a");
    const host::Screenshot hatch = rig.Shot();
    // The lines are two pixels wide and straddle the multiples of 32: 31 and 32, then 63 and 64,
    // with single columns at 0 and 639.
    for (int y = 96; y < 384; ++y) {
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(hatch.RgbAt(x, y), (x + 1) % 32 < 2 || (y + 1) % 32 < 2 ? 0xFFFFFFu : 0u) << x << ' ' << y;
    }
}

TEST_F(TestMenu, WildBytesShowAsStoredOrAsQuestionMarksAndStepBackIntoRange) {
    std::vector<uint8_t> image(backup::kImageSize, 0x80);
    std::ranges::copy(GetSystemAreaTemplate(), image.begin());
    rig.Host().board.chip.Write(0, image);
    Open();
    Keys("down*3 a start down a down*3 a");
    // Four bytes of 0x80, read as one unsigned number, are 2155905152.
    EXPECT_TRUE(Shows("01st: ??? 2155905152"));
    Keys("start up*3 a down a right");
    EXPECT_TRUE(Shows("CONTINUE                    ?"));
    EXPECT_TRUE(Shows("ROUND TIME                  -128 COUNTS"));
    // The step right was on the difficulty: -128 + 1 - 1 is a multiple of 8, so it lands on the
    // lowest level.
    EXPECT_TRUE(Shows("LEVEL 1"));
    // -128 is far enough below the range for the wrap sum to stay negative; the step still lands inside.
    Keys("a down a right");
    EXPECT_TRUE(Shows("ROUND TIME                  53 COUNTS"));
    EXPECT_EQ(int{Edited().roundTime}, 53);
}

}  // namespace
