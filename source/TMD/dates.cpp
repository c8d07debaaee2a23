/*
 * Passes the host's clock through and works out month lengths and weekdays from plain numbers,
 * without checking their ranges.
 */
#include "TMD/dates.h"

#include <array>

#include "platform/host.h"

namespace tmd {
namespace {

constexpr int kFebruary = 2;

}  // namespace

platform::DateTime GetSystemClock() {
    return platform::GetHost().GetClock().GetDateTime();
}

bool SetSystemClock(const platform::DateTime& time) {
    return platform::GetHost().GetClock().SetDateTime(time);
}

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The month must be 1 to 12, since it indexes the table directly.
int DaysInMonth(int year, int month) {
    constexpr std::array kLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kLengths[month - 1] + (month == kFebruary && IsLeapYear(year) ? 1 : 0);
}

// Zeller's congruence, whose year begins in March.
int DayOfWeek(int year, int month, int day) {
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // last. 1 January 2024 becomes month 13 of 2023: (2023 + 505 - 20 + 5 + 35 + 1) % 7 = 1, a
    // Monday.
    if (month <= kFebruary) {
        --year;
        month += kMonthsPerYear;
    }
    return (year + year / 4 - year / 100 + year / 400 + (13 * month + 8) / 5 + day) % kDaysPerWeek;
}

const char* WeekdayName(const platform::DateTime& time) {
    constexpr std::array kNames = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    return kNames[DayOfWeek(time.year, time.month, time.day)];
}

}  // namespace tmd
