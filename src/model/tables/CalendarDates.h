#pragma once

#include "platform/mfc/CString.h"

// The calendar arithmetic every calendar shares: the proleptic Gregorian
// calendar, months 0 (January) to 11, weekdays 0 (Monday) to 6 (Sunday).
// Names come from the string table so that they follow the interface's
// language.
namespace CalendarDates {

constexpr int kMonthCount = 12;
constexpr int kWeekdayCount = 7;

// Empty for a month or weekday out of range.
CString GetMonthName(int month);
CString GetDayName(int weekday);
inline int GetMonthCount()
{
    return kMonthCount;
}
inline int GetWeekdayCount()
{
    return kWeekdayCount;
}

bool IsLeapYear(int year);
// 0 for a month out of range.
int GetDaysInMonth(int year, int month);
// The column, counted from the start day, in which the 1st falls (0 to 6).
int GetFirstWeekday(int year, int month, int startDay);
// Week rows the month needs at daysPerRow days a row; a month needing six
// gives five when limited.
int GetWeekCount(int year, int month, int startDay, bool limitToFiveWeeks, int daysPerRow);

} // namespace CalendarDates
