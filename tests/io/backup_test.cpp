/*
 * Checks that saved data travels intact between the memory layer, its mirror in the host and the
 * chip on a virtual board. Opening starts a load of the chip into the mirror, and later changes go
 * to the mirror and then out as packets, both only as the test polls. The tests therefore poll
 * until idle before they change or compare anything, except where the state before that is the
 * point. Faults are chosen for each packet through chooseFault, and the last test checks the
 * header alone, without a board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>

#include "NVM/system_area.h"
#include "tests/io/bench_board.h"
#include "tests/io/board_packets.h"
#include "tests/support/temp_folder.h"

using host::LineFault;

namespace {

// Holds only when the link is idle, since a write still under way is in the mirror but not yet on
// the chip.
bool ChipMatchesMirror(BenchBoard& bench) {
    return std::ranges::equal(bench.board.chip.Bytes(), bench.io.fram.GetPtr(0, backup::kImageSize));
}

// A failed read fails the test but still returns the record, so the caller's checks run on.
DayRecord Day(BenchBoard& bench, int index) {
    DayRecord record;
    EXPECT_TRUE(bench.memory.ReadDayRecord(record, index));
    return record;
}

struct Backup : testing::Test, BenchBoard {
    // A failed assertion here leaves Start only, and the test that called it goes on.
    void Start() {
        Open();
        ASSERT_TRUE(PollUntilIdle());
    }
};

TEST_F(Backup, EveryWriteReachesTheChipThoughOnePacketInTenGoesWrong) {
    std::mt19937 random(7);
    std::vector<uint8_t> image(backup::kImageSize);
    // Passed by reference so that the generator moves on. A copy would make the faults below start
    // again from the numbers used for the image.
    std::ranges::generate(image, std::ref(random));
    board.chip.Write(0, image);
    board.chooseFault = [&](protocol::Command) {
        return random() % 10 == 0 ? host::NthLineFault(random()) : LineFault::None;
    };
    // The faults are set up before this, so the loading of the mirror has to survive them as well
    // as the writes.
    Start();
    EXPECT_TRUE(ChipMatchesMirror(*this));

    EXPECT_TRUE(memory.ResetDataArea() && memory.ResetHighScores() && memory.ResetSystemArea());
    for (int coin = 0; coin < 30; ++coin)
        memory.CountCredit(CreditKind::Coin2P);
    ASSERT_TRUE(PollUntilIdle());
    EXPECT_TRUE(ChipMatchesMirror(*this));
    EXPECT_EQ(io.fram.LostRanges(), 0);
}

// A read reply cut short, then reports and the status reply that a busy board sent late, can look like one whole
// read reply.
TEST_F(Backup, AReadReplySplicedFromACutOneAndThePacketsAfterItStaysOutOfTheMirror) {
    std::mt19937 random(5);
    std::vector<uint8_t> image(backup::kImageSize);
    std::ranges::generate(image, std::ref(random));
    board.chip.Write(0, image);
    bool firstRead = true;
    board.chooseFault = [&](protocol::Command command) {
        const bool lost = command == protocol::Command::FramRead && firstRead;
        // Once the first read has been dropped the flag stays false, so the repeated request is
        // answered.
        firstRead &= !lost;
        return lost ? LineFault::Drop : LineFault::None;
    };
    // The board's own reports would mix with the bytes laid on the line below.
    board.reporting = false;
    Open();
    Poll();

    // The length byte promises 5 + kMaxFramRead bytes: 6 here, 29 reports of 8 and a status reply
    // of 6 make 244. The last of them is the end byte 0x42, so length and end both fit.
    Bytes splice = {0x76, 0xFB, 5 + protocol::kMaxFramRead, image[0], image[1], image[2]};
    for (int report = 0; report < 29; ++report)
        std::ranges::copy(Report(kTestSwitch), std::back_inserter(splice));
    splice.insert(splice.end(), {0x76, 0x01, 0x06, 0x00, 0x70, 0x42});
    ASSERT_EQ(splice.size(), 5 + protocol::kMaxFramRead);
    board.Inject(splice);
    ASSERT_TRUE(PollUntilIdle());
    EXPECT_TRUE(ChipMatchesMirror(*this));
    // The spliced reports close TEST, and with reporting off no later report would open it again.
    EXPECT_FALSE(io.bios.IsOn(kSystemButtons, button::kTest));
}

// The chip's bytes may look like packets, and read the same each time.
TEST_F(Backup, ChipBytesThatLookLikePacketsLoadIntoTheMirror) {
    std::vector<uint8_t> image(backup::kImageSize);
    const Bytes report = Report(kTestSwitch);
    for (size_t at = 0; at + report.size() <= image.size(); at += report.size())
        std::ranges::copy(report, image.begin() + at);
    board.chip.Write(0, image);
    Start();
    EXPECT_TRUE(ChipMatchesMirror(*this));
}

TEST_F(Backup, AWriteThatIsNeverAcknowledgedIsSentNineTimesAndThenReported) {
    Start();
    int sent = 0;
    board.chooseFault = [&](protocol::Command command) {
        // The count rises for write packets only, because && stops before it for other commands.
        // The comparison with 0 is true each time and just makes room for the counting.
        return command == protocol::Command::FramWrite && ++sent > 0 ? LineFault::Drop : LineFault::None;
    };
    memory.WriteCharaCount(5, 3);
    // Idle is reached even so, because the link gives up after the last resend.
    ASSERT_TRUE(PollUntilIdle());
    EXPECT_EQ(sent, 1 + CFram::kMaxResends);
    EXPECT_EQ(CountLogLines("did not store"), 1);
}

TEST_F(Backup, NothingIsReadOrWrittenBeforeTheMirrorHasArrived) {
    Open();
    OperatorSettings settings;
    EXPECT_FALSE(memory.ReadSettings(settings));
    EXPECT_FALSE(memory.WriteSettings(settings));
    memory.CountPlay(0);
    // The play counted above was dropped rather than kept for later, so nothing waits to be saved.
    EXPECT_TRUE(memory.IsSaved());
}

TEST_F(Backup, ANewDayTakesAFreshRecordAndInTheEndTheOldest) {
    Start();
    for (int day = 0; day < kDayRecordCount + 1; ++day) {
        // The sixth day is the oldest: the operator had set the clock back.
        GetClock().SetDateTime(day == 5 ? platform::DateTime{2009, 12, 31}
                                        : platform::DateTime{2010, 1 + day / 28, 1 + day % 28});
        memory.CountCredit(CreditKind::Coin1P);
        // The second coin of a day must find the record that the first one opened, hence two coins
        // in one record.
        memory.CountCredit(CreditKind::Coin1P);
        // The last day counts no play, so a play left in its record would show that the old
        // contents were not wiped.
        if (day < kDayRecordCount) memory.CountPlay(1);
    }
    EXPECT_EQ(Day(*this, 0).coins[0], 2u);
    EXPECT_EQ(Day(*this, 0).plays[1], 1u);
    // The last day is number 64, and 1 + 64 / 28 = 3 makes it March: it took the place of the
    // record from 2009.
    EXPECT_EQ(Day(*this, 5).month, 3);
    EXPECT_EQ(Day(*this, 5).plays[1], 0u);
}

TEST_F(Backup, AWildDayCountOrIndexStaysInsideTheTable) {
    board.chip.Write(0, std::vector<uint8_t>(backup::kImageSize, 0xFF));
    Start();
    memory.CountCredit(CreditKind::Service);
    uint32_t count = 0;
    // A count read as all FF bytes is brought down to the size of the table before a record is
    // chosen.
    EXPECT_TRUE(memory.ReadDayCount(count));
    EXPECT_EQ(count, 64u);
    EXPECT_EQ(Day(*this, 0).serviceCredits, 1u);
    EXPECT_FALSE(memory.WriteHighScore({}, kRankingRows));
    EXPECT_EQ(CountLogLines("CMN_MINMAXLT_ASSERT"), 1);
}

TEST(BackupFile, RecordsLieAtTheirFixedPlacesAndSurviveARestart) {
    const TempFolder folder;
    {
        BenchBoard bench(folder.Path());
        bench.Open();
        // Writes are refused until the mirror has arrived, so the load must finish first. The
        // second wait lets the writes reach the file before the board goes away.
        bench.PollUntilIdle();
        bench.memory.WriteSettings({.roundTime = 99});
        bench.memory.WriteStraightWins({0x0102, 7, {1, 2, 3}}, 1);
        bench.PollUntilIdle();
    }
    const BenchBoard restarted(folder.Path());
    EXPECT_EQ(restarted.board.chip.Bytes()[72], 99);
    // The number 0x0102 is stored in four bytes, lowest first: 2, 1, 0, 0. The 7 and the three
    // bytes after it follow directly.
    EXPECT_TRUE(std::ranges::equal(restarted.board.chip.Bytes().subspan(276, 8), std::array{2, 1, 0, 0, 7, 1, 2, 3}));
}

TEST(BackupFile, AFileThatCannotBeWrittenIsReportedAndNeverAcknowledged) {
    BenchBoard bench("/no/such/folder");
    bench.Open();
    bench.PollUntilIdle();
    bench.memory.WriteDayCount(1);
    // The link comes to rest although nothing was stored: the range is given up and counted as
    // lost.
    EXPECT_TRUE(bench.PollUntilIdle());
    EXPECT_EQ(bench.CountLogLines("fram.bin cannot be written"), 1);
    EXPECT_EQ(bench.io.fram.LostRanges(), 1);
}

TEST(SystemArea, TheDataAreaIsDoubtedOnlyWhenTheHeaderIsCorruptOrOfAnotherVersion) {
    const struct {
        size_t changedByte;
        bool sumFixed;
        bool dataDoubted;
    } cases[] = {{0, true, true},  {4, true, false}, {4, false, true},
                 {36, true, true}, {44, true, true}, {60, false, false}};
    EXPECT_FALSE(CheckSystemArea(GetSystemAreaTemplate()).systemArea);
    EXPECT_EQ(GetSystemAreaTemplate()[48] + 256 * GetSystemAreaTemplate()[49], 986);
    for (const auto& [changedByte, sumFixed, dataDoubted] : cases) {
        SystemArea header = GetSystemAreaTemplate();
        ++header[changedByte];
        // Raising one summed byte by 1 raises the sum by 1, and byte 48 is the sum's low byte: 986
        // becomes 987 without a carry. Byte 60 needs no such repair, so the sum does not cover it.
        if (sumFixed) ++header[48];
        EXPECT_TRUE(CheckSystemArea(header).systemArea);
        EXPECT_EQ(CheckSystemArea(header).dataArea, dataDoubted) << changedByte;
    }
}

}  // namespace
