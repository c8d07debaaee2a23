// Setting the cabinet's clock.
#include <algorithm>

#include "TMD/console.h"
#include "TMD/dates.h"
#include "TMD/screens/screens.h"

namespace tmd {
namespace {

// Edits a copy of the system clock and writes it back when ADJUST is chosen. MakeItems reads the
// clock into the copy and ties the rows to its fields; OnChanged keeps the day within the month,
// and Draw shows the result. The copy does not run on while it is edited, so the time that gets
// set is the one on show.
class StateTime : public MenuScreen {
public:
    StateTime() : MenuScreen(ScreenId::Time) {}

    // The edited time, beside the item that sets it.
    void Draw(IContext& /*context*/) override {
        // These columns fit the gaps in the text printed below. It starts at 39 with four places
        // for the year and a dash, so the month begins at 39 + 5 = 44.
        constexpr int kFieldColumns[] = {39, 44, 47, 55, 58, 61};
        const int row = items[kAdjust].row;
        PrintAt({kFieldColumns[kYear], row}, kWhite, "    -  -  (%3s)   :  :  ", WeekdayName(time));
        // The six fields are items 0 to 5 in the same order as the columns, so one index serves
        // both.
        for (int field = kYear; field < kAdjust; ++field) {
            const Prop& value = *items[field].value;
            PrintAt({kFieldColumns[field], row}, value.editing ? kYellow : kWhite, field == kYear ? "%04d" : "%02d",
                    value.Get());
        }
    }

private:
    // Hour, minute and second are items 3 to 5 and need no names here, which is why kAdjust is set
    // to 6.
    enum Item { kYear, kMonth, kDay, kAdjust = 6 };

    static constexpr int kYearColumn = 12;
    static constexpr int kTwoDigitColumn = 14;  // So that they end where the year does.
    static constexpr int kLastHour = 23;
    static constexpr int kLastMinute = 59;
    static constexpr int kLastSecond = 59;

    std::vector<MenuItem> MakeItems(OperatorSettings& /*settings*/) override {
        time = GetSystemClock();
        const auto twoDigits = [](int& field, int min, int max) {
            return Prop(kTwoDigitColumn, "%02d", &field, min, max);
        };
        return {
            {3, "YEAR", Prop(kYearColumn, "%04d", &time.year, kFirstYear, kLastYear)},
            {5, "MONTH", twoDigits(time.month, 1, kMonthsPerYear)},
            // The month's length takes over at the first change.
            {7, "DAY", twoDigits(time.day, 1, kLongestMonth)},
            {9, "HOUR", twoDigits(time.hour, 0, kLastHour)},
            {11, "MINUTE", twoDigits(time.minute, 0, kLastMinute)},
            {13, "SECOND", twoDigits(time.second, 0, kLastSecond)},
            {16, "ADJUST TO THIS TIME ------------->"},
            {18, "EXIT"},
        };
    }

    void OnChosen(IContext& /*context*/, int /*item*/) override {
        if (!SetSystemClock(time)) CmnTrace("The clock's setting could not be kept.");
    }

    void OnChanged(IContext& /*context*/, int /*item*/) override {
        // The limit is renewed before the day is cut to it: with the 31st set, a change from March
        // to April makes the limit 30 and the day 30. A change of year matters too, for 29
        // February.
        items[kDay].value->max = DaysInMonth(time.year, time.month);
        time.day = std::min(time.day, items[kDay].value->max);
    }

    platform::DateTime time;
};

}  // namespace

std::unique_ptr<Screen> MakeTimeScreen() {
    return std::make_unique<StateTime>();
}

}  // namespace tmd
