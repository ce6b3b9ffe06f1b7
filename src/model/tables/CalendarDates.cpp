/*
 * Works out calendar months: names, lengths, the column of the 1st and the number of week rows.
 * The weekday comes from a day count reduced modulo 7, and GetWeekCount builds on that column and
 * the month's length. Nothing is kept between calls.
 */
#include "model/tables/CalendarDates.h"

#include "platform/common/ResourceStrings.h"

namespace CalendarDates {

namespace {

constexpr int kDaysPerMonth[kMonthCount] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr UINT kMonthNames[kMonthCount] = {3528, 2398, 3709, 1234, 3724, 3551,
                                           3550, 1295, 5429, 4269, 3995, 1894};
constexpr UINT kDayNames[kWeekdayCount] = {3825, 5912, 6845, 5733, 2713, 5336, 5548};
constexpr int kFebruary = 1;

// Truncating division as the day count is defined, kept in 64 bits so that
// any stored year stays defined.
long long DaysBeforeYear(long long year)
{
    // 365 leaves 1 modulo 7, so p stands in for 365 * p: right for weekdays, not a true count of
    // days. 2024 gives 2023 + 505 - 20 + 5 = 2513, a multiple of 7, hence a Monday.
    const long long p = year - 1;
    return p + p / 4 - p / 100 + p / 400;
}

} // namespace

CString GetMonthName(int month)
{
    return month >= 0 && month < kMonthCount ? LoadResString(kMonthNames[month]) : CString();
}

CString GetDayName(int weekday)
{
    return weekday >= 0 && weekday < kWeekdayCount ? LoadResString(kDayNames[weekday]) : CString();
}

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int GetDaysInMonth(int year, int month)
{
    if (month < 0 || month >= kMonthCount)
        return 0;
    return kDaysPerMonth[month] + (month == kFebruary && IsLeapYear(year) ? 1 : 0);
}

int GetFirstWeekday(int year, int month, int startDay)
{
    long long days = DaysBeforeYear(year);
    for (int m = 0; m < month && m < kMonthCount; ++m)
        days += kDaysPerMonth[m];
    if (month > kFebruary && IsLeapYear(year))
        ++days;
    const long long column = (days - startDay) % kWeekdayCount;
    // The remainder keeps the sign: January of year 1 with start day 6 gives -6, which becomes
    // column 1.
    return int(column < 0 ? column + kWeekdayCount : column);
}

int GetWeekCount(int year, int month, int startDay, bool limitToFiveWeeks, int daysPerRow)
{
    if (daysPerRow <= 0)
        return 0;
    const int cells = GetFirstWeekday(year, month, startDay) + GetDaysInMonth(year, month);
    // Rounds up: a 1st in column 6 with 31 days needs 37 cells, (37 + 6) / 7 = 6 rows, or five
    // when limited.
    const int weeks = (cells + daysPerRow - 1) / daysPerRow;
    return weeks == 6 && limitToFiveWeeks ? 5 : weeks;
}

} // namespace CalendarDates
