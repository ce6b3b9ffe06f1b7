/*
 * Lays a month out as 2 to 4 side-by-side groups of day rows, each with number, heading and note
 * columns and, except after the last, a spacer. A zero-based day sits in group day / k, row t +
 * day % k, where k is the rows per group and t the title rows. Restructure has to size the grid
 * before the other steps address cells that way, and FitText measures what WriteText put there.
 */
#include "tables/CalendarBuilderMultiColumn.h"

#include <algorithm>

#include "commands/CmdTransaction.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/CalendarTableObject.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/lines/CLineStyleNone.h"

namespace {
// The border-apply value of a spacer: its inner and outer edges together.
constexpr int kSpacerBorders = 24;
} // namespace

// The clamp keeps the divisor in GetDayRows above zero and the column count between 7 and 15.
CalendarBuilderMultiColumn::CalendarBuilderMultiColumn(CalendarTableObject* calendar, int groups)
    : CalendarBuilder(calendar), m_nGroups(std::clamp(groups, 2, 4))
{
}

int CalendarBuilderMultiColumn::GetRowCount() const
{
    return GetDayRows() + TitleRows();
}

void CalendarBuilderMultiColumn::Build(IDornelDoc* document)
{
    CalendarBuilder::Build(document);
    AddTitleRow();
}

std::vector<double> CalendarBuilderMultiColumn::GetBoundaryPercents() const
{
    const double v = NumberShare(), a = HeadingShare();
    // The sum v + a + e comes to 52.5 whatever the two shares are, so s depends on the group count
    // alone: two groups and one spacer of 5 add up to 110, and s = 100 / 110 scales them to the
    // full width.
    const double e = (105 - 2 * (v + a)) / 2;
    const double s = 100 / ((v + a + e) * m_nGroups + 5.0 * (m_nGroups - 1));
    std::vector<double> percents;
    double sum = 0;
    for (int g = 0; g < m_nGroups; ++g) {
        for (double share : {v, a, e})
            percents.push_back(sum += share * s);
        // Without a spacer after the last group the list has one edge per column of GetColumnCount
        // and ends at 100, but for rounding.
        if (g + 1 < m_nGroups)
            percents.push_back(sum += 5 * s);
    }
    return percents;
}

void CalendarBuilderMultiColumn::Restructure(bool resetColumnWidths)
{
    ResizeAndClear(GetRowCount(), GetColumnCount());
    if (resetColumnWidths)
        PlaceColumnBoundaries(GetBoundaryPercents());
}

void CalendarBuilderMultiColumn::ApplyDesignations()
{
    const int t = TitleRows();
    const int k = GetDayRows();
    const int n = DaysInMonth();
    const int w1 = FirstWeekdayOfMonth();
    auto transaction = OpenTransaction();
    if (t)
        Designate(Table::CRange(0, 0, GetColumnCount(), 1), 0, transaction.get());
    for (int x = 0; x < GetColumnCount(); ++x)
        for (int y = t; y < GetRowCount(); ++y) {
            const int part = x % 4;
            // With two groups of 16 rows, x = 5 and y = t + 3 give part 1 and day 3 + 16 = 19, the
            // heading of the 20th.
            const int day = (y - t) + (x / 4) * k;
            // Spacers and slots past the month's end get 0; the columns number, heading and note
            // map to parts 1, 0 and 2 of DesignationOf.
            const int designation = part == 3 || day >= n ? 0
                                                          : DesignationOf((w1 + day) % 7, part == 0   ? 1
                                                                                          : part == 1 ? 0
                                                                                                      : 2);
            Designate(Table::CRange(x, y, x + 1, y + 1), designation, transaction.get());
        }
}

void CalendarBuilderMultiColumn::WriteText()
{
    const int t = TitleRows();
    const int k = GetDayRows();
    const int n = DaysInMonth();
    const int w1 = FirstWeekdayOfMonth();
    auto transaction = OpenTransaction();
    if (t)
        SetCellText(Cell(0, 0), MakeTitleText(), transaction.get());
    for (int g = 0; g < m_nGroups; ++g)
        for (int i = 0; i < k; ++i) {
            // One-based, while SetCellDate takes a zero-based day. Three groups of 11 rows have 33
            // slots, so a 31-day month leaves the last two cleared.
            const int counter = g * k + i + 1;
            const int y = t + i;
            if (counter <= n) {
                SetCellDate(Cell(4 * g, y), counter - 1, transaction.get());
                SetCellText(Cell(4 * g + 1, y), MakeDayName((w1 + counter - 1) % 7), transaction.get());
            } else {
                ClearCell(Cell(4 * g, y), transaction.get());
                ClearCell(Cell(4 * g + 1, y), transaction.get());
            }
            ClearCell(Cell(4 * g + 2, y), transaction.get());
        }
    if (CTableProxy* table = GetObject()->GetTable()) {
        const VorelGDI::CFillNone none;
        const VorelGDI::CLineStyleNone noLine;
        for (int g = 0; g + 1 < m_nGroups; ++g) {
            // Starting at row t leaves the title row's fill and borders alone.
            const Table::CRange spacer(4 * g + 3, t, 4 * g + 4, GetRowCount());
            table->SetFill(spacer, &none, &none, false);
            table->SetBorder(spacer, kSpacerBorders, &none, &noLine);
        }
    }
    Recompose();
}

void CalendarBuilderMultiColumn::FitText()
{
    const CalendarTableObject* c = GetObject();
    const int t = TitleRows();
    const int rows = GetRowCount();
    const int k = GetDayRows();
    const int n = DaysInMonth();
    const int h = c->GetSize().cy / std::max(1, rows);
    const int w = c->GetSize().cx / GetColumnCount();
    auto transaction = OpenTransaction();
    if (t)
        ApplyTitleSize(FitStoryTextSize(0, 0, std::min(h, w) * 7 / 10, false), transaction.get());
    // Each fit takes the previous result as its upper limit, so the loop ends with one size for
    // all the names; with h = 1000 it starts at 700.
    int names = h * 7 / 10;
    for (int day = 0; day < n; ++day)
        names = FitStoryTextSize(4 * (day / k) + 1, t + day % k, names, false);
    // Just the month's last day is measured, and its size goes to all the dates.
    int dates = FitStoryTextSize(4 * ((n - 1) / k), t + (n - 1) % k, h * 7 / 10, false);
    for (int g = 0; g < m_nGroups; ++g) {
        ApplySize(Table::CRange(4 * g, t, 4 * g + 1, rows), dates, transaction.get());
        ApplySize(Table::CRange(4 * g + 1, t, 4 * g + 2, rows), names, transaction.get());
        ApplySize(Table::CRange(4 * g + 2, t, 4 * g + 3, rows), h * 7 / 10, transaction.get());
    }
    Recompose();
}
