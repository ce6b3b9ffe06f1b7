/*
 * Lists the month with one row per day under an optional title row. A zero-based day d is in row t
 * + d, t being the number of title rows, and the steps share this arithmetic. The row count
 * follows the month's length, so Restructure has to run for a month of another length before its
 * text is written and then fitted.
 */
#include "tables/CalendarBuilderSingleColumn.h"

#include <algorithm>

#include "commands/CmdTransaction.h"
#include "model/tables/CalendarTableObject.h"

int CalendarBuilderSingleColumn::GetRowCount() const
{
    return DaysInMonth() + TitleRows();
}

void CalendarBuilderSingleColumn::Build(IDornelDoc* document)
{
    CalendarBuilder::Build(document);
    AddTitleRow();
}

void CalendarBuilderSingleColumn::Restructure(bool resetColumnWidths)
{
    ResizeAndClear(GetRowCount(), GetColumnCount());
    if (!resetColumnWidths)
        return;
    const double v = NumberShare(), a = HeadingShare();
    // These are right edges, not widths: the name column ends at v + a and the notes take what is
    // left up to 100.
    PlaceColumnBoundaries({v, v + a, 100});
}

void CalendarBuilderSingleColumn::ApplyDesignations()
{
    const int t = TitleRows();
    const int w1 = FirstWeekdayOfMonth();
    auto transaction = OpenTransaction();
    if (t)
        Designate(Table::CRange(0, 0, 3, 1), 0, transaction.get());
    for (int y = t; y < GetRowCount(); ++y) {
        // With the 1st on weekday 3 and one title row, row 8 is day 7 and gives (3 + 7) % 7 = 3
        // again.
        const int weekday = (w1 + y - t) % 7;
        Designate(Table::CRange(0, y, 1, y + 1), DesignationOf(weekday, 1), transaction.get());
        Designate(Table::CRange(1, y, 2, y + 1), DesignationOf(weekday, 0), transaction.get());
        Designate(Table::CRange(2, y, 3, y + 1), DesignationOf(weekday, 2), transaction.get());
    }
}

void CalendarBuilderSingleColumn::WriteText()
{
    const int t = TitleRows();
    const int n = DaysInMonth();
    const int w1 = FirstWeekdayOfMonth();
    auto transaction = OpenTransaction();
    if (t)
        SetCellText(Cell(0, 0), MakeTitleText(), transaction.get());
    // The note column is not touched here; Restructure is the step that empties it.
    for (int y = t; y < GetRowCount(); ++y) {
        const int day = y - t;
        if (day < n) {
            SetCellDate(Cell(0, y), day, transaction.get());
            SetCellText(Cell(1, y), MakeDayName((w1 + day) % 7), transaction.get());
        } else {
            ClearCell(Cell(0, y), transaction.get());
            ClearCell(Cell(1, y), transaction.get());
        }
    }
    Recompose();
}

void CalendarBuilderSingleColumn::FitText()
{
    const CalendarTableObject* c = GetObject();
    const int t = TitleRows();
    const int rows = GetRowCount();
    const int h = c->GetSize().cy / std::max(1, rows);
    const int w = c->GetSize().cx / 3;
    auto transaction = OpenTransaction();
    if (t)
        ApplyTitleSize(FitStoryTextSize(0, 0, std::min(h, w) * 7 / 10, false), transaction.get());
    // Only the last day's name is fitted; the others keep its size.
    const int names = FitStoryTextSize(1, t + DaysInMonth() - 1, h * 7 / 10, false);
    ApplySize(Table::CRange(1, t, 2, rows), names, transaction.get());
    // Each row's result caps the next fit, so the dates end up sharing one size that suits them
    // all; with h = 1000 the search starts at 700.
    int dates = h * 7 / 10;
    for (int y = t; y < rows; ++y)
        dates = FitStoryTextSize(0, y, dates, false);
    ApplySize(Table::CRange(0, t, 1, rows), dates, transaction.get());
    ApplySize(Table::CRange(2, t, 3, rows), h * 7 / 10, transaction.get());
    Recompose();
}
