/*
 * Drives the input side of the board layer by hand: switches set on a virtual board become
 * reports, Update reads them from the line, and LatchInput fixes what one frame sees. Credits are
 * booked from the same reports, which is why the coin tests use the same polls. The last tests
 * bring in pads, which have their own polling and reach the board layer through an input hook. No
 * time passes for the link unless a test polls.
 */
#include <gtest/gtest.h>

#include <random>

#include "io/pads.h"
#include "tests/io/bench_board.h"

namespace {

constexpr BoardInputWord kCoin1 = SwitchOf(0, button::kCoin);
constexpr BoardInputWord kCoin2 = SwitchOf(1, button::kCoin);

// Opens the link but does not wait for the backup mirror, so input has to work while that is still
// loading.
struct Board : testing::Test, BenchBoard {
    Board() { Open(); }

    CQbBios& bios = io.bios;
};

TEST_F(Board, AHeldButtonTriggersOnceAndRepeatsAfterThirtyPollsThenEverySix) {
    // TEST counts from its second report.
    board.SetSwitches(kTestSwitch, true);
    // Two polls bring the two reports that TEST needs, and it then stays held beside the other
    // player's button.
    Poll(2);
    board.SetSwitches(SwitchOf(1, button::kC), true);
    std::vector<int> triggers;
    std::vector<int> repeats;
    for (int poll = 0; poll < 45; ++poll) {
        Poll();
        if (bios.IsTrigger(1, button::kC)) triggers.push_back(poll);
        if (bios.GetRepeat(1) != 0) repeats.push_back(poll);
    }
    EXPECT_EQ(triggers, std::vector{0});
    // The first repeat comes 30 polls after the press and the others 6 apart. The next would be at
    // 48, after the loop has ended.
    EXPECT_EQ(repeats, (std::vector{0, 30, 36, 42}));
    EXPECT_EQ(bios.GetInput(0), 0);
    EXPECT_EQ(bios.GetInput(kSystemButtons), button::kTest);
}

TEST_F(Board, ATapBetweenTwoFramesIsSeenByExactlyOne) {
    board.SetSwitches(button::kA, true);
    board.SetSwitches(button::kA, false);
    for (int poll = 0; poll < 3; ++poll) {
        platform::Sleep(16);
        // Update runs alone here, without a latch, so the press has to be kept through several
        // updates until a frame asks for it.
        bios.Update();
    }
    bios.LatchInput();
    // IsOn is true although the button is already up: a short press counts as held for the frame
    // that sees it.
    EXPECT_TRUE(bios.IsTrigger(0, button::kA) && bios.IsOn(0, button::kA));
    bios.LatchInput();
    EXPECT_FALSE(bios.IsTrigger(0, button::kA) || bios.IsOn(0, button::kA));
}

TEST_F(Board, CoinsBecomeCreditsByTheSettingUpToNine) {
    EXPECT_EQ(bios.SetCoinSetting(0, {2, 3}), BoardResult::Ok);
    // The refused setting leaves the former one in force, as the table below shows.
    EXPECT_EQ(bios.SetCoinSetting(0, {10, 1}), BoardResult::BadArgument);
    // Two coins give three credits. The eighth coin would make 12, but the credits stop at 9 and
    // the pair of coins is used up all the same.
    const std::pair<int, int> creditsAndPending[] = {{0, 1}, {3, 0}, {3, 1}, {6, 0}, {6, 1}, {9, 0}, {9, 1}, {9, 0}};
    for (const auto& [credits, pending] : creditsAndPending) {
        Tap(kCoin1);
        EXPECT_EQ(Slot(0).credits, credits);
        EXPECT_EQ(Slot(0).pendingCoins, pending);
    }
    EXPECT_EQ(Slot(0).totalCoins, 8u);
    EXPECT_FALSE(bios.UseCredit(1));
}

TEST_F(Board, ASharedChutePoolsBothPlayersCoinsAndAStuckSwitchCountsOnce) {
    bios.SetCoinMode(CoinMode::Shared);
    board.SetSwitches(kCoin2, true);
    // The switch stays closed for 50 polls and through the service press after them, yet it gives
    // one coin.
    Poll(50);
    Tap(kServiceSwitch);
    EXPECT_EQ(Slot(0).credits, 2);
    // Credits are pooled, but the coin totals stay separate for each chute.
    EXPECT_EQ(Slot(1).totalCoins, 1u);
    EXPECT_TRUE(bios.UseCredit(1));
    EXPECT_EQ(Slot(0).credits, 1);

    bios.StopInput();
    Tap(kCoin1);
    EXPECT_EQ(Slot(0).totalCoins, 0u);
}

TEST_F(Board, TheLinkOutlivesEveryKindOfBadPacket) {
    const std::vector<uint8_t> badBytes[] = {
        {0x00, 0x76, 0xFD, 0x08, 0x00, 0x00, 0x00},  // Noise, then a report that breaks off.
        {0x76, 0x08, 0x06, 0x02, 0x00, 0x42},        // A wrong answer to a sync.
        {0x76, 0xFD, 0x06, 0xFF, 0xFF, 0x42},        // A short report that would read as a coin.
        {0x76, 0x33, 0x05, 0x70, 0x42},              // An unknown command.
        {0x76, 0xFB, 0xFF, 0x01},                    // The start of a very long packet.
    };
    for (const auto& bytes : badBytes) {
        board.Inject(bytes);
        // Gives the link time to give up on a packet whose promised bytes do not come, such as the
        // last one with its length of 255.
        Poll(50);
        board.SetSwitches(button::kA, true);
        Poll();
        EXPECT_TRUE(bios.IsTrigger(0, button::kA)) << int{bytes[1]};
        // A trigger needs a fresh press, so the button must be seen open before the next round.
        board.SetSwitches(button::kA, false);
    }
    EXPECT_EQ(Slot(0).totalCoins, 0u);
}

TEST_F(Board, TheLinkOutlivesRandomBytes) {
    std::mt19937 random(1);
    constexpr uint8_t kLikely[] = {0x76, 0x42, 0x70, 0x00, 0x05, 0x06, 0x08, 0xFA, 0xFB, 0xFD, 0x01};
    for (int poll = 0; poll < 20'000; ++poll) {
        std::vector<uint8_t> bytes(random() % 40);
        // Three bytes in four come from the likely values, so that many beginnings of packets turn
        // up among the noise.
        for (uint8_t& byte : bytes)
            byte = random() % 4 == 0 ? random() : kLikely[random() % std::size(kLikely)];
        board.Inject(bytes);
        Poll();
    }
    // Lets a packet begun by the last random bytes run out before the link is tested with a real
    // press.
    Poll(500);
    board.SetSwitches(button::kB, true);
    Poll();
    EXPECT_EQ(bios.GetTrigger(0), button::kB);
}

TEST(SilentBoard, PadsStillPlayAndAPadsCoinCountsOncePerPress) {
    BenchBoard bench;
    // Must be set before Open, which then finds no board, although the layer stays usable for
    // pads.
    bench.board.silent = true;
    bench.pads.attached = 2;
    EXPECT_EQ(bench.io.bios.Open(), BoardResult::NoBoard);
    InitPads();
    bench.io.bios.SetInputHook(PadInputHook);
    SetPadRow(1, kFirstOperatorPadRow + 1);
    SetPadMapping(1, PadFunction::Coin, 14);
    SetPadMapping(1, PadFunction::Up, kUnassignedPadButton);

    // Input 0 is pressed too, but Up has been unassigned, so only down and left arrive.
    for (const int input : {0, 1, 2, kFirstPadButton + 14})
        bench.pads.Set(1, input, true);
    for (int poll = 0; poll < 40; ++poll) {
        // The pads are polled first, so that the hook finds this poll's state when the board layer
        // updates.
        PollPads();
        bench.Poll();
    }
    EXPECT_EQ(bench.io.bios.GetInput(1), button::kDown | button::kLeft);
    // The button is held for 40 polls, longer than the 30 after which a held input repeats, and
    // still gives one credit. It is left out of the coin total because no coin went through the
    // chute.
    EXPECT_EQ(bench.Slot(1).credits, 1);
    EXPECT_EQ(bench.Slot(1).totalCoins, 0u);
    EXPECT_EQ(bench.io.bios.TakeUnbookedPresses() & SwitchOf(1, button::kCoin), SwitchOf(1, button::kCoin));
    EXPECT_EQ(bench.io.bios.GetStatus(), 0);
}

TEST(Pads, AHeldInputRepeatsFromItsThirtiethPoll) {
    host::SimHost::Current().pads.attached = 1;
    InitPads();
    host::SimHost::Current().pads.Set(0, 3, true);
    std::vector<int> on;
    for (int poll = 1; poll <= 40; ++poll) {
        PollPads();
        LatchPadStates();
        EXPECT_EQ(GetPadTrigger(0, 3), poll == 1);
        // GetPadOn is true at the press and at each repeat, not in between: after poll 30 it
        // returns every 4 polls.
        if (GetPadOn(0, 3)) on.push_back(poll);
    }
    EXPECT_EQ(on, (std::vector{1, 30, 34, 38}));
}

TEST(Pads, AMappingOutsideTheRowIsRefusedAndTheNextPadKeepsItsOwn) {
    host::SimHost::Current().pads.attached = 2;
    InitPads();
    SetPadRow(0, kFirstOperatorPadRow);
    SetPadRow(1, kFirstOperatorPadRow + 1);
    // One below the row, one just past its end and one further on. An entry written there
    // regardless could fall into another pad's mapping.
    for (const int logical : {-1, kPadInputCount, kPadInputCount + 1})
        EXPECT_FALSE(SetPadMapping(0, static_cast<PadFunction>(logical), 0)) << logical;
    EXPECT_FALSE(SetPadMapping(kPadCount, PadFunction::A, 0));

    // Pad 1 must still read its input 0 as Up, and that press must not show on pad 0.
    host::SimHost::Current().pads.Set(1, 0, true);
    PollPads();
    EXPECT_TRUE(IsPadMappedOn(1, PadFunction::Up));
    EXPECT_FALSE(IsPadMappedOn(0, PadFunction::Up));
}

}  // namespace
