// The cabinet's clock, and calendar arithmetic.
#pragma once

#include "platform/clock.h"

namespace tmd {

// The book screen wraps a year within these bounds when it steps back from January, so 2001 would
// lead to 2100.
inline constexpr int kFirstYear = 2001;
inline constexpr int kLastYear = 2100;
inline constexpr int kMonthsPerYear = 12;
// Sizes tables with one slot per day, whatever the month's real length.
inline constexpr int kLongestMonth = 31;
inline constexpr int kDaysPerWeek = 7;

platform::DateTime GetSystemClock();
bool SetSystemClock(const platform::DateTime& time);

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// 0 is Sunday.
int DayOfWeek(int year, int month, int day);
const char* WeekdayName(const platform::DateTime& time);

}  // namespace tmd
