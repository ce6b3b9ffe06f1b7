/*
 * Lays out a month as an optional title row, a row of weekday names and one row per week.
 * Restructure sizes the grid, ApplyDesignations marks its cells, WriteText fills them and FitText
 * picks the text sizes. They share one geometry: with t title rows, the names sit in row t and the
 * dates start at row t + 1.
 */
#include "tables/CalendarBuilderSquareDaysTop.h"

#include <algorithm>

#include "commands/CmdTransaction.h"
#include "commands/tables/TableCellVAlignCmd.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/CalendarDates.h"
#include "model/tables/CalendarTableObject.h"

int CalendarBuilderSquareDaysTop::GetRowCount() const
{
    const CalendarTableObject* c = GetObject();
    return CalendarDates::GetWeekCount(c->GetYear(), c->GetMonth(), c->GetStartDay(),
                                       c->GetLimitToFiveWeeks(), 7) +
           1 + TitleRows();
}

void CalendarBuilderSquareDaysTop::Restructure(bool)
{
    ResizeAndClear(GetRowCount(), GetColumnCount());
}

void CalendarBuilderSquareDaysTop::ApplyDesignations()
{
    const int t = TitleRows();
    const int rows = GetRowCount();
    auto transaction = OpenTransaction();
    if (t)
        Designate(Table::CRange(0, 0, GetColumnCount(), 1), 0, transaction.get());
    for (int i = 0; i < 7; ++i) {
        // Weekday numbers wrap after 6: with a start day of 1, the columns stand for 1, 2, 3, 4,
        // 5, 6, 0.
        const int weekday = (GetObject()->GetStartDay() + i) % 7;
        Designate(Table::CRange(i, t, i + 1, t + 1), DesignationOf(weekday, 0), transaction.get());
        Designate(Table::CRange(i, t + 1, i + 1, rows), DesignationOf(weekday, 1), transaction.get());
    }
}

void CalendarBuilderSquareDaysTop::WriteText()
{
    const CalendarTableObject* c = GetObject();
    const int t = TitleRows();
    const int f = CalendarDates::GetFirstWeekday(c->GetYear(), c->GetMonth(), c->GetStartDay());
    const int n = DaysInMonth();
    const int weeks = GetRowCount() - 1 - t;
    auto transaction = OpenTransaction();
    if (t)
        SetCellText(Cell(0, 0), MakeTitleText(), transaction.get());
    for (int i = 0; i < 7; ++i)
        SetCellText(Cell(i, t), MakeDayName((i + c->GetStartDay()) % 7), transaction.get());
    // Starts low enough for column f of the first week to get 1: with f = 3 that week counts -2,
    // -1, 0, 1, 2, 3, 4.
    int counter = 1 - f;
    for (int week = 0; week < weeks; ++week)
        for (int i = 0; i < 7; ++i) {
            Table::CCell* cell = Cell(i, t + 1 + week);
            if (!cell)
                continue;
            int l = counter++;
            // Days that five weeks cannot hold move into the blank cells before the 1st. With f =
            // 5 and 31 days the first cell has -4, and -4 + 35 gives 31; the next gives 32, past
            // the month, and stays blank.
            if (c->GetLimitToFiveWeeks() && l < 0)
                l += 7 * weeks;
            ClearCell(cell, transaction.get());
            if (l >= 1 && l <= n)
                SetCellDate(cell, l - 1, transaction.get());
        }
    Recompose();
}

void CalendarBuilderSquareDaysTop::FitText()
{
    const CalendarTableObject* c = GetObject();
    const int t = TitleRows();
    const int rows = GetRowCount();
    const int h = c->GetSize().cy / std::max(1, rows);
    const int w = c->GetSize().cx / GetColumnCount();
    auto transaction = OpenTransaction();
    if (t) {
        const int size = FitStoryTextSize(0, 0, std::min(h, w) * 7 / 10, false);
        ApplyTitleSize(size, transaction.get());
    }
    int names = h * 9 / 20;
    // Each name starts from the size the one before it ended with, so the seven names end up
    // sharing one size.
    for (int i = 0; i < 7; ++i)
        names = FitStoryTextSize(i, t, names, false);
    ApplySize(Table::CRange(0, t, 7, t + 1), names, transaction.get());
    int dates = std::min(h * (c->GetRoomForText() ? 6 : 9) / 20, names);
    // Only the last day's cell is fitted: its number is the widest.
    int column = 0, row = 0;
    if (c->GetCellOfDay(DaysInMonth() - 1, column, row))
        dates = FitStoryTextSize(column, row, dates, false);
    const Table::CRange dateCells(0, t + 1, 7, rows);
    ApplySize(dateCells, dates, transaction.get());
    if (c->GetRoomForText())
        RunTableCommand(new TableCellVAlignCmd(0, Clipped(dateCells)), transaction.get());
    Recompose();
}
