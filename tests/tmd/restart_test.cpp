// What the operator sets holds after the restart that ends the test menu, and so does the clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TMD/dates.h"
#include "io/bios.h"
#include "io/pads.h"
#include "snd/sound_mgr.h"
#include "status/game_status.h"
#include "tests/tmd/menu_keys.h"
#include "tools/rig/rig.h"

namespace {

// Buttons count from 0 on player 1's pad. The button is let go before the return, so that a later
// press is a new one.
void PressPadButton(rig::Rig& rig, int button) {
    rig.Host().pads.Set(0, kFirstPadButton + button, true);
    rig.Wait(2);
    rig.Host().pads.Set(0, kFirstPadButton + button, false);
    rig.Wait(12);
}

TEST(OperatorRestart, TheGameObeysDifficultyVolumePadAndClockAfterTheRestart) {
    const std::filesystem::path state = std::filesystem::path(testing::TempDir()) / "operator_restart";
    // Settings left by an earlier run would otherwise be the first rig's starting point.
    std::filesystem::remove_all(state);
    std::filesystem::create_directories(state);
    const host::SimOptions options = {.stateFolder = state.string()};
    int difficulty = 0;
    {
        // This rig is gone before the second one starts on the same state folder, which carries
        // the settings across.
        rig::Rig rig(options);
        rig.Host().pads.attached = 1;
        rig.Boot();
        difficulty = CGameStatus::GetDifficulty();
        rig.Press("test", kTestPressFrames);
        // One level harder; the music at 50; the third pad button is A; the 30th of July.
        PressMenuKeys(rig, "down*4 a a down a right a start");
        PressMenuKeys(rig, "down*2 a down a left*25 a start");
        PressMenuKeys(rig, "down a a");
        PressPadButton(rig, 2);
        // The day is set before the month: fifteen steps left from the 15th wrap to June's 30th,
        // which July then keeps. In July the same steps would end on the 31st.
        PressMenuKeys(rig, "start start up*2 a down*2 a left*15 a up a right a down*5 a start");
        ASSERT_EQ(tmd::GetSystemClock().month, 7);
        PressMenuKeys(rig, "start");
        ASSERT_TRUE(rig.Until("mode", "off", 600));
    }
    rig::Rig rig(options);
    rig.Host().pads.attached = 1;
    rig.Boot();
    EXPECT_EQ(CGameStatus::GetDifficulty(), difficulty + 1);
    EXPECT_EQ(SoundMgr::GetMusicVolume(), 50);
    const platform::DateTime now = tmd::GetSystemClock();
    EXPECT_EQ(now.month * 100 + now.day, 730);
    // The same button as in the menu; by default it is C.
    rig.Host().pads.Set(0, kFirstPadButton + 2, true);
    rig.Wait(3);
    EXPECT_TRUE(GetBios().IsOn(0, button::kA));
    std::filesystem::remove_all(state);
}

}  // namespace
