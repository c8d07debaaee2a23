// What the ranking pages make of the tables, read back from the rows that they draw.
#include <gtest/gtest.h>

#include <string>

#include "mode/ranking/ranking_display.h"
#include "mode/ranking/ranking_layout.h"
#include "status/game_status.h"
#include "tests/support/screen_test.h"

namespace {

using namespace ranking_layout;

// DrawRankingPage takes the page as a plain number, so the order counts: scores are 0, wins 1,
// times 2 and usage 3.
enum Page { kScorePage, kWinsPage, kTimePage, kUsagePage };

// Draws single frames without running the cabinet. A draw leaves its rows in kRowRuns, where the
// helpers read them back, so their answers hold for the latest draw. The tables behind it are
// CGameStatus's own, which the tests fill directly.
class RankingPages : public testing::Test {
protected:
    // Stops where places 1 to 5 stand on the screen.
    void Show(Page page) {
        // Frame 0 must come first, because the usage order is sorted there; frame 400 alone would
        // show the order of an earlier page.
        for (const int frame : {0, 400}) {
            DrawRankingPage(page, frame);
            screen.TakeQuads();
        }
    }

    // As "initials number".
    static std::string Row(int row) {
        std::string text;
        for (int item = FirstLetterItem(row); item < FirstDigitItem(row) + kDigitPlaces; ++item) {
            const LayoutElement& element = kRowRuns[row][item];
            // The gap is added before the check for hidden items, so a row without a single shown
            // digit still reads "ABC " with its trailing space.
            if (item == FirstDigitItem(row)) text += ' ';
            if (!element.IsShown()) continue;
            // Picture 10 of the digits is the colon, as in 05:07.
            text += item < FirstDigitItem(row) ? ToAscii(element.subIndex) : "0123456789:"[element.subIndex];
        }
        return text;
    }

    static int CharaOf(int row) { return kRowRuns[row][kFace].subIndex; }

    TestScreen screen{kBankAqv2};
};

TEST_F(RankingPages, EachPageWritesItsNumbersInItsOwnWay) {
    const struct {
        Page page;
        RankingKind table;
        int32_t value;
        const char* shown;
    } cases[] = {
        {kScorePage, RankingKind::HighScore, 1'020'300, "ABC 1020300"},
        {kScorePage, RankingKind::HighScore, 100'000'000, "ABC 99999999"},
        {kScorePage, RankingKind::HighScore, 0, "ABC 0"},
        {kWinsPage, RankingKind::StraightWins, 0, "ABC "},
        {kWinsPage, RankingKind::StraightWins, 1000, "ABC 999"},
        {kTimePage, RankingKind::TimeAttack, 5 * 60 + 7, "ABC 05:07"},
        {kTimePage, RankingKind::TimeAttack, 123 * 60, "ABC 99:59"},
    };
    for (const auto& [page, table, value, shown] : cases) {
        CGameStatus::GetRanking(table)[0] = {.initials = ToInitials("ABC"), .value = value};
        Show(page);
        EXPECT_EQ(Row(0), shown);
    }
    // Drawing changes the table too: the last case left 123 * 60 = 7380 seconds there, now cut to
    // 5999.
    EXPECT_EQ(CGameStatus::GetRanking(RankingKind::TimeAttack)[0].value, 99 * 60 + 59);
}

TEST_F(RankingPages, InitialsStopAtAnEndMarkOrAByteThatIsNoLetter) {
    RankingTable& table = CGameStatus::GetRanking(RankingKind::HighScore);
    table[0].initials = {ToLetterCode('J'), kEndMark, 0};
    table[1].initials = {ToLetterCode('J'), ToLetterCode('o'), 200};
    Show(kScorePage);
    EXPECT_EQ(Row(0), "J 0");
    EXPECT_EQ(Row(1), "Jo 0");
}

TEST_F(RankingPages, TheMostUsedComeFirstAndATieGoesToTheLowerNumber) {
    auto& counts = CGameStatus::GetCharaUseCounts();
    // Fighter 13 leads with 40, 7 stands before 22 at 3 each, and 0 and 1 head the unused rest,
    // which ties at zero.
    counts[22] = counts[7] = 3;
    counts[13] = 40;
    Show(kUsagePage);
    EXPECT_EQ((std::array{CharaOf(0), CharaOf(1), CharaOf(2), CharaOf(3), CharaOf(4)}), (std::array{13, 7, 22, 0, 1}));
    EXPECT_EQ(Row(0), "KES 40");
    EXPECT_EQ(Row(3), "VER 0");
}

TEST_F(RankingPages, TheUsageOrderIsSortedOnTheFirstFrameOfAnyPageAndKeptUntilTheNext) {
    auto& counts = CGameStatus::GetCharaUseCounts();
    const auto leaderAfter = [&](int chara, std::initializer_list<std::pair<Page, int>> draws) {
        // Each call gives its fighter more than the call before, 500, then 600, then 700, so a
        // fresh sort must put it first.
        counts[chara] = 100 * chara;
        for (const auto& [page, frame] : draws) {
            DrawRankingPage(page, frame);
            screen.TakeQuads();
        }
        return CharaOf(0);
    };
    EXPECT_EQ(leaderAfter(5, {{kUsagePage, 0}, {kUsagePage, 400}}), 5);
    EXPECT_EQ(leaderAfter(6, {{kUsagePage, 400}}), 5) << "no first frame, no new order";
    EXPECT_EQ(leaderAfter(7, {{kScorePage, 0}, {kUsagePage, 400}}), 7);
}

TEST_F(RankingPages, ATooLongClearTimeIsCappedOnEveryFrameBeforeItIsDrawn) {
    Show(kTimePage);
    RankingRow& top = CGameStatus::GetRanking(RankingKind::TimeAttack)[0];
    top.value = 150 * 60;
    // Not a first frame, so the cap cannot depend on the sorting at frame 0.
    DrawRankingPage(kTimePage, 401);
    EXPECT_EQ(top.value, 99 * 60 + 59);
    EXPECT_EQ(Row(0).substr(Row(0).size() - 5), "99:59");
}

}  // namespace
