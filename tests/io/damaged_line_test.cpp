#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/io/board_packets.h"
#include "tests/io/quiet_board.h"

namespace {

using host::LineFault;

constexpr BoardInputWord kSentWord = SwitchOf(0, button::kB) | SwitchOf(1, button::kRight);
constexpr BoardInputWord kMarkerWord = SwitchOf(0, button::kA);

struct PacketKind {
    const char* name;
    Bytes bytes;
    // The polls by which the packets behind it come late, after a cut packet. Cut after its command, its length byte is
    // the next start byte, 118, which a read reply can have, and the link waits three polls for the tail.
    int lateCutAfterCommand = 0;
    // Behind a start byte alone, its command is taken for the length: below the least length, the link drops a byte and
    // stops for this poll.
    int lateBehindStartByte = 0;
    // An error status makes the link find its way back once again.
    int lateBehindCut = 0;
};

// Every kind of packet that the board sends this host.
const PacketKind kBoardPackets[] = {
    {.name = "input report", .bytes = Report(kSentWord)},
    {.name = "status reply", .bytes = {0x76, 0x01, 0x06, 0x00, 0x70, 0x42}, .lateBehindStartByte = 1},
    {.name = "busy status reply", .bytes = {0x76, 0x01, 0x06, 0x00, 0x00, 0x42}, .lateBehindStartByte = 1},
    {.name = "sync reply", .bytes = {0x76, 0x08, 0x06, 0x02, 0x70, 0x42}},
    {.name = "mode reply", .bytes = {0x76, 0xFE, 0x06, 0x00, 0x70, 0x42}},
    {.name = "read reply", .bytes = {0x76, 0xFB, 0x07, 0x11, 0x42, 0x70, 0x42}, .lateCutAfterCommand = 3},
    {.name = "busy read reply", .bytes = {0x76, 0xFB, 0x05, 0x00, 0x42}, .lateCutAfterCommand = 3},
    {.name = "write acknowledgement", .bytes = {0x76, 0xFA, 0x05, 0x70, 0x42}},
    {.name = "failed write", .bytes = {0x76, 0xFA, 0x05, 0x7F, 0x42}, .lateBehindCut = 1},
};

// The poll on which a report came, counted from the one that its bytes were laid on the line for, and its word.
using Arrival = std::pair<int, BoardInputWord>;

// A cut packet, then maybe another, then a report: the reports that were sent come in order, and in the same poll,
// but where a packet's column says otherwise.
TEST_F(QuietBoard, NoPacketCutShortMakesAReportWithThePacketsAfterItNorHoldsThemBackLongerThanItsColumnSays) {
    std::vector<const PacketKind*> nextKinds = {nullptr};
    for (const PacketKind& next : kBoardPackets)
        nextKinds.push_back(&next);
    for (const PacketKind& cut : kBoardPackets) {
        for (size_t kept = 1; kept < cut.bytes.size(); ++kept) {
            for (const PacketKind* next : nextKinds) {
                board.Inject(std::span(cut.bytes).first(kept));
                if (next != nullptr) board.Inject(next->bytes);
                board.Inject(Report(kMarkerWord));

                int late = kept == protocol::kLengthAt ? cut.lateCutAfterCommand : 0;
                if (next != nullptr) late += next->lateBehindCut + (kept == 1 ? next->lateBehindStartByte : 0);
                std::vector<Arrival> expected;
                if (next != nullptr && next->bytes == Report(kSentWord)) expected.emplace_back(late, kSentWord);
                expected.emplace_back(late, kMarkerWord);
                std::vector<Arrival> taken;
                for (int poll = 0; poll < 6; ++poll) {
                    for (const BoardInputWord word : PollForReports())
                        taken.emplace_back(poll, word);
                }
                EXPECT_EQ(taken, expected)
                    << cut.name << " cut to " << kept << ", then " << (next != nullptr ? next->name : "nothing");
                Poll(3);
            }
        }
    }
    EXPECT_EQ(Slot(0).totalCoins + Slot(1).totalCoins, 0u);
    EXPECT_FALSE(io.bios.IsOn(kSystemButtons, button::kTest));
}

// A report cut after its command takes the next start byte for its length, 118. Such a backlog comes in at once
// after the host has not polled for a while, as while the backup mirror is set up at start-up.
TEST_F(QuietBoard, AReportCutAfterItsCommandIsNoReportWhateverBacklogFollowsIt) {
    const Bytes acknowledgement = {0x76, 0xFA, 0x05, 0x70, 0x42};
    Bytes backlog = {0x76, 0xFD};
    for (int report = 0; report < 2; ++report)
        std::ranges::copy(Report(kSentWord), std::back_inserter(backlog));
    for (int write = 0; write < 20; ++write)
        std::ranges::copy(acknowledgement, std::back_inserter(backlog));
    ASSERT_EQ(backlog.size(), protocol::kReplyStart) << "the last end byte closes the length";
    board.Inject(backlog);
    board.Inject(Report(kMarkerWord));
    EXPECT_EQ(PollForReports(), (std::vector{kSentWord, kSentWord, kMarkerWord}));
    EXPECT_FALSE(io.bios.IsTrigger(0, button::kStart));
}

TEST_F(QuietBoard, AReadReplyCutShortLosesNoCoinOfTheReportsBehindItAndSoonLetsTheirPressesThrough) {
    Bytes longReply = {0x76, 0xFB, 5 + protocol::kMaxFramRead};
    longReply.resize(longReply.size() + protocol::kMaxFramRead);
    board.Inject(std::span(longReply).first(40));
    board.reporting = true;
    board.SetSwitches(SwitchOf(0, button::kCoin), true);
    Poll();
    board.SetSwitches(SwitchOf(0, button::kCoin), false);
    board.SetSwitches(button::kC, true);
    Poll(5);
    EXPECT_EQ(Slot(0).totalCoins, 1u);
    EXPECT_TRUE(io.bios.IsOn(0, button::kC));
}

// A report cut after its length, then a short answer whose start byte was damaged, reads as one whole report, and
// books a coin. The answer's command closes switches that no board has, and the second D only a pad closes.
TEST_F(QuietBoard, AReportThatClosesSwitchesNoBoardHasIsRefusedAndThePacketBehindItRead) {
    const PacketKind kRefused[] = {
        {.name = "report cut, then a failed write", .bytes = {0x76, 0xFD, 0x08, 0x23, 0xFA, 0x05, 0x7F, 0x42}},
        {.name = "report cut, then a busy read reply", .bytes = {0x76, 0xFD, 0x08, 0x23, 0xFB, 0x05, 0x00, 0x42}},
        {.name = "pad's second D", .bytes = Report(SwitchOf(1, button::kPadD))},
    };
    for (const PacketKind& refused : kRefused) {
        board.Inject(refused.bytes);
        board.Inject(Report(kMarkerWord));
        EXPECT_EQ(PollForReports(), std::vector{kMarkerWord}) << refused.name;
        Poll(2);
    }
    EXPECT_EQ(Slot(0).totalCoins + Slot(1).totalCoins, 0u);
}

// A byte changed inside a report cannot be told from a press; TEST alone takes the cabinet out of play, so it waits
// for a second report.
TEST_F(QuietBoard, TestCountsFromItsSecondReportAndServiceFromItsFirst) {
    board.reporting = true;
    for (const int reports : {1, 2, 3}) {
        const uint8_t creditsBefore = Slot(0).credits;
        bool testSeen = false;
        board.SetSwitches(kTestSwitch | kServiceSwitch, true);
        for (int poll = 0; poll < reports + 2; ++poll) {
            if (poll == reports) board.SetSwitches(kTestSwitch | kServiceSwitch, false);
            Poll();
            testSeen |= io.bios.IsTrigger(kSystemButtons, button::kTest);
        }
        EXPECT_EQ(testSeen, reports > 1) << reports;
        EXPECT_EQ(Slot(0).credits, creditsBefore + 1) << reports;
    }
}

// A report that the line loses takes its press and its coin with it, so most of them come, and late at worst; but none
// comes that was not made.
TEST(NoisyLine, OnePacketInTwentyDamagedLosesFewPressesAndCoinsAndMakesUpNoneNorOpensTheTestMenu) {
    BenchBoard bench;
    bench.Open();
    ASSERT_TRUE(bench.PollUntilIdle());
    std::mt19937 random(11);
    bench.board.chooseFault = [&](protocol::Command) {
        return random() % 20 == 0 ? host::NthLineFault(random()) : LineFault::None;
    };
    constexpr uint16_t kPlayed[] = {button::kA, button::kB, button::kC, button::kD, button::kUp, button::kRight};
    constexpr uint16_t kPlayedMask = button::kA | button::kB | button::kC | button::kD | button::kUp | button::kRight;
    constexpr int kPolls = 20'000;
    constexpr int kCoinPeriod = 50;
    // A report delayed on the line, and those behind it, come within so many polls.
    constexpr int kCoinWindow = 8;
    // Half the faults lose the packet, so about one report in forty is lost; with this seed 2.4 % of the presses.
    constexpr int kLeastArrivingPercent = 90;

    int pressesMade = 0;
    int pressesSeen = 0;
    BoardInputWord lastPlayed = 0;
    std::array<uint32_t, kPlayerCount> coinsInserted{};
    std::array<int, kPlayerCount> lastCoinPoll{};
    for (int poll = 0; poll < kPolls; ++poll) {
        // Bookkeeping keeps the line busy with writes and their acknowledgements.
        if (poll % 8 == 0) bench.memory.CountCredit(CreditKind::Service);
        const BoardInputWord played = SwitchOf(random() % 2, kPlayed[random() % std::size(kPlayed)]);
        pressesMade += played != lastPlayed;
        lastPlayed = played;
        BoardInputWord switches = played;
        if (poll % kCoinPeriod == 0) {
            const int chute = poll / kCoinPeriod % kPlayerCount;
            switches |= SwitchOf(chute, button::kCoin);
            ++coinsInserted[chute];
            lastCoinPoll[chute] = poll;
        }

        std::array<uint32_t, kPlayerCount> booked{};
        for (int slot = 0; slot < kPlayerCount; ++slot)
            booked[slot] = bench.Slot(slot).totalCoins;
        bench.board.SetSwitches(switches, true);
        bench.Poll();
        bench.board.SetSwitches(switches, false);
        ASSERT_FALSE(bench.io.bios.IsOn(kSystemButtons, button::kTest)) << poll;
        for (int player = 0; player < kPlayerCount; ++player) {
            pressesSeen += std::popcount(static_cast<unsigned>(bench.io.bios.GetTrigger(player) & kPlayedMask));
            const uint32_t total = bench.Slot(player).totalCoins;
            if (total == booked[player]) continue;
            EXPECT_LE(poll - lastCoinPoll[player], kCoinWindow) << "a coin of player " << player + 1 << " at " << poll;
            EXPECT_LE(total, coinsInserted[player]) << "player " << player + 1 << " at " << poll;
        }
    }
    EXPECT_GE(pressesSeen * 100, pressesMade * kLeastArrivingPercent);
    EXPECT_LE(pressesSeen, pressesMade);
    for (int slot = 0; slot < kPlayerCount; ++slot)
        EXPECT_GE(bench.Slot(slot).totalCoins * 100, coinsInserted[slot] * kLeastArrivingPercent) << slot;
}

}  // namespace
