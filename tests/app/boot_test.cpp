/*
 * Runs the whole program on a simulated host, from the start-up to the title, a game and the end,
 * and reads the outcome from the backup chip, the log, the picture and the rig's named values.
 * Each test gets its own rig, so it starts with a blank chip unless it writes one first. Faults of
 * the board or the port are set before the rig runs, since they must be there during the start-up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "NVM/nv_mem.h"
#include "NVM/system_area.h"
#include "gfx/game_graphics.h"
#include "io/bios.h"
#include "tools/rig/rig.h"
#include "tools/rig/script.h"

namespace {

struct Boot : testing::Test {
    std::span<const uint8_t> Chip() { return rig.Host().board.chip.Bytes(); }
    bool HasHeader() { return std::ranges::equal(Chip().first(backup::kSystemAreaSize), GetSystemAreaTemplate()); }

    static OperatorSettings Settings() {
        // A read that filled in nothing would leave the difficulty at 0.
        OperatorSettings settings{.difficulty = 0};
        GetNVMem().ReadSettings(settings);
        return settings;
    }

    rig::Rig rig;
};

TEST_F(Boot, ABlankChipGetsTheDefaultsAndItsHeaderLast) {
    // Stops as soon as the header is complete. Settings and rankings must be on the chip by then,
    // or a break in between would leave a valid header over blank data.
    rig.Until([this] { return HasHeader(); });
    EXPECT_EQ(Chip()[backup::kSettingsAt + 7], 4);
    EXPECT_NE(Chip()[backup::kRankingsAt], 0);
    rig.Boot();
    EXPECT_EQ(Settings(), OperatorSettings{});
    EXPECT_EQ(rig.Get("mode"), "title");
    EXPECT_EQ(rig.Get("traces"), "0");
    EXPECT_GE(rig.Frame(), 7 * 60);
}

TEST_F(Boot, ASoundHeaderKeepsAnyDataAndTheGameCopesWithIt) {
    std::vector<uint8_t> image(backup::kImageSize);
    // The fixed seed gives the same noise on each run.
    std::ranges::generate(image, std::mt19937(3));
    std::ranges::copy(GetSystemAreaTemplate(), image.begin());
    rig.Host().board.chip.Write(0, image);
    rig.Boot();
    EXPECT_TRUE(std::ranges::equal(Chip(), image));
    EXPECT_TRUE(rig.Until("attract", "ranking4"));
    rig.Press("1p.coin");
    rig.Wait(900);
    EXPECT_EQ(rig.Get("asserts"), "0");
}

TEST_F(Boot, ACoinGivesACreditADayRecordAndOneChimeAndClosingSavesIt) {
    rig.Boot();
    rig.Press("1p.coin 2p.coin service", 1);
    EXPECT_EQ(rig.Get("credits1"), "2");
    EXPECT_EQ(std::ranges::count(rig.Host().audio.RecentCues(), "sys_202", &host::CueEvent::cue), 1);

    // Closing the window must store the day record, so the chip is read only after the mode is
    // off.
    rig.Host().window.closed = true;
    EXPECT_TRUE(rig.Until("mode", "off", 60));
    EXPECT_FALSE(rig.Host().rebootRequested);
    EXPECT_TRUE(std::ranges::equal(Chip().subspan(backup::kDayRecordsAt + 2, 11),
                                   std::array{6, 15, 1, 0, 0, 0, 1, 0, 0, 0, 1}));
}

TEST_F(Boot, ASilentBoardEndsTheStartUpInLowResolutionAndPadsStillPlay) {
    rig.Host().board.silent = true;
    rig.Host().pads.attached = 1;
    rig.Boot();
    EXPECT_GT(rig.Host().CountLogLines("does not answer"), 0);
    EXPECT_EQ(rig.Shot().height, 240);
    // With no answer from the board, the coin comes from a button of the first pad.
    rig.Host().pads.Set(0, 9, true);
    EXPECT_TRUE(rig.Until("credits1", "1", 5));
}

// A USB serial adapter holds a short answer for up to 16 ms, so the status may come after the board's first waits.
TEST_F(Boot, ABoardThatAnswersLateThroughAUsbAdapterStillGetsTheFullPicture) {
    rig.Host().board.pacing = {.baud = 57'600, .usbAdapter = true, .answerDelayMs = 15};
    rig.Boot();
    EXPECT_EQ(rig.Shot().height, 480);
    EXPECT_EQ(rig.Host().CountLogLines("does not answer"), 0);
}

TEST_F(Boot, APortThatCannotBeOpenedEndsTheStartUpToo) {
    rig.Host().serialPortExists = false;
    EXPECT_TRUE(rig.Until("mode", "title", 400));
    EXPECT_GT(rig.Host().CountLogLines("does not answer"), 0);
}

TEST_F(Boot, ClosingTheWindowDuringTheStartUpEndsTheProgram) {
    // A start from a blank chip takes at least 420 frames, so 200 falls inside it.
    rig.Wait(200);
    rig.Host().window.closed = true;
    EXPECT_TRUE(rig.Until("mode", "off", 10));
}

TEST_F(Boot, ClosingTheWindowDuringALoadingScreenEndsTheProgram) {
    rig.Boot();
    ASSERT_TRUE(rig.Until("attract", "intro1"));
    rig.Press("1p.coin");
    ASSERT_TRUE(rig.Until("attract", "start"));
    rig.Wait(30);
    rig.Press("1p.start");
    ASSERT_TRUE(rig.Until("phase", "loading"));
    rig.Host().window.closed = true;
    EXPECT_TRUE(rig.Until("mode", "off", 10));
    EXPECT_FALSE(rig.Host().rebootRequested);
}

TEST_F(Boot, EveryPressIsSeenExactlyOnceWithinTwoFrames) {
    rig.Boot();
    for (int press = 0; press < 10'000; ++press) {
        rig.Hold("1p.a");
        int seen = 0;
        for (int frame = 1; frame <= 3; ++frame) {
            rig.Wait();
            // The button is down for a single Wait.
            rig.Release("1p.a");
            if (GetBios().IsTrigger(0, button::kA)) ++seen;
            // By frame 2 the press must have been seen, and frame 3 checks that it is not seen a
            // second time.
            if (frame >= 2) {
                ASSERT_EQ(seen, 1) << press;
            }
        }
    }
}

TEST_F(Boot, AScriptsErrorsNameTheirLine) {
    using Result = rig::ScriptResult;
    const std::pair<const char*, Result::Outcome> cases[] = {
        {"# Fine\nuntil mode title\n\npress 1p.coin for 3 # twice\nexpect credits1 1", Result::kPassed},
        {"wait 1\nexpect mode battle", Result::kFailed},
        {"wait 1\nuntil credits1 5 within 10", Result::kFailed},
        {"wait 1\npress 3p.a", Result::kBadLine},
        {"wait 1\nwait soon", Result::kBadLine},
        {"wait 1\nexpect colour red", Result::kBadLine},
        {"wait 1\nset life1 5", Result::kBadLine},
        {"wait 1\nduel 0 16 0", Result::kBadLine},
    };
    for (const auto& [script, outcome] : cases) {
        const Result result = rig::PlayScript(rig, script);
        EXPECT_EQ(result.outcome, outcome) << script;
        EXPECT_EQ(result.error.starts_with("line 2: "), outcome != Result::kPassed) << result.error;
    }
}

}  // namespace
