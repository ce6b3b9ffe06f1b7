/*
 * Lays the month out with the day names down the left edge and one column per week, so consecutive
 * days run downwards and then on to the next column. The calendar's start day decides which
 * weekday the first row holds, both for the names and for the designations. Restructure sizes the
 * grid first, WriteText fills it, and FitText then measures that text.
 */
#include "tables/CalendarBuilderSquareDaysLeft.h"

#include <algorithm>

#include "commands/CmdTransaction.h"
#include "commands/tables/TableCellVAlignCmd.h"
#include "model/tables/CalendarDates.h"
#include "model/tables/CalendarTableObject.h"

int CalendarBuilderSquareDaysLeft::GetRowCount() const
{
    return 7 + TitleRows();
}

int CalendarBuilderSquareDaysLeft::GetColumnCount() const
{
    const CalendarTableObject* c = GetObject();
    return CalendarDates::GetWeekCount(c->GetYear(), c->GetMonth(), c->GetStartDay(),
                                       c->GetLimitToFiveWeeks(), 7) +
           1;
}

// The flag has no effect, as this layout places no column boundaries of its own.
void CalendarBuilderSquareDaysLeft::Restructure(bool)
{
    ResizeAndClear(GetRowCount(), GetColumnCount());
}

void CalendarBuilderSquareDaysLeft::ApplyDesignations()
{
    const int t = TitleRows();
    const int columns = GetColumnCount();
    auto transaction = OpenTransaction();
    if (t)
        Designate(Table::CRange(0, 0, columns, 1), 0, transaction.get());
    for (int y = t; y < t + 7; ++y) {
        const int weekday = (GetObject()->GetStartDay() + y - t) % 7;
        Designate(Table::CRange(0, y, 1, y + 1), DesignationOf(weekday, 0), transaction.get());
        // A row holds a single weekday, so its date cells share one designation across all the
        // weeks, empty ones included.
        Designate(Table::CRange(1, y, columns, y + 1), DesignationOf(weekday, 1), transaction.get());
    }
}

void CalendarBuilderSquareDaysLeft::WriteText()
{
    const CalendarTableObject* c = GetObject();
    const int t = TitleRows();
    const int f = CalendarDates::GetFirstWeekday(c->GetYear(), c->GetMonth(), c->GetStartDay());
    const int n = DaysInMonth();
    const int columns = GetColumnCount();
    auto transaction = OpenTransaction();
    if (t)
        SetCellText(Cell(0, 0), MakeTitleText(), transaction.get());
    for (int i = 0; i < 7; ++i)
        SetCellText(Cell(0, t + i), MakeDayName((c->GetStartDay() + i) % 7), transaction.get());
    // With f = 3 the count starts at -2, so the first three cells stay below 1 and the fourth gets
    // day 1.
    int counter = 1 - f;
    for (int x = 1; x < columns; ++x)
        for (int i = 0; i < 7; ++i) {
            Table::CCell* cell = Cell(x, t + i);
            if (!cell)
                continue;
            int l = counter++;
            // Days that overflow five weeks wrap into the empty cells at the start. With f = 6 the
            // grid runs from -5 to 29, and adding 35 turns the first two cells into days 30 and
            // 31; the next three become 32 to 34 and stay empty.
            if (c->GetLimitToFiveWeeks() && l < 0)
                l += 7 * (columns - 1);
            ClearCell(cell, transaction.get());
            if (l >= 1 && l <= n)
                SetCellDate(cell, l - 1, transaction.get());
        }
    Recompose();
}

void CalendarBuilderSquareDaysLeft::FitText()
{
    const CalendarTableObject* c = GetObject();
    const int t = TitleRows();
    const int rows = GetRowCount();
    const int columns = GetColumnCount();
    const int h = c->GetSize().cy / rows;
    const int w = c->GetSize().cx / std::max(1, columns);
    auto transaction = OpenTransaction();
    if (t)
        ApplyTitleSize(FitStoryTextSize(0, 0, std::min(h, w) * 7 / 10, false), transaction.get());
    // Each name is fitted within the size of the one before, which leaves one size for all seven.
    int names = h * 9 / 20;
    for (int i = 0; i < 7; ++i)
        names = FitStoryTextSize(0, t + i, names, false);
    ApplySize(Table::CRange(0, t, 1, rows), names, transaction.get());
    // Dates may take 30 percent of the row height with room for text and 45 percent without, but
    // no more than the names: h = 1000 allows 300 or 450.
    int dates = std::min(h * (c->GetRoomForText() ? 6 : 9) / 20, names);
    int column = 0, row = 0;
    // The last day's fit serves for all dates; if its cell is not found, the limit above is used
    // as it is.
    if (c->GetCellOfDay(DaysInMonth() - 1, column, row))
        dates = FitStoryTextSize(column, row, dates, false);
    const Table::CRange dateCells(1, t, columns, rows);
    ApplySize(dateCells, dates, transaction.get());
    if (c->GetRoomForText())
        RunTableCommand(new TableCellVAlignCmd(0, Clipped(dateCells)), transaction.get());
    Recompose();
}
