// A calendar of each day's coins, service credits and plays.
#include <algorithm>
#include <array>

#include "NVM/nv_mem.h"
#include "TMD/console.h"
#include "TMD/dates.h"
#include "TMD/screens/screens.h"

namespace tmd {
namespace {

// These values serve as indices. A day's record has entries for the first two sides only; both
// sides together exist just in the names and the totals.
enum Side { kSide1P, kSide2P, kBothSides };
enum Source { kCoin, kService, kPlay };
enum Month { kLastMonth, kThisMonth };

constexpr std::array kSideNames = {"1P SIDE", "2P SIDE", "BOTH SIDE"};
constexpr std::array kSourceNames = {"COIN", "SERVICE", "PLAY"};
constexpr std::array kMonthNames = {"LAST MONTH", "THIS MONTH"};

// Four digits and a gap fill the five columns of a day.
constexpr uint32_t kMostShown = 9999;
constexpr Cell kTotalCell = {31, 9};
constexpr Cell kMonthCell = {20, 10};
constexpr int kRangeColumn = 21;
constexpr int kSundayColumn = 29;
constexpr Cell kWeekdaysCell = {kSundayColumn, kMonthCell.row};
constexpr int kDayWidth = 5;
// A month touches six weeks at most, so the last one stands in row 12 + 5 * 2 = 22, just above the
// key guide.
constexpr int kFirstWeekRow = 12;
constexpr int kWeekHeight = 2;

// One month's records, summed by day. Every record must be added before the totals are summed, and
// that only once, since the sums add to what is there. Year and month must stay the first two
// fields, because the tally fills them by position.
struct MonthTally {
    void Add(const DayRecord& record) {
        // Drops other months, and days that would index outside the table. A day 31 in a month of
        // 30 is kept but never counted, since totals and drawing stop at the month's length.
        if (record.year != year || record.month != month || record.day < 1 || record.day > kLongestMonth) return;
        // Several records of the same day add up in one slot.
        DayRecord& day = days[record.day - 1];
        day.serviceCredits += record.serviceCredits;
        for (const Side side : {kSide1P, kSide2P}) {
            day.coins[side] += record.coins[side];
            day.plays[side] += record.plays[side];
        }
    }

    // A service credit belongs to no side, and counts once.
    uint32_t Count(int day, int source, int side) const {
        const DayRecord& record = days[day - 1];
        if (source == kService) return record.serviceCredits;
        const auto& bySide = source == kCoin ? record.coins : record.plays;
        return side == kBothSides ? bySide[kSide1P] + bySide[kSide2P] : bySide[side];
    }

    void SumTotals() {
        for (int source = kCoin; source <= kPlay; ++source) {
            for (int side = kSide1P; side <= kBothSides; ++side) {
                for (int day = 1; day <= Length(); ++day)
                    totals[source][side] += Count(day, source, side);
            }
        }
    }

    int Length() const { return DaysInMonth(year, month); }

    int year = 0;
    int month = 0;
    std::array<DayRecord, kLongestMonth> days{};
    std::array<std::array<uint32_t, kSideNames.size()>, kSourceNames.size()> totals{};
};

class StateBook : public MenuScreen {
public:
    StateBook() : MenuScreen(ScreenId::Book) {}

    // Reads the choices directly from the members that the menu edits, so a changed side, source
    // or month shows without any handling of the change.
    void Draw(IContext& /*context*/) override {
        const MonthTally& tally = tallies[month];
        const uint32_t total = tally.totals[source][side];
        PrintAt(kMonthCell, kWhite, "%04d-%02d:", tally.year, tally.month);
        PrintAt(kWeekdaysCell, kWhite, "SUN. MON. TUE. WED. THU. FRI. SAT.");
        PrintAt(kTotalCell, kWhite, "%9s TOTAL %7u %s%s", kSideNames[side], total, kSourceNames[source],
                total > 1 ? "S" : "");

        const int firstWeekday = DayOfWeek(tally.year, tally.month, 1);
        for (int day = 1; day <= tally.Length(); ++day) {
            // Counts cells from the Sunday of the first week. If the 1st is a Wednesday (3), the
            // 5th has place 7: weekday 0, one week down, row 14.
            const int place = firstWeekday + day - 1;
            const int weekday = place % kDaysPerWeek;
            const int row = kFirstWeekRow + place / kDaysPerWeek * kWeekHeight;
            // The Saturday of this week, or the month's last day if that comes sooner. For a 1st
            // on a Wednesday it is 1 - 3 + 7 - 1 = 4, printed as 01--04.
            const int weekEnd = std::min(day - weekday + kDaysPerWeek - 1, tally.Length());
            if (weekday == 0 || day == 1) PrintAt({kRangeColumn, row}, kWhite, "%02d--%02d:", day, weekEnd);
            DrawDay({kSundayColumn + weekday * kDayWidth, row}, day);
        }
    }

private:
    static constexpr int kColumn = 19;

    // Runs on each entry, so every visit starts with this month's coins for both sides and a new
    // tally. The properties point at the members, which therefore have to outlive the items.
    std::vector<MenuItem> MakeItems(OperatorSettings& /*settings*/) override {
        side = kBothSides;
        source = kCoin;
        month = kThisMonth;
        Tally();
        return {
            {3, "CREDIT SIDE", Prop(kColumn, ValueNames{kSideNames}, &side, kSide1P, kBothSides)},
            {4, "CREDIT SOURCE", Prop(kColumn, ValueNames{kSourceNames}, &source, kCoin, kPlay)},
            {5, "MONTH", Prop(kColumn, ValueNames{kMonthNames}, &month, kLastMonth, kThisMonth)},
            {7, "EXIT"},
        };
    }

    void Tally() {
        const platform::DateTime now = GetSystemClock();
        today = now.day;
        // Both months start as the current one with empty days and totals, which also wipes the
        // last visit's sums.
        tallies.fill({now.year, now.month});
        MonthTally& last = tallies[kLastMonth];
        WrapDecrement(last.month, 1, kMonthsPerYear);
        // A month that grew by stepping back has wrapped: January 2025 becomes 12, and 12 > 1
        // takes the year to 2024.
        if (last.month > now.month) WrapDecrement(last.year, kFirstYear, kLastYear);

        uint32_t count = 0;
        // With no count to go by, the calendar stays at zero.
        if (!GetNVMem().ReadDayCount(count)) return;
        // A record that cannot be read ends the tally: the days so far are shown, but no total is, since it would
        // be short.
        for (DayRecord record; count > 0;) {
            // Reads from index count - 1 down to 0; the decrement here is the loop's only step.
            if (!GetNVMem().ReadDayRecord(record, static_cast<int>(--count))) return;
            // Every record is offered to both months, and at most one takes it.
            for (MonthTally& tally : tallies)
                tally.Add(record);
        }
        for (MonthTally& tally : tallies)
            tally.SumTotals();
    }

    void DrawDay(Cell cell, int day) const {
        // Days still to come show dashes, not a zero. Today is fixed on entry, so passing midnight
        // changes nothing until the next visit.
        if (month == kThisMonth && day > today) return PrintAt(cell, kBlue, "----");
        const uint32_t count = tallies[month].Count(day, source, side);
        // 9999 itself is white; 10000 is printed as 9999 too, and only the red tells them apart.
        const uint32_t color = count == 0 ? kCyan : (count > kMostShown ? kRed : kWhite);
        PrintAt(cell, color, "%04u", std::min(count, kMostShown));
    }

    // Plain ints and not the enums, because a property can point only at a byte or an int.
    int side = kBothSides;
    int source = kCoin;
    int month = kThisMonth;
    int today = 0;
    std::array<MonthTally, kMonthNames.size()> tallies{};
};

}  // namespace

std::unique_ptr<Screen> MakeBookScreen() {
    return std::make_unique<StateBook>();
}

}  // namespace tmd
