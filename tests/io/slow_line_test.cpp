#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/io/bench_board.h"
#include "tests/io/board_packets.h"
#include "tests/io/quiet_board.h"

namespace {

constexpr int kFullRate = 57'600;
constexpr int kFifthSlower = 46'080;
constexpr uint64_t kLoadLimitMs = 20'000;
constexpr uint64_t kCoinGapMs = 40;

// When the link is polled: by one thread at a steady period, or by the I/O thread every 16 ms while the start-up
// polls too, at odd moments of its own.
struct Pollers {
    const char* name;
    int periodMs;
    bool startUpPollsToo = false;
};

const Pollers kPollers[] = {{"8 ms", 8},   {"10 ms", 10}, {"13 ms", 13},
                            {"16 ms", 16}, {"33 ms", 33}, {"two threads", 16, true}};

// Waits for each poll in turn on the virtual clock.
class PollClock {
public:
    explicit PollClock(const Pollers& pollers) : pollers(pollers), ioThreadDueMs(platform::NowMs()) {
        startUpDueMs = ioThreadDueMs;
    }

    void WaitForNext() {
        const bool startUpsTurn = pollers.startUpPollsToo && startUpDueMs < ioThreadDueMs;
        uint64_t& due = startUpsTurn ? startUpDueMs : ioThreadDueMs;
        const uint64_t now = platform::NowMs();
        if (due > now) platform::Sleep(static_cast<int>(due - now));
        due += startUpsTurn ? startUpGapMs(random) : pollers.periodMs;
    }

private:
    const Pollers& pollers;
    uint64_t ioThreadDueMs;
    uint64_t startUpDueMs;
    std::mt19937 random{3};
    std::uniform_int_distribution<int> startUpGapMs{2, 20};
};

struct LineCase {
    int baud;
    bool usbAdapter;
    int answerDelayMs;
    const Pollers& pollers;

    std::string Name() const {
        return std::to_string(baud) + " baud" + (usbAdapter ? " through USB" : "") + ", answers after " +
               std::to_string(answerDelayMs) + " ms, polled every " + pollers.name;
    }
};

struct Outcome {
    bool mirrorLoaded = false;
    bool mirrorIsTheChip = false;
    std::array<uint32_t, kPlayerCount> coinsInserted{};
    std::array<uint32_t, kPlayerCount> coinsCounted{};
    uint64_t loadMs = 0;
};

// Starts the board layer on a paced line, as the start-up does, with coins dropping in all the while: each closes its
// switch for a single report.
Outcome StartOnPacedLine(const LineCase& line) {
    BenchBoard bench;
    std::mt19937 random(line.baud + line.answerDelayMs);
    std::vector<uint8_t> image(backup::kImageSize);
    std::ranges::generate(image, std::ref(random));
    bench.board.chip.Write(0, image);
    bench.board.pacing = {.baud = line.baud, .usbAdapter = line.usbAdapter, .answerDelayMs = line.answerDelayMs};

    Outcome outcome;
    const uint64_t startMs = platform::NowMs();
    bench.Open();
    PollClock clock(line.pollers);
    uint64_t lastCoinMs = startMs;
    int player = 0;
    const auto dropCoins = [&] {
        if (platform::NowMs() < lastCoinMs + kCoinGapMs) return;
        lastCoinMs = platform::NowMs();
        bench.board.SetSwitches(SwitchOf(player, button::kCoin), true);
        bench.board.SetSwitches(SwitchOf(player, button::kCoin), false);
        ++outcome.coinsInserted[player];
        player = 1 - player;
    };
    while (!bench.io.fram.IsMirrorReady() && platform::NowMs() - startMs < kLoadLimitMs) {
        clock.WaitForNext();
        bench.io.bios.Update();
        dropCoins();
    }
    outcome.loadMs = platform::NowMs() - startMs;
    outcome.mirrorLoaded = bench.io.fram.IsMirrorReady();
    outcome.mirrorIsTheChip = std::ranges::equal(bench.board.chip.Bytes(), bench.io.fram.GetPtr(0, backup::kImageSize));

    // A few more coins once it has loaded, and time for the last to come.
    for (int poll = 0; poll < 100; ++poll) {
        clock.WaitForNext();
        bench.io.bios.Update();
        if (poll < 50) dropCoins();
    }
    for (int slot = 0; slot < kPlayerCount; ++slot)
        outcome.coinsCounted[slot] = bench.Slot(slot).totalCoins;
    return outcome;
}

TEST(SlowLine, TheBackupMirrorLoadsWholeAndEveryCoinCountsOnceOnALineUpToAFifthSlowFromAnyAdapterAndPolls) {
    for (const int baud : {kFullRate, kFifthSlower}) {
        for (const bool usbAdapter : {false, true}) {
            for (const int answerDelayMs : {0, 4, 11, 15}) {
                for (const Pollers& pollers : kPollers) {
                    const LineCase line{baud, usbAdapter, answerDelayMs, pollers};
                    const Outcome outcome = StartOnPacedLine(line);
                    EXPECT_TRUE(outcome.mirrorLoaded && outcome.mirrorIsTheChip) << line.Name();
                    EXPECT_EQ(outcome.coinsCounted, outcome.coinsInserted) << line.Name();
                }
            }
        }
    }
}

TEST_F(QuietBoard, ReportsThatComeInABurstBehindALongReplyEachCountAndBookTheirCoin) {
    io.bios.TakeUnbookedPresses();
    for (const BoardInputWord word :
         {SwitchOf(0, button::kCoin), BoardInputWord{0}, SwitchOf(1, button::kCoin), BoardInputWord{0},
          SwitchOf(1, button::kCoin), BoardInputWord{0}, BoardInputWord{0}, BoardInputWord{0}, SwitchOf(0, button::kC)})
        board.Inject(Report(word));
    Poll();
    EXPECT_EQ(Slot(0).totalCoins, 1u);
    EXPECT_EQ(Slot(1).totalCoins, 2u);
    // The input words take only the latest reports, so that a backlog delays no press.
    EXPECT_TRUE(io.bios.IsOn(0, button::kC));

    std::array<uint32_t, kPlayerCount> booked{};
    for (int poll = 0; poll < 3; ++poll) {
        const BoardInputWord presses = io.bios.TakeUnbookedPresses();
        for (int player = 0; player < kPlayerCount; ++player)
            booked[player] += (presses & SwitchOf(player, button::kCoin)) != 0;
        Poll();
    }
    EXPECT_EQ(booked, (std::array<uint32_t, kPlayerCount>{1, 2}));
}

// A board that reports on its own fills the port's queue while nobody polls, as while the backup mirror is set up at
// start-up. Each report cut short in that backlog makes the link find its way back within the poll.
TEST_F(QuietBoard, ABacklogLongerThanTheRingWithCutReportsInItCountsEveryCoinOfItsWholeReports) {
    constexpr int kReports = 200;
    constexpr int kCutPeriod = 10;
    Bytes backlog;
    uint32_t coins = 0;
    for (int report = 0; report < kReports; ++report) {
        const bool cut = report % kCutPeriod == kCutPeriod / 2;
        const bool coin = report % 4 == 0 && !cut;
        coins += coin;
        const Bytes bytes = Report(coin ? SwitchOf(0, button::kCoin) : 0);
        backlog.insert(backlog.end(), bytes.begin(), bytes.end() - (cut ? 1 : 0));
    }
    board.Inject(backlog);
    Poll(kReports / 10);
    EXPECT_EQ(Slot(0).totalCoins, coins);
}

TEST(DeadChip, OnlyTheFirstReadWaitsForAChipThatNeverAnswersAndReadsWorkAgainOnceItDoes) {
    constexpr int kTimeoutMs = 2000;
    BenchBoard bench;
    bench.board.chip.Write(0, std::array<uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 8});
    bench.board.silent = true;
    bench.io.bios.Open();
    bench.io.fram.Open(backup::kImageSize, kTimeoutMs);

    std::array<uint8_t, 8> bytes{};
    const auto read = [&] {
        const uint64_t startMs = platform::NowMs();
        const BoardResult result = bench.io.fram.Read(bytes, 0);
        return std::pair{result, platform::NowMs() - startMs};
    };
    const auto [firstResult, firstMs] = read();
    EXPECT_EQ(firstResult, BoardResult::TimedOut);
    EXPECT_GE(firstMs, uint64_t{kTimeoutMs});
    EXPECT_EQ(read(), std::pair(BoardResult::TimedOut, uint64_t{0}));

    bench.board.silent = false;
    for (int poll = 0; poll < 200 && !bench.io.fram.IsMirrorReady(); ++poll)
        bench.Poll();
    EXPECT_EQ(read(), std::pair(BoardResult::Ok, uint64_t{0}));
    EXPECT_TRUE(std::ranges::equal(bytes, bench.board.chip.Bytes().first(bytes.size())));
}

}  // namespace
